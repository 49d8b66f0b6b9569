#include "text/clean_field.h"

#include "text/cut.h"

std::string clean_field(std::string_view text) {
  // The breaks go first, so the spaces on both sides of one become a single
  // run; halving runs of spaces until no pair is left ends in one space per
  // run, which is what a single pass keeps.
  std::string kept;
  kept.reserve(text.size());
  for (const char byte : text) {
    if (byte == '\n' || byte == '\r' || byte == '\t') continue;
    if (byte == ' ' && !kept.empty() && kept.back() == ' ') continue;
    kept.push_back(byte);
  }
  return trim_spaces(kept);
}
