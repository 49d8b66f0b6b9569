#include "text/memo/search_memo.h"

#include <cassert>

#include "text/bytes/byte_search.h"
#include "text/search.h"

namespace {

// A memo answers for one pattern in one text only; checked where
// assertions are on.
void check_serves([[maybe_unused]] SearchMemo& memo, [[maybe_unused]] std::string_view text,
                  [[maybe_unused]] std::string_view pattern) {
#ifndef NDEBUG
  assert(!memo.used || (memo.text.data() == text.data() && memo.text.size() == text.size() &&
                        memo.pattern == pattern));
  memo.text = text;
  memo.pattern = pattern;
#endif
}

}  // namespace

int32_t find_from(SearchMemo& memo, int32_t start, std::string_view text,
                  std::string_view pattern) {
  if (start < 1) return 0;
  check_serves(memo, text, pattern);
  // The first occurrence at or after the last start is also the first at or
  // after any later start up to it; when there was none, there is none later.
  if (memo.used && start >= memo.start && (memo.found == 0 || start <= memo.found))
    return memo.found;
  memo.used = true;
  memo.start = start;
  memo.found = find_from(start, text, pattern);
  return memo.found;
}

int32_t find_back_from(SearchMemo& memo, std::string_view text, std::string_view pattern,
                       int32_t start) {
  const int32_t from = back_search_start(text, pattern, start);
  if (from == 0) return 0;
  check_serves(memo, text, pattern);
  // Going on from the last start, only occurrences that begin after it can
  // be newer than the last answer: search just the bytes that hold them.
  const bool going_on = memo.used && from >= memo.start;
  const size_t found = last_occurrence(
      text, pattern, going_on ? static_cast<size_t>(memo.start) : 0, static_cast<size_t>(from) - 1);
  if (found != std::string_view::npos) {
    memo.found = static_cast<int32_t>(found + 1);
  } else if (!going_on) {
    memo.found = 0;
  }
  memo.used = true;
  memo.start = from;
  return memo.found;
}
