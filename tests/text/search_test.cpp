/*
 * Holds the forward and the backward search to tables of answers, one call a row and nothing
 * carried over between rows. Positions count from 1, and 0 stands for no match. The directions
 * part ways on a negative start: forward finds nothing, backward searches from the end of the
 * text.
 */
#include "text/search.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct FindCase {
  int32_t start;
  std::string text;
  std::string pattern;
  int32_t expected;
};

constexpr int32_t kMax = INT32_MAX, kMin = INT32_MIN;

// The last rows of each table are starts at the ends of their range, which
// must neither overflow nor match.
TEST(FindFromTest, AnswersEveryEdge) {
  // A pattern must fit whole: "cde" in "abcd" from 3 agrees on two bytes and then runs off the
  // end, giving 0.
  const FindCase cases[] = {
      {1, "", "x", 0},       {0, "abc", "a", 0},
      {-5, "abc", "a", 0},   {4, "abc", "c", 0},
      {3, "abc", "c", 3},    {2, "abcab", "ab", 4},
      {1, "ab", "abc", 0},   {3, "abcd", "cde", 0},
      {1, "abc", "", 0},     {1, "abcabc", "abc", 1},
      {5, "abcab", "ab", 0}, {1, std::string("a\0b", 3), std::string("\0b", 2), 2},
      {kMax, "abc", "c", 0}, {kMax - 1, "abc", "c", 0},
      {kMin, "abc", "a", 0}, {kMin + 1, "abc", "a", 0},
      {kMax, "", "", 0},     {kMin, "", "a", 0},
  };
  for (const FindCase& c : cases)
    EXPECT_EQ(find_from(c.start, c.text, c.pattern), c.expected)
        << "start " << c.start << " in '" << c.text << "' for '" << c.pattern << "'";
}

TEST(FindBackFromTest, AnswersEveryEdge) {
  // In "abcab" from 3 the "ab" at 4 begins too late, so the answer is 1; from 5 it is 4.
  const FindCase cases[] = {
      {5, "abcab", "ab", 4},     {3, "abcab", "ab", 1}, {2, "abc", "bc", 2},
      {1, "abc", "bc", 0},       {4, "abc", "c", 0},    {0, "abc", "a", 0},
      {3, "abc", "x", 0},        {-1, "abc", "c", 3},   {3, "", "a", 0},
      {3, "abc", "", 0},         {1, "ab", "abc", 0},   {-7, "abab", "ab", 3},
      {3, "abcab", "b", 2},      {1, "abc", "a", 1},    {kMax, "abc", "a", 0},
      {kMax - 1, "abc", "a", 0}, {kMin, "abc", "c", 3}, {kMin + 1, "abcab", "ab", 4},
      {kMin, "abc", "abcd", 0},  {kMax, "", "a", 0},
  };
  for (const FindCase& c : cases)
    EXPECT_EQ(find_back_from(c.text, c.pattern, c.start), c.expected)
        << "start " << c.start << " in '" << c.text << "' for '" << c.pattern << "'";
}

}  // namespace
