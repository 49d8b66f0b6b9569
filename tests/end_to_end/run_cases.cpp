#include "end_to_end/run_cases.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <utility>

#include "end_to_end/run_tool.h"
#include "fixtures.h"

namespace {

using namespace std::string_literals;

const std::string kReport2003 =
    "12.05.2003\r\nSommerfest im Park\r\nberichte/fest.htm\r\nbilder/fest.jpg\r\n"
    "03.07.2003\r\nStadtlauf\r\nberichte/lauf.htm\r\nbilder/fest.jpg\r\n";

// Bytes from 128 up, a NUL in the title and a line break inside the link.
const std::string kPage2005 =
    "<table><tr><td><img src=\"b/\xE4.jpg\"></td><td>1.2.2005</td>"
    "<td><a href=\"x\r\ny.htm\">Gr\xFC\xDF"
    "e\0!</a></td></tr></table>"s;
const std::string kReport2005 =
    "1.2.2005\r\nGr\xFC\xDF"
    "e\0!\r\nx\r\ny.htm\r\nb/\xE4.jpg\r\n"s;

// Far more than any case takes, even under an emulator.
constexpr int kRunSeconds = 60;

// Rows of the year, each its own record: the page, and its report.
std::pair<std::string, std::string> numbered_rows(int year, int count) {
  std::string page = "<table>", report;
  const std::string date = "1.1." + std::to_string(year);
  for (int i = 0; i < count; ++i) {
    const std::string title = "Bericht " + std::to_string(i);
    page += "<td>" + date + "</td><td><a href=\"b.htm\">" + title + "</a></td>\n";
    report += date + "\r\n" + title + "\r\nb.htm\r\n\r\n";
  }
  return {page, report};
}

// Enough records to pass any output buffer.
std::string many_rows(int count) {
  std::string page = "<table>";
  for (int i = 0; i < count; ++i) page += "<td>1.1.2003</td><td><a href=\"l.htm\">Titel</a></td>";
  return page;
}

}  // namespace

std::string page_name(int year) { return "akt" + std::to_string(year) + ".htm"; }

std::string page_file_name(int year) { return kSiteFolder + page_name(year); }

std::vector<RunCase> run_cases() {
  const auto rows2003 = numbered_rows(2003, 10000), rows2004 = numbered_rows(2004, 10000);
  return {
      RunCase("NoPageAtAll").expect_report(""),
      RunCase("OnePage").page(2003, kPage2003).expect_report(kReport2003),
      RunCase("YearsInOrderWithGapsBytesKept")
          .page(2005, kPage2005)
          .page(2003, kPage2003)
          .page(2013, "<table><td>9.9.2013</td>")
          .expect_report(kReport2003 + kReport2005 + "9.9.2013\r\n\r\n\r\n\r\n"),
      // A page that ends in its date, read into the storage of a longer one:
      // the longer page's bytes behind it are no part of it.
      RunCase("ShorterPageAfterALongerOne")
          .page(2003, "<table><td>11.1.2003</td><td><a href=\"a.htm\">Lauf</a></td>")
          .page(2004, "<table><td>4.4.2004")
          .expect_report("11.1.2003\r\nLauf\r\na.htm\r\n\r\n4.4.2004\r\n\r\n\r\n\r\n"),
      // A page of no bytes: nothing is read and it gives no entry, both
      // before any page took storage and after one that left its bytes there.
      RunCase("EmptyPages")
          .page(2003, "")
          .page(2004, "<table><td>4.4.2004</td><a href=\"a.htm\">Lauf</a>")
          .page(2005, "")
          .page(2006, "<table><td>6.6.2006</td>")
          .expect_report("4.4.2004\r\nLauf\r\na.htm\r\n\r\n6.6.2006\r\n\r\n\r\n\r\n"),
      // More than the report's buffer of records a page: the second page's
      // begin behind the first page's last, which still wait to be written.
      RunCase("PagesOfMoreThanTheReportsBufferEach")
          .page(2003, rows2003.first)
          .page(2004, rows2004.first)
          .expect_report(rows2003.second + rows2004.second),
      RunCase("PagesOutsideTheYearsAreIgnored")
          .page(2002, kPage2003)
          .page(2014, kPage2003)
          .expect_report(""),
      RunCase("OldReportIsReplaced")
          .page(2003, kPage2003)
          .with(Before::kOldReport)
          .expect_report(kReport2003),
      RunCase("OldReportIsEmptiedWhenNoPageExists").with(Before::kOldReport).expect_report(""),
      RunCase("ArgumentsAreIgnored")
          .page(2003, kPage2003)
          .arguments({"--help", "berichte.txt", "-o", "x"})
          .expect_report(kReport2003),
      RunCase("FolderInPlaceOfAPage")
          .page(2003, kPage2003)
          .page(2005, kPage2005)
          .folder_as_page(2004)
          .expect_report(kReport2003 + kReport2005)
          .expect_failure(page_file_name(2004)),
      RunCase("ReportCannotBeCreated")
          .page(2003, kPage2003)
          .with(Before::kReportIsFolder)
          .expect_failure("berichte.txt"),
      RunCase("ReportOnAFullDisk")
          .page(2003, many_rows(2000))
          .with(Before::kReportOnFullDisk)
          .expect_failure("cannot write berichte.txt: No space left on device"),
      RunCase("SmallReportOnAFullDisk")
          .page(2003, kPage2003)
          .with(Before::kReportOnFullDisk)
          .expect_failure("cannot write berichte.txt: No space left on device"),
  };
}

