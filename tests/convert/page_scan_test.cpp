#include "convert/scan/page_scan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "convert/print_entry.h"
#include "convert/row_cases.h"
#include "convert/rule/extract_entry.h"
#include "convert/scan/entry_scan.h"
#include "fixtures.h"
#include "text/bytes/path.h"

namespace {

std::vector<ReportEntry> entries_on(std::string_view page, int32_t year) {
  std::vector<ReportEntry> entries;
  const PageBuffer buffer = page_buffer_of(page);
  PageScan scan = start_page_scan(buffer, year);
  while (const EntryFields* entry = next_entry(scan)) entries.push_back(to_report_entry(*entry));
  EXPECT_EQ(next_entry(scan), nullptr) << "a finished scan stays finished";
  return entries;
}

std::vector<std::string> dates_on(std::string_view page, int32_t year) {
  std::vector<std::string> dates;
  for (const ReportEntry& entry : entries_on(page, year)) dates.push_back(entry.date);
  return dates;
}

using Dates = std::vector<std::string>;

TEST(PageScanTest, FindsEveryEntryOfThePageInOrder) {
  EXPECT_EQ(entries_on(kPage2003, 2003),
            (std::vector<ReportEntry>{
                {"12.05.2003", "Sommerfest im Park", "berichte/fest.htm", "bilder/fest.jpg"},
                {"03.07.2003", "Stadtlauf", "berichte/lauf.htm", "bilder/fest.jpg"}}));
}

TEST(PageScanTest, WhereTheScanStartsAndWhatCountsAsAnAnchor) {
  struct Case {
    const char* what;
    std::string page;
    Dates expected;
  };
  const Case cases[] = {
      {"a page without table is scanned from its first byte",
       "<td>1.1.2003</td><a href=\"l\">T</a>",
       {"1.1.2003"}},
      {"and its first byte may be an anchor's dot", ".2003<a href=\"l\">T</a>", {".2003"}},
      {"a capital TABLE is no marker",
       "<TABLE><td>1.1.2003</td><a href=\"l\">T</a></TABLE>",
       {"1.1.2003"}},
      {"an anchor before the table gives nothing",
       "<p>Stand 1.1.2003</p><table><td>kein Datum</td></table>",
       {}},
      {"entries of another year give nothing", "<table><td>1.1.2004</td><a href=\"l\">T</a>", {}},
      {"a year that differs from the page's in any one digit is no anchor",
       "<table><td>1.1.1003 1.1.2103 1.1.2013 1.1.2002</td><a href=\"l\">T</a>",
       {}},
      {"the marker may stand inside a word",
       "<p>1.1.2003</p> Stable <td>2.2.2003</td><a href=\"l\">T</a>",
       {"2.2.2003"}},
      {"two dates in one cell give one entry",
       "<table><td>12.05.2003 - 14.05.2003</td><a href=\"l\">T</a>",
       {"12.05.2003 - 14.05.2003"}},
      {"an anchor right behind the closing quote is passed over",
       "<table><td>1.1.2003</td><a href=\"l\">.2003</a><td>2.2.2003</td><a href=\"m\">T</a>",
       {"1.1.2003", "2.2.2003"}},
      {"an entry whose link is not found still lets later entries through",
       "<table><td>1.1.2003</td><td>2.2.2003</td>",
       {"1.1.2003", "2.2.2003"}},
      {"an anchor in the page's last bytes", "<table>x.2003", {"x.2003"}},
  };
  for (const Case& c : cases) EXPECT_EQ(dates_on(c.page, 2003), c.expected) << c.what;
}

TEST(PageScanTest, YearInALinkTitleIsAnAnchorAndHidesTheNextDate) {
  const std::string page =
      "<table><tr><td>1.1.2003</td><td><a href=\"a.htm\">Chronik 2000.2003</a></td></tr>"
      "<tr><td>2.2.2003</td><td><a href=\"b.htm\">Lauf</a></td></tr></table>";
  const std::vector<ReportEntry> entries = entries_on(page, 2003);
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].link, "a.htm");
  EXPECT_EQ(entries[1], (ReportEntry{"Chronik 2000.2003", "Lauf", "b.htm", ""}));
}

