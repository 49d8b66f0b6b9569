// Run by CTest once every Windows case is done, as the cleanup of the Wine
// prefix they share: the prefix's server and its programs end with the test
// run, and nothing of the run stays behind.

#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "end_to_end/run_tool.h"
#include "end_to_end/wine.h"

namespace {

// The processes whose environment names the tests' prefix, as every Wine
// process they started does, by their command lines.
std::vector<std::string> processes_of_prefix() {
  const std::string setting = "WINEPREFIX=" + kWinePrefix;
  std::vector<std::string> found;
  DIR* proc = opendir("/proc");
  if (proc == nullptr) return found;
  while (const dirent* entry = readdir(proc)) {
    const std::string pid = entry->d_name;
    if (pid.find_first_not_of("0123456789") != std::string::npos) continue;
    const std::string environment = read_file("/proc/" + pid + "/environ");
    bool ours = false;
    for (size_t at = 0, end; at < environment.size() && !ours; at = end + 1) {
      end = std::min(environment.find('\0', at), environment.size());
      ours = environment.compare(at, end - at, setting) == 0;
    }
    if (!ours) continue;
    std::string command = read_file("/proc/" + pid + "/cmdline");
    for (char& c : command)
      if (c == '\0') c = ' ';
    found.push_back(pid + " " + command);
  }
  closedir(proc);
  return found;
}

TEST(WinePrefixTest, EndsWithNothingOfItRunning) {
  if (kWine.empty()) GTEST_SKIP() << "Wine was not found";
  struct stat info;
  if (stat(kWinePrefix.c_str(), &info) != 0) GTEST_SKIP() << "no Windows case made the prefix";
  ASSERT_NO_FATAL_FAILURE(end_wine_prefix());

  // The programs the server ended may take a moment to be gone.
  std::vector<std::string> left = processes_of_prefix();
  for (int i = 0; i < 50 && !left.empty(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    left = processes_of_prefix();
  }
  std::string listed;
  for (const std::string& process : left) listed += "\n  " + process;
  EXPECT_TRUE(left.empty()) << "still running with the tests' prefix:" << listed;
}

}  // namespace
