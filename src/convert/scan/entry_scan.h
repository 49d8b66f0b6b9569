#ifndef BERICHTE_CONVERT_SCAN_ENTRY_SCAN_H_
#define BERICHTE_CONVERT_SCAN_ENTRY_SCAN_H_

#include <cstdint>
#include <memory>

#include "convert/page_buffer.h"
#include "convert/report_entry.h"
#include "convert/scan/scan_state.h"
#include "convert/scan/scanned_page.h"
#include "text/bytes/path.h"

// The page scan of page_scan.h an entry at a time, for the tests: the
// fields of each entry as views, and where the rule's positions stand. The
// rule's 1-based positions meet the scan's places only in anchor_position
// and resume_position below. The page must outlive the scan.
struct PageScan {
  ScannedPage page;
  // The path whose code last ran for this scan, so that a test can tell it
  // is the one chosen: each path gives the same entries.
  PathId ran_on = kPathId<portable::Path>;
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
// the entry last found (0 before the first), and its resume position, one
// byte before the place where the next anchor search begins.
inline int32_t anchor_position(const PageScan& scan) {
  const int64_t anchor = scan.state.anchor_at;
  return anchor == kNothing ? 0 : static_cast<int32_t>(anchor + 1);
}
inline int32_t resume_position(const PageScan& scan) {
  const int64_t from = scan.state.search_from;
  return static_cast<int32_t>(from < INT32_MAX ? from : INT32_MAX);
}

#endif  // BERICHTE_CONVERT_SCAN_ENTRY_SCAN_H_
