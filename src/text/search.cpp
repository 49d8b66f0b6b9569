/*
 * Translates between positions that count from 1 and the offsets from 0 that the byte searches
 * use. Arguments that cannot match are answered before a byte search is called.
 */
#include "text/search.h"

#include "text/bytes/byte_search.h"

int32_t find_from(int32_t start, std::string_view text, std::string_view pattern) {
  const int64_t length = static_cast<int64_t>(text.size());
  if (length == 0 || pattern.empty() || start < 1 || start > length || pattern.size() > text.size())
    return 0;
  // Start 1 is offset 0, and a match at offset 0 is returned as 1, which leaves 0 free for "not
  // found".
  const size_t found = first_occurrence(text, pattern, static_cast<size_t>(start) - 1);
  return found == std::string_view::npos ? 0 : static_cast<int32_t>(found + 1);
}

int32_t back_search_start(std::string_view text, std::string_view pattern, int32_t start) {
  const int64_t length = static_cast<int64_t>(text.size());
  const int64_t pattern_length = static_cast<int64_t>(pattern.size());
  if (length == 0 || pattern_length == 0 || pattern_length > length || start == 0 || start > length)
    return 0;
  // For 10 bytes and a pattern of 3 this is 8, so starts of 9 and -1 both become 8.
  const int64_t last_fit = length - pattern_length + 1;
  return static_cast<int32_t>((start < 0 || start > last_fit) ? last_fit : start);
}

int32_t find_back_from(std::string_view text, std::string_view pattern, int32_t start) {
  const int32_t from = back_search_start(text, pattern, start);
  if (from == 0) return 0;
  const size_t found = last_occurrence(text, pattern, 0, static_cast<size_t>(from) - 1);
  return found == std::string_view::npos ? 0 : static_cast<int32_t>(found + 1);
}
