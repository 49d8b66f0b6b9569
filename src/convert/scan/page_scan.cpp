#include "convert/scan/page_scan.h"

#include <cassert>

#include "convert/scan/path_scan.h"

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
  return on_path(byte_path(), [&](auto path) {
    return PathScan<decltype(path)>::convert_page(page, memos, report);
  });
}

PageScan start_page_scan(const PageBuffer& buffer, int32_t year) {
  PageScan scan;
  scan.page = scanned_page(buffer, year);
  scan.path = byte_path();
  scan.state.search_from = on_path(
      scan.path, [&](auto path) { return PathScan<decltype(path)>::table_marker(scan.page); });
  scan.record.reset(new char[kRecordRoom]);
  return scan;
}

const EntryFields* next_entry(PageScan& scan) {
  return on_path(scan.path, [&](auto path) { return PathScan<decltype(path)>::next_entry(scan); });
}

std::string_view clean_long_field(CleanSpanMemo& memo, SpanBytes kind, const ScannedPage& page,
                                  int64_t begin, int64_t end) {
  return clean_span(memo, kind, std::string_view(page.bytes, static_cast<size_t>(page.size)),
                    static_cast<size_t>(begin), static_cast<size_t>(end));
}
