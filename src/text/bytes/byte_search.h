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

#endif  // BERICHTE_TEXT_BYTES_BYTE_SEARCH_H_
