/*
 * Holds the cutting, trimming and number-writing helpers to fixed answers, chiefly at the edges:
 * empty text, positions outside it, and the ends of the int32_t range.
 */
#include "text/cut.h"

#include <gtest/gtest.h>

#include <string>

#include "text/number_text.h"

namespace {

// Starts count from 1, so start 3 with count 2 gives "cd"; a negative count runs to the end of the
// text, and a start below 1 or past the end gives nothing.
TEST(SliceTest, AnswersEveryEdge) {
  constexpr int32_t kMax = INT32_MAX, kMin = INT32_MIN;
  struct Case {
    int32_t start, count;
    std::string expected;
  };
  // The last rows are starts and counts at the ends of their range, which
  // must neither overflow nor reach outside the text.
  const Case cases[] = {
      {3, 2, "cd"},
      {3, -1, "cdef"},
      {6, -1, "f"},
      {3, -7, "cdef"},
      {5, 10, "ef"},
      {1, -6, "abcdef"},
      {0, 3, ""},
      {7, 1, ""},
      {2, 0, ""},
      {-1, 3, ""},
      {1, kMax, "abcdef"},
      {6, kMax, "f"},
      {3, kMax - 1, "cdef"},
      {1, kMin, "abcdef"},
      {2, kMin + 1, "bcdef"},
      {kMax, 1, ""},
      {kMax, kMax, ""},
      {kMax, kMin, ""},
      {kMin, kMax, ""},
      {kMin, -1, ""},
      {kMax - 1, -1, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(slice("abcdef", c.start, c.count), c.expected) << c.start << ", " << c.count;
    EXPECT_EQ(slice_view("abcdef", c.start, c.count), c.expected) << c.start << ", " << c.count;
  }
  EXPECT_EQ(slice("", 1, 1), "");
}

// Unlike in slice, a negative count gives nothing here, not the rest of the text.
TEST(LeftPartTest, AnswersEveryEdge) {
  EXPECT_EQ(left_part("abc", 0), "");
  EXPECT_EQ(left_part("abc", -1), "");
  EXPECT_EQ(left_part("abc", 2), "ab");
  EXPECT_EQ(left_part("abc", 5), "abc");
  EXPECT_EQ(left_part("", 1), "");
  EXPECT_EQ(left_part("abc", INT32_MAX), "abc");
  EXPECT_EQ(left_part("abc", INT32_MIN), "");
}

// A NUL in front stays and shields the space after it, but behind, spaces and NULs go in any mix:
// "a \0 " shrinks to "a".
TEST(TrimSpacesTest, DropsSpacesInFrontAndSpacesAndNulsBehind) {
  using namespace std::string_literals;
  const std::pair<std::string, std::string> cases[] = {
      {"  a b  ", "a b"},
      {"   ", ""},
      {"\ta ", "\ta"},
      {"a\0\0"s, "a"},
      {"\0 a"s, "\0 a"s},
      {"a \0 "s, "a"},
      {"\0 "s, ""},
      {" \0 \0"s, ""},
      {"a\n", "a\n"},
      {"\xA0"
       "a\xA0",
       "\xA0"
       "a\xA0"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(trim_spaces(text), expected);
}

TEST(NumberTextTest, WritesPlainDecimalDigits) {
  EXPECT_EQ(number_text(2003), "2003");
  EXPECT_EQ(number_text(0), "0");
  EXPECT_EQ(number_text(-42), "-42");
  // INT32_MIN has no positive int32_t counterpart, so its digits cannot be had by negating it in
  // that type.
  EXPECT_EQ(number_text(INT32_MIN), "-2147483648");
  EXPECT_EQ(number_text(INT32_MAX), "2147483647");
}

}  // namespace
