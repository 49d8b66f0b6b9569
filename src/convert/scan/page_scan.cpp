#include "convert/scan/page_scan.h"

#include "convert/scan/path_scan.h"
#include "convert/scan/scan_state.h"
#include "convert/scan/scanned_page.h"

PathId convert_page(const PageBuffer& buffer, int32_t year, ReportWriter& report) {
  const ScannedPage page = scanned_page(buffer, year, path_in_use());
  FieldMemos memos;
  return on_path(page.path, [&](auto path) {
    return PathScan<decltype(path)>::convert_page(page, memos, report);
  });
}

std::string_view clean_long_field(CleanSpanMemo& memo, SpanBytes kind, const ScannedPage& page,
                                  int64_t begin, int64_t end) {
  return clean_span(memo, kind, std::string_view(page.bytes, static_cast<size_t>(page.size)),
                    static_cast<size_t>(begin), static_cast<size_t>(end), page.path);
}
