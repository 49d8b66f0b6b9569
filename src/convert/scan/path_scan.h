#ifndef BERICHTE_CONVERT_SCAN_PATH_SCAN_H_
#define BERICHTE_CONVERT_SCAN_PATH_SCAN_H_

#include <cstdint>
#include <string_view>

#include "convert/report_writer.h"
#include "convert/scan/page_scan.h"
#include "convert/scan/scan_state.h"
#include "text/bytes/path.h"
#include "text/memo/clean_span.h"

// The page scan on one path: each path's file builds it from
// page_scan_loop.h, and page_scan.cpp calls it on the path in use.
template <class Path>
struct PathScan {
  // As convert_page does, with memos made by the caller, so that no path's
  // file builds or lets go of their storage; answers its own path.
  static BytePath convert_page(const ScannedPage& page, FieldMemos& memos, ReportWriter& report);
  // As next_entry does.
  static const EntryFields* next_entry(PageScan& scan);
  // Where the scan of a page starts: the place behind the first byte of the
  // first "table" on the page, or its first byte where it holds none.
  static int64_t table_marker(const ScannedPage& page);
};

// The normalised bytes [begin, end) of the page, through `memo`: the way of
// a field too long to take straight from the page. Out of line, so that no
// path's file compiles the memo's code for itself.
std::string_view clean_long_field(CleanSpanMemo& memo, SpanBytes kind, const ScannedPage& page,
                                  int64_t begin, int64_t end);

#endif  // BERICHTE_CONVERT_SCAN_PATH_SCAN_H_
