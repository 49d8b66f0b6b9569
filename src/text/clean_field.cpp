#include "text/clean_field.h"

#include "text/memo/clean_span.h"

// The breaks go first, so the spaces on both sides of one become a single
// run; halving runs of spaces until no pair is left ends in one space per
// run, which is what a single pass keeps. The page scan does the same
// through its memos; a field alone is the span of all its bytes.
std::string clean_field(std::string_view text) {
  CleanSpanMemo memo;
  return std::string(clean_span(memo, SpanBytes::kAll, text, 0, text.size()));
}
