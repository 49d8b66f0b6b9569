// Makes every call of every file function that the tool makes fail in turn,
// with several errors, and holds each run to what the tool promises: a
// clean exit only with the whole report, otherwise status 1 and one line
// per failure naming the file and the reason, a failed page costing only
// its own year, and never a crash or a hang.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "end_to_end/run_cases.h"
#include "end_to_end/run_tool.h"

namespace {

const std::string kTool = BERICHTE_EXE;
const std::string kFaults = BERICHTE_FILE_FAULTS;

std::string record(const std::string& date, const std::string& title) {
  return date + "\r\n" + title + "\r\n" + "l.htm\r\n\r\n";
}

// Three years; the middle one has enough records for several writes.
struct Archive {
  std::map<int, std::string> pages, reports;
};

Archive small_archive() {
  Archive archive;
  for (const int year : {2003, 2007, 2013}) {
    // Over 400 KB of report: more than one piece of it is written.
    const int rows = year == 2007 ? 12000 : 2;
    std::string page = "<table>", report;
    for (int i = 0; i < rows; ++i) {
      const std::string date = std::to_string(1 + i % 28) + ".1." + std::to_string(year);
      const std::string title = "Bericht " + std::to_string(i);
      page += "<td>" + date + "</td><td><a href=\"l.htm\">" + title + "</a></td>\r\n";
      report += record(date, title);
    }
    archive.pages[year] = page;
    archive.reports[year] = report;
  }
  return archive;
}

// What an earlier run left: a report the failed runs must keep byte for byte.
const std::string kEarlierReport = "1.1.2002\r\nVoriges Jahr\r\nalt.htm\r\n\r\n";

std::string lay_out(const Archive& archive) {
  const std::string work = make_temp_dir();
  for (const auto& [year, page] : archive.pages)
    write_file(work + "/" + page_file_name(year), page);
  write_file(work + "/berichte.txt", kEarlierReport);
  return work;
}

std::set<std::string> pages_and_report(const Archive& archive) {
  std::set<std::string> names = {"berichte.txt"};
  for (const auto& [year, page] : archive.pages) names.insert(page_file_name(year));
  return names;
}

std::vector<std::string> preload(const std::vector<std::string>& settings) {
  std::vector<std::string> env = {"LD_PRELOAD=" + kFaults,
                                  // The sanitizers' runtime need not be loaded first.
                                  "ASAN_OPTIONS=verify_asan_link_order=0"};
  env.insert(env.end(), settings.begin(), settings.end());
  return env;
}

// How often one clean run calls each function.
std::map<std::string, int> count_calls(const Archive& archive) {
  const std::string work = lay_out(archive);
  const RunResult run =
      run_in(work, {kTool}, preload({"BERICHTE_FAULT_COUNTS=" + work + "/counts"}));
  EXPECT_EQ(run.status, 0) << run.err;
  std::map<std::string, int> counts;
  std::istringstream lines(read_file(work + "/counts"));
  std::string name;
  int count;
  while (lines >> name >> count) counts[name] = count;
  remove_tree(work);
  return counts;
}

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(FaultTest, EveryFailedFileCallIsToldAndCostsOnlyWhatItMust) {
  const Archive archive = small_archive();
  std::string whole;
  for (const auto& [year, report] : archive.reports) whole += report;

  const std::map<std::string, int> counts = count_calls(archive);
  ASSERT_EQ(counts.size(), 8u);
  EXPECT_EQ(counts.at("fopen"), 12) << "the run's report file and the eleven pages";
  EXPECT_GE(counts.at("fwrite"), 2) << "the middle year needs several writes";
  EXPECT_EQ(counts.at("fstat"), 4)
      << "the run's report file, claimed, then the size of each of the three pages, once";
  EXPECT_EQ(counts.at("setvbuf"), 4) << "the report and the three pages, unbuffered";
  EXPECT_EQ(counts.at("fclose"), 4) << "the three pages, then the report";
  EXPECT_EQ(counts.at("fsync"), 1) << "the report, on the disk before it is put in place";
  EXPECT_EQ(counts.at("rename"), 1) << "the report put in place";

  int failure_points = 0;
  for (const auto& [function, calls] : counts) {
    for (int call = 1; call <= calls; ++call) {
      for (const int error : {EIO, ENOSPC, EACCES}) {
        ++failure_points;
        const std::string what =
            function + " call " + std::to_string(call) + " failing with " + std::strerror(error);
        const std::string work = lay_out(archive);
        const RunResult run = run_in(work, {kTool},
                                     preload({"BERICHTE_FAULT_FUNCTION=" + function,
                                              "BERICHTE_FAULT_CALL=" + std::to_string(call),
                                              "BERICHTE_FAULT_ERRNO=" + std::to_string(error)}));
        const std::string report = read_file(work + "/berichte.txt");
        // Whatever failed, the run leaves no file of its own behind.
        EXPECT_EQ(names_in(work), pages_and_report(archive)) << what;
        remove_tree(work);

        EXPECT_EQ(run.out, "") << what;
        // A page whose size cannot be told is read to its end all the same,
        // and one whose stream keeps a buffer, through it. The first fstat
        // is the report's.
        if ((function == "fstat" && call > 1) || function == "setvbuf") {
          EXPECT_EQ(run.status, 0) << what;
        }
        // The report is closed, on the disk, then put in place last: a
        // failure there may have lost what the file system had not yet
        // written, even where every write went through, and is told.
        const bool putting_in_place =
            (function == "fclose" && call == calls) || function == "fsync" || function == "rename";
        if (putting_in_place) {
          EXPECT_EQ(run.status, 1) << what;
          EXPECT_EQ(run.err, "berichte: cannot write berichte.txt: " +
                                 std::string(std::strerror(error)) + "\n")
              << what;
          EXPECT_EQ(report, kEarlierReport) << what;
          continue;
        }
        if (run.status == 0) {
          EXPECT_EQ(run.err, "") << what;
          EXPECT_EQ(report, whole) << what;
          continue;
        }
        ASSERT_EQ(run.status, 1) << what << ": " << run.err;
        const std::vector<std::string> messages = lines_of(run.err);
        ASSERT_EQ(messages.size(), 1u) << what << ": " << run.err;
        const std::string& message = messages[0];
        EXPECT_EQ(message.rfind("berichte: ", 0), 0u) << what << ": " << message;
        const std::string reason = std::string(": ") + std::strerror(error);
        EXPECT_EQ(message.size() > reason.size() &&
                      message.compare(message.size() - reason.size(), reason.size(), reason) == 0,
                  true)
            << what << ": " << message;

        if (message.find("berichte.txt") != std::string::npos) {
          // The report failed: the earlier one stays as it was.
          EXPECT_EQ(report, kEarlierReport) << what;
          continue;
        }
        // A page failed: only its year is missing.
        int failed_year = 0;
        for (int year = 2003; year <= 2013; ++year)
          if (message == "berichte: cannot read " + page_file_name(year) + reason)
            failed_year = year;
        ASSERT_NE(failed_year, 0) << what << ": " << message;
        std::string expected;
        for (const auto& [year, part] : archive.reports)
          if (year != failed_year) expected += part;
        EXPECT_EQ(report, expected) << what;
      }
    }
  }
  std::printf("%d failure points made to happen\n", failure_points);
}

TEST(FaultTest, PageThatIsNotMissingButCannotBeOpenedIsTold) {
  // Root opens every file, so the test asks for the refusal itself.
  const Archive archive = small_archive();
  const std::string work = lay_out(archive);
  // fopen's second call opens the page of 2003, after the report.
  const RunResult run = run_in(work, {kTool},
                               preload({"BERICHTE_FAULT_FUNCTION=fopen", "BERICHTE_FAULT_CALL=2",
                                        "BERICHTE_FAULT_ERRNO=" + std::to_string(EACCES)}));
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "berichte: cannot read " + page_file_name(2003) + ": Permission denied\n");
  EXPECT_EQ(read_file(work + "/berichte.txt"), archive.reports.at(2007) + archive.reports.at(2013));
  remove_tree(work);
}

