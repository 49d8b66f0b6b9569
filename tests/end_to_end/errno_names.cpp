/*
 * Gathers errno names from the .cpp files that stand directly in one folder. Each file is read
 * whole, stripped by code_of and searched with one regular expression. The set merges repeats and
 * sorts, so the order in which the folder lists its files does not matter.
 */
#include "end_to_end/errno_names.h"

#include <dirent.h>

#include <regex>
#include <string_view>
#include <vector>

#include "end_to_end/run_tool.h"

namespace {

// C++ source without its comments, preprocessor lines and the insides of
// its literals: each string literal is a single `"`, so that a search of the
// code never meets one's words.
std::string code_of(std::string_view source) {
  std::string code;
  bool line_start = true;
  for (size_t i = 0; i < source.size();) {
    const char c = source[i];
    if (line_start && c == '#') {
      while (i < source.size() && source[i] != '\n') ++i;
      // The newline stays unread, so the next pass copies it and sets line_start again.
      continue;
    }
    // Blanks leave line_start as it is, so an indented # still opens a preprocessor line.
    if (c != ' ' && c != '\t') line_start = c == '\n';
    if (source.compare(i, 2, "//") == 0) {
      while (i < source.size() && source[i] != '\n') ++i;
    } else if (source.compare(i, 2, "/*") == 0) {
      const size_t end = source.find("*/", i + 2);
      i = end == std::string_view::npos ? source.size() : end + 2;
    } else if (c == '"' || c == '\'') {
      for (++i; i < source.size() && source[i] != c; ++i)
        if (source[i] == '\\' && i + 1 < source.size()) ++i;
      ++i;
      if (c == '"') code += '"';
    } else {
      code += c;
      ++i;
    }
  }
  return code;
}

std::vector<std::string> cpp_files_in(const std::string& folder) {
  std::vector<std::string> files;
  // A folder that cannot be opened gives an empty list, not an error.
  if (DIR* dir = opendir(folder.c_str())) {
    while (const dirent* entry = readdir(dir)) {
      const std::string name = entry->d_name;
      if (name.size() > 4 && name.compare(name.size() - 4, 4, ".cpp") == 0)
        files.push_back(folder + "/" + name);
    }
    closedir(dir);
  }
  return files;
}

}  // namespace

std::set<std::string> errno_names_in(const std::string& folder) {
  std::set<std::string> names;
  // Group 1 takes in a leading ==, so "== EINTR" matches with it and is dropped below, while "=
  // EINTR" is kept. An underscore counts as part of a word, so EXIT_FAILURE gives no match.
  static const std::regex name(R"((==\s*)?\b(E[A-Z0-9]{2,})\b)");
  for (const std::string& file : cpp_files_in(folder)) {
    // Held in a variable because the match iterators point into it throughout the loop.
    const std::string code = code_of(read_file(file));
    for (auto match = std::sregex_iterator(code.begin(), code.end(), name);
         match != std::sregex_iterator(); ++match)
      if (!(*match)[1].matched) names.insert((*match)[2]);
  }
  return names;
}
