#include "text/byte_search.h"

#include <cstring>

namespace {

bool rest_matches(const char* at, std::string_view pattern) {
  for (size_t i = 1; i < pattern.size(); ++i)
    if (at[i] != pattern[i]) return false;
  return true;
}

}  // namespace

size_t first_occurrence(std::string_view text, std::string_view pattern, size_t from) {
  if (pattern.size() > text.size() || from > text.size() - pattern.size())
    return std::string_view::npos;
  const char* const data = text.data();
  const char* at = data + from;
  const char* const last = data + (text.size() - pattern.size());
  while (at <= last) {
    at = static_cast<const char*>(std::memchr(at, pattern[0], static_cast<size_t>(last - at) + 1));
    if (at == nullptr) break;
    if (rest_matches(at, pattern)) return static_cast<size_t>(at - data);
    ++at;
  }
  return std::string_view::npos;
}

size_t last_occurrence(std::string_view text, std::string_view pattern, size_t low, size_t high) {
  if (pattern.size() > text.size()) return std::string_view::npos;
  if (high > text.size() - pattern.size()) high = text.size() - pattern.size();
  const char first = pattern[0];
  for (size_t at = high + 1; at-- > low;)
    if (text[at] == first && rest_matches(text.data() + at, pattern)) return at;
  return std::string_view::npos;
}
