#ifndef BERICHTE_TESTS_END_TO_END_RUN_TOOL_H_
#define BERICHTE_TESTS_END_TO_END_RUN_TOOL_H_

#include <string>
#include <vector>

// A fresh, empty folder under the system's temporary folder.
std::string make_temp_dir();
void remove_tree(const std::string& path);

void write_file(const std::string& path, const std::string& bytes);
std::string read_file(const std::string& path);

struct RunResult {
  int status = -1;
  std::string out;
  std::string err;
};

// Runs `command` (program and arguments) in the working directory `dir`,
// with the extra environment `env` ("NAME=value" each) and no standard
// input, and collects what it printed.
RunResult run_in(const std::string& dir, const std::vector<std::string>& command,
                 const std::vector<std::string>& env = {});

#endif  // BERICHTE_TESTS_END_TO_END_RUN_TOOL_H_