void check_run(const RunCase& c, const Host& host, const std::string& work) {
  auto page_file = [&](int year) { return host.page_folder + page_name(year); };
  for (const auto& [year, bytes] : c.pages) write_file(page_file(year), bytes);
  for (const int year : c.page_folders) ASSERT_EQ(mkdir(page_file(year).c_str(), 0755), 0);
  const std::string report = work + "/berichte.txt";
  switch (c.before) {
    case Before::kNoReport:
      break;
    case Before::kOldReport:
      write_file(report, "alter Bericht\r\n");
      break;
    case Before::kReportIsFolder:
      ASSERT_EQ(mkdir(report.c_str(), 0755), 0);
      break;
    case Before::kReportOnFullDisk:
      ASSERT_EQ(symlink("/dev/full", report.c_str()), 0);
      break;
  }

  // A run that never ends is stopped and fails, rather than hold up the suite.
  std::vector<std::string> command = {"timeout", "-k", "10", std::to_string(kRunSeconds)};
  command.insert(command.end(), host.command.begin(), host.command.end());
  command.insert(command.end(), c.args.begin(), c.args.end());
  const RunResult run = run_in(work, command, host.env);

  EXPECT_EQ(run.status, c.status) << (run.status == 124 ? "the run did not end in time" : "");
  EXPECT_EQ(run.out, "");
  if (c.error_mentions.empty()) {
    EXPECT_EQ(run.err, "");
  } else {
    EXPECT_NE(run.err.find(c.error_mentions), std::string::npos) << run.err;
    const std::string line_end = host.console_ends_lines_in_crlf ? "\r\n" : "\n";
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "one line: " << run.err;
    EXPECT_EQ(run.err.find(line_end), run.err.size() - line_end.size()) << run.err;
  }
  if (c.report) {
    const std::string written = read_file(report);
    if (c.report->size() < (4 << 10)) {
      EXPECT_EQ(written, *c.report);
    } else {
      // Too long to print: where it first differs tells what went wrong.
      const size_t differs =
          std::mismatch(written.begin(), written.end(), c.report->begin(), c.report->end()).first -
          written.begin();
      EXPECT_EQ(written.size(), c.report->size());
      EXPECT_TRUE(written == *c.report) << "the report differs from byte " << differs << " on";
    }
  }
  if (c.before == Before::kReportIsFolder) {
    struct stat info;
    EXPECT_TRUE(stat(report.c_str(), &info) == 0 && S_ISDIR(info.st_mode));
  }
}
