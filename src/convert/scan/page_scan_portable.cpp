// The page scan eight bytes at a time, in plain C++ for every processor.
#include "text/bytes/portable/word_block.h"
// After the block type it is written over.
#include "convert/scan/page_scan_loop.h"

namespace portable {

const EntryFields* next_entry(PageScan& scan) { return next_entry_on<WordBlock>(scan); }

int64_t table_marker(PageScan& scan) { return table_marker_on<WordBlock>(scan); }

}  // namespace portable
