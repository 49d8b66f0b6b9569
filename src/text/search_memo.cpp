#include "text/search_memo.h"

#include "text/byte_search.h"
#include "text/search.h"

int32_t find_from(SearchMemo& memo, int32_t start, std::string_view text, std::string_view pattern) {
  if (start < 1) return 0;
  // The first occurrence at or after the last start is also the first at or
  // after any later start up to it; when there was none, there is none later.
  if (memo.used && start >= memo.start && (memo.found == 0 || start <= memo.found))
    return memo.found;
  memo = SearchMemo{true, start, find_from(start, text, pattern)};
  return memo.found;
}

int32_t find_back_from(SearchMemo& memo, std::string_view text, std::string_view pattern,
                       int32_t start) {
  const int64_t length = static_cast<int64_t>(text.size());
  const int64_t pattern_length = static_cast<int64_t>(pattern.size());
  if (length == 0 || pattern_length == 0 || pattern_length > length || start == 0 || start > length)
    return 0;
  const int64_t last_fit = length - pattern_length + 1;
  const int32_t from = static_cast<int32_t>((start < 0 || start > last_fit) ? last_fit : start);
  if (!memo.used || from < memo.start) {
    memo = SearchMemo{true, from, find_back_from(text, pattern, from)};
    return memo.found;
  }
  // Only occurrences that begin after the last start can be newer than the
  // last answer: search just the bytes that hold them.
  const size_t found = last_occurrence(text, pattern, static_cast<size_t>(memo.start),
                                       static_cast<size_t>(from) - 1);
  if (found != std::string_view::npos) memo.found = static_cast<int32_t>(found + 1);
  memo.start = from;
  return memo.found;
}
