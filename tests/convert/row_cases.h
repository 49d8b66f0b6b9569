#ifndef BERICHTE_TESTS_CONVERT_ROW_CASES_H_
#define BERICHTE_TESTS_CONVERT_ROW_CASES_H_

#include <ostream>
#include <string>

#include "convert/report_entry.h"

// Rows of a page and the entry each must give, as the rule's cases name
// them: the rule (convert/rule/extract_entry_test.cpp) and the tool's scan
// on every path (convert/page_scan_test.cpp) both run them.

struct RowCase {
  const char* what;
  std::string page;  // the entry's anchor is the first ".2003" on it
  ReportEntry expected;
};

inline void PrintTo(const RowCase& c, std::ostream* out) { *out << c.what; }

// The anchor of each is the first ".2003" of its page, and no earlier one
// stands before a "table": the scan's first entry is that anchor's.
inline const RowCase kRowCases[] = {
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
     std::string("<td>1.1.2003</td><a href=\"l\">a\0b</a>", 36),
     {"1.1.2003", std::string("a\0b", 3), "l", ""}},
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
    // The scan takes a field of up to 256 bytes of the page (a title counted
    // from its "<a ") straight into the record, a block at a time: each field
    // at that bound, all kept, makes the largest such record, and the
    // picture's last byte, behind a deleted tab, is a store of a whole block
    // that begins a byte before the picture's end, the farthest one reaches.
    {"the largest record of fields taken straight from the page",
     "<img src=\"" + std::string(254, 'p') + "\tq\"><td>" + std::string(251, 'd') +
         ".2003</td><a >" + std::string(252, 't') + "</a>\"" + std::string(256, 'l') + "\"",
     {std::string(251, 'd') + ".2003", std::string(252, 't'), std::string(256, 'l'),
      std::string(254, 'p') + "q"}},
};

#endif  // BERICHTE_TESTS_CONVERT_ROW_CASES_H_
