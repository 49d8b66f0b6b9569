#include "convert/report_writer.h"

#include <cassert>
#include <cerrno>
#include <cstring>
#include <memory>
#include <string_view>

#include "convert/write_bytes.h"

namespace {

void write_out(ReportWriter& report, std::string_view bytes) {
  if (report.error != 0 || bytes.empty()) return;
  report.error = write_bytes(report.file->stream, bytes);
}

void copy_in(ReportWriter& report, std::string_view bytes) {
  if (bytes.empty()) return;  // an empty field may point nowhere
  std::memcpy(report.buffer.get() + report.used, bytes.data(), bytes.size());
  report.used += bytes.size();
}

// Writes out what waits in the buffer, so that it is empty again.
void write_waiting(ReportWriter& report) {
  write_out(report, std::string_view(report.buffer.get(), report.used));
  report.used = 0;
}

void put(ReportWriter& report, std::string_view bytes) {
  if (report.used + bytes.size() > kReportBufferBytes) {
    write_waiting(report);
    if (bytes.size() >= kReportBufferBytes) {
      write_out(report, bytes);
      return;
    }
  }
  copy_in(report, bytes);
}

}  // namespace

ReportRoom take_room(ReportWriter& report, size_t bytes) {
  assert(bytes <= kReportBufferBytes);
  if (report.used + bytes > kReportBufferBytes) write_waiting(report);
  char* const buffer = report.buffer.get();
  return {buffer + report.used, buffer + kReportBufferBytes};
}

void hand_back(ReportWriter& report, const char* at) {
  const char* const buffer = report.buffer.get();
  assert(at >= buffer + report.used && at <= buffer + kReportBufferBytes);
  report.used = static_cast<size_t>(at - buffer);
}

void append_bytes(ReportWriter& report, std::string_view bytes) { put(report, bytes); }

namespace {

ReportWriter writer_of(std::unique_ptr<ReportFile> file) {
  ReportWriter report;
  report.file.reset(file.release());
  report.buffer.reset(new char[kReportBufferBytes]);
  return report;
}

}  // namespace

ReportWriter open_report(const char* file_name) {
  auto file = std::make_unique<ReportFile>();
  if (const int error = open_report_file(file_name, *file)) {
    ReportWriter refused;
    refused.error = error;
    return refused;
  }
  // The writer does its own buffering: the file's own would copy every
  // byte once more.
  std::setvbuf(file->stream, nullptr, _IONBF, 0);
  return writer_of(std::move(file));
}

ReportWriter open_report_on(std::FILE* stream) {
  auto file = std::make_unique<ReportFile>();
  file->stream = stream;
  return writer_of(std::move(file));
}

void append_entry(ReportWriter& report, const EntryFields& entry) {
  if (report.error != 0) return;
  if (!entry.record.empty()) {
    put(report, entry.record);
    return;
  }
  const std::string_view fields[] = {entry.date, entry.title, entry.link, entry.image};
  const size_t record_bytes = fields[0].size() + fields[1].size() + fields[2].size() +
                              fields[3].size() + 4 * kLineEnd.size();
  // Most records fit in what is left of the buffer, and need no check per line.
  const bool fits = report.used + record_bytes <= kReportBufferBytes;
  for (const std::string_view field : fields) {
    if (fits) {
      copy_in(report, field);
      copy_in(report, kLineEnd);
    } else {
      put(report, field);
      put(report, kLineEnd);
    }
  }
}

int finish_report(ReportWriter& report) {
  if (report.file == nullptr) return report.error;
  write_waiting(report);
  if (report.error == 0) report.error = put_report_in_place(*report.file);
  report.file.reset();  // abandons what was not put in place
  return report.error;
}
