#ifndef BERICHTE_CONVERT_SCAN_PAGE_SCAN_PATHS_H_
#define BERICHTE_CONVERT_SCAN_PAGE_SCAN_PATHS_H_

#include <cstdint>
#include <string_view>

#include "convert/report_writer.h"
#include "convert/scan/page_scan.h"
#include "text/bytes/path.h"
#include "text/memo/clean_span.h"

// The page scan once for each path, each in a file of its own; page_scan.cpp
// chooses one by the path in use. Each path's namespace holds:
//   convert_page   as convert_page does, with memos made by the caller, so
//                  that no path's file builds or lets go of their storage;
//                  answers its own path
//   next_entry     as next_entry does
//   table_marker   where the scan of a page starts: the place behind the
//                  first byte of the first "table" on the page, or its first
//                  byte where it holds none
namespace portable {
BytePath convert_page(const ScannedPage& page, FieldMemos& memos, ReportWriter& report);
const EntryFields* next_entry(PageScan& scan);
int64_t table_marker(const ScannedPage& page);
}  // namespace portable

#if BERICHTE_X86_VECTORS
namespace sse2 {
BytePath convert_page(const ScannedPage& page, FieldMemos& memos, ReportWriter& report);
const EntryFields* next_entry(PageScan& scan);
int64_t table_marker(const ScannedPage& page);
}  // namespace sse2

// Compiled for AVX2: called only where the processor has it.
namespace avx2 {
BytePath convert_page(const ScannedPage& page, FieldMemos& memos, ReportWriter& report);
const EntryFields* next_entry(PageScan& scan);
int64_t table_marker(const ScannedPage& page);
}  // namespace avx2
#endif

// The normalised bytes [begin, end) of the page, through `memo`: the way of
// a field too long to take straight from the page. Out of line, so that no
// path's file compiles the memo's code for itself.
std::string_view clean_long_field(CleanSpanMemo& memo, SpanBytes kind, const ScannedPage& page,
                                  int64_t begin, int64_t end);

#endif  // BERICHTE_CONVERT_SCAN_PAGE_SCAN_PATHS_H_
