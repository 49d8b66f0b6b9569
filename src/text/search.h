#ifndef BERICHTE_TEXT_SEARCH_H_
#define BERICHTE_TEXT_SEARCH_H_

#include <cstdint>
#include <string_view>

// Positions count bytes from 1; 0 means "not found" and is a valid argument
// to every search, which then answers 0 as well. Texts are at most
// INT32_MAX bytes long.

// The first occurrence of `pattern` that begins at or after `start`, or 0.
// Answers 0 for an empty text or pattern and for a start below 1 or past
// the end.
int32_t find_from(int32_t start, std::string_view text, std::string_view pattern);

// The last occurrence of `pattern` that begins at or before `start`, or 0;
// only its first byte has to lie at or before `start`. Answers 0 for an
// empty text or pattern and for a start of 0 or past the end; a negative
// start searches from the last place where the pattern fits.
int32_t find_back_from(std::string_view text, std::string_view pattern, int32_t start);

// Where find_back_from begins comparing: `start` itself, or the last
// position at which the pattern still fits when start lies behind it or is
// negative; 0 when find_back_from answers 0 whatever the text holds.
int32_t back_search_start(std::string_view text, std::string_view pattern, int32_t start);

#endif  // BERICHTE_TEXT_SEARCH_H_
