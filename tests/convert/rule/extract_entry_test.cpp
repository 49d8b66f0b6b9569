/*
 * Checks the pair that extract_entry returns for a page and an anchor: the entry's fields and the
 * position to resume from. The tests find the anchor, the dot before the year of a date, with
 * find_from and then compare one or both halves. Positions count from 1.
 */
#include "convert/rule/extract_entry.h"

#include <gtest/gtest.h>

#include <string>

#include "convert/print_entry.h"
#include "convert/row_cases.h"
#include "fixtures.h"
#include "text/rule/text_operations.h"

namespace {

using rule::extract_entry;
using rule::find_from;

TEST(ExtractEntryTest, TakesTheFieldsOfARow) {
  const int32_t anchor = find_from(1, kPage2003, ".2003");
  const auto [entry, resume] = extract_entry(kPage2003, anchor);
  EXPECT_EQ(entry, (ReportEntry{"12.05.2003", "Sommerfest im Park", "berichte/fest.htm",
                                "bilder/fest.jpg"}));
  // Five bytes past the closing quote of the link.
  EXPECT_EQ(resume, find_from(1, kPage2003, "fest.htm\"") + 8 + 5);
}

TEST(ExtractEntryTest, RowWithoutPictureTakesTheNearestEarlierOne) {
  // The date is searched whole because an earlier row also holds ".2003"; adding 5 skips "03.07"
  // and lands on the dot.
  const int32_t anchor = find_from(1, kPage2003, "03.07.2003") + 5;
  const auto [entry, resume] = extract_entry(kPage2003, anchor);
  EXPECT_EQ(entry,
            (ReportEntry{"03.07.2003", "Stadtlauf", "berichte/lauf.htm", "bilder/fest.jpg"}));
}

class ExtractRowTest : public testing::TestWithParam<RowCase> {};

TEST_P(ExtractRowTest, TakesTheFields) {
  const RowCase& c = GetParam();
  const int32_t anchor = find_from(1, c.page, ".2003");
  ASSERT_GT(anchor, 0);
  EXPECT_EQ(extract_entry(c.page, anchor).first, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, ExtractRowTest, testing::ValuesIn(kRowCases));

TEST(ExtractEntryTest, ResumesAtTheAnchorWhenTheLinkIsNotFound) {
  // In turn: no link, a link without quotes, and a link whose quote never closes although a quoted
  // word stands before the date.
  const std::string pages[] = {"<td>1.1.2003</td>", "<td>1.1.2003</td><a href=x>T</a>",
                               "\"q\"<td>1.1.2003</td><a href=\"x>T</a>"};
  for (const std::string& page : pages) {
    const int32_t anchor = find_from(1, page, ".2003");
    EXPECT_EQ(extract_entry(page, anchor).second, anchor) << page;
  }
}

TEST(ExtractEntryTest, ResumesFivePastTheClosingQuoteEvenAtThePageEnd) {
  // The closing quote is the last byte, at position 28, so the expected 33 lies beyond the page.
  const std::string page = "<td>1.1.2003</td><a href=\"l\"";
  const int32_t anchor = find_from(1, page, ".2003");
  EXPECT_EQ(extract_entry(page, anchor).second, static_cast<int32_t>(page.size()) + 5);
}

}  // namespace
