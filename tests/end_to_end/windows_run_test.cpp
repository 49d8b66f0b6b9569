// Runs the Windows executable under Wine, as a Windows user would: the pages
// on drive E: under Downloads\Pelmora\htdocs, the working directory
// elsewhere. Drive E: of a private Wine prefix is pointed at a fresh folder
// for every case.

#include <gtest/gtest.h>
#include <sys/mount.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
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

// A tmpfs of 16 KiB mounted on a folder while it lives: a drive that the
// report fills. Mounting takes root; `failure` says why it could not be done.
class SmallDrive {
 public:
  explicit SmallDrive(const std::string& folder) : folder_(folder) {
    if (mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=16k") != 0)
      failure_ = std::strerror(errno);
  }
  ~SmallDrive() {
    if (failure_.empty()) umount(folder_.c_str());
  }
  SmallDrive(const SmallDrive&) = delete;
  SmallDrive& operator=(const SmallDrive&) = delete;

  static constexpr size_t kBytes = 16 << 10;
  const std::string& failure() const { return failure_; }

 private:
  std::string folder_;
  std::string failure_;
};

// The report on a drive that is full before the run, or that fills in the
// middle of a write: the message names the full disk either way, where the
// C runtime alone named a stale error after the write that came back short.
TEST(WindowsFullDriveTest, MessageNamesTheFullDisk) {
  if (kWindowsExe.empty()) GTEST_SKIP() << "no Windows executable: MinGW-w64 was not found";
  if (kWine.empty()) GTEST_SKIP() << "Wine was not found";
  ASSERT_NO_FATAL_FAILURE(ensure_wine_prefix());

  std::string rows = "<table>", records;
  for (int i = 0; i < 2000; ++i) {
    rows += "<td>1.1.2003</td><td><a href=\"l.htm\">Titel</a></td>";
    records += "1.1.2003\r\nTitel\r\nl.htm\r\n\r\n";
  }
  ASSERT_GT(records.size(), SmallDrive::kBytes);  // and goes out in one write
  const struct {
    const char* name;
    bool full_before;
  } cases[] = {{"fills during the write", false}, {"full before the run", true}};
  for (const auto& c : cases) {
    const std::string drive = make_temp_dir();
    const std::string site = drive + "/Downloads/Pelmora/htdocs/";
    ASSERT_EQ(std::system(("mkdir -p '" + site + "'").c_str()), 0);
    write_file(site + "akt2003.htm", rows);
    ASSERT_NO_FATAL_FAILURE(point_drive_e_at(drive));
    const std::string work = make_temp_dir();
    {
      const SmallDrive small(work);
      if (!small.failure().empty()) {
        remove_tree(work);
        remove_tree(drive);
        GTEST_SKIP() << "cannot mount a tmpfs of 16 KiB as the working directory's drive ("
                     << small.failure() << "): that takes root";
      }
      if (c.full_before) write_file(work + "/filler", std::string(SmallDrive::kBytes, 'f'));

      const RunResult run = run_in(work, {kWine, kWindowsExe}, wine_env());
      EXPECT_EQ(run.status, 1) << c.name;
      EXPECT_EQ(run.out, "") << c.name;
      EXPECT_EQ(run.err, "berichte: cannot write berichte.txt: No space left on device\r\n")
          << c.name;
      // What fit stays: the records' first bytes.
      const std::string report = read_file(work + "/berichte.txt");
      if (c.full_before) {
        EXPECT_EQ(report, "") << c.name;
      } else {
        EXPECT_GT(report.size(), 0u) << c.name;
        EXPECT_LT(report.size(), records.size()) << c.name;
        EXPECT_EQ(report, records.substr(0, report.size())) << c.name;
      }
    }
    remove_tree(work);
    remove_tree(drive);
  }
}

}  // namespace
