#ifndef BERICHTE_CONVERT_SCAN_PATH_SCAN_H_
#define BERICHTE_CONVERT_SCAN_PATH_SCAN_H_

#include <cstdint>

#include "convert/report_entry.h"
#include "convert/report_writer.h"
#include "convert/scan/scan_state.h"
#include "convert/scan/scanned_page.h"
#include "text/bytes/path.h"

// The page scan on one path: each path's file builds it from
// path_scan_members.h, and page_scan.cpp and entry_scan.cpp call it on the
// page's path.
template <class Path>
struct PathScan {
  // As convert_page does, with memos made by the caller, so that no path's
  // file builds or lets go of their storage; answers its own path.
  static PathId convert_page(const ScannedPage& page, FieldMemos& memos, ReportWriter& report);
  // The entry of the next anchor, as next_entry takes it: its fields into
  // `entry`, its record into `record`, which has kRecordRoom bytes; false
  // once no anchor is left.
  static bool next_entry(const ScannedPage& page, ScanState& state, FieldMemos& memos, char* record,
                         EntryFields& entry);
  // Where the scan of a page starts: the place behind the first byte of the
  // first "table" on the page, or its first byte where it holds none.
  static int64_t table_marker(const ScannedPage& page);
};

#endif  // BERICHTE_CONVERT_SCAN_PATH_SCAN_H_
