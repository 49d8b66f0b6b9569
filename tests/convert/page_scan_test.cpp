#include "convert/page_scan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures.h"

namespace {

std::vector<std::string> dates_on(std::string_view page, int32_t year) {
  std::vector<std::string> dates;
  PageScan scan = start_page_scan(page, year);
  while (const auto entry = next_entry(scan)) dates.push_back(entry->date);
  return dates;
}

using Dates = std::vector<std::string>;

TEST(PageScanTest, FindsEveryEntryOfThePageInOrder) {
  PageScan scan = start_page_scan(kPage2003, 2003);
  const auto first = next_entry(scan);
  const auto second = next_entry(scan);
  ASSERT_TRUE(first && second);
  EXPECT_EQ(*first, (ReportEntry{"12.05.2003", "Sommerfest im Park", "berichte/fest.htm",
                                 "bilder/fest.jpg"}));
  EXPECT_EQ(*second, (ReportEntry{"03.07.2003", "Stadtlauf", "berichte/lauf.htm", "bilder/fest.jpg"}));
  EXPECT_FALSE(next_entry(scan));
  EXPECT_FALSE(next_entry(scan));
}

TEST(PageScanTest, WhereTheScanStartsAndWhatCountsAsAnAnchor) {
  struct Case {
    const char* what;
    std::string page;
    Dates expected;
  };
  const Case cases[] = {
      {"a page without table is scanned from its first byte",
       "<td>1.1.2003</td><a href=\"l\">T</a>", {"1.1.2003"}},
      {"a capital TABLE is no marker", "<TABLE><td>1.1.2003</td><a href=\"l\">T</a></TABLE>",
       {"1.1.2003"}},
      {"an anchor before the table gives nothing",
       "<p>Stand 1.1.2003</p><table><td>kein Datum</td></table>", {}},
      {"entries of another year give nothing", "<table><td>1.1.2004</td><a href=\"l\">T</a>", {}},
      {"the marker may stand inside a word",
       "<p>1.1.2003</p> Stable <td>2.2.2003</td><a href=\"l\">T</a>", {"2.2.2003"}},
      {"two dates in one cell give one entry",
       "<table><td>12.05.2003 - 14.05.2003</td><a href=\"l\">T</a>",
       {"12.05.2003 - 14.05.2003"}},
      {"an anchor right behind the closing quote is passed over",
       "<table><td>1.1.2003</td><a href=\"l\">.2003</a><td>2.2.2003</td><a href=\"m\">T</a>",
       {"1.1.2003", "2.2.2003"}},
      {"an entry whose link is not found still lets later entries through",
       "<table><td>1.1.2003</td><td>2.2.2003</td>", {"1.1.2003", "2.2.2003"}},
      {"an anchor in the page's last bytes", "<table>x.2003", {"x.2003"}},
  };
  for (const Case& c : cases) EXPECT_EQ(dates_on(c.page, 2003), c.expected) << c.what;
}

TEST(PageScanTest, YearInALinkTitleIsAnAnchorAndHidesTheNextDate) {
  const std::string page =
      "<table><tr><td>1.1.2003</td><td><a href=\"a.htm\">Chronik 2000.2003</a></td></tr>"
      "<tr><td>2.2.2003</td><td><a href=\"b.htm\">Lauf</a></td></tr></table>";
  PageScan scan = start_page_scan(page, 2003);
  const auto first = next_entry(scan);
  const auto second = next_entry(scan);
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->link, "a.htm");
  EXPECT_EQ(*second, (ReportEntry{"Chronik 2000.2003", "Lauf", "b.htm", ""}));
  EXPECT_FALSE(next_entry(scan));
}

TEST(PageScanTest, EmptyPageHasNoEntries) { EXPECT_EQ(dates_on("", 2003), Dates{}); }

}  // namespace
