#include "text/clean_field.h"

#include "text/cut.h"

std::string clean_field(std::string_view text) {
  std::string field;
  assign_clean_field(field, text);
  return field;
}

void assign_clean_field(std::string& field, std::string_view text) {
  // The breaks go first, so the spaces on both sides of one become a single
  // run; halving runs of spaces until no pair is left ends in one space per
  // run, which is what a single pass keeps.
  field.resize(text.size());
  char* const begin = field.data();
  char* kept = begin;
  for (const char c : text) {
    const unsigned char byte = static_cast<unsigned char>(c);
    if (byte > ' ') {
      *kept++ = c;
    } else if (byte == ' ') {
      if (kept == begin || kept[-1] != ' ') *kept++ = c;
    } else if (byte != '\n' && byte != '\r' && byte != '\t') {
      *kept++ = c;
    }
  }
  const std::string_view trimmed = trim_spaces_view(std::string_view(begin, kept - begin));
  const size_t front = static_cast<size_t>(trimmed.data() - begin);
  field.resize(front + trimmed.size());
  if (front > 0) field.erase(0, front);
}
