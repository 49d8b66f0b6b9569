#ifndef BERICHTE_TESTS_END_TO_END_WINE_H_
#define BERICHTE_TESTS_END_TO_END_WINE_H_

#include <string>
#include <vector>

// Runs Windows executables under Wine with a private prefix in the build
// tree, whose drive E: the tests point at a folder of their own.

// What the build found: empty where MinGW-w64 or Wine is missing.
inline const std::string kWindowsExe = BERICHTE_WINDOWS_EXE;
inline const std::string kWine = BERICHTE_WINE;
inline const std::string kWinePrefix = BERICHTE_WINE_PREFIX;
// The server of the Wine that the tests run, found beside it.
inline const std::string kWineserver = BERICHTE_WINESERVER;

// The environment that runs Wine with the private prefix.
std::vector<std::string> wine_env();

// Makes the prefix once and keeps it: making one takes seconds.
void ensure_wine_prefix();

// Points drive E: of the prefix at `folder`.
void point_drive_e_at(const std::string& folder);

// Ends the prefix's server and every program it runs, and waits until the
// server is gone. Wine would keep them, its system programs among them, for
// a while after the last program of the prefix ends.
void end_wine_prefix();

#endif  // BERICHTE_TESTS_END_TO_END_WINE_H_