// The scan carries its searches from entry to entry; every entry must still
// be what the rule gives for that anchor alone.
void expect_same_as_fresh_extraction(const std::string& page, int32_t year) {
  const PageBuffer buffer = page_buffer_of(page);
  PageScan scan = start_page_scan(buffer, year);
  while (const EntryFields* entry = next_entry(scan)) {
    const auto [fresh, fresh_resume] = rule::extract_entry(page, anchor_position(scan));
    ASSERT_EQ(to_report_entry(*entry), fresh) << "anchor at " << anchor_position(scan);
    ASSERT_EQ(resume_position(scan), fresh_resume);
  }
}

class PageScanRowTest : public testing::TestWithParam<RowCase> {};

TEST_P(PageScanRowTest, TakesTheFields) {
  const RowCase& c = GetParam();
  const std::vector<ReportEntry> entries = entries_on(c.page, 2003);
  ASSERT_FALSE(entries.empty());
  EXPECT_EQ(entries[0], c.expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, PageScanRowTest, testing::ValuesIn(kRowCases));

TEST(PageScanTest, CarriedSearchesGiveTheEntriesOfFreshOnes) {
  const std::string pages[] = {
      kPage2003,
      // Tags in capitals: no tag search finds anything.
      "<TABLE><TR><TD><IMG SRC=\"a.jpg\"></TD><TD>1.1.2003</TD><TD><A HREF=\"a\">A</A></TD></TR>"
      "<TR><TD>2.2.2003</TD><TD><A HREF=\"b\">B</A></TD></TR></TABLE>",
      // Unclosed link tags before one "</a>": titles that end at the same place.
      "<table><a href=\"x\" t=\".2003\">eins <a href=\"y\" t=\".2003\">zwei<b>!</b>"
      "<a href=\"z\" t=\".2003\"> drei </a><td>9.9.2003</td><a href=\"w\">vier</a>",
      "<table><a href=\"x\">1.1.2003 <a href=\"y\">am 2.2.2003 <b>fett</b> <a href=\"z\">drei</a>",
      // Anchors inside a title, with and without quotes after them.
      "<table><td>1.1.2003</td><a href=\"a\">x 2.2.2003 <a href=\"b\">3.3.2003</a>\"",
      "<table><img src=\"a\"><img src=\"b><td>1.1.2003 2.2.2003</td><a href=\"c",
      "<table>>1.1.2003>2.2.2003<<a <a \"\" 3.3.2003</a>",
      // A '<' with a 'g' three bytes on that is no picture, before the anchor;
      // an italic tag where the search back for one looks.
      "<table><td><img src=\"a\"><svg src=\"b\"></svg>1.1.2003</td><a href=\"x\"><i>T</i></a>"
      "<td>2.2.2003</td>",
      // Pictures only the search back from the next anchor sees: right behind
      // a date, and five bytes behind a link's closing quote.
      "<table><td>1.1.2003<img src=\"p\"><a href=\"x\">T</a>2.2.2003</td>"
      "<a href=\"y\"><b><img src=\"q\"></b></a><td>3.3.2003</td>",
      // A row whose picture has no source after a row whose picture has one.
      "<table><img src=\"a\"><td>1.1.2003</td><a href=\"x\">T</a><img><td>2.2.2003</td>",
  };
  for (const std::string& page : pages) expect_same_as_fresh_extraction(page, 2003);
}

// Each path gives the same entries, so only this tells that the scan runs
// on the path chosen, and that each path's suite tests that path's scan.
TEST(PageScanTest, RunsOnThePathInUse) {
  const PathId before = path_in_use();
  const PageBuffer page = page_buffer_of(kPage2003);
  for (const PathId path : kEveryPathId) {
    if (!use_path(path)) continue;
    SCOPED_TRACE(path_name(path));
    PageScan scan = start_page_scan(page, 2003);
    ASSERT_NE(next_entry(scan), nullptr);
    EXPECT_EQ(scan.ran_on, path) << "an entry at a time";
    ReportWriter report = open_report("/dev/null");
    EXPECT_EQ(convert_page(page, 2003, report), path) << "the whole page";
    EXPECT_EQ(finish_report(report), 0);
  }
  ASSERT_TRUE(use_path(before));
}

TEST(PageScanTest, EmptyPageHasNoEntries) { EXPECT_EQ(dates_on("", 2003), Dates{}); }

}  // namespace
