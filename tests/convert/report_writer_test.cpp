#include "convert/report_writer.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>

namespace {

using namespace std::string_literals;
using std::string_view_literals::operator""sv;

std::string temp_path() {
  std::string path = (std::getenv("TMPDIR") ? std::string(std::getenv("TMPDIR")) : "/tmp") +
                     "/berichte-writer-XXXXXX";
  const int fd = mkstemp(path.data());
  close(fd);
  return path;
}

std::string contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(ReportWriterTest, WritesFourLinesAnEntryInOrder) {
  const std::string path = temp_path();
  // A field larger than the buffer goes out between the smaller ones.
  const std::string large(kReportBufferBytes + 3, 'x');
  ReportWriter report = open_report(path.c_str());
  append_entry(report, {"12.05.2003", "Sommerfest", "berichte/fest.htm", "bilder/fest.jpg"});
  append_entry(report, {".2003", "", "", ""});
  append_entry(report, {"1.1.2003", large, "x\ny", "a\0b"sv});
  std::string many;
  for (int i = 0; i < 5000; ++i) append_entry(report, {"d", "t", "l", "i"});
  EXPECT_EQ(finish_report(report), 0);
  for (int i = 0; i < 5000; ++i) many += "d\r\nt\r\nl\r\ni\r\n";
  EXPECT_EQ(contents(path),
            "12.05.2003\r\nSommerfest\r\nberichte/fest.htm\r\nbilder/fest.jpg\r\n"
            ".2003\r\n\r\n\r\n\r\n"
            "1.1.2003\r\n" +
                large + "\r\nx\ny\r\na\0b\r\n"s + many);
  std::remove(path.c_str());
}

TEST(ReportWriterTest, AnswersTheFirstFailure) {
  ReportWriter folder = open_report("/");
  EXPECT_EQ(folder.file, nullptr);
  append_entry(folder, {"1.1.2003", "", "", ""});
  EXPECT_EQ(finish_report(folder), EISDIR);

  ReportWriter full = open_report("/dev/full");
  ASSERT_NE(full.file, nullptr);
  append_entry(full, {"1.1.2003", "", "", ""});
  EXPECT_EQ(finish_report(full), ENOSPC);
}

TEST(ReportWriterTest, WriterDroppedUnfinishedClosesItsFile) {
  // With few files allowed, every writer dropped without finish_report must
  // give its file back, also when it was moved.
  const std::string path = temp_path();
  rlimit allowed;
  ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &allowed), 0);
  rlimit few = allowed;
  few.rlim_cur = std::min<rlim_t>(allowed.rlim_cur, 32);
  ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &few), 0);
  int first_failure = 0;
  for (int i = 1; i <= 100 && first_failure == 0; ++i) {
    ReportWriter report = open_report(path.c_str());
    ReportWriter moved = std::move(report);
    append_entry(moved, {"1.1.2003", "", "", ""});
    if (moved.error != 0) first_failure = i;
  }
  setrlimit(RLIMIT_NOFILE, &allowed);
  EXPECT_EQ(first_failure, 0);
  std::remove(path.c_str());
}

// A record that just fits what is left of the buffer is copied in whole;
// one that misses by a byte or two goes out around it. The sanitizers see
// a record copied past the buffer's end.
TEST(ReportWriterTest, RecordsAtTheEndOfTheBuffer) {
  const EntryFields record = {"1.1.2003", "Titel", "a.htm", "b.jpg"};
  const size_t record_bytes = 8 + 5 + 5 + 5 + 4 * 2;
  for (size_t past = 0; past <= 4; ++past) {
    const std::string path = temp_path();
    // A first record that leaves room for the second but `past` bytes.
    const std::string filler(kReportBufferBytes - record_bytes + past - 8, 'f');
    ReportWriter report = open_report(path.c_str());
    append_entry(report, {filler, "", "", ""});
    append_entry(report, record);
    append_entry(report, record);
    EXPECT_EQ(finish_report(report), 0);
    const std::string lines = "1.1.2003\r\nTitel\r\na.htm\r\nb.jpg\r\n";
    EXPECT_EQ(contents(path), filler + "\r\n\r\n\r\n\r\n" + lines + lines) << past;
    std::remove(path.c_str());
  }
}

}  // namespace
