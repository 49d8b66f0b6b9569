#include "end_to_end/run_tool.h"

#include <dirent.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "end_to_end/run_cases.h"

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

std::set<std::string> names_in(const std::string& folder) {
  std::set<std::string> names;
  if (DIR* dir = opendir(folder.c_str())) {
    while (const dirent* entry = readdir(dir))
      if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
        names.insert(entry->d_name);
    closedir(dir);
  }
  return names;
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

void write_sparse_file(const std::string& path, long long size, const std::string& tail) {
  write_file(path, "");
  if (truncate(path.c_str(), size - static_cast<long long>(tail.size())) != 0)
    throw std::runtime_error("cannot truncate " + path);
  std::FILE* file = std::fopen(path.c_str(), "ab");
  const bool written =
      file != nullptr && std::fwrite(tail.data(), 1, tail.size(), file) == tail.size();
  if (file == nullptr || std::fclose(file) != 0 || !written)
    throw std::runtime_error("cannot write " + path);
}

std::vector<std::string> within_address_space(long long kib,
                                              const std::vector<std::string>& command) {
  std::vector<std::string> limited = {"sh", "-c",
                                      "ulimit -v " + std::to_string(kib) + " && exec \"$@\"", "sh"};
  limited.insert(limited.end(), command.begin(), command.end());
  return limited;
}

long long least_address_space_kib(const std::vector<std::string>& command,
                                  const std::vector<std::string>& env) {
  const std::string work = make_temp_dir();
  write_file(work + "/" + page_file_name(2003), "<table><td>1.1.2003</td><a href=\"x\">t</a>");
  const std::string report = work + "/berichte.txt";
  const auto converts = [&](long long kib) {
    std::remove(report.c_str());
    const RunResult run = run_in(work, within_address_space(kib, command), env);
    return run.status == 0 && run.err.empty() && read_file(report) == "1.1.2003\r\nt\r\nx\r\n\r\n";
  };
  long long low = 0, high = 1 << 20;
  if (!converts(high)) high = 0;
  while (high - low > 64) {
    const long long middle = (low + high) / 2;
    (converts(middle) ? high : low) = middle;
  }
  remove_tree(work);
  return high;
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

std::vector<std::string> as_nobody() {
  const std::vector<std::vector<std::string>> ways = {
      {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"},
      {"runuser", "-u", "nobody", "--"}};
  for (const std::vector<std::string>& way : ways) {
    std::vector<std::string> probe = way;
    probe.push_back("true");
    if (run_in("/", probe).status == 0) return way;
  }
  return {};
}
