/*
 * Holds replace_all to hand-written answers, then to literal::replace_all over every short text of
 * a three-byte alphabet. The table says what the answers are; the sweep looks for disagreements in
 * combinations the table lacks, and its ASSERT ends the test at the first.
 */
#include "text/replace_all.h"

#include <gtest/gtest.h>

#include <string>

#include "reference/literal_scan.h"
#include "text/texts.h"

namespace {

TEST(ReplaceAllTest, ReplacesLeftToRightWithoutRevisitingJoins) {
  struct Case {
    std::string text, pattern, replacement, expected;
  };
  // Deleting "ab" from "aabb" joins a new "ab", which stays. Five spaces become three: each of two
  // pairs shrinks to one and the odd space is copied.
  const Case cases[] = {
      {"aXbXc", "X", "", "abc"},       {"aabb", "ab", "", "ab"}, {"a    b", "  ", " ", "a  b"},
      {"a     b", "  ", " ", "a   b"}, {"abc", "", "x", "abc"},  {"", "a", "b", ""},
      {"aaa", "a", "aa", "aaaaaa"},    {"xx", "xx", "y", "y"},   {"abc", "abcd", "", "abc"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(replace_all(c.text, c.pattern, c.replacement), c.expected) << c.text;
}

TEST(ReplaceAllTest, AgreesWithOneByOneRewrite) {
  // Every text of up to eight bytes over a small alphabet, against patterns
  // that overlap themselves and replacements that recreate them.
  const std::pair<std::string, std::string> rules[] = {{"  ", " "}, {"ab", ""},  {"a", "ab"},
                                                       {"aa", "a"}, {"b", "bb"}, {"aba", "b"}};
  for (const std::string& text : all_texts("ab ", 8))
    for (const auto& [pattern, replacement] : rules)
      ASSERT_EQ(replace_all(text, pattern, replacement),
                literal::replace_all(text, pattern, replacement))
          << "'" << text << "' '" << pattern << "' -> '" << replacement << "'";
}

}  // namespace
