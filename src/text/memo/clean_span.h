#ifndef BERICHTE_TEXT_MEMO_CLEAN_SPAN_H_
#define BERICHTE_TEXT_MEMO_CLEAN_SPAN_H_

#include <cstddef>
#include <string>
#include <string_view>

#include "text/bytes/path.h"
#include "text/clean_rule.h"

// Which bytes of a span make the field: all of them, or those outside tags
// as the title scan sees them (a '<' enters a tag, a '>' leaves it, and
// neither is ever kept).
enum class SpanBytes { kAll, kOutsideTags };

// Where many entries share the bytes of one field (a picture source, a
// date run, a title up to one "</a>"), normalising each afresh costs the
// span's size per entry while the report may stay small. This memo
// normalises the bytes once and answers every later span from that: the
// same span, a later tail of it or an extension of it costs only the bytes
// it adds plus the bytes it answers.
//
// It keeps the span's bytes with line feeds, carriage returns and tabs
// deleted and each run of spaces collapsed into one, but not yet trimmed:
// the normalised text of any tail is a piece of that, minus at most one
// space at its front and the trimmed end.
struct CleanSpanMemo {
  size_t front = 0;  // where the last span began
  size_t end = 0;    // where the kept bytes end
  // The kept bytes, breaks deleted and space runs collapsed: the first
  // `length` bytes of `buffer`, which grows with what is kept and keeps its
  // room from one span to the next. Only room of more than 1 MiB
  // (kKeptCapacity in clean_span.cpp) is let go, when a span starts afresh
  // or the memo forgets its span. What the bytes from `front` on give
  // starts at `front_index`; `kept_end` is where the kept bytes end without
  // their trailing spaces and NULs.
  std::string buffer;
  size_t length = 0;
  size_t front_index = 0;
  size_t kept_end = 0;
  // Where the rule stands at `front` and at `end`.
  CleanState front_state, end_state;
  // The text and the kind of span the memo serves, to check its callers.
  std::string_view text;
  SpanBytes kind = SpanBytes::kAll;
};

// The normalised text of the bytes [begin, end) of `text`, as clean_field
// gives it, its byte loops run on `path` (every path answers alike). Exact
// for any span; cheap when spans move forward. The view lives until the
// next call. The memo holds about the normalised bytes of one span, not its
// raw ones, so a span of white space costs no memory.
// REQUIRES: begin <= end <= text.size(); one memo serves one text and one
// kind; with kOutsideTags, a non-empty span begins at a '<'; `path` runs
// here.
std::string_view clean_span(CleanSpanMemo& memo, SpanBytes kind, std::string_view text,
                            size_t begin, size_t end, PathId path);

// Forgets the span the memo holds, and lets go of its buffer where that has
// more than 1 MiB of room, as a span that starts afresh does: for a caller
// that cleans a field some other way, so that a large field before it does
// not stay in memory.
void forget_span(CleanSpanMemo& memo);

#endif  // BERICHTE_TEXT_MEMO_CLEAN_SPAN_H_
