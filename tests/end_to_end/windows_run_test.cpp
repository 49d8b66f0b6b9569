// Runs the Windows executable under Wine, as a Windows user would: the pages
// on drive E: under Downloads\Pelmora\htdocs, the working directory
// elsewhere. Drive E: of a private Wine prefix is pointed at a fresh folder
// for every case.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "end_to_end/run_cases.h"
#include "end_to_end/run_tool.h"
#include "end_to_end/wine.h"

namespace {

// Wine lets writes to /dev/full through, and Windows has no such device.
std::vector<RunCase> windows_cases() {
  std::vector<RunCase> cases;
  for (RunCase& c : run_cases())
    if (c.before != Before::kReportOnFullDisk) cases.push_back(std::move(c));
  return cases;
}

class WindowsRunTest : public testing::TestWithParam<RunCase> {};

TEST_P(WindowsRunTest, ReportAndStatus) {
  if (kWindowsExe.empty()) GTEST_SKIP() << "no Windows executable: MinGW-w64 was not found";
  if (kWine.empty()) GTEST_SKIP() << "Wine was not found";
  ASSERT_NO_FATAL_FAILURE(ensure_wine_prefix());

  const std::string drive = make_temp_dir();
  const std::string site = drive + "/Downloads/Pelmora/htdocs/";
  ASSERT_EQ(std::system(("mkdir -p '" + site + "'").c_str()), 0);
  ASSERT_NO_FATAL_FAILURE(point_drive_e_at(drive));
  const std::string work = make_temp_dir();

  check_run(GetParam(), Host{{kWine, kWindowsExe}, wine_env(), site, true}, work);

  remove_tree(work);
  remove_tree(drive);
}

INSTANTIATE_TEST_SUITE_P(Runs, WindowsRunTest, testing::ValuesIn(windows_cases()), case_name);

}  // namespace
