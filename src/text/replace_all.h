#ifndef BERICHTE_TEXT_REPLACE_ALL_H_
#define BERICHTE_TEXT_REPLACE_ALL_H_

#include <string>
#include <string_view>

// Replaces the occurrences of `pattern` from left to right, never
// overlapping. A replacement is not searched again, and an occurrence that
// forms where the text was joined stays: replacing two spaces by one turns
// four spaces into two. An empty pattern leaves the text as it is.
// Runs in time linear in the length of text and result.
std::string replace_all(std::string_view text, std::string_view pattern,
                        std::string_view replacement);

#endif  // BERICHTE_TEXT_REPLACE_ALL_H_
