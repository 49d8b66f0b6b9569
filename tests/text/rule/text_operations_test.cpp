// The rule's text operations against the answers they must give at every
// edge: the rule is the law the tool is held to, so it is held to these.

#include "text/rule/text_operations.h"

#include <gtest/gtest.h>

#include <string>

#include "text/number_text.h"

namespace {

using namespace rule;
using namespace std::string_literals;

// One row for either search direction. Positions count from 1, and an expected 0 means no match.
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
  // A start below 1 finds nothing rather than being moved up to 1. In "abcab" from 2 the first
  // "ab" lies behind, so the answer is 4. The nul row gives its lengths, as a string built from
  // the bare literal would end at the nul.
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
  // The start limits where a match begins, not where it ends: "bc" in "abc" from 2 is found at 2
  // although it runs to 3. A negative start, whatever its size, searches from the end of the text;
  // 0 and starts past the end find nothing.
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

TEST(SliceTest, AnswersEveryEdge) {
  struct Case {
    // A negative count takes the rest of the text, so 3 with -1 and 3 with -7 both give "cdef". A
    // start outside 1 to 6 gives the empty text.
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
  // Start 6 with count kMax leaves one byte, "f"; adding the two in int32_t would overflow before
  // the end could be clamped.
  for (const Case& c : cases) {
    EXPECT_EQ(slice("abcdef", c.start, c.count), c.expected) << c.start << ", " << c.count;
  }
  EXPECT_EQ(slice("", 1, 1), "");
}

TEST(LeftPartTest, AnswersEveryEdge) {
  EXPECT_EQ(left_part("abc", 0), "");
  EXPECT_EQ(left_part("abc", -1), "");
  EXPECT_EQ(left_part("abc", 2), "ab");
  EXPECT_EQ(left_part("abc", 5), "abc");
  EXPECT_EQ(left_part("", 1), "");
  EXPECT_EQ(left_part("abc", INT32_MAX), "abc");
  EXPECT_EQ(left_part("abc", INT32_MIN), "");
}

TEST(TrimSpacesTest, DropsSpacesInFrontAndSpacesAndNulsBehind) {
  // A nul in front stops the trimming, so "\0 a" keeps its space, while behind the text spaces and
  // nuls go in any mix. The byte A0 is no space here and stays at both ends; its literal is split
  // because the "a" would be read as another hex digit.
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
  // The magnitude does not fit int32_t, so negating the value first would overflow.
  EXPECT_EQ(number_text(INT32_MIN), "-2147483648");
  EXPECT_EQ(number_text(INT32_MAX), "2147483647");
}

TEST(ReplaceAllTest, ReplacesLeftToRightWithoutRevisitingJoins) {
  struct Case {
    std::string text, pattern, replacement, expected;
  };
  const Case cases[] = {
      {"aXbXc", "X", "", "abc"},       {"aabb", "ab", "", "ab"}, {"a    b", "  ", " ", "a  b"},
      {"a     b", "  ", " ", "a   b"}, {"abc", "", "x", "abc"},  {"", "a", "b", ""},
      {"aaa", "a", "aa", "aaaaaa"},    {"xx", "xx", "y", "y"},   {"abc", "abcd", "", "abc"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(replace_all(c.text, c.pattern, c.replacement), c.expected) << c.text;
}

TEST(CleanFieldTest, DeletesBreaksCollapsesSpacesAndTrims) {
  // Line breaks and tabs must go before runs of spaces collapse: "a \n b" becomes two spaces
  // between the letters, then one; the other order would leave two. Nothing takes a break's place,
  // so "Sommer\nfest" closes up. As in trim_spaces, a leading nul shields the space after it.
  const std::pair<std::string, std::string> cases[] = {
      {"Sommer\nfest", "Sommerfest"},
      {"Sommer\n\tfest", "Sommerfest"},
      {"\0 a \0"s, "\0 a"s},
      {"Sommer\r\n   fest", "Sommer fest"},
      {"a\tb", "ab"},
      {" \t\r\n \n\t  ", ""},
      {"  12.05.2003\r\n", "12.05.2003"},
      {"a \n b", "a b"},
      {"a      b", "a b"},
      {"&amp; Gr\xFC\xDF"
       "e\v",
       "&amp; Gr\xFC\xDF"
       "e\v"},
      {"", ""},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(clean_field(text), expected);
}

}  // namespace
