#ifndef BERICHTE_CONVERT_REPORT_ENTRY_H_
#define BERICHTE_CONVERT_REPORT_ENTRY_H_

#include <string>

// One news entry, its fields in the order the report writes them.
struct ReportEntry {
  std::string date;
  std::string title;
  std::string link;
  std::string image;
};

inline bool operator==(const ReportEntry& a, const ReportEntry& b) {
  return a.date == b.date && a.title == b.title && a.link == b.link && a.image == b.image;
}

#endif  // BERICHTE_CONVERT_REPORT_ENTRY_H_
