#ifndef BERICHTE_CONVERT_REPORT_REPORT_FILE_H_
#define BERICHTE_CONVERT_REPORT_REPORT_FILE_H_

#include <cstdio>
#include <string>

// The file a run writes its report into. An earlier report stays whole
// until the new one is: the run writes a file of its own beside it (its
// name in run_file_name.h) and, once every byte is on the disk and the file
// is closed, puts it in the report's place in one step. Where the report
// is a link, the file it leads to is the one replaced, and the link stays.
// A run that fails, or is ended by Ctrl-C or a signal, removes its file and
// leaves the earlier report as it was; the next run removes what a killed
// one left.
//
// A report that is no regular file (a device, a pipe), one the run may
// write but whose folder takes no new file (or no name as long as the run
// file's), one with other names (hard links), one whose owner the run's
// file cannot take (another user's), and one mounted on its own, is
// written in place, as it always was: only so does it stay the file it is.
struct ReportFile {
  std::FILE* stream = nullptr;  // binary; nullptr once closed
  std::string report;           // the file that gets the report
  std::string run_file;         // the run's own file; empty where written in place
  int claim = -1;               // POSIX: holds the run's file claimed while it lives
};

// Opens the report for `report_name`, refusing at once what today's run
// may not write: a report it may not write, or a folder in its place.
// Answers 0, or the errno of the failure, with nothing changed.
int open_report_file(const char* report_name, ReportFile& file);

// Puts the written report in its place. Answers 0, or the errno of the
// first failure, with the run's file removed and the earlier report as it
// was. REQUIRES: `file` was opened, and every byte written to its stream.
int put_report_in_place(ReportFile& file);

// Closes the report and removes the run's file: the earlier report stays.
void abandon_report_file(ReportFile& file);

#endif  // BERICHTE_CONVERT_REPORT_REPORT_FILE_H_
