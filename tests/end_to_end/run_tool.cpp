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

void write_file(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
  if (!out) throw std::runtime_error("cannot write " + path);
}

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

RunResult run_in(const std::string& dir, const std::string& program,
                 const std::vector<std::string>& args) {
  const std::string capture = make_temp_dir();
  std::string command = "cd " + quoted(dir) + " && " + quoted(program);
  for (const std::string& arg : args) command += " " + quoted(arg);
  command += " </dev/null >" + quoted(capture + "/out") + " 2>" + quoted(capture + "/err");
  const int raw = std::system(command.c_str());
  RunResult result;
  result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  result.out = read_file(capture + "/out");
  result.err = read_file(capture + "/err");
  std::system(("rm -rf " + quoted(capture)).c_str());
  return result;
}
