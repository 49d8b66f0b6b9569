#ifndef BERICHTE_CONVERT_SCAN_PAGE_SCAN_H_
#define BERICHTE_CONVERT_SCAN_PAGE_SCAN_H_

#include <cstdint>

#include "convert/page_buffer.h"
#include "convert/report_writer.h"
#include "text/bytes/path.h"

// The scan of a yearly page: it finds the entries by their anchors and takes
// their fields by the chain of searches of the rule (convert/rule/
// extract_entry.h), giving the same bytes, on every path. The same scan an
// entry at a time, for the tests: entry_scan.h.

// Converts every entry of the page of `year` into the report, on the path in
// use, in one call: the scan behind the first "table" on the page (or from
// its first byte when it holds none), each record written straight into the
// report's buffer. Answers the path whose code ran. Throws std::bad_alloc
// where a long field needs more memory than there is; the records before it
// stay in the report.
PathId convert_page(const PageBuffer& page, int32_t year, ReportWriter& report);

#endif  // BERICHTE_CONVERT_SCAN_PAGE_SCAN_H_
