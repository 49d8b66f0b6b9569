/*
 * Turns a 32-bit integer into decimal text by way of std::to_string.
 */
#include "text/number_text.h"

std::string number_text(int32_t n) { return std::to_string(n); }
