/*
 * Cuts byte ranges out of a text; slice copies what slice_view finds, the others work out their
 * own bounds.
 */
#include "text/cut.h"

#include "text/clean_rule.h"

std::string_view slice_view(std::string_view text, int32_t start, int32_t count) {
  const int64_t length = static_cast<int64_t>(text.size());
  if (length == 0 || start < 1 || start > length || count == 0) return {};
  // Length 5 and start 4 leave 2 bytes, so a count of 9 or -1 gives 2.
  const int64_t available = length - start + 1;
  const int64_t wanted = (count < 0 || count > available) ? available : count;
  return text.substr(static_cast<size_t>(start) - 1, static_cast<size_t>(wanted));
}

std::string slice(std::string_view text, int32_t start, int32_t count) {
  return std::string(slice_view(text, start, count));
}

std::string left_part(std::string_view text, int32_t count) {
  if (text.empty() || count <= 0) return {};
  return std::string(text.substr(0, static_cast<size_t>(count)));
}

std::string trim_spaces(std::string_view text) {
  size_t begin = 0;
  while (begin < text.size() && trimmed_at_front(text[begin])) ++begin;
  // Stops at begin, so a text of spaces alone ends empty and end - begin cannot wrap.
  size_t end = text.size();
  while (end > begin && trimmed_at_back(text[end - 1])) --end;
  return std::string(text.substr(begin, end - begin));
}
