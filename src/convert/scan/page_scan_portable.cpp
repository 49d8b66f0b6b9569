// The page scan eight bytes at a time, in plain C++ for every processor.
#include "text/bytes/portable/word_block.h"
// After the block type it is written over.
#include "convert/scan/page_scan_loop.h"

namespace portable {

BytePath convert_page(const ScannedPage& page, FieldMemos& memos, ReportWriter& report) {
  return convert_page_on<WordBlock>(page, memos, report);
}

const EntryFields* next_entry(PageScan& scan) { return next_entry_on<WordBlock>(scan); }

int64_t table_marker(const ScannedPage& page) { return table_marker_on<WordBlock>(page); }

}  // namespace portable
