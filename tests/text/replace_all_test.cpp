#include "text/replace_all.h"

#include <gtest/gtest.h>

#include <string>

#include "text/all_texts.h"
#include "text/cut.h"
#include "text/search.h"

namespace {

// The rewrite done one occurrence at a time, re-cutting the whole text each
// time: slow, but the plainest statement of what the result must be.
std::string replace_one_by_one(std::string text, const std::string& pattern,
                               const std::string& replacement) {
  int32_t search = 1;
  for (int32_t found; (found = find_from(search, text, pattern)) != 0;) {
    text = left_part(text, found - 1) + replacement +
           slice(text, found + static_cast<int32_t>(pattern.size()), -1);
    search = found + static_cast<int32_t>(replacement.size());
  }
  return text;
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

TEST(ReplaceAllTest, AgreesWithOneByOneRewrite) {
  // Every text of up to eight bytes over a small alphabet, against patterns
  // that overlap themselves and replacements that recreate them.
  const std::pair<std::string, std::string> rules[] = {{"  ", " "}, {"ab", ""},  {"a", "ab"},
                                                       {"aa", "a"}, {"b", "bb"}, {"aba", "b"}};
  for (const std::string& text : all_texts("ab ", 8))
    for (const auto& [pattern, replacement] : rules)
      ASSERT_EQ(replace_all(text, pattern, replacement),
                replace_one_by_one(text, pattern, replacement))
          << "'" << text << "' '" << pattern << "' -> '" << replacement << "'";
}

}  // namespace
