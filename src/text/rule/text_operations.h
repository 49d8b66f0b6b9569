#ifndef BERICHTE_TEXT_RULE_TEXT_OPERATIONS_H_
#define BERICHTE_TEXT_RULE_TEXT_OPERATIONS_H_

#include <cstdint>
#include <string>

// The text operations of the rule, each written as plainly as it is
// defined: positions count bytes from 1, 0 means "not found" and is a valid
// argument everywhere, every search compares place by place, every cut
// copies, every rewrite builds a new text. Slow on purpose: this is the law
// that the tool's scan is held to (see extract_entry.h), never the tool.
// (`number_text`, the decimal digits of a year, is text/number_text.h,
// which the tool shares.)
namespace rule {

// The first occurrence of `pattern` that begins at or after `start`, or 0;
// 0 for an empty text or pattern, a start below 1 or past the end, or a
// pattern longer than the text.
int32_t find_from(int32_t start, const std::string& text, const std::string& pattern);

// The last occurrence of `pattern` that begins at or before `start`, or 0;
// only its first byte has to lie at or before `start`. 0 for an empty text
// or pattern, a pattern longer than the text, a start of 0 or past the end;
// a start beyond the last place where the pattern fits, or below 0, is
// taken as that place.
int32_t find_back_from(const std::string& text, const std::string& pattern, int32_t start);

// `count` bytes from `start`, cut short at the end; a negative count means
// up to the end. Empty for an empty text, a start below 1 or past the end,
// or a count of 0.
std::string slice(const std::string& text, int32_t start, int32_t count);

// The first `count` bytes, or the whole text; empty for a count of 0 or less.
std::string left_part(const std::string& text, int32_t count);

// Drops spaces from the front, and spaces and NULs from the back.
std::string trim_spaces(const std::string& text);

// Replaces every `pattern` from left to right, the search going on right
// behind each replacement; an empty pattern changes nothing.
std::string replace_all(std::string text, const std::string& pattern,
                        const std::string& replacement);

// Deletes line feeds, carriage returns and tabs, halves runs of spaces until
// no two stand side by side, and trims.
std::string clean_field(std::string text);

}  // namespace rule

#endif  // BERICHTE_TEXT_RULE_TEXT_OPERATIONS_H_
