#include "convert/report_file.h"

void append_record(std::string& records, const ReportEntry& entry) {
  for (const std::string* field : {&entry.date, &entry.title, &entry.link, &entry.image}) {
    records += *field;
    records += "\r\n";
  }
}

bool flush_records(std::FILE* report, std::string& records) {
  const bool written = std::fwrite(records.data(), 1, records.size(), report) == records.size();
  records.clear();
  return written;
}
