#ifndef BERICHTE_TEXT_CUT_H_
#define BERICHTE_TEXT_CUT_H_

#include <cstdint>
#include <string>
#include <string_view>

// `count` bytes from position `start` (1-based), cut short at the end of the
// text. A negative count means "up to the end". Empty for an empty text, a
// count of 0, or a start below 1 or past the end.
std::string slice(std::string_view text, int32_t start, int32_t count);
// The same bytes, as a view into `text`.
std::string_view slice_view(std::string_view text, int32_t start, int32_t count);

// The first `count` bytes, or the whole text when it is shorter; empty for a
// count of 0 or less.
std::string left_part(std::string_view text, int32_t count);

// Drops spaces from the front, and spaces and NULs from the back. Any other
// byte stops the dropping, a NUL at the front as well.
std::string trim_spaces(std::string_view text);

#endif  // BERICHTE_TEXT_CUT_H_
