#include "convert/report_file.h"

std::string record_text(const ReportEntry& entry) {
  std::string record;
  record.reserve(entry.date.size() + entry.title.size() + entry.link.size() +
                 entry.image.size() + 8);
  for (const std::string* field : {&entry.date, &entry.title, &entry.link, &entry.image}) {
    record += *field;
    record += "\r\n";
  }
  return record;
}

bool write_record(std::FILE* report, const ReportEntry& entry) {
  const std::string record = record_text(entry);
  return std::fwrite(record.data(), 1, record.size(), report) == record.size();
}
