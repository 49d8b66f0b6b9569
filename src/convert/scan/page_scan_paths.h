#ifndef BERICHTE_CONVERT_SCAN_PAGE_SCAN_PATHS_H_
#define BERICHTE_CONVERT_SCAN_PAGE_SCAN_PATHS_H_

#include <cstdint>
#include <string_view>

#include "convert/scan/page_scan.h"
#include "text/memo/clean_span.h"
#include "text/bytes/x86/kernels.h"

// The page scan once for each path, each in a file of its own: next_entry
// chooses one by the scan's path. Each answers as next_entry does.
const EntryFields* next_entry_portable(PageScan& scan);
#if BERICHTE_X86_VECTORS
const EntryFields* next_entry_sse2(PageScan& scan);
const EntryFields* next_entry_avx2(PageScan& scan);
#endif

// Where the scan of a page starts: the 1-based position of the first
// "table" on the page, or 0. A page whose tags are in capitals holds none,
// and is searched to its end for it.
int32_t table_marker_portable(const PageScan& scan);
#if BERICHTE_X86_VECTORS
int32_t table_marker_sse2(const PageScan& scan);
int32_t table_marker_avx2(const PageScan& scan);
#endif

// The normalised bytes [begin, end) of the scan's page, through `memo`:
// the way of a field too long to take straight from the page. Out of line,
// so that no path's file compiles the memo's code for itself.
std::string_view clean_long_field(CleanSpanMemo& memo, SpanBytes kind, const PageScan& scan,
                                  int64_t begin, int64_t end);

#endif  // BERICHTE_CONVERT_SCAN_PAGE_SCAN_PATHS_H_
