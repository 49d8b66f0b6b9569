#ifndef BERICHTE_CONVERT_REPORT_REPORT_IN_PLACE_H_
#define BERICHTE_CONVERT_REPORT_REPORT_IN_PLACE_H_

#include <cerrno>
#include <cstdio>

#include "convert/report/report_file.h"

// The report written in place, as the tool always wrote it: `report_name`
// created or emptied, with no run file, for a report that a rename would
// part from what it is. Answers 0, or the errno of the failure.
inline int write_in_place(const char* report_name, ReportFile& file) {
  errno = 0;
  file.stream = std::fopen(report_name, "wb");
  if (file.stream == nullptr) return errno != 0 ? errno : EIO;
  file.report = report_name;
  return 0;
}

#endif  // BERICHTE_CONVERT_REPORT_REPORT_IN_PLACE_H_
