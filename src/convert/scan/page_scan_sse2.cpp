// The page scan sixteen bytes at a time, with SSE2, which every x86-64
// processor has.
#include "convert/scan/page_scan_paths.h"

#if BERICHTE_X86_VECTORS

#include "text/bytes/x86/sse2_block.h"
// After the block type it is written over.
#include "convert/scan/page_scan_loop.h"

namespace sse2 {

BytePath convert_page(const ScannedPage& page, FieldMemos& memos, ReportWriter& report) {
  return convert_page_on<Block16>(page, memos, report);
}

const EntryFields* next_entry(PageScan& scan) { return next_entry_on<Block16>(scan); }

int64_t table_marker(const ScannedPage& page) { return table_marker_on<Block16>(page); }

}  // namespace sse2

#endif  // BERICHTE_X86_VECTORS
