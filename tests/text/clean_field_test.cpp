/*
 * Holds clean_field to hand-written answers first, then to the plain rewrites of
 * literal::clean_field over every short text of a small alphabet, which reaches combinations the
 * table lacks.
 */
#include "text/clean_field.h"

#include <gtest/gtest.h>

#include <string>

#include "reference/literal_scan.h"
#include "text/texts.h"

namespace {

using namespace std::string_literals;

TEST(CleanFieldTest, DeletesBreaksCollapsesSpacesAndTrims) {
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

TEST(CleanFieldTest, AgreesWithWholeTextRewrites) {
  // The length 6 is given because the alphabet holds a NUL, at which a bare literal would end and
  // leave out the 'a'.
  for (const std::string& text : all_texts(std::string_view(" \t\n\r\0a", 6), 6))
    ASSERT_EQ(clean_field(text), literal::clean_field(text)) << testing::PrintToString(text);
}

}  // namespace
