#include "convert/scan/page_scan.h"

#include <cassert>

#include "convert/scan/page_scan_paths.h"

namespace {

ScannedPage scanned_page(const PageBuffer& buffer, int32_t year) {
  ScannedPage page;
  const std::string_view text = buffer.text();
  page.bytes = text.data();
  page.size = static_cast<int64_t>(text.size());
  const std::string anchor = anchor_of(year);
  assert(anchor.size() == sizeof page.anchor);
  anchor.copy(page.anchor, sizeof page.anchor);
  return page;
}

}  // namespace

BytePath convert_page(const PageBuffer& buffer, int32_t year, ReportWriter& report) {
  const ScannedPage page = scanned_page(buffer, year);
  FieldMemos memos;
  switch (byte_path()) {
#if BERICHTE_X86_VECTORS
    case BytePath::kAvx2:
      return avx2::convert_page(page, memos, report);
    case BytePath::kSse2:
      return sse2::convert_page(page, memos, report);
#endif
    default:
      return portable::convert_page(page, memos, report);
  }
}

PageScan start_page_scan(const PageBuffer& buffer, int32_t year) {
  PageScan scan;
  scan.page = scanned_page(buffer, year);
  scan.path = byte_path();
  switch (scan.path) {
#if BERICHTE_X86_VECTORS
    case BytePath::kAvx2:
      scan.state.search_from = avx2::table_marker(scan.page);
      break;
    case BytePath::kSse2:
      scan.state.search_from = sse2::table_marker(scan.page);
      break;
#endif
    default:
      scan.state.search_from = portable::table_marker(scan.page);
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

std::string_view clean_long_field(CleanSpanMemo& memo, SpanBytes kind, const ScannedPage& page,
                                  int64_t begin, int64_t end) {
  return clean_span(memo, kind, std::string_view(page.bytes, static_cast<size_t>(page.size)),
                    static_cast<size_t>(begin), static_cast<size_t>(end));
}