// Positions on a page are 32-bit: a page of the largest size they reach is
// read and converted to its last entry, one byte more is refused at once.
TEST(FaultTest, PagesUpToTheLargestPositionAreReadAndLargerOnesRefused) {
  const std::string entry = "table<td>1.1.2005</td><a href=\"x\">t</a>";
  const struct {
    int64_t size;
    const char* told;
    std::string report;
  } cases[] = {
      {(int64_t{1} << 31) - 1, "", "1.1.2005\r\nt\r\nx\r\n\r\n"},
      {int64_t{1} << 31, ": page is 2 GiB or larger", ""},
  };
  const Archive archive = small_archive();
  for (const auto& page : cases) {
    const std::string work = lay_out(archive);
    const std::string huge = work + "/" + page_file_name(2005);
    // Sparse: nothing but the entry at its end takes room on the disk.
    write_file(huge, "");
    ASSERT_EQ(truncate(huge.c_str(), page.size - static_cast<int64_t>(entry.size())), 0);
    std::FILE* file = std::fopen(huge.c_str(), "ab");
    ASSERT_NE(file, nullptr);
    ASSERT_EQ(std::fwrite(entry.data(), 1, entry.size(), file), entry.size());
    ASSERT_EQ(std::fclose(file), 0);
    const RunResult run = run_in(work, {kTool});
    const bool refused = *page.told != '\0';
    EXPECT_EQ(run.status, refused ? 1 : 0) << page.size;
    EXPECT_EQ(run.err,
              refused ? "berichte: cannot read " + page_file_name(2005) + page.told + "\n" : "")
        << page.size;
    EXPECT_EQ(read_file(work + "/berichte.txt"), archive.reports.at(2003) + page.report +
                                                     archive.reports.at(2007) +
                                                     archive.reports.at(2013))
        << page.size;
    remove_tree(work);
  }
}

