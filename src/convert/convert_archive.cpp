#include "convert/convert_archive.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>

#include "convert/page_file.h"
#include "convert/report_writer.h"
#include "convert/scan/page_scan.h"
#include "convert/site.h"

namespace {

void complain(const std::string& what, const std::string& reason) {
  std::fprintf(stderr, "berichte: %s: %s\n", what.c_str(), reason.c_str());
}

}  // namespace

int convert_archive() {
  ReportWriter report = open_report(kReportName);
  if (report.error != 0) {
    complain(std::string("cannot create ") + kReportName, std::strerror(report.error));
    return 1;
  }
  bool all_pages_read = true;
  PageFile page;  // its storage serves every page in turn
  // A report that lost a record is broken: the run stops at the first
  // failed write rather than hide it.
  for (int32_t year = kFirstYear; year <= kLastYear && report.error == 0; ++year) {
    const std::string path = page_path(year);
    read_page(path, page);
    if (page.status == PageFile::kFailed) {
      complain("cannot read " + path, page.error);
      all_pages_read = false;
      continue;
    }
    // A field that normalises to more than memory holds ends its page,
    // told like a page that cannot be read; the entries before it stay.
    try {
      PageScan scan = start_page_scan(page.buffer, year);
      while (report.error == 0) {
        const EntryFields* entry = next_entry(scan);
        if (entry == nullptr) break;
        append_entry(report, *entry);
      }
    } catch (const std::bad_alloc&) {
      complain("cannot convert " + path, "not enough memory for its entries");
      all_pages_read = false;
    }
  }
  if (const int error = finish_report(report); error != 0) {
    complain(std::string("cannot write ") + kReportName, std::strerror(error));
    return 1;
  }
  return all_pages_read ? 0 : 1;
}
