#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <type_traits>

#include "text/by_rule.h"
#include "text/bytes/loops.h"
#include "text/bytes/path.h"
#include "text/clean_rule.h"
#include "text/memo/clean_span.h"
#include "text/texts.h"

namespace {

using namespace std::string_literals;

// The vector paths look at blocks from one end of a range, finish it with
// one block that overlaps the block before, and go byte by byte through a
// range shorter than a block. Texts of every length up to three blocks of
// the widest path and a few bytes, with ranges at every offset, put every
// answer at every place of a block, and every end of a range at every
// place too.
constexpr size_t kLongest = 3 * kWidestBlockBytes + 4;

// Texts of the searched byte, the bytes next to it and the bytes of tags
// and breaks, so that it is common; and texts where it is rare, so that a
// search often reaches the last, overlapping block: every range of them
// puts each answer at every place of a block.
TEST(BytePathsTest, FirstOfWithinAnswersAsThePlainLoopAtEveryPlaceOfABlock) {
  std::mt19937 random(2004);
  for (const char wanted : {'<', '>', '\xFF'}) {
    std::string alphabet = "<> \t\n\0\x80\xFF"s;
    alphabet += {wanted, wanted, static_cast<char>(wanted + 1), static_cast<char>(wanted - 1)};
    const std::string sparse = alphabet + std::string(8 * alphabet.size(), 'x');
    for (size_t length = 0; length <= 2 * kLongest + 1; ++length) {
      const ExactBytes bytes(random_text(random, length / 2, length % 2 ? sparse : alphabet));
      const std::string_view text = bytes.view();
      for (size_t begin = 0; begin <= text.size(); ++begin)
        for (size_t end = begin; end <= text.size(); ++end) {
          const char* const found = on_path(path_in_use(), [&](auto on) {
            return PathLoops<decltype(on)>::first_of_within(text.data() + begin, text.data() + end,
                                                            wanted);
          });
          ASSERT_EQ(found ? static_cast<size_t>(found - text.data()) : std::string_view::npos,
                    text.substr(0, end).find(wanted, begin))
              << testing::PrintToString(std::string(text)) << " in " << begin << " to " << end
              << " for " << wanted;
        }
    }
  }
}

// A field of bytes the rule keeps as they stand (single spaces among
// them), with a few bytes planted that end such a run: a second space,
// bytes just below a space, a break, a tag's '<' or '>'.
std::string field_text(std::mt19937& random, size_t length) {
  std::string text = random_text(random, length, "aaaa \x21\x80\xFF");
  for (size_t at = 1; at < length; ++at)
    if (text[at - 1] == ' ' && text[at] == ' ') text[at] = 'a';
  const std::string stoppers[] = {"  ", "\x1F", "\0"s, "\t", "\n", "\r", "<", ">", " \r\n  "};
  for (int planted = random() % 4; planted > 0 && length > 0; --planted) {
    const std::string& stopper = stoppers[random() % std::size(stoppers)];
    const size_t at = random() % length;
    text.replace(at, std::min(stopper.size(), length - at), stopper, 0, length - at);
  }
  return text;
}

// Spans of every offset and length, so that each planted byte, and each
// pair of spaces across the edge of a block, falls at every place of one.
TEST(BytePathsTest, CleaningAnswersAsTheRuleAtEveryPlaceOfABlock) {
  std::mt19937 random(2005);
  for (int round = 0; round < 3; ++round) {
    for (size_t length = 0; length <= kLongest; ++length) {
      const ExactBytes bytes(field_text(random, length));
      const std::string_view text = bytes.view();
      const std::string shown = testing::PrintToString(std::string(text));
      for (const SpanBytes kind : {SpanBytes::kAll, SpanBytes::kOutsideTags})
        for (size_t begin = 0; begin < length; ++begin) {
          if (kind == SpanBytes::kOutsideTags && text[begin] != '<') continue;
          for (size_t end = begin; end <= length; ++end) {
            CleanSpanMemo memo;
            ASSERT_EQ(clean_span(memo, kind, text, begin, end, path_in_use()),
                      cleaned_by_rule(kind, text.substr(begin, end - begin)))
                << shown << " in " << begin << " to " << end;
          }
        }
    }
  }
}

// A run stops at the first byte the rule does not keep as it stands, or
// less than a block before the end of its range, not earlier: a run cut
// short still normalises right, only a block at a time slower. The portable
// path looks at whole words, so it stops at the word that holds that byte.
template <class Path>
void expect_kept_run_stops_at_the_first_byte_not_kept(Path) {
  if constexpr (Path::kBuilt) {
    if (!path_runs_here(kPathId<Path>)) return;
    constexpr size_t kWidth = Path::kBytes;
    constexpr bool kWholeWords = std::is_same_v<Path, portable::Path>;
    std::mt19937 random(2006);
    for (size_t length = 0; length <= kLongest; ++length) {
      const ExactBytes bytes(field_text(random, length));
      const char* const text = bytes.data();
      const std::string shown = testing::PrintToString(std::string(bytes.view()));
      for (size_t from = 0; from <= length; ++from)
        for (const bool after_space : {false, true})
          for (const bool drop_tags : {false, true}) {
            size_t stop = from;
            for (bool space = after_space; stop < length; ++stop) {
              const unsigned char byte = text[stop];
              if (byte < ' ' || (byte == ' ' && space) ||
                  (drop_tags && (byte == '<' || byte == '>')))
                break;
              space = byte == ' ';
            }
            const std::unique_ptr<char[]> out(new char[length - from]);
            const size_t run = PathLoops<Path>::kept_run(text + from, text + length, after_space,
                                                         drop_tags, out.get());
            const size_t end = from + run;
            const bool at_the_byte =
                kWholeWords ? end <= stop && stop - end < kWidth && run % kWidth == 0 : end == stop;
            ASSERT_TRUE(at_the_byte || (end < stop && length - end < kWidth))
                << Path::kName << " " << shown << " from " << from << ": " << run
                << (after_space ? " after a space" : "") << (drop_tags ? " dropping tags" : "");
            ASSERT_EQ(std::string_view(out.get(), run), std::string_view(text + from, run));
            ASSERT_EQ(PathLoops<Path>::kept_run(text + from, text + length, after_space, drop_tags,
                                                nullptr),
                      run);
          }
    }
  }
}

TEST(BytePathsTest, KeptRunStopsAtTheFirstByteNotKeptAsItStands) {
  for_each_path([](auto path) { expect_kept_run_stops_at_the_first_byte_not_kept(path); });
}

}  // namespace
