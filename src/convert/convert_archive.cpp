#include "convert/convert_archive.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>
#include <string_view>

#include "convert/messages.h"
#include "convert/page_file.h"
#include "convert/report_writer.h"
#include "convert/scan/page_scan.h"
#include "convert/site.h"

namespace {

// One line of messages.h: what failed, the file it names, and why.
void complain(std::string_view what, const std::string& file, std::string_view reason) {
  std::fprintf(stderr, "%.*s: %.*s%s: %.*s\n", static_cast<int>(kToolName.size()), kToolName.data(),
               static_cast<int>(what.size()), what.data(), file.c_str(),
               static_cast<int>(reason.size()), reason.data());
}

}  // namespace

int convert_archive() {
  ReportWriter report = open_report(kReportName);
  if (report.error != 0) {
    complain(kCannotCreate, kReportName, std::strerror(report.error));
    return 1;
  }
  bool all_pages_read = true;
  PageFile page;  // its storage serves every page in turn
  // A report that lost a record is broken: the run stops at the first
  // failed write rather than hide it.
  for (int32_t year = kFirstYear; year <= kLastYear && report.error == 0; ++year) {
    const std::string file_name = page_file_name(year);
    read_page(file_name, page);
    if (page.status == PageFile::kFailed) {
      complain(kCannotRead, file_name, page.error);
      all_pages_read = false;
      continue;
    }
    // A field that normalises to more than memory holds ends its page,
    // told like a page that cannot be read; the entries before it stay.
    try {
      convert_page(page.buffer, year, report);
    } catch (const std::bad_alloc&) {
      complain(kCannotConvert, file_name, kNoMemoryForEntries);
      all_pages_read = false;
    }
  }
  if (const int error = finish_report(report); error != 0) {
    complain(kCannotWrite, kReportName, std::strerror(error));
    return 1;
  }
  return all_pages_read ? 0 : 1;
}
