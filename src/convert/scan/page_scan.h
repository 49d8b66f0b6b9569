#ifndef BERICHTE_CONVERT_SCAN_PAGE_SCAN_H_
#define BERICHTE_CONVERT_SCAN_PAGE_SCAN_H_

#include <cstdint>
#include <memory>
#include <string_view>

#include "convert/page_buffer.h"
#include "convert/report_entry.h"
#include "convert/site.h"
#include "text/bytes/path.h"
#include "text/memo/clean_span.h"

// No place of the page: what a search that finds nothing answers.
inline constexpr int64_t kNothing = -1;

// Where one search of the entry chain last started and what it found. The anchors of a page come in
// ascending order and so does every start of every search after them: when
// a start lies at or after the last one and not past its answer, that
// answer stands, and otherwise the search goes on from the new start. So
// the searches of a page cover stretches that do not overlap.
struct CarriedFind {
  int64_t start = INT64_MAX;  // no search yet
  int64_t found = kNothing;
};

// A field of at most this many bytes of the page is taken straight from it
// into the entry's record; a longer one goes through a span memo, and the
// link stays a view into the page.
inline constexpr int64_t kDirectFieldBytes = 256;
// Room for a record of four such fields, their line ends, and the whole
// block that copies the last run of bytes.
inline constexpr size_t kRecordRoom = 4 * (kDirectFieldBytes + 2) + 64;

// Where the scan of one yearly page stands. The page must outlive it.
struct PageScan {
  const char* page = nullptr;  // sealed: zero padding on either side
  int64_t size = 0;
  BytePath path = BytePath::kPortable;
  // The path whose code last ran for this scan, so that a test can tell it
  // is the one chosen: each path gives the same entries.
  BytePath ran_on = BytePath::kPortable;
  char anchor[kAnchorBytes] = {};  // "." and the page's year, as in ".2003"
  bool finished = false;

  // Places, as everywhere in the scan: bytes of the page counted from 0,
  // kNothing (-1) for none.
  int64_t search_from = 0;  // where the next anchor search begins
  int64_t anchor_at = 0;    // the anchor of the entry last found
  EntryFields entry;        // the entry last found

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

  // The record of the entry last found, when its fields were taken
  // straight from the page.
  std::unique_ptr<char[]> record;
  // Longer fields and those shared by many entries are normalised once
  // over their span: the picture source between its quotes, the date run,
  // and the title from its "<a " to its "</a>".
  CleanSpanMemo image, date, title;
};

// Starts a scan behind the first "table" on the page (or at its first byte
// when it holds none), so the page head never yields an entry. The scan
// runs on the path in use.
PageScan start_page_scan(const PageBuffer& page, int32_t year);

// The entry of the next anchor of the page's year, or null once no anchor
// is left. The entry's fields live until the next call. Every call moves
// the scan past the anchor it took. Its fields and its anchor and resume
// positions are those of the rule (convert/rule/extract_entry.h).
const EntryFields* next_entry(PageScan& scan);

// The 1-based positions of the rule, where it meets the scan: the anchor of
// the entry last found, and its resume position, one byte before the place
// where the next anchor search begins.
inline int32_t anchor_position(const PageScan& scan) {
  return static_cast<int32_t>(scan.anchor_at + 1);
}
inline int32_t resume_position(const PageScan& scan) {
  return static_cast<int32_t>(scan.search_from < INT32_MAX ? scan.search_from : INT32_MAX);
}

#endif  // BERICHTE_CONVERT_SCAN_PAGE_SCAN_H_
