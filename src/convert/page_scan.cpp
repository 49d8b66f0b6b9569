#include "convert/page_scan.h"

#include "convert/site.h"
#include "text/number_text.h"
#include "text/search.h"

PageScan start_page_scan(std::string_view page, int32_t year) {
  PageScan scan;
  scan.page = page;
  scan.anchor = "." + number_text(year);
  scan.resume = find_from(1, page, kTableMarker);
  return scan;
}

const EntryFields* next_entry(PageScan& scan) {
  // Past the page's last byte no anchor can begin; stopping here also keeps
  // resume + 1 from overflowing.
  if (static_cast<size_t>(scan.resume) >= scan.page.size()) return nullptr;
  const int32_t anchor = find_from(scan.resume + 1, scan.page, scan.anchor);
  if (anchor <= 0) return nullptr;
  scan.taken = anchor;
  scan.resume = extract_entry(scan.page, anchor, scan.searches, scan.entry);
  return &scan.entry;
}
