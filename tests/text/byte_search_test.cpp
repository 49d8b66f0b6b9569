#include "text/bytes/byte_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "text/texts.h"

namespace {

// The byte searches look at eight bytes at a time, only so far before they
// hand over to the C library, and for both first bytes of a pattern after
// many false starts: every place of a match, on either side of those
// bounds, in text that is sparse or dense in the patterns' bytes, must give
// the answer of the plain search.
TEST(ByteSearchTest, AnswersAsThePlainSearchAtEveryPlace) {
  std::mt19937 random(2013);
  const std::string patterns[] = {"<", "<a ", "</a>", "<img", ".2003"};
  for (int round = 0; round < 4000; ++round) {
    const size_t length = random() % 300;
    const bool dense = round % 2 == 0;
    std::string text = random_text(
        random, length,
        dense ? "<a/.2i0>" : "<a/.2i0>xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx");
    const std::string& pattern = patterns[random() % 5];
    if (length >= pattern.size() && random() % 2 == 0)
      text.replace(random() % (length - pattern.size() + 1), pattern.size(), pattern);
    const std::string_view view = text;
    const size_t from = random() % (length + 2);
    ASSERT_EQ(first_occurrence(view, pattern, from), view.find(pattern, from))
        << "'" << text << "' from " << from << " for '" << pattern << "'";
    const size_t high = random() % (length + 2), low = random() % (high + 1);
    const size_t found = view.rfind(pattern, high);
    ASSERT_EQ(last_occurrence(view, pattern, low, high),
              found != std::string_view::npos && found >= low ? found : std::string_view::npos)
        << "'" << text << "' in " << low << " to " << high << " for '" << pattern << "'";
    const char* byte = first_byte(text.data() + std::min(from, length), text.data() + length, '<');
    const size_t expected = view.find('<', std::min(from, length));
    ASSERT_EQ(byte == nullptr ? std::string_view::npos : static_cast<size_t>(byte - text.data()),
              expected)
        << "'" << text << "' from " << from;
  }
}

// Every pattern the page scan searches for, and one that begins with its
// first byte twice, which a search that steps too far past a false start
// misses.
const std::string kPatterns[] = {
    "<img",  "src",   "\"",    ">",     "<",     "<a ",   "</a>",  ".2003", ".2004", ".2005",
    ".2006", ".2007", ".2008", ".2009", ".2010", ".2011", ".2012", ".2013", "table", "<<a",
};

std::string filler(size_t length) { return std::string(length, 'x'); }

std::string repeated(const std::string& piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

// What stops a search short of a match, besides nothing at all. The pair
// filter flags a place falsely where the byte is the first byte with its
// lowest bit flipped and comes right after the first byte (a borrow from the
// matching byte), and the next byte is the second one: "<=a" for "<a ",
// "./2" for ".2003"; a run of flipped bytes carries the borrow on. Then a
// pair whose next byte is wrong, and the pattern with a wrong last byte. A
// pattern of one byte has only its flipped byte.
std::vector<std::string> near_misses(const std::string& pattern) {
  const char first = pattern[0], flipped = static_cast<char>(pattern[0] ^ 1);
  if (pattern.size() == 1) return {"", std::string{flipped}};
  std::string wrong_last = pattern;
  wrong_last.back() ^= 1;
  return {"",
          {first, flipped, pattern[1]},
          {first, flipped, flipped, pattern[1]},
          {first, pattern[1], static_cast<char>(pattern[1] ^ 1)},
          wrong_last};
}

// The plain searches: every place in turn.
// The first search of `text` from, up to or down to one of `places` that
// answers otherwise than the plain search, or "". The text lies once in a
// block of exactly its size, where the sanitizer sees a read past its end,
// and once followed by the pattern's last byte and the pattern, which a
// search that reads past the end takes for a match in any build.
std::string wrong_answer(const std::string& text, const std::string& pattern,
                         std::initializer_list<size_t> places) {
  const ExactBytes exact(text);
  const std::string padded = text + pattern.back() + pattern;
  for (const std::string_view view : {exact.view(), std::string_view(padded.data(), text.size())}) {
    for (const size_t place : places) {
      const char* wrong = nullptr;
      if (first_occurrence(view, pattern, place) != plain_first(view, pattern, place))
        wrong = "from";
      else if (last_occurrence(view, pattern, 0, place) != plain_last(view, pattern, 0, place))
        wrong = "up to";
      else if (last_occurrence(view, pattern, place, view.size()) !=
               plain_last(view, pattern, place, view.size()))
        wrong = "down to";
      if (wrong != nullptr)
        return "'" + pattern + "' " + wrong + " " + std::to_string(place) + " in '" + text + "'";
    }
  }
  return "";
}

// Each near miss of each pattern after no, seven or eight false starts (the
// search goes over to the pair filter at the near miss or just before it),
// at every place of a word, the match at every place of the word after it,
// and the end of the text at every place of a word; forwards, and mirrored
// for the backward search. The searches start at, before and after the
// match, so it also lies at and just below a lower bound.
TEST(ByteSearchTest, FindsEveryPatternPastEveryNearMiss) {
  for (const std::string& pattern : kPatterns) {
    // A pattern of one byte has no false start.
    const std::string false_start =
        pattern.size() > 1 ? std::string{pattern[0], 'x'} : std::string{'x'};
    for (const std::string& miss : near_misses(pattern)) {
      for (const int false_starts : {0, 7, 8}) {
        const std::string starts = repeated(false_start, false_starts);
        for (size_t before = 0; before < 8; ++before) {
          for (size_t gap = 0; gap < 12; ++gap) {
            for (size_t after = 0; after < 8; ++after) {
              const size_t match = starts.size() + before + miss.size() + gap;
              const std::string text = starts + filler(before) + miss + filler(gap) + pattern;
              ASSERT_EQ(
                  wrong_answer(text + filler(after), pattern, {0, match - 1, match, match + 1}),
                  "");
              // Cut short, the text ends in all but the pattern's last byte.
              if (after == 0) {
                ASSERT_EQ(wrong_answer(text.substr(0, text.size() - 1), pattern, {0, match}), "");
              }
              const std::string back =
                  filler(after) + pattern + filler(gap) + miss + filler(before) + starts;
              ASSERT_EQ(wrong_answer(back, pattern, {0, after - 1, after, after + 1, back.size()}),
                        "");
            }
          }
        }
      }
    }
  }
}

// The forward search looks at the first bytes eight at a time and hands the
// rest to the C library: a match at every distance around that bound, with
// the end of the text at every place of a word.
TEST(ByteSearchTest, FindsEveryPatternAtEveryDistance) {
  for (const std::string& pattern : kPatterns) {
    for (size_t lead = 0; lead < 80; ++lead) {
      for (size_t after = 0; after < 8; ++after) {
        const std::string text = filler(lead) + pattern + filler(after);
        ASSERT_EQ(wrong_answer(text, pattern, {0, lead - 1, lead, lead + 1, text.size()}), "");
      }
    }
  }
}

}  // namespace
