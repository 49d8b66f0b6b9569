#include "text/byte_search.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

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
    std::string text;
    for (size_t i = 0; i < length; ++i)
      text += dense || random() % 8 == 0 ? "<a/.2i0>"[random() % 8] : 'x';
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

}  // namespace
