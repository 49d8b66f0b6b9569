#ifndef BERICHTE_TESTS_END_TO_END_RUN_CASES_H_
#define BERICHTE_TESTS_END_TO_END_RUN_CASES_H_

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

// The folder the tool reads its pages from, as it names it.
inline const std::string kSiteFolder = "E:\\Downloads\\Pelmora\\htdocs\\";

// The file name of a yearly page, as in "akt2003.htm".
std::string page_name(int year);

// The site path of a yearly page, as the tool opens it.
std::string page_file_name(int year);

enum class Before { kNoReport, kOldReport, kReportIsFolder, kReportOnFullDisk };

// One run of the tool: the pages it finds, what stands in the working
// directory before, and what it must do. Written as a chain, for example
//   RunCase("OnePage").page(2003, kPage2003).expect_report(kReport2003)
struct RunCase {
  explicit RunCase(const char* case_name) : name(case_name) {}

  RunCase& page(int year, std::string bytes) {
    pages[year] = std::move(bytes);
    return *this;
  }
  RunCase& folder_as_page(int year) {
    page_folders.push_back(year);
    return *this;
  }
  RunCase& with(Before what) {
    before = what;
    return *this;
  }
  RunCase& arguments(std::vector<std::string> words) {
    args = std::move(words);
    return *this;
  }
  RunCase& expect_report(std::string bytes) {
    report = std::move(bytes);
    return *this;
  }
  // Status 1 and one line on stderr that mentions `what`.
  RunCase& expect_failure(std::string what) {
    status = 1;
    error_mentions = std::move(what);
    return *this;
  }

  const char* name;
  std::map<int, std::string> pages;
  std::vector<int> page_folders;  // years whose page is a folder, not a file
  Before before = Before::kNoReport;
  std::vector<std::string> args;
  int status = 0;
  std::optional<std::string> report;  // exact bytes; unchecked when absent
  std::string error_mentions;         // empty: nothing on stderr at all
};

inline void PrintTo(const RunCase& c, std::ostream* out) { *out << c.name; }

// Names the parameterised tests after their cases.
inline std::string case_name(const testing::TestParamInfo<RunCase>& param) {
  return param.param.name;
}

std::vector<RunCase> run_cases();

// How a host starts the tool and where it keeps the site's pages.
struct Host {
  std::vector<std::string> command;  // the program, and what goes before the tool's arguments
  std::vector<std::string> env;
  std::string page_folder;  // a page's file is this followed by "akt2003.htm" and so on
  bool console_ends_lines_in_crlf = false;
};

// Lays the case out in `work` and the host's page folder, runs the tool in
// `work`, and checks its status, output and report.
void check_run(const RunCase& c, const Host& host, const std::string& work);

#endif  // BERICHTE_TESTS_END_TO_END_RUN_CASES_H_
