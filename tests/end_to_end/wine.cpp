/*
 * Runs wineboot and wineserver with one shared environment, so both act on the same prefix, in
 * which drive E: is a symbolic link.
 */
#include "end_to_end/wine.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "end_to_end/run_tool.h"

std::vector<std::string> wine_env() { return {"WINEPREFIX=" + kWinePrefix, "WINEDEBUG=-all"}; }

void ensure_wine_prefix() {
  struct stat info;
  // A system.reg already there counts as a finished prefix, so later calls skip wineboot.
  if (stat((kWinePrefix + "/system.reg").c_str(), &info) == 0) return;
  const RunResult boot = run_in(".", {kWine, "wineboot", "-i"}, wine_env());
  ASSERT_EQ(boot.status, 0) << boot.err;
}

void point_drive_e_at(const std::string& folder) {
  const std::string link = kWinePrefix + "/dosdevices/e:";
  // symlink fails where the name exists, so the previous case's link goes first.
  unlink(link.c_str());
  ASSERT_EQ(symlink(folder.c_str(), link.c_str()), 0);
}

void end_wine_prefix() {
  // -k answers 1 where no server runs, which is no failure here.
  run_in(".", {kWineserver, "-k"}, wine_env());
  const RunResult wait = run_in(".", {kWineserver, "-w"}, wine_env());
  ASSERT_EQ(wait.status, 0) << wait.err;
}
