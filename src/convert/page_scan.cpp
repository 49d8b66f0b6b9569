#include "convert/page_scan.h"

#include "text/number_text.h"
#include "text/search.h"

PageScan start_page_scan(std::string_view page, int32_t year) {
  return PageScan{page, "." + number_text(year), find_from(1, page, "table"), {}, {}};
}

const ReportEntry* next_entry(PageScan& scan) {
  // Past the page's last byte no anchor can begin; stopping here also keeps
  // resume + 1 from overflowing.
  if (static_cast<size_t>(scan.resume) >= scan.page.size()) return nullptr;
  const int32_t anchor = find_from(scan.resume + 1, scan.page, scan.anchor);
  if (anchor <= 0) return nullptr;
  scan.resume = extract_entry(scan.page, anchor, scan.searches, scan.entry);
  return &scan.entry;
}
