#ifndef BERICHTE_TESTS_END_TO_END_RUN_TOOL_H_
#define BERICHTE_TESTS_END_TO_END_RUN_TOOL_H_

#include <set>
#include <string>
#include <vector>

// A fresh, empty folder under the system's temporary folder.
std::string make_temp_dir();
void remove_tree(const std::string& path);

// The names of what `folder` holds, without "." and "..".
std::set<std::string> names_in(const std::string& folder);

void write_file(const std::string& path, const std::string& bytes);
std::string read_file(const std::string& path);

struct RunResult {
  int status = -1;
  std::string out;
  std::string err;
};

// Writes a sparse file of `size` bytes whose last bytes are `tail`: zero
// bytes up to it that take no room on the disk.
void write_sparse_file(const std::string& path, long long size, const std::string& tail);

// Runs `command` (program and arguments) in the working directory `dir`,
// with the extra environment `env` ("NAME=value" each) and no standard
// input, and collects what it printed.
RunResult run_in(const std::string& dir, const std::vector<std::string>& command,
                 const std::vector<std::string>& env = {});

// `command` with its address space limited to `kib` KiB (`ulimit -v`).
std::vector<std::string> within_address_space(long long kib,
                                              const std::vector<std::string>& command);

// The least address space, to 64 KiB, in which `command` (the tool) converts
// a page of one short entry in a fresh folder, with the extra environment
// `env`: what it takes for its code, its libraries, the report's buffer and
// the storage of a small page. A memory limit sized from it holds the tool
// to what a page adds, whatever the C library takes here. 0 where it does
// not convert that page even in 1 GiB.
long long least_address_space_kib(const std::vector<std::string>& command,
                                  const std::vector<std::string>& env = {});

// How to run a command as the unprivileged user nobody (65534), or empty
// where neither setpriv nor runuser can.
std::vector<std::string> as_nobody();

#endif  // BERICHTE_TESTS_END_TO_END_RUN_TOOL_H_
