#include "convert/scan/page_scan.h"

#include <cassert>

#include "convert/scan/page_scan_paths.h"
#include "convert/site.h"

PageScan start_page_scan(const PageBuffer& page, int32_t year) {
  PageScan scan;
  const std::string_view text = page.text();
  scan.page = text.data();
  scan.size = static_cast<int64_t>(text.size());
  scan.path = byte_path();
  const std::string anchor = anchor_of(year);
  assert(anchor.size() == sizeof scan.anchor);
  anchor.copy(scan.anchor, sizeof scan.anchor);
  switch (scan.path) {
#if BERICHTE_X86_VECTORS
    case BytePath::kAvx2:
      scan.search_from = avx2::table_marker(scan);
      break;
    case BytePath::kSse2:
      scan.search_from = sse2::table_marker(scan);
      break;
#endif
    default:
      scan.search_from = portable::table_marker(scan);
  }
  scan.record.reset(new char[kRecordRoom]);
  return scan;
}

const EntryFields* next_entry(PageScan& scan) {
  switch (scan.path) {
#if BERICHTE_X86_VECTORS
    case BytePath::kAvx2:
      return avx2::next_entry(scan);
    case BytePath::kSse2:
      return sse2::next_entry(scan);
#endif
    default:
      return portable::next_entry(scan);
  }
}

std::string_view clean_long_field(CleanSpanMemo& memo, SpanBytes kind, const PageScan& scan,
                                  int64_t begin, int64_t end) {
  return clean_span(memo, kind, std::string_view(scan.page, static_cast<size_t>(scan.size)),
                    static_cast<size_t>(begin), static_cast<size_t>(end));
}
