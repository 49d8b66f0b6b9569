/*
 * Checks that run_file_process gives back the process number from names of the form run_file_name
 * builds, and nothing for near misses.
 */
#include "convert/report/run_file_name.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

namespace {

// Only a name the tool itself makes is taken for a leftover: a cleanup that
// took any other would remove a file of the user's.
TEST(RunFileNameTest, OnlyTheToolsOwnNamesAreTakenForRunFiles) {
  // Pins the exact spelling, which the literal names in the table below rely on.
  EXPECT_EQ(run_file_name("berichte.txt", 4711, 0), ".berichte.txt.4711-0.tmp");
  const struct {
    const char* name;
    // Empty where the name must be refused: 18446744073709551615 still fits 64 bits, one more must
    // not wrap round to 0, and 04711 is refused for its leading zero.
    std::optional<uint64_t> process;
  } cases[] = {
      {".berichte.txt.4711-0.tmp", 4711},
      {".berichte.txt.1-99.tmp", 1},
      {".berichte.txt.18446744073709551615-0.tmp", UINT64_MAX},
      {"berichte.txt", std::nullopt},
      {".berichte.txt.tmp", std::nullopt},
      {".berichte.txt.4711.tmp", std::nullopt},
      {".berichte.txt.4711-.tmp", std::nullopt},
      {".berichte.txt.-0.tmp", std::nullopt},
      {".berichte.txt.backup-0.tmp", std::nullopt},
      {".berichte.txt.04711-0.tmp", std::nullopt},
      {".berichte.txt.4711-0-1.tmp", std::nullopt},
      {".berichte.txt.18446744073709551616-0.tmp", std::nullopt},
      {".berichte.txt.4711-0.tmp~", std::nullopt},
      {"berichte.txt.4711-0.tmp", std::nullopt},
      {".berichte.txt4711-0.tmp", std::nullopt},
      {".bericht.txt.4711-0.tmp", std::nullopt},
      {".berichte.txt.4711-0.TMP", std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(run_file_process(c.name, "berichte.txt"), c.process) << c.name;
  // Round trip: the 7 comes back, the 3 does not.
  EXPECT_EQ(run_file_process(run_file_name("echt.txt", 7, 3), "echt.txt"), 7u);
  // A well-formed name still counts only for its own report.
  EXPECT_EQ(run_file_process(run_file_name("echt.txt", 7, 3), "berichte.txt"), std::nullopt);
}

}  // namespace
