#include "convert/report_writer.h"

#include <cerrno>
#include <string_view>

namespace {

constexpr std::string_view kLineEnd = "\r\n";

void write_out(ReportWriter& report, std::string_view bytes) {
  if (report.error != 0 || bytes.empty()) return;
  errno = 0;
  if (std::fwrite(bytes.data(), 1, bytes.size(), report.file) != bytes.size())
    report.error = errno != 0 ? errno : EIO;
}

void flush(ReportWriter& report) {
  write_out(report, report.buffer);
  report.buffer.clear();
}

void put(ReportWriter& report, std::string_view bytes) {
  if (report.buffer.size() + bytes.size() > kReportBufferBytes) {
    flush(report);
    if (bytes.size() >= kReportBufferBytes) return write_out(report, bytes);
  }
  report.buffer.append(bytes);
}

}  // namespace

ReportWriter open_report(const char* path) {
  ReportWriter report;
  errno = 0;
  report.file = std::fopen(path, "wb");
  if (report.file == nullptr) {
    report.error = errno != 0 ? errno : EIO;
    return report;
  }
  // The writer does its own buffering: the file's own would copy every
  // byte once more.
  std::setvbuf(report.file, nullptr, _IONBF, 0);
  report.buffer.reserve(kReportBufferBytes);
  return report;
}

void append_entry(ReportWriter& report, const EntryFields& entry) {
  if (report.error != 0) return;
  for (const std::string_view field : {entry.date, entry.title, entry.link, entry.image}) {
    put(report, field);
    put(report, kLineEnd);
  }
}

int finish_report(ReportWriter& report) {
  if (report.file == nullptr) return report.error;
  flush(report);
  errno = 0;
  if (std::fclose(report.file) != 0 && report.error == 0) report.error = errno != 0 ? errno : EIO;
  report.file = nullptr;
  return report.error;
}
