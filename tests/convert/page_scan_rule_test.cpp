// Holds the page scan, with its carried searches, span memos and fast
// paths, to the rule, entry by entry and byte by byte, and the report that
// the scan of a whole page writes to the rule's records.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "bench/archive.h"
#include "convert/print_entry.h"
#include "convert/report_writer.h"
#include "convert/row_cases.h"
#include "convert/rule/extract_entry.h"
#include "convert/scan/entry_scan.h"
#include "convert/scan/page_scan.h"
#include "convert/scan/record_sizes.h"
#include "fixtures.h"
#include "text/bytes/path.h"

namespace {

// Scans a copy of the page in storage of exactly its size and its
// paddings, so that the sanitizers see any read past them.
std::vector<rule::ScannedEntry> fast_scan(const std::string& page, int32_t year) {
  const PageBuffer bytes = page_buffer_of(page);
  std::vector<rule::ScannedEntry> entries;
  PageScan scan = start_page_scan(bytes, year);
  while (const EntryFields* entry = next_entry(scan)) {
    // A record written in one piece is the four fields, each with its line end.
    if (!entry->record.empty()) {
      EXPECT_EQ(entry->record, std::string(entry->date) + "\r\n" + std::string(entry->title) +
                                   "\r\n" + std::string(entry->link) + "\r\n" +
                                   std::string(entry->image) + "\r\n");
    }
    entries.push_back({anchor_position(scan), to_report_entry(*entry), resume_position(scan)});
  }
  return entries;
}

// A report written in memory, as the tool writes its file: what reached
// it once the writer is finished.
class ReportInMemory {
 public:
  ReportInMemory() : writer_(open_report_on(open_memstream(&bytes_, &size_))) {}
  ReportInMemory(const ReportInMemory&) = delete;
  ReportInMemory& operator=(const ReportInMemory&) = delete;
  ~ReportInMemory() {
    finish_report(writer_);
    std::free(bytes_);
  }

  ReportWriter& writer() { return writer_; }
  std::string finished() {
    EXPECT_EQ(finish_report(writer_), 0);
    return std::string(bytes_, size_);
  }

