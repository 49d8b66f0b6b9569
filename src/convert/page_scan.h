#ifndef BERICHTE_CONVERT_PAGE_SCAN_H_
#define BERICHTE_CONVERT_PAGE_SCAN_H_

#include <cstdint>
#include <string>
#include <string_view>

#include "convert/extract_entry.h"
#include "convert/report_entry.h"

// Where the scan of one yearly page stands. The page text must outlive it.
struct PageScan {
  std::string_view page;
  std::string anchor;      // "." and the page's year, as in ".2003"
  int32_t resume;          // the next anchor search starts one byte after this
  EntrySearches searches;  // carried from entry to entry, so the scan stays linear
  int32_t taken = 0;       // where the anchor of the entry last found stands
  EntryFields entry;       // the entry last found
};

// Starts a scan behind the first "table" on the page (or at its first byte
// when it holds none), so the page head never yields an entry.
PageScan start_page_scan(std::string_view page, int32_t year);

// The entry of the next anchor of the page's year, or null once no anchor
// is left. The entry's fields live until the next call. Every call moves
// the scan past the anchor it took.
const EntryFields* next_entry(PageScan& scan);

#endif  // BERICHTE_CONVERT_PAGE_SCAN_H_
