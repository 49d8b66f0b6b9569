// Runs the Windows executable under Wine, as a Windows user would: the pages
// on drive E: under Downloads\Pelmora\htdocs, the working directory
// elsewhere. Drive E: of a private Wine prefix is pointed at a fresh folder
// for every case.

#include <gtest/gtest.h>
#include <sys/mount.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "bench/archive.h"
#include "end_to_end/run_cases.h"
#include "end_to_end/run_tool.h"
#include "end_to_end/wine.h"

namespace {

// Where the Windows build or Wine is missing, the test says so and runs
// nothing; else the prefix is made.
#define SKIP_WITHOUT_WINE()                                                                  \
  if (kWindowsExe.empty()) GTEST_SKIP() << "no Windows executable: MinGW-w64 was not found"; \
  if (kWine.empty()) GTEST_SKIP() << "Wine was not found";                                   \
  ASSERT_NO_FATAL_FAILURE(ensure_wine_prefix())

// The site's folder on a drive E: whose folder is `drive`, made; ends in a
// slash, so that a page's file is it followed by the page's name.
std::string make_site_folder(const std::string& drive) {
  const std::string site = drive + "/Downloads/Pelmora/htdocs/";
  if (std::system(("mkdir -p '" + site + "'").c_str()) != 0)
    ADD_FAILURE() << "cannot make " << site;
  return site;
}

// Wine lets writes to /dev/full through, and Windows has no such device.
std::vector<RunCase> windows_cases() {
  std::vector<RunCase> cases;
  for (RunCase& c : run_cases())
    if (c.before != Before::kReportOnFullDisk) cases.push_back(std::move(c));
  return cases;
}

class WindowsRunTest : public testing::TestWithParam<RunCase> {};

TEST_P(WindowsRunTest, ReportAndStatus) {
  SKIP_WITHOUT_WINE();

  const std::string drive = make_temp_dir();
  const std::string site = make_site_folder(drive);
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
// C runtime alone named a stale error after the write that came back short,
// and the earlier report stays as it was, with no file of the run beside it.
TEST(WindowsFullDriveTest, MessageNamesTheFullDiskAndTheEarlierReportStays) {
  SKIP_WITHOUT_WINE();

  std::string rows = "<table>", records;
  for (int i = 0; i < 2000; ++i) {
    rows += "<td>1.1.2003</td><td><a href=\"l.htm\">Titel</a></td>";
    records += "1.1.2003\r\nTitel\r\nl.htm\r\n\r\n";
  }
  ASSERT_GT(records.size(), SmallDrive::kBytes);  // and goes out in one write
  const std::string earlier = "1.1.2002\r\nVoriges Jahr\r\nalt.htm\r\n\r\n";
  const struct {
    const char* name;
    bool full_before;
  } cases[] = {{"fills during the write", false}, {"full before the run", true}};
  for (const auto& c : cases) {
    const std::string drive = make_temp_dir();
    const std::string site = make_site_folder(drive);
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
      write_file(work + "/berichte.txt", earlier);
      // The rest of the drive, past the page of memory the earlier report takes.
      if (c.full_before) write_file(work + "/filler", std::string(SmallDrive::kBytes - 4096, 'f'));

      const RunResult run = run_in(work, {kWine, kWindowsExe}, wine_env());
      EXPECT_EQ(run.status, 1) << c.name;
      EXPECT_EQ(run.out, "") << c.name;
      EXPECT_EQ(run.err, "berichte: cannot write berichte.txt: No space left on device\r\n")
          << c.name;
      EXPECT_EQ(read_file(work + "/berichte.txt"), earlier) << c.name;
      std::set<std::string> expected = {"berichte.txt"};
      if (c.full_before) expected.insert("filler");
      EXPECT_EQ(names_in(work), expected) << c.name;
    }
    remove_tree(work);
    remove_tree(drive);
  }
}

// Ctrl-C while the run writes its report, at a few moments: the earlier
// report stays whole, or the new one is in its place whole, and no file of
// the run is left. Wine hands a SIGINT to the program as Ctrl-C.
TEST(WindowsInterruptTest, CtrlCLeavesOneWholeReportAndNothingElse) {
  SKIP_WITHOUT_WINE();

  const std::string drive = make_temp_dir();
  const std::string site = make_site_folder(drive);
  for (int year = 2003; year <= 2013; ++year)
    write_file(site + page_name(year), generate_page(year, 20000, false));
  ASSERT_NO_FATAL_FAILURE(point_drive_e_at(drive));
  const std::string work = make_temp_dir();
  ASSERT_EQ(run_in(work, {kWine, kWindowsExe}, wine_env()).status, 0);
  const std::string whole = read_file(work + "/berichte.txt");
  const std::string earlier = "1.1.2002\r\nVoriges Jahr\r\nalt.htm\r\n\r\n";

  // Waits, a while at most, until the run's file is there, then a moment more.
  const std::string interrupt =
      "\"$0\" \"$1\" & run=$!; tries=0; "
      "until ls -A | grep -q '[.]tmp$' || [ $tries -gt 4000 ]; do tries=$((tries+1)); "
      "sleep 0.005; done; sleep \"$2\"; kill -INT $run; wait $run";
  int kept = 0;
  for (const char* moment : {"0", "0.02", "0.05", "0.1"}) {
    write_file(work + "/berichte.txt", earlier);
    run_in(work, {"sh", "-c", interrupt, kWine, kWindowsExe, moment}, wine_env());
    const std::string report = read_file(work + "/berichte.txt");
    if (report == earlier) ++kept;
    EXPECT_TRUE(report == earlier || report == whole)
        << moment << " s on: a report of " << report.size() << " bytes";
    EXPECT_EQ(names_in(work), std::set<std::string>{"berichte.txt"}) << moment << " s on";
  }
  EXPECT_GT(kept, 0) << "no Ctrl-C came while the run wrote";
  remove_tree(work);
  remove_tree(drive);
}

// The report as the Windows build finds it: a link in its place stays and
// the file it leads to gets the report, as do a report's other names; what
// a killed run left is removed, and a file of the user's that only looks
// like it stays.
TEST(WindowsReportPlaceTest, LinksStayAndOnlyLeftoversGo) {
  SKIP_WITHOUT_WINE();

  const std::string drive = make_temp_dir();
  const std::string site = make_site_folder(drive);
  write_file(site + page_name(2003), "<table><td>3.3.2003</td><a href=\"a.htm\">A</a>");
  ASSERT_NO_FATAL_FAILURE(point_drive_e_at(drive));
  const std::string report = "3.3.2003\r\nA\r\na.htm\r\n\r\n";
  const std::string earlier = "1.1.2002\r\nVoriges Jahr\r\nalt.htm\r\n\r\n";

  const struct {
    const char* name;
    bool symbolic;  // berichte.txt links to sub/echt.txt; else sub/echt.txt is a second name
  } cases[] = {{"link", true}, {"second name", false}};
  for (const auto& c : cases) {
    const std::string work = make_temp_dir();
    ASSERT_EQ(std::system(("mkdir '" + work + "/sub'").c_str()), 0);
    write_file(work + "/sub/echt.txt", earlier);
    const std::string made =
        c.symbolic ? "ln -s sub/echt.txt berichte.txt" : "ln sub/echt.txt berichte.txt";
    ASSERT_EQ(std::system(("cd '" + work + "' && " + made).c_str()), 0);
    const RunResult run = run_in(work, {kWine, kWindowsExe}, wine_env());
    EXPECT_EQ(run.status, 0) << c.name << ": " << run.err;
    EXPECT_EQ(read_file(work + "/sub/echt.txt"), report) << c.name;
    EXPECT_EQ(read_file(work + "/berichte.txt"), report) << c.name;
    if (c.symbolic) {
      EXPECT_EQ(run_in(work, {"test", "-L", "berichte.txt"}).status, 0) << "the link is gone";
    }
    EXPECT_EQ(names_in(work), (std::set<std::string>{"berichte.txt", "sub"})) << c.name;
    EXPECT_EQ(names_in(work + "/sub"), std::set<std::string>{"echt.txt"}) << c.name;
    remove_tree(work);
  }

  // A process that runs on while the tool does, and its number, as the
  // system's process list gives it: a file of a run going on is named so.
  std::string env;
  for (const std::string& setting : wine_env()) env += setting + " ";
  ASSERT_EQ(std::system((env + "'" + kWine + "' ping -n 6 127.0.0.1 >/dev/null 2>&1 &").c_str()),
            0);
  std::string live;
  for (int tries = 0; tries < 50 && live.empty(); ++tries) {
    const RunResult list =
        run_in(".", {kWine, "wmic", "process", "get", "name,processid"}, wine_env());
    std::string text;
    for (const char c : list.out)
      if (c != '\0') text += c;
    const size_t at =
        text.find("PING.EXE") != std::string::npos ? text.find("PING.EXE") : text.find("ping.exe");
    if (at != std::string::npos) live = std::to_string(std::atol(text.c_str() + at + 8));
  }
  ASSERT_FALSE(live.empty()) << "no process list";

  const std::string work = make_temp_dir();
  write_file(work + "/berichte.txt", earlier);
  write_file(work + "/.berichte.txt.4000000-0.tmp", "killed");  // no process has that number
  write_file(work + "/.berichte.txt." + live + "-0.tmp", "going on");
  write_file(work + "/.berichte.txt.alt.tmp", "the user's");
  const RunResult run = run_in(work, {kWine, kWindowsExe}, wine_env());
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(read_file(work + "/berichte.txt"), report);
  EXPECT_EQ(names_in(work), (std::set<std::string>{"berichte.txt", ".berichte.txt.alt.tmp",
                                                   ".berichte.txt." + live + "-0.tmp"}));
  remove_tree(work);
  remove_tree(drive);
}

}  // namespace