 private:
  char* bytes_ = nullptr;
  size_t size_ = 0;
  ReportWriter writer_;
};

// The report that the scan of the whole page writes, as the tool writes it.
std::string converted(const std::string& page, int32_t year) {
  const PageBuffer bytes = page_buffer_of(page);
  ReportInMemory report;
  EXPECT_EQ(convert_page(bytes, year, report.writer()), path_in_use());
  return report.finished();
}

std::string records_of(const std::vector<rule::ScannedEntry>& entries) {
  std::string report;
  for (const rule::ScannedEntry& e : entries)
    report += e.entry.date + "\r\n" + e.entry.title + "\r\n" + e.entry.link + "\r\n" +
              e.entry.image + "\r\n";
  return report;
}

void expect_same_scan(const std::string& what, const std::string& page, int32_t year) {
  const std::vector<rule::ScannedEntry> expected = rule::scan_page(page, year);
  ASSERT_EQ(converted(page, year), records_of(expected)) << what << ": the page's report";
  const std::vector<rule::ScannedEntry> scanned = fast_scan(page, year);
  ASSERT_EQ(scanned.size(), expected.size()) << what;
  for (size_t i = 0; i < expected.size(); ++i) {
    ASSERT_EQ(scanned[i].anchor, expected[i].anchor) << what << ", entry " << i;
    ASSERT_EQ(scanned[i].entry, expected[i].entry) << what << ", anchor at " << expected[i].anchor;
    ASSERT_EQ(scanned[i].resume, expected[i].resume)
        << what << ", anchor at " << expected[i].anchor;
  }
}

std::string read_sample(int year) {
  std::ifstream in(std::string(BERICHTE_SAMPLE_SITE) + "/akt" + std::to_string(year) + ".htm",
                   std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(PageScanRuleTest, SampleArchive) {
  for (const int year : {2003, 2004, 2006}) {
    const std::string page = read_sample(year);
    ASSERT_FALSE(page.empty()) << year;
    expect_same_scan("sample page of " + std::to_string(year), page, year);
  }
  expect_same_scan("the worked example", kPage2003, 2003);
}

TEST(PageScanRuleTest, GeneratedPages) {
  // The rule searches back to the page's start for every tag in
  // capitals, so these pages are kept small.
  expect_same_scan("lower case", generate_page(2003, 300, false), 2003);
  expect_same_scan("capitals", generate_page(2003, 300, true), 2003);
}

TEST(PageScanRuleTest, PagesWhereEntriesShareAField) {
  const std::pair<const char*, PageShape> shapes[] = {
      {"shared image", PageShape::kSharedImage},
      {"shared title", PageShape::kSharedTitle},
      {"shared date", PageShape::kSharedDate},
      {"growing date", PageShape::kGrowingDate},
  };
  for (const auto& [what, shape] : shapes)
    expect_same_scan(what, shaped_page(shape, 1 << 11), 2003);
  expect_same_scan("a big title, then tails", shaped_page(PageShape::kBigTitleThenTails, 1 << 15),
                   2003);
  expect_same_scan("near misses", shaped_page(PageShape::kFalseStarts, 1 << 12), 2003);
}

TEST(PageScanRuleTest, FieldsThatShareBytesAtTheirEdges) {
  using namespace std::string_literals;
  const std::string pages[] = {
      // Date runs that begin at one '>' and end at several '<', and the reverse.
      "<table>> \t.2003 <x .2003\r\n< .2003  <",
      "<table>\r\n .2003 > .2003  > \0.2003\0 \0<"s,
      // A '>' followed by '?', which the portable search for '>' flags as well.
      "<table><tr><td>?1.1.2003</td>",
      // Tails of one title cut inside a run of spaces, after a break, at a tag.
      "<table><a \"1\">  .2003 <a \"2\"> \r\n .2003\t<a \"3\"><b> x  </b>.2003 <a \"4\">\0 \0</a>"s,
      "<table>.2003<a x=\"\"><a y=\"\">  z  <a q=\"\"> .2003</a> .2003<a \"\">  </a>",
      // A link tag that runs into its own "</a>": no title, not the text up to the next.
      "<table>.2003<a </a> x</a>",
      // A picture source shared by rows, then one that ends in NULs and spaces.
      "<img src=\" a  b \"><table>.2003<.2003<<img src=\"\0 \0 \">.2003<.2003<"s,
  };
  for (const std::string& page : pages) expect_same_scan(testing::PrintToString(page), page, 2003);
}

TEST(PageScanRuleTest, ManyTitlesThatAreTailsOfOne) {
  // Every other link's title runs to the one "</a>" at the end, each a tail
  // of the one before, kept spaces meeting at the cuts; long enough for the
  // scan to drop what lies before the titles it still needs.
  std::string page = "<table>";
  for (int i = 0; i < 1200; ++i) page += "<a \"" + std::to_string(i) + "\"> 1.1.2003 ";
  page += "</a>";
  expect_same_scan("tails of one title", page, 2003);
}

// Every search and normalisation may run into the page's last byte: pages
// of about one and two memory pages, whose last bytes are an anchor, an
// unclosed date run, title, link or picture source, or a field that ends
// right at the end, at every offset of a block.
TEST(PageScanRuleTest, PagesThatEndInAField) {
  const std::string row =
      "<tr><td><img src=\"bilder/p.jpg\"></td><td> 01.01.2003 </td>"
      "<td><a href=\"berichte/b.htm\">Bericht<br>\r\n  und  mehr</a></td>";
  const std::string endings[] = {
      "<td>02.02.2003",
      "<td>02.02.2003 </td><a href=\"x\">Titel  ohne  Ende",
      "<td>02.02.2003</td><a href=\"x",
      "<img src=\"bilder/ohne ende.jpg<td>02.02.2003</td><a href=\"x\">T</a>",
      "<td>02.02.2003</td><a href=\"x\">Titel</a>",
      "<td>02.02.2003</td><a href=\"x\">Titel<",
      "<td>.2003",
  };
  for (const size_t size : {4096u, 8192u}) {
    for (const std::string& ending : endings) {
      for (size_t less = 0; less < 40; ++less) {
        std::string page = "<table>";
        while (page.size() + row.size() + ending.size() + less < size) page += row;
        page.append(size - less - page.size() - ending.size(), ' ');
        page += ending;
        expect_same_scan(std::to_string(page.size()) + " bytes ending in " + ending, page, 2003);
      }
    }
  }
}

// The scan loads whole blocks wherever a search or a field stands, and
// takes short fields straight from the page but long ones through a memo:
// rows shifted by every place of the widest block, with fields of every
// length around that bound, in white space and tags that the normaliser
// must drop at any place of a block.
TEST(PageScanRuleTest, FieldsAndAnchorsAtEveryPlaceOfABlock) {
  const auto row = [](size_t image, size_t date, size_t title, size_t link = 5) {
    std::string spaced_image(image, 'p');
    for (size_t at = 3; at < image; at += 7) spaced_image[at] = at % 2 ? ' ' : '\t';
    std::string spaced_date = "  1.1.2003";
    while (spaced_date.size() < date) spaced_date += spaced_date.size() % 5 ? " " : "x\r\n";
    std::string spaced_title;
    while (spaced_title.size() < title)
      spaced_title += spaced_title.size() % 3 ? "Wort  <b>fett</b>\r\n  " : "a > b<br> ";
    return "<tr><td><img src=\"" + spaced_image + "\"></td><td>" + spaced_date +
           "</td><td><a href=\"" + std::string(link, 'l') + "\" t=\"x\">" + spaced_title +
           "</a></td></tr>\n";
  };
  for (size_t shift = 0; shift <= 2 * kWidestBlockBytes; ++shift) {
    // The searches after a link start behind its quote: the gap behind the
    // second row's link puts the third row at every place of the sweep's
    // blocks too. Its picture stands right behind its anchor, where the
    // sweep must not take it for the anchor's own.
    const std::string page = std::string(shift, ' ') + "<table>" + row(20, 12, 40) +
                             "<tr><td>2.2.2003</td><a href=\"c\">kurz</a>" +
                             std::string(shift, '-') +
                             "<td>3.3.2003<img src=\"q\"></td><a href=\"d\">D</a>" + row(3, 30, 2);
    expect_same_scan("rows shifted by " + std::to_string(shift), page, 2003);
    // The same page ending at every byte of its last row.
    for (size_t cut = page.size() - 60; cut < page.size(); ++cut)
      expect_same_scan("shifted by " + std::to_string(shift) + ", cut at " + std::to_string(cut),
                       page.substr(0, cut), 2003);
  }
  // Around the bound of a field taken straight from the page.
  constexpr size_t kBound = kDirectFieldBytes;
  for (size_t length = kBound - 16; length <= kBound + 16; ++length) {
    const std::string lengths = std::to_string(length);
    expect_same_scan("image of " + lengths, "<table>" + row(length, 12, 20) + row(length, 12, 20),
                     2003);
    expect_same_scan("date of " + lengths, "<table>" + row(5, length, 20) + row(5, length, 20),
                     2003);
    expect_same_scan("title of " + lengths, "<table>" + row(5, 12, length) + row(5, 12, length),
                     2003);
    expect_same_scan("link of " + lengths,
                     "<table>" + row(5, 12, 20, length) + row(5, 12, 20, length), 2003);
    // A tag without a quote takes the first quoted value after it, so that
    // a short title comes with a long link.
    expect_same_scan(
        "link of " + lengths + " after its title",
        "<table><td>1.1.2003</td><a >T</a>\"" + std::string(length, 'l') + "\"" + row(5, 12, 20),
        2003);
  }
}

// A date or a picture source of at most one block is cleaned in one store
// where it is one run with only white space around it; a NUL or another
// byte below the space is kept (but a NUL at the back) and must not pass
// for white space. Each such byte beside each kind of white space, at every
// place of the widest block, before the field's run in a whole block and
// after it at the field's end: the byte lookup that tells white space can
// go wrong in one half of the block alone, and for one byte alone.
TEST(PageScanRuleTest, BytesBelowTheSpaceBesideWhiteSpaceInShortFields) {
  constexpr size_t kBlock = kWidestBlockBytes;
  const std::string white = " \t\r\n";
  for (const char fill : white) {
    for (size_t place = 0; place < kBlock; ++place) {
      for (const bool run_after : {true, false}) {
        // The field's run a byte of white space after the byte, in a whole
        // block; or as far before it, in a field that ends at the byte.
        // Empty where the run does not fit.
        const auto field = [&](char low, const std::string& run) {
          std::string bytes(kBlock, fill);
          bytes[place] = low;
          if (run_after && place + 2 + run.size() <= kBlock)
            return bytes.replace(place + 2, run.size(), run);
          if (!run_after && place >= run.size() + 1)
            return bytes.replace(place - 1 - run.size(), run.size(), run).substr(0, place + 1);
          return std::string();
        };
        // A row for each byte below the space: in its date where the
        // anchor fits, and in its picture source.
        std::string page = "<table>";
        for (char low = 0; low < ' '; ++low) {
          if (white.find(low) != std::string::npos) continue;
          std::string date = field(low, ".2003"), image = field(low, "p.jpg");
          if (date.empty()) date = "1.1.2003";
          if (image.empty()) image = field(low, "p");
          page += "<tr><td><img src=\"" + image + "\"></td><td>" + date +
                  "</td><td><a href=\"l\">T</a></td></tr>";
        }
        expect_same_scan(std::string("beside ") + testing::PrintToString(fill) + " at " +
                             std::to_string(place) + (run_after ? ", before" : ", after") +
                             " the run",
                         page, 2003);
      }
    }
  }
}

// Short fields are cleaned in stretches of two blocks, a field of one to
// two blocks as one stretch, the masks of both blocks side by side; what a
// stretch ends with (a kept byte before a space, an open tag) goes on into
// the next. Dates and picture sources of every length from just over a word
// to the bound of a short field: spaces kept or dropped across the blocks'
// and the stretches' edges, breaks, a NUL, a top-bit twin of the space and
// NULs and spaces at the back, a space behind breaks that end a stretch;
// the last date runs on to the page's end.
// Titles of every length up to the bound with tags across those edges, one
// of them long enough to hold a whole stretch of the widest block. The
// sanitizers see a shift by the stretch's width of 64 places.
TEST(PageScanRuleTest, ShortFieldsOfEveryLengthInStretchesOfTwoBlocks) {
  using namespace std::string_literals;
  const std::string fills[] = {"a  \r\n b\t", " \0x\xA0  \n"s, "xxxxxxx ", "yy\0 \0"s, "ab\r\n "};
  const std::string title_fills[] = {"a <b>c</b>  d\r\n ",
                                     "x <i title=\"" + std::string(150, 'v') + "\"> y  z <"};
  const auto repeated = [](const std::string& fill, size_t length) {
    std::string field;
    while (field.size() < length) field += fill;
    field.resize(length);
    return field;
  };
  for (size_t length = 9; length <= kDirectFieldBytes; ++length) {
    for (const std::string& fill : fills) {
      const std::string field = repeated(fill, length);
      std::string date = field;
      date.replace(length / 2 - 2, 5, ".2003");
      const std::string page = "<table><tr><td><img src=\"" + field + "\"></td><td>" + date +
                               "</td><td><a href=\"l\">T</a></td></tr><td>" + date;
      expect_same_scan(std::to_string(length) + " bytes of " + testing::PrintToString(fill), page,
                       2003);
    }
    for (const std::string& fill : title_fills) {
      const std::string page = "<table><td>1.1.2003</td><a href=\"l\">" + repeated(fill, length) +
                               "</a><td>2.2.2003</td><a >" + repeated(fill, length) + "</a>";
      expect_same_scan(
          "a title of " + std::to_string(length) + " bytes of " + testing::PrintToString(fill),
          page, 2003);
    }
  }
}

// A record may begin kRecordRoom bytes before the end of the report's
// buffer; the scan writes it there in whole blocks, and the last store of a
// field reaches past its line end. Each row of the table at that place,
// the largest record of fields taken straight from the page among them
// (built for a bound of 256 bytes): the sanitizers see a store past the
// buffer.
TEST(PageScanRuleTest, RowsWrittenAtTheLastPlaceOfTheReportsBufferWhereARecordMayBegin) {
  static_assert(kDirectFieldBytes == 256, "the largest row of the table is built for this bound");
  for (const RowCase& row : kRowCases) {
    const PageBuffer page = page_buffer_of(row.page);
    const std::string filler(kReportBufferBytes - kRecordRoom, 'f');
    ReportInMemory report;
    append_bytes(report.writer(), filler);
    ASSERT_EQ(report.writer().used, filler.size());
    convert_page(page, 2003, report.writer());
    const std::string written = report.finished();
    ASSERT_EQ(written.substr(0, filler.size()), filler) << row.what;
    EXPECT_EQ(written.substr(filler.size()), records_of(rule::scan_page(row.page, 2003)))
        << row.what;
  }
}

// A page converted into a writer that already holds records, as every page
// after the first is: its records go behind them, fill what the buffer has
// left, and go on in the buffer written out and begun afresh, more than one
// buffer of them. The sanitizers see a record written past the buffer.
TEST(PageScanRuleTest, PageOfMoreThanABufferOfRecordsBehindRecordsThatWait) {
  std::string page = "<table>", records;
  for (int i = 0; records.size() <= kReportBufferBytes + kRecordRoom; ++i) {
    const std::string title = "Bericht " + std::to_string(i);
    page += "<td>1.1.2003</td><td><a href=\"b.htm\">" + title + "</a></td>\n";
    records += "1.1.2003\r\n" + title + "\r\nb.htm\r\n\r\n";
  }
  const PageBuffer bytes = page_buffer_of(page);
  for (const size_t waiting :
       {size_t{40}, kReportBufferBytes / 2, kReportBufferBytes - kRecordRoom}) {
    const std::string before(waiting, 'w');
    ReportInMemory report;
    append_bytes(report.writer(), before);
    ASSERT_EQ(report.writer().used, waiting);
    convert_page(bytes, 2003, report.writer());
    const std::string written = report.finished();
    // Too long to print: where it first differs tells what went wrong.
    const size_t differs =
        std::mismatch(written.begin(), written.end(), (before + records).begin()).first -
        written.begin();
    EXPECT_EQ(written.size(), before.size() + records.size()) << waiting << " bytes waiting";
    EXPECT_TRUE(written == before + records)
        << waiting << " bytes waiting: the report differs from byte " << differs << " on";
  }
}

// Pages drawn at random from the pieces of rows, near misses and the bytes
// the rule deletes or keeps, so that the chain meets every order of them.
TEST(PageScanRuleTest, RandomPages) {
  using namespace std::string_literals;
  const std::string pieces[] = {"<img src=\"", "\"",  "<a href=\"", "<a ",      "</a>",  ">",
                                "<",           "<b>", ".2003",      "1.1.2003", " ",     "  ",
                                "\r\n",        "\t",  "table",      "<td>",     "x",     "yz",
                                "\xA0",        "\0"s, "<=/a>",      "srrc",     "./2003"};
  std::mt19937 random(2024);
  for (int round = 0; round < 1000; ++round) {
    std::string page;
    for (size_t count = random() % 300; count > 0; --count)
      page += pieces[random() % std::size(pieces)];
    expect_same_scan("random page " + std::to_string(round) + ": " + testing::PrintToString(page),
                     page, 2003);
  }
}

// A page for each place of the widest block: `make(k)` puts what is looked
// at k bytes further on, k from 0 to two of those blocks.
template <typename MakePage>
void expect_same_scan_at_every_place(const std::string& what, MakePage make) {
  for (size_t k = 0; k <= 2 * kWidestBlockBytes; ++k)
    expect_same_scan(what + ", " + std::to_string(k) + " bytes on", make(k), 2003);
}

// A byte whose lowest bit differs from a pattern's first byte, right behind
// a real first byte and followed by the rest of the pattern: the eight-at-a-
// time search flags it as a first byte (the borrow of the real one runs on
// into it), so a scan that took those flags for exact, and checked only the
// pattern's third byte on, would match there. Each pattern of the chain, in
// the place of the page where the chain looks for it.
TEST(PageScanRuleTest, NearMissesOfEveryPatternAtEveryPlaceOfABlock) {
  const auto near_miss = [](const std::string& pattern) {
    return pattern.substr(0, 1) + static_cast<char>(pattern[0] ^ 1) + pattern.substr(1);
  };
  const struct {
    const char* pattern;
    // The page, with the near miss and k bytes before it in place of `@`.
    const char* page;
  } cases[] = {
      {"</a>", "<table><td>1.1.2003</td><a href=\"x\">ab@cd</a>"},
      {"<a ", "<table><td>1.1.2003</td>@<a href=\"y\">T</a>"},
      {"<a ", "<table><td>1.1.2003</td>@x=\"n\"><a href=\"y\">T</a>"},
      {"src", "<table><img @=\"a.jpg\" src=\"b.jpg\"><td>1.1.2003</td><a href=\"l\">T</a>"},
      {"table", "<p>@>1.1.2003</p><table><td>2.2.2003</td><a href=\"l\">T</a>"},
      {"<img", "<img src=\"a.jpg\"><table>@ src=\"b.jpg\"><td>1.1.2003</td><a href=\"l\">T</a>"},
      {".2003", "<table><td>1@</td><a href=\"l\">T</a><td>2.2.2003</td><a href=\"m\">U</a>"},
  };
  for (const auto& c : cases) {
    const std::string page = c.page;
    const size_t at = page.find('@');
    expect_same_scan_at_every_place(std::string("near miss of ") + c.pattern, [&](size_t k) {
      return page.substr(0, at) + std::string(k, '-') + near_miss(c.pattern) + page.substr(at + 1);
    });
  }
}

// A year that differs from the page's in its last digit, the one the
// sweep's first test of a block looks at with the dot, in a block that
// passes that test all the same: beside a right anchor (behind it, or on
// both sides), or beside an "<img" (before or after it). A sweep that took
// every dot of such a block, and compared the anchor short of the digit
// the test had looked at, would take the near miss for an anchor. Each at
// every place of the widest block, which puts the two in one block of the
// sweep wherever they fit in one.
TEST(PageScanRuleTest, YearOneDigitOffInABlockWithAnAnchorOrAPictureAtEveryPlaceOfABlock) {
  // The near miss in place of `@`. An entry without a link resumes right
  // behind its anchor's dot, so that the next sweep starts in the block.
  const std::string pages[] = {
      "<table>@ .2003<",
      "<table>.2003 @ .2003<",
      "<table><img src=\"p\">@<td>.2003<",
      "<table>@<img src=\"p\"><td>.2003<",
  };
  for (const std::string& page : pages) {
    const size_t at = page.find('@');
    expect_same_scan_at_every_place("a near miss in " + page, [&](size_t k) {
      return page.substr(0, at) + std::string(k, '-') + ".2002" + page.substr(at + 1);
    });
  }
}

// Bytes from 128 up that differ from a byte the rule looks for only in the
// top bit stand right beside the real ones, in each field that is cleaned,
// at every place of a block: a byte test that overlooks the top bit takes
// them for spaces, breaks, tabs or tag marks.
TEST(PageScanRuleTest, TopBitTwinsOfTheBytesTheRuleLooksForAtEveryPlaceOfABlock) {
  // Each twin before and after its byte: space, '<', '>', LF, CR, TAB. (A
  // letter that is a hex digit stands in a string of its own.)
  const std::string twins =
      "a\xA0 b \xA0"
      "c\xBC<"
      "d>\xBE"
      "e\xBE>"
      "f<\xBCg\x8A\nh\n\x8Ai\x8D\rj\r\x8Dk\x89\tl\t\x89m "
      "\xA0 n";
  // Without '<' and '>', which would end the date run.
  const std::string date_twins =
      "a\xA0 b \xA0"
      "c\xBC"
      "d\xBE"
      "e\x8A\nh\n\x8Ai\x8D\rj\r\x8Dk\x89\tl\t\x89m \xA0 n";
  expect_same_scan_at_every_place("twins in a date", [&](size_t k) {
    return "<table><td>" + std::string(k, 'x') + "1.1.2003 " + date_twins +
           "</td><a href=\"l\">T</a>";
  });
  expect_same_scan_at_every_place("twins in a title", [&](size_t k) {
    return "<table><td>1.1.2003</td><a href=\"l\">" + std::string(k, 'x') + twins + "</a>";
  });
  expect_same_scan_at_every_place("twins in a picture source", [&](size_t k) {
    return "<table><img src=\"" + std::string(k, 'x') + twins +
           "\"><td>1.1.2003</td><a href=\"l\">T</a>";
  });
  expect_same_scan_at_every_place("twins around the searched bytes", [&](size_t k) {
    return "<table\xBE" + std::string(k, 'x') +
           "\xBE"
           "1.1.2003\xBC </td>\xBC"
           "a <a href=\"l\">T\xBC/a></a>";
  });
}

}  // namespace
