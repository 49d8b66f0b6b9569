#include "convert/scan/page_scan.h"

#include "convert/scan/path_scan.h"
#include "convert/scan/scan_state.h"
#include "convert/scan/scanned_page.h"

PathId convert_page(const PageBuffer& buffer, int32_t year, ReportWriter& report) {
  const ScannedPage page = scanned_page(buffer, year, path_in_use());
  FieldMemos memos;
  return on_path(page.path, [&](auto path) {
    return PathScan<decltype(path)>::page_into_report(page, memos, report);
  });
}
