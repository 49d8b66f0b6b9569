// The page scan thirty-two bytes at a time. Compiled for AVX2, outside
// link-time optimisation; nothing here runs unless the processor has it.
#include "convert/scan/page_scan_paths.h"

#if BERICHTE_X86_VECTORS

#include "text/bytes/x86/avx2_block.h"
// After the block type it is written over.
#include "convert/scan/page_scan_loop.h"

namespace avx2 {

BytePath convert_page(const ScannedPage& page, FieldMemos& memos, ReportWriter& report) {
  return convert_page_on<Block32>(page, memos, report);
}

const EntryFields* next_entry(PageScan& scan) { return next_entry_on<Block32>(scan); }

int64_t table_marker(const ScannedPage& page) { return table_marker_on<Block32>(page); }

}  // namespace avx2

#endif  // BERICHTE_X86_VECTORS
