#ifndef BERICHTE_TEXT_NUMBER_TEXT_H_
#define BERICHTE_TEXT_NUMBER_TEXT_H_

#include <cstdint>
#include <string>

// Decimal digits of `n`: no blank, no plus sign, no leading zeros; a minus
// in front when negative. The tool names its pages with it, and the rule
// its anchors.
inline std::string number_text(int32_t n) { return std::to_string(n); }

#endif  // BERICHTE_TEXT_NUMBER_TEXT_H_
