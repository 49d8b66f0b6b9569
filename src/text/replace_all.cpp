#include "text/replace_all.h"

std::string replace_all(std::string_view text, std::string_view pattern,
                        std::string_view replacement) {
  if (pattern.empty()) return std::string(text);
  // Each search resumes right behind the inserted replacement, so what is
  // left to search is always the untouched rest of the original text: one
  // left-to-right pass over the original gives the same result.
  std::string result;
  size_t done = 0;
  for (size_t found = text.find(pattern); found != std::string_view::npos;
       found = text.find(pattern, done)) {
    result.append(text, done, found - done);
    result.append(replacement);
    done = found + pattern.size();
  }
  result.append(text, done, std::string_view::npos);
  return result;
}
