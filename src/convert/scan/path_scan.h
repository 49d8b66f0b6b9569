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
  // The records of the whole page into the report, for convert_page
  // (page_scan.h), with memos made by the caller, so that no path's file
  // builds or lets go of their storage; answers its own path.
  static PathId page_into_report(const ScannedPage& page, FieldMemos& memos, ReportWriter& report);
  // The entry of the next anchor, for next_entry (entry_scan.h): its fields
  // into `entry`, its record into `record`, which has kRecordRoom bytes;
  // false once no anchor is left.
  static bool entry_into_record(const ScannedPage& page, ScanState& state, FieldMemos& memos,
                                char* record, EntryFields& entry);
  // Where the scan of a page starts: the place behind the first byte of the
  // first "table" on the page, or its first byte where it holds none.
  static int64_t table_marker(const ScannedPage& page);
};

#endif  // BERICHTE_CONVERT_SCAN_PATH_SCAN_H_
