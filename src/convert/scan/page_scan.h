#ifndef BERICHTE_CONVERT_SCAN_PAGE_SCAN_H_
#define BERICHTE_CONVERT_SCAN_PAGE_SCAN_H_

#include <cstdint>
#include <memory>
#include <string_view>

#include "convert/page_buffer.h"
#include "convert/report_entry.h"
#include "convert/report_writer.h"
#include "convert/site.h"
#include "text/bytes/path.h"
#include "text/memo/clean_span.h"

// The scan of a yearly page: it finds the entries by their anchors and takes
// their fields by the chain of searches of the rule (convert/rule/
// extract_entry.h), giving the same bytes, on every path.
//
// Inside the scan every place is a byte of the page counted from 0, as an
// int64_t; the rule's 1-based positions meet it only in anchor_position and
// resume_position below.

// No place of the page: what a search that finds nothing answers.
inline constexpr int64_t kNothing = -1;

// What one search of the entry chain found last. The anchors of a page come
// in ascending order and so does every start of every search after them:
// while a start lies not past the last answer, that answer stands, and
// otherwise the search goes on from the new start. So the searches of a
// page cover stretches that do not overlap, and most answer with one
// comparison.
struct CarriedFind {
  int64_t stands_to = -1;  // the last start the answer holds for; -1 before the first search
  int64_t found = kNothing;
  // Where the last search started, to check that starts grow where
  // assertions are on; of the same layout in every build.
  int64_t start = -1;
};

// A field of at most this many bytes of the page is taken straight from it
// into the entry's record; a longer one goes through a span memo, and a
// longer link as it stands.
inline constexpr int64_t kDirectFieldBytes = 256;
// Room for a record of four such fields, their line ends, and the whole
// block that copies the last run of bytes.
inline constexpr size_t kRecordRoom = 4 * (kDirectFieldBytes + kLineEnd.size()) + 64;

// The page a scan reads, sealed (zero padding on either side), and the
// anchor of its year.
struct ScannedPage {
  const char* bytes = nullptr;
  int64_t size = 0;
  char anchor[kAnchorBytes] = {};  // "." and the page's year, as in ".2003"
};

// Where the scan of a page stands between two of its entries: a plain
// value, which the scan of a whole page keeps in its locals.
struct ScanState {
  int64_t search_from = 0;       // where the next anchor search begins
  int64_t anchor_at = kNothing;  // the anchor of the entry last found
  bool finished = false;

  // The last "<img" that begins before `image_tag_low`, which every earlier
  // search has looked at; then the "src" after it and its two quotes.
  int64_t image_tag = kNothing, image_tag_low = 0;
  CarriedFind image_src, image_open, image_close;
  // The last '>' that begins before `date_begin_low`; the first '<' at or
  // after the anchor.
  int64_t date_begin = kNothing, date_begin_low = 0;
  CarriedFind date_end;
  // The "<a " after the date run, the '>' that ends that tag, the "</a>"
  // that ends its title, and the two quotes of its first quoted value.
  CarriedFind link_tag, link_tag_end, link_end, link_open, link_close;
};

// Longer fields and those shared by many entries are normalised once over
// their span: the picture source between its quotes, the date run, and the
// title from its "<a " to its "</a>".
struct FieldMemos {
  CleanSpanMemo image, date, title;
};

// Converts every entry of the page of `year` into the report, on the path in
// use, in one call: the scan behind the first "table" on the page (or from
// its first byte when it holds none), each record written straight into the
// report's buffer. Answers the path whose code ran. Throws std::bad_alloc
// where a long field needs more memory than there is; the records before it
// stay in the report.
BytePath convert_page(const PageBuffer& page, int32_t year, ReportWriter& report);

// The same scan an entry at a time, for the tests: the fields of each entry
// as views, and where the rule's positions stand. The page must outlive it.
struct PageScan {
  ScannedPage page;
  BytePath path = BytePath::kPortable;
  // The path whose code last ran for this scan, so that a test can tell it
  // is the one chosen: each path gives the same entries.
  BytePath ran_on = BytePath::kPortable;
  ScanState state;
  FieldMemos memos;
  EntryFields entry;  // the entry last found
  // Where its record is written, when all its fields were short.
  std::unique_ptr<char[]> record;
};

// Starts a scan of the page as convert_page does, on the path in use.
PageScan start_page_scan(const PageBuffer& page, int32_t year);

// The entry of the next anchor of the page's year, or null once no anchor
// is left. The entry's fields live until the next call. Every call moves
// the scan past the anchor it took. Its fields and its anchor and resume
// positions are those of the rule, and its record is the one convert_page
// writes.
const EntryFields* next_entry(PageScan& scan);

// The 1-based positions of the rule, where it meets the scan: the anchor of
// the entry last found, and its resume position, one byte before the place
// where the next anchor search begins.
inline int32_t anchor_position(const PageScan& scan) {
  return static_cast<int32_t>(scan.state.anchor_at + 1);
}
inline int32_t resume_position(const PageScan& scan) {
  const int64_t from = scan.state.search_from;
  return static_cast<int32_t>(from < INT32_MAX ? from : INT32_MAX);
}

#endif  // BERICHTE_CONVERT_SCAN_PAGE_SCAN_H_
