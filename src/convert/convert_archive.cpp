#include "convert/convert_archive.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "convert/page_file.h"
#include "convert/page_scan.h"
#include "convert/report_file.h"
#include "text/number_text.h"

namespace {

// The site keeps its pages here. The path goes to the host as it stands:
// where it names no file, every page is missing.
constexpr const char kSiteDirectory[] = "E:\\Downloads\\Pelmora\\htdocs\\";
constexpr int32_t kFirstYear = 2003;
constexpr int32_t kLastYear = 2013;
constexpr const char kReportName[] = "berichte.txt";

void complain(const std::string& what, const std::string& reason) {
  std::fprintf(stderr, "berichte: %s: %s\n", what.c_str(), reason.c_str());
}

std::string page_path(int32_t year) {
  return std::string(kSiteDirectory) + "akt" + number_text(year) + ".htm";
}

}  // namespace

int convert_archive() {
  std::FILE* report = std::fopen(kReportName, "wb");
  if (report == nullptr) {
    complain(std::string("cannot create ") + kReportName, std::strerror(errno));
    return 1;
  }
  // Records are small: they are gathered and written in large pieces.
  constexpr size_t kWriteBytes = 1 << 16;
  std::string records;
  int write_error = 0;  // errno of the first write that failed
  bool all_pages_read = true;
  // A report that lost a record is broken: the run stops at the first
  // failed write rather than hide it.
  for (int32_t year = kFirstYear; year <= kLastYear && write_error == 0; ++year) {
    const std::string path = page_path(year);
    const PageFile page = read_page(path);
    if (page.status == PageFile::kFailed) {
      complain("cannot read " + path, page.error);
      all_pages_read = false;
      continue;
    }
    PageScan scan = start_page_scan(page.text, year);
    const ReportEntry* entry;
    while (write_error == 0 && (entry = next_entry(scan)) != nullptr) {
      append_record(records, *entry);
      if (records.size() >= kWriteBytes && !flush_records(report, records)) write_error = errno;
    }
  }
  if (write_error == 0 && !flush_records(report, records)) write_error = errno;
  if (std::fclose(report) != 0 && write_error == 0) write_error = errno;

  if (write_error != 0) {
    complain(std::string("cannot write ") + kReportName, std::strerror(write_error));
    return 1;
  }
  return all_pages_read ? 0 : 1;
}