TEST(FaultTest, PageThatCannotBeGivenMemoryIsRefused) {
#ifdef BERICHTE_SANITIZED
  GTEST_SKIP() << "the sanitizers reserve more address space than any limit leaves";
#endif
  const Archive archive = small_archive();
  const std::string work = lay_out(archive);
  const std::string large = work + "/" + page_file_name(2005);
  write_file(large, "");
  ASSERT_EQ(truncate(large.c_str(), int64_t{512} << 20), 0);
  // 256 MiB of address space: enough for the tool, not for the page.
  const RunResult run = run_in(work, {"sh", "-c", "ulimit -v 262144 && exec \"$0\"", kTool});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err,
            "berichte: cannot read " + page_file_name(2005) + ": not enough memory for the page\n");
  EXPECT_EQ(read_file(work + "/berichte.txt"),
            archive.reports.at(2003) + archive.reports.at(2007) + archive.reports.at(2013));
  remove_tree(work);
}

// What a failed page took is let go before the next page: a sparse page of
// 192 MiB whose read fails, then a page with a long title that keeps its
// bytes, in room for either but not for both.
TEST(FaultTest, FailedPageLetsGoOfItsStorage) {
#ifdef BERICHTE_SANITIZED
  GTEST_SKIP() << "the sanitizers reserve more address space than any limit leaves";
#endif
  const long long tool_kib = least_address_space_kib({kTool}, preload({}));
  ASSERT_GT(tool_kib, 0);
  const std::string work = make_temp_dir();
  write_sparse_file(work + "/" + page_file_name(2003), int64_t{192} << 20,
                    "table<td>1.1.2003</td><a href=\"x\">t</a>");
  const std::string title(17 << 20, 'T');
  write_file(work + "/" + page_file_name(2004),
             "table<td>2.2.2004</td><a href=\"y\">" + title + "</a>");
  // The first read is the page of 2003's.
  const RunResult run = run_in(work, within_address_space(tool_kib + (222 << 10), {kTool}),
                               preload({"BERICHTE_FAULT_FUNCTION=fread", "BERICHTE_FAULT_CALL=1",
                                        "BERICHTE_FAULT_ERRNO=" + std::to_string(EIO)}));
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err,
            "berichte: cannot read " + page_file_name(2003) + ": " + std::strerror(EIO) + "\n");
  const std::string report = read_file(work + "/berichte.txt");
  EXPECT_EQ(report.size(), title.size() + 17);
  EXPECT_TRUE(report == "2.2.2004\r\n" + title + "\r\ny\r\n\r\n");
  remove_tree(work);
}

}  // namespace
