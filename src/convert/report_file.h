#ifndef BERICHTE_CONVERT_REPORT_FILE_H_
#define BERICHTE_CONVERT_REPORT_FILE_H_

#include <cstdio>
#include <string>

#include "convert/report_entry.h"

// Appends the four lines of an entry's record, date, title, link and image,
// each ending in carriage return and line feed whatever the host. Fields go
// out byte for byte, NULs and any line break inside a link included.
void append_record(std::string& records, const ReportEntry& entry);

// Writes the gathered records to the report, opened in binary mode, and
// empties them. False when the write failed; errno then says why.
bool flush_records(std::FILE* report, std::string& records);

#endif  // BERICHTE_CONVERT_REPORT_FILE_H_
