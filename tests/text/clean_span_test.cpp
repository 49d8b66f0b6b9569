#include "text/memo/clean_span.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "text/by_rule.h"
#include "text/texts.h"

namespace {

std::string expected_field(SpanBytes kind, const std::string& text, size_t begin, size_t end) {
  const std::string bytes = text.substr(begin, end - begin);
  return rule::clean_field(kind == SpanBytes::kAll ? bytes : outside_tags(bytes));
}

// Runs of spans through one memo must answer exactly as normalising each
// span afresh: for spans that move forward, as the page scan makes them,
// with tails, extensions and long texts that make the memo drop its front,
// and for spans in any order.
TEST(CleanSpanTest, AnswersAsCleaningEachSpanAfresh) {
  std::mt19937 random(2003);
  const std::string alphabet(" \t\n\r\0a<>", 8);
  for (int round = 0; round < 3000; ++round) {
    const SpanBytes kind = round % 2 == 0 ? SpanBytes::kAll : SpanBytes::kOutsideTags;
    const bool forward = round % 3 != 0;
    const size_t length = round % 10 == 0 ? 12000 : random() % 40;
    const std::string text = random_text(random, length, alphabet);
    CleanSpanMemo memo;
    size_t begin = 0, end = 0;
    for (int step = 0; step < 40; ++step) {
      if (forward) {
        begin = std::min(length, begin + random() % (length / 20 + 3));
        end = std::max(begin, std::min(length, end + random() % (length / 10 + 3)));
      } else {
        begin = random() % (length + 1);
        end = begin + random() % (length - begin + 1);
      }
      // Spans of bytes outside tags begin at a '<', as a title does.
      if (kind == SpanBytes::kOutsideTags) {
        const size_t tag = text.find('<', begin);
        if (tag == std::string::npos || tag >= end) continue;
        begin = tag;
      }
      ASSERT_EQ(clean_span(memo, kind, text, begin, end, path_in_use()),
                expected_field(kind, text, begin, end))
          << "round " << round << ", span " << begin << " to " << end;
    }
  }
}

// Long spans are normalised a piece at a time: the rule's state must carry
// across the pieces, and a tail of one, or one grown by many pieces, must
// still answer as a fresh span.
TEST(CleanSpanTest, SpansOfManyPiecesAnswerAsTheRule) {
  std::mt19937 random(2013);
  const std::string alphabet(" \t\n\r\0a<>", 8);
  for (const SpanBytes kind : {SpanBytes::kAll, SpanBytes::kOutsideTags}) {
    const std::string text = random_text(random, 600u << 10, alphabet);
    CleanSpanMemo memo;
    for (size_t begin = 0, end = 0; end < text.size();) {
      end = std::min(text.size(), end + random() % (200u << 10));
      begin = text.find('<', std::min(end, begin + random() % (100u << 10)));
      if (begin == std::string::npos || begin > end) begin = end;
      ASSERT_EQ(clean_span(memo, kind, text, begin, end, path_in_use()),
                cleaned_by_rule(kind, std::string_view(text).substr(begin, end - begin)))
          << "span " << begin << " to " << end;
    }
  }
}

// A span outside tags that begins elsewhere than at a '<' would be answered
// as a tail when it is none.
TEST(CleanSpanDeathTest, RefusesSpanOutsideTagsThatDoesNotBeginAtATag) {
#ifdef NDEBUG
  GTEST_SKIP() << "preconditions are checked where assertions are on";
#else
  const std::string title = "<a >T</a>";
  CleanSpanMemo memo;
  EXPECT_DEATH(clean_span(memo, SpanBytes::kOutsideTags, title, 1, 5, path_in_use()), "");
  EXPECT_DEATH(clean_span(memo, SpanBytes::kAll, title, 3, 20, path_in_use()), "");
#endif
}

}  // namespace
