#ifndef BERICHTE_TEXT_BYTES_BYTE_SEARCH_H_
#define BERICHTE_TEXT_BYTES_BYTE_SEARCH_H_

#include <cstddef>
#include <string_view>

// The raw searches behind the 1-based ones, on 0-based indexes. The patterns
// of the page scan are a few bytes long and their first byte is common on a
// page, so both compare in place rather than calling out for every candidate.
// REQUIRES: `pattern` is not empty.

// The first `byte` in [begin, end), or null: memchr, quicker where the
// byte is near.
const char* first_byte(const char* begin, const char* end, char byte);

// Index of the first occurrence that begins at or after `from`, or npos.
size_t first_occurrence(std::string_view text, std::string_view pattern, size_t from);

// Index of the last occurrence that begins in [low, high], or npos; searched
// from `high` downwards, so a near occurrence is found fast.
size_t last_occurrence(std::string_view text, std::string_view pattern, size_t low, size_t high);

// How many bytes from `at` on the cleaning rule (text/clean_rule.h) keeps as
// they stand, outside any tag, when a space was kept last just if
// `after_space`: a run up to the first byte below a space, the second of two
// spaces, and with `drop_tags` the first '<' or '>'. Looks at whole blocks
// or words only, so it may stop up to a block short of `to`. Copies the
// bytes it answers to `out` unless that is null; `out` must have room for
// all of [at, to).
size_t kept_run(const char* at, const char* to, bool after_space, bool drop_tags, char* out);

#endif  // BERICHTE_TEXT_BYTES_BYTE_SEARCH_H_
