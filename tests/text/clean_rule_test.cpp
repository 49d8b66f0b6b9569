#include "text/clean_rule.h"

#include <gtest/gtest.h>

#include <string>

#include "text/by_rule.h"
#include "text/bytes/portable/words.h"
#include "text/texts.h"

namespace {

using namespace std::string_literals;

// The rule, then the trim, is the whole chain of rewrites, and for a title
// the chain after the tags are taken out.
TEST(CleanRuleTest, RuleAndTrimAreTheChainOfRewrites) {
  for (const std::string& text : all_texts(" \t\n\r\0a<>"s, 6)) {
    ASSERT_EQ(rule::trim_spaces(kept_by_rule<false>(text)), rule::clean_field(text))
        << testing::PrintToString(text);
    ASSERT_EQ(rule::trim_spaces(kept_by_rule<true>(text)), rule::clean_field(outside_tags(text)))
        << testing::PrintToString(text);
  }
}

// Every word that the portable path's word test passes, outside a tag and
// after a kept space or not, is one that the rule keeps whole, ending after
// a space just when its last byte is one; and a word of letters does pass,
// or the shortcut would never be taken.
template <bool kDropTags>
void check_word_test() {
  const char alphabet[] = {' ', '\0', '\t', '\r', '\n', '<', '>', 'a'};
  constexpr int kWordBytes = 8;
  char word[kWordBytes];
  for (uint32_t digits = 0; digits < (1u << (3 * kWordBytes)); ++digits) {
    for (int i = 0; i < kWordBytes; ++i) word[i] = alphabet[(digits >> (3 * i)) & 7];
    for (const bool after_space : {false, true}) {
      if (!word_kept_whole<kDropTags>(word, after_space)) continue;
      CleanState state{false, after_space};
      for (const char byte : word)
        ASSERT_TRUE(clean_byte<kDropTags>(state, byte))
            << testing::PrintToString(std::string(word, kWordBytes)) << ", after a space "
            << after_space;
      ASSERT_FALSE(state.in_tag);
      ASSERT_EQ(state.after_space, word[kWordBytes - 1] == ' ');
    }
  }
  EXPECT_TRUE(word_kept_whole<kDropTags>("a a a a ", false));
  EXPECT_TRUE(word_kept_whole<kDropTags>("a a a a ", true));
}

TEST(CleanRuleTest, WordTestPassesOnlyWordsTheRuleKeepsWhole) { check_word_test<false>(); }

TEST(CleanRuleTest, WordTestOutsideTagsPassesOnlyWordsTheRuleKeepsWhole) {
  check_word_test<true>();
}

}  // namespace
