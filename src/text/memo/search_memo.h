#ifndef BERICHTE_TEXT_MEMO_SEARCH_MEMO_H_
#define BERICHTE_TEXT_MEMO_SEARCH_MEMO_H_

#include <cstdint>
#include <string_view>

// The last start and answer of one kind of search (one pattern in one
// text). When the next start is no smaller, the answer either stands or the
// search goes on from where the last one stopped, so a run of such searches
// reads each byte of the text about once instead of once per search. Any
// start still gets exactly the answer of the search without a memo.
struct SearchMemo {
  bool used = false;
  int32_t start = 0;
  int32_t found = 0;
  // The text and the pattern the memo serves, to check its callers.
  std::string_view text, pattern;
};

// As find_from, remembering in `memo`.
// REQUIRES: every call with one memo passes the same text and pattern.
int32_t find_from(SearchMemo& memo, int32_t start, std::string_view text, std::string_view pattern);

// As find_back_from, remembering in `memo`.
// REQUIRES: every call with one memo passes the same text and pattern.
int32_t find_back_from(SearchMemo& memo, std::string_view text, std::string_view pattern,
                       int32_t start);

#endif  // BERICHTE_TEXT_MEMO_SEARCH_MEMO_H_
