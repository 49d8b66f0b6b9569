#ifndef BERICHTE_TESTS_TEXT_BY_RULE_H_
#define BERICHTE_TESTS_TEXT_BY_RULE_H_

#include <string>
#include <string_view>

#include "reference/literal_scan.h"
#include "text/memo/clean_span.h"
#include "text/clean_rule.h"

// The rule of normaliser.h byte by byte, then the trim: what the chain of
// rewrites gives (the normaliser's tests hold the two together), in time
// linear in the bytes, so that long spans can be checked too.
inline std::string cleaned_by_rule(SpanBytes kind, std::string_view bytes) {
  CleanState state;
  std::string kept;
  for (const char byte : bytes)
    if (kind == SpanBytes::kAll ? clean_byte<false>(state, byte)
                                : clean_byte<true>(state, byte))
      kept += byte;
  return literal::trim_spaces(kept);
}

#endif  // BERICHTE_TESTS_TEXT_BY_RULE_H_
