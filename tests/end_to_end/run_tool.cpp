#include "end_to_end/run_tool.h"

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace {

std::string quoted(const std::string& word) {
  std::string result = "'";
  for (const char c : word) result += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return result + "'";
}

}  // namespace

std::string make_temp_dir() {
  const char* base = std::getenv("TMPDIR");
  std::string templ = std::string(base && *base ? base : "/tmp") + "/berichte-test-XXXXXX";
  if (mkdtemp(templ.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  return templ;
}

void remove_tree(const std::string& path) { std::system(("rm -rf " + quoted(path)).c_str()); }

void write_file(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
  if (!out) throw std::runtime_error("cannot write " + path);
}

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

RunResult run_in(const std::string& dir, const std::vector<std::string>& command,
                 const std::vector<std::string>& env) {
  const std::string capture = make_temp_dir();
  std::string line = "cd " + quoted(dir) + " && env";
  for (const std::string& setting : env) line += " " + quoted(setting);
  for (const std::string& word : command) line += " " + quoted(word);
  line += " </dev/null >" + quoted(capture + "/out") + " 2>" + quoted(capture + "/err");
  const int raw = std::system(line.c_str());
  RunResult result;
  result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  result.out = read_file(capture + "/out");
  result.err = read_file(capture + "/err");
  remove_tree(capture);
  return result;
}
