#ifndef BERICHTE_TESTS_END_TO_END_RUN_TOOL_H_
#define BERICHTE_TESTS_END_TO_END_RUN_TOOL_H_

#include <string>
#include <vector>

// A fresh, empty folder under the system's temporary folder.
std::string make_temp_dir();

void write_file(const std::string& path, const std::string& bytes);
std::string read_file(const std::string& path);

struct RunResult {
  int status = -1;
  std::string out;
  std::string err;
};

// Runs `program` with `args` in the working directory `dir`, with no
// standard input, and collects what it printed.
RunResult run_in(const std::string& dir, const std::string& program,
                 const std::vector<std::string>& args = {});

#endif  // BERICHTE_TESTS_END_TO_END_RUN_TOOL_H_
