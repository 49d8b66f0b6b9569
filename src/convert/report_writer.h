#ifndef BERICHTE_CONVERT_REPORT_WRITER_H_
#define BERICHTE_CONVERT_REPORT_WRITER_H_

#include <cstddef>
#include <cstdio>
#include <memory>
#include <string_view>

#include "convert/report/report_file.h"
#include "convert/report_entry.h"

// Records are small: they are gathered and written in pieces of this size,
// which measured best. A field larger than that goes to the file straight
// from where it lies.
constexpr size_t kReportBufferBytes = 1 << 18;

// Abandons a report that is dropped without finish_report, on a way out
// that left early: the earlier report stays.
struct AbandonUnfinishedReport {
  void operator()(ReportFile* file) const {
    abandon_report_file(*file);
    delete file;
  }
};

// The report while it is written: the open file, the records not yet
// written and the first failure. Once a write has failed nothing more is
// written, since a report that lost a record is broken anyway. It moves but
// is never copied: the file is put in place once, by finish_report, or else
// abandoned when the writer goes.
struct ReportWriter {
  std::unique_ptr<ReportFile, AbandonUnfinishedReport> file;
  std::unique_ptr<char[]> buffer;  // kReportBufferBytes, of which `used` wait to be written
  size_t used = 0;
  int error = 0;  // errno of the first failure, 0 while there is none
};

// Opens the report named `file_name` (report_file.h says where its bytes
// go until it is whole). When that fails, `error` says why, nothing is ever
// written and the earlier report stays.
ReportWriter open_report(const char* file_name);

// A writer on `stream`, written in place and closed by finish_report: a
// report that is no file of the tool's making, as one in memory, whose
// stream keeps the buffer it was given.
// REQUIRES: `stream` is open for writing bytes as they stand.
ReportWriter open_report_on(std::FILE* stream);

// Adds the four lines of an entry's record, date, title, link and image,
// each ending in carriage return and line feed whatever the host. Fields go
// out byte for byte, NULs and any line break inside a link included.
void append_entry(ReportWriter& report, const EntryFields& entry);

// The page scan writes its records straight into the buffer, in room that
// the writer hands it: where the next byte goes and where the room ends.
// It writes from `at` on and hands the room back with where it stopped,
// before it asks the writer for anything else. Until it asks, the room
// stays its own: it may write on and hand it back again further on, as
// before a long field, so that the writer always knows where the whole
// records end.
struct ReportRoom {
  char* at = nullptr;
  char* end = nullptr;
};

// Room for at least `bytes` (at most kReportBufferBytes) behind what waits
// in the buffer, which is written out first where the room left is less.
// Once a write has failed, the room is still there, but `error` is set and
// nothing more reaches the file.
ReportRoom take_room(ReportWriter& report, size_t bytes);

// Takes back room handed out by take_room, in which the bytes before `at`
// are written. REQUIRES: `at` lies within that room, no earlier than where
// it was handed back last.
void hand_back(ReportWriter& report, const char* at);

// Adds `bytes` as they stand: a field too long for the room.
void append_bytes(ReportWriter& report, std::string_view bytes);

// Writes what is left and puts the report in place; answers the errno of
// the first failure, or 0 when every record reached the report. After a
// failure the earlier report is as it was.
int finish_report(ReportWriter& report);

#endif  // BERICHTE_CONVERT_REPORT_WRITER_H_
