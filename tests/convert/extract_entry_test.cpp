/*
 * Checks extract_entry on whole pages: each test finds an anchor, the position of the dot in
 * ".2003", and passes it in with the page. The result is a pair of the entry's fields and the
 * position at which to resume. A table of small pages covers the fields, and separate tests cover
 * the resume position.
 */
#include "convert/extract_entry.h"

#include <gtest/gtest.h>

#include <string>

#include "convert/print_entry.h"
#include "fixtures.h"
#include "text/search.h"

namespace {

using namespace std::string_literals;

TEST(ExtractEntryTest, TakesTheFieldsOfARow) {
  const int32_t anchor = find_from(1, kPage2003, ".2003");
  const auto [entry, resume] = extract_entry(kPage2003, anchor);
  EXPECT_EQ(entry, (ReportEntry{"12.05.2003", "Sommerfest im Park", "berichte/fest.htm",
                                "bilder/fest.jpg"}));
  // Five bytes past the closing quote of the link.
  EXPECT_EQ(resume, find_from(1, kPage2003, "fest.htm\"") + 8 + 5);
}

TEST(ExtractEntryTest, RowWithoutPictureTakesTheNearestEarlierOne) {
  // The first five characters, "03.07", are stepped over so that the anchor is the dot before the
  // year, as in the other tests.
  const int32_t anchor = find_from(1, kPage2003, "03.07.2003") + 5;
  const auto [entry, resume] = extract_entry(kPage2003, anchor);
  EXPECT_EQ(entry,
            (ReportEntry{"03.07.2003", "Stadtlauf", "berichte/lauf.htm", "bilder/fest.jpg"}));
}

// One page and the fields it must give, in the order date, title, link, image.
struct RowCase {
  const char* what;
  std::string page;  // the entry's anchor is the first ".2003" on it
  ReportEntry expected;
};

// GoogleTest finds this overload by the argument's type and prints the case's description instead
// of the bytes of the struct.
void PrintTo(const RowCase& c, std::ostream* out) { *out << c.what; }

class ExtractRowTest : public testing::TestWithParam<RowCase> {};

TEST_P(ExtractRowTest, TakesTheFields) {
  const RowCase& c = GetParam();
  const int32_t anchor = find_from(1, c.page, ".2003");
  // find_from gives 0 for a page without the anchor text; the assertion stops such a case before
  // extract_entry is called with it.
  ASSERT_GT(anchor, 0);
  EXPECT_EQ(extract_entry(c.page, anchor).first, c.expected);
}

// An empty expected string means that the field was not found or had nothing in it. Pages with a
// NUL need the s suffix, since a plain literal converted to std::string would end at the NUL. In
// the title over several lines, breaks and tabs vanish without leaving a space, so "Sommer" and
// "fest" join, while the spaces before "Park" shrink to one.
const RowCase kRowCases[] = {
    {"date cell with more than the date",
     "<td>am 12.05.2003 in der Halle</td><a href=\"l\">T</a>",
     {"am 12.05.2003 in der Halle", "T", "l", ""}},
    {"a tag inside the date cell ends the date",
     "<td>Fest am 12.05.2003<br>in der Halle</td><a href=\"l\">T</a>",
     {"Fest am 12.05.2003", "T", "l", ""}},
    {"capital IMG is passed over for an earlier lower-case one",
     "<img src=\"logo.gif\"><table><IMG SRC=\"x.jpg\"><td>1.1.2003</td><a href=\"l\">T</a>",
     {"1.1.2003", "T", "l", "logo.gif"}},
    {"capital SRC is passed over for the next lower-case src",
     "<img SRC=\"x.jpg\"><script src=\"y.js\"></script><td>1.1.2003</td><a href=\"l\">T</a>",
     {"1.1.2003", "T", "l", "y.js"}},
    {"picture source is normalised",
     "<img src=\" bilder/\r\n  a b.jpg \"><td>1.1.2003</td><a href=\"l\">T</a>",
     {"1.1.2003", "T", "l", "bilder/ a b.jpg"}},
    {"a greater-than sign in a title is dropped",
     "<td>1.1.2003</td><a href=\"l\">a > b</a>",
     {"1.1.2003", "a b", "l", ""}},
    {"entities stay as they are",
     "<td>1.1.2003</td><a href=\"l\">Kaffee &amp; Kuchen</a>",
     {"1.1.2003", "Kaffee &amp; Kuchen", "l", ""}},
    {"the first quoted value of the link tag is the link",
     "<td>1.1.2003</td><a class=\"neu\" href=\"l\">T</a>",
     {"1.1.2003", "T", "neu", ""}},
    {"a line break in the link is kept",
     "<td>1.1.2003</td><a href=\"berichte/\r\nfest.htm\">T</a>",
     {"1.1.2003", "T", "berichte/\r\nfest.htm", ""}},
    {"a title over several lines is joined",
     "<td>1.1.2003</td><a href=\"l\">\r\n\tSommer\r\n\tfest  im\r\n   Park\r\n</a>",
     {"1.1.2003", "Sommerfest im Park", "l", ""}},
    {"NUL bytes in a title are kept",
     "<td>1.1.2003</td><a href=\"l\">a\0b</a>"s,
     {"1.1.2003", "a\0b"s, "l", ""}},
    {"no closing link tag leaves the title empty but takes the link",
     "<td>1.1.2003</td><a href=\"l\">T",
     {"1.1.2003", "", "l", ""}},
    {"no link tag leaves title and link empty",
     "<td>1.1.2003</td><p>\"quoted\"</p>",
     {"1.1.2003", "", "", ""}},
    {"a link without its closing quote gives the empty link",
     "<td>1.1.2003</td><a href=\"l>T</a>",
     {"1.1.2003", "T", "", ""}},
    {"no greater-than sign before the anchor: the date runs from the page's start",
     "Stand 1.1.2003<a href=\"l\">T</a>",
     {"Stand 1.1.2003", "T", "l", ""}},
    {"no less-than sign after the anchor: the date runs to the page's end",
     "<td>1.1.2003 und\r\n mehr",
     {"1.1.2003 und mehr", "", "", ""}},
    {"no tag at all: the date is the whole page", "  1.1.2003  ", {"1.1.2003", "", "", ""}},
    {"picture tag without a closing quote gives the empty image",
     "<img src=\"x.jpg><td>1.1.2003</td>",
     {"1.1.2003", "", "", ""}},
    {"picture tag without src gives the empty image",
     "<img alt><td>1.1.2003</td><a href=\"l\">T</a>",
     {"1.1.2003", "T", "l", ""}},
    {"a link after many tags and bytes that look like its first two",
     "<td>1.1.2003</td><b><b><b><b><b><b><b><b><b>xxxxxxxi<=a         <a href=\"y.htm\">U</a>",
     {"1.1.2003", "U", "y.htm", ""}},
};

// Turns each row of the table into a test of its own; the TEST_P body runs only for values
// supplied this way.
INSTANTIATE_TEST_SUITE_P(Rows, ExtractRowTest, testing::ValuesIn(kRowCases));

TEST(ExtractEntryTest, ResumesAtTheAnchorWhenTheLinkIsNotFound) {
  // The pages have no link tag, a link tag without quotes, and a link tag whose quote is never
  // closed. The last also has a quoted "q" before the anchor, which must not be taken for the
  // link.
  const std::string pages[] = {"<td>1.1.2003</td>", "<td>1.1.2003</td><a href=x>T</a>",
                               "\"q\"<td>1.1.2003</td><a href=\"x>T</a>"};
  for (const std::string& page : pages) {
    const int32_t anchor = find_from(1, page, ".2003");
    // The page is added to the message because the loop goes on after a failure and would not
    // otherwise tell which one failed.
    EXPECT_EQ(extract_entry(page, anchor).second, anchor) << page;
  }
}

TEST(ExtractEntryTest, ResumesFivePastTheClosingQuoteEvenAtThePageEnd) {
  // The closing quote is the last of 28 bytes, so the resume position is 33, past the end. Code
  // that goes on from there must accept such a start, as find_from does by answering 0.
  const std::string page = "<td>1.1.2003</td><a href=\"l\"";
  const int32_t anchor = find_from(1, page, ".2003");
  EXPECT_EQ(extract_entry(page, anchor).second, static_cast<int32_t>(page.size()) + 5);
}

}  // namespace
