/*
 * Checks that a search given a memo answers just as the plain one does, forward and backward, over
 * random runs and pairs of extreme starts, and that a memo meeting another text or pattern ends
 * the process. What earlier calls left in the memo is what later answers are tested against.
 */
#include "text/memo/search_memo.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "text/search.h"
#include "text/texts.h"

namespace {

// Runs of searches with one memo must answer exactly as the searches without
// one: for rising starts, which the page scan makes, and for any other.
TEST(SearchMemoTest, AnswersAsTheSearchWithoutMemo) {
  std::mt19937 random(2003);
  const std::string patterns[] = {"a", "ab", "aba", "<img", "b"};
  for (int round = 0; round < 2000; ++round) {
    const int length = static_cast<int>(random() % 24);
    const std::string text = random_text(random, static_cast<size_t>(length), "ab<img");
    const std::string& pattern = patterns[random() % 5];
    const bool rising = round % 2 == 0;
    // Fresh for each round, since text and pattern change and a memo is bound to both.
    SearchMemo forward, backward;
    int32_t start = -2;
    for (int step = 0; step < 12; ++step) {
      // Rising starts climb from -2 by 0 to 3, so repeats occur and a run can pass the end; the
      // others fall anywhere from -2 to length + 1.
      start = rising ? start + static_cast<int32_t>(random() % 4)
                     : static_cast<int32_t>(random() % (length + 4)) - 2;
      ASSERT_EQ(find_from(forward, start, text, pattern), find_from(start, text, pattern))
          << "'" << text << "' '" << pattern << "' from " << start;
      ASSERT_EQ(find_back_from(backward, text, pattern, start),
                find_back_from(text, pattern, start))
          << "'" << text << "' '" << pattern << "' back from " << start;
    }
  }
}

TEST(SearchMemoTest, ExtremeStartsAnswerAsWithoutMemo) {
  const int32_t starts[] = {INT32_MIN, -1, 0, 1, 3, 4, INT32_MAX - 1, INT32_MAX};
  for (const int32_t first : starts) {
    for (const int32_t second : starts) {
      SearchMemo forward, backward;
      // The answer is dropped: this call only primes the memo, from a start before, at or after
      // the second.
      find_from(forward, first, "abcab", "ab");
      find_back_from(backward, "abcab", "ab", first);
      EXPECT_EQ(find_from(forward, second, "abcab", "ab"), find_from(second, "abcab", "ab"));
      EXPECT_EQ(find_back_from(backward, "abcab", "ab", second),
                find_back_from("abcab", "ab", second));
    }
  }
}

// A memo carried to another text or pattern would answer for the old one.
TEST(SearchMemoDeathTest, RefusesAnotherTextOrPattern) {
#ifdef NDEBUG
  GTEST_SKIP() << "preconditions are checked where assertions are on";
#else
  // The copy holds equal bytes in its own storage, so the memo must tell texts apart by where they
  // lie, not by content.
  const std::string page = "<a <a", other = page;
  SearchMemo memo;
  find_from(memo, 1, page, "<a");
  EXPECT_DEATH(find_from(memo, 2, other, "<a"), "");
  EXPECT_DEATH(find_from(memo, 2, page, "a"), "");
  EXPECT_DEATH(find_back_from(memo, page, "a", 5), "");
#endif
}

}  // namespace
