#include "convert/scan/entry_scan.h"

#include "convert/scan/path_scan.h"
#include "convert/scan/record_sizes.h"

PageScan start_page_scan(const PageBuffer& buffer, int32_t year) {
  PageScan scan;
  scan.page = scanned_page(buffer, year, path_in_use());
  scan.state.search_from = on_path(
      scan.page.path, [&](auto path) { return PathScan<decltype(path)>::table_marker(scan.page); });
  scan.record.reset(new char[kRecordRoom]);
  return scan;
}

const EntryFields* next_entry(PageScan& scan) {
  const bool found = on_path(scan.page.path, [&](auto path) {
    using Path = decltype(path);
    scan.ran_on = kPathId<Path>;
    return PathScan<Path>::entry_into_record(scan.page, scan.state, scan.memos, scan.record.get(),
                                             scan.entry);
  });
  return found ? &scan.entry : nullptr;
}
