#ifndef BERICHTE_CONVERT_REPORT_FILE_H_
#define BERICHTE_CONVERT_REPORT_FILE_H_

#include <cstdio>
#include <string>

#include "convert/report_entry.h"

// The four lines of an entry's record, date, title, link and image, each
// ending in carriage return and line feed whatever the host. Fields go out
// byte for byte, NULs and any line break inside a link included.
std::string record_text(const ReportEntry& entry);

// Appends the entry's record to the report, opened in binary mode. False
// when the write failed; errno then says why.
bool write_record(std::FILE* report, const ReportEntry& entry);

#endif  // BERICHTE_CONVERT_REPORT_FILE_H_
