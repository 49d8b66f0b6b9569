#include "text/clean_field.h"

#include "text/cut.h"

namespace {

bool needs_no_cleaning(std::string_view text) {
  if (text.empty()) return true;
  if (text.front() == ' ' || text.back() == ' ' || text.back() == '\0') return false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char byte = text[i];
    if (byte == '\n' || byte == '\r' || byte == '\t') return false;
    if (byte == ' ' && text[i + 1] == ' ') return false;  // never the last byte, see above
  }
  return true;
}

}  // namespace

std::string clean_field(std::string_view text) {
  // Most dates and picture paths are clean already.
  if (needs_no_cleaning(text)) return std::string(text);
  // The breaks go first, so the spaces on both sides of one become a single
  // run; halving runs of spaces until no pair is left ends in one space per
  // run, which is what a single pass keeps.
  std::string field(text.size(), '\0');
  char* const begin = field.data();
  char* kept = begin;
  for (const char byte : text) {
    if (byte == '\n' || byte == '\r' || byte == '\t') continue;
    if (byte == ' ' && kept != begin && kept[-1] == ' ') continue;
    *kept++ = byte;
  }
  const std::string_view trimmed = trim_spaces_view(std::string_view(begin, kept - begin));
  field.resize(static_cast<size_t>(trimmed.data() - begin) + trimmed.size());
  field.erase(0, static_cast<size_t>(trimmed.data() - begin));
  return field;
}
