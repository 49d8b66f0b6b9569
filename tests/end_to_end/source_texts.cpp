#include "end_to_end/source_texts.h"

#include <dirent.h>

#include <cctype>
#include <regex>
#include <string_view>
#include <vector>

#include "end_to_end/run_tool.h"

namespace {

// C++ source split into its string literals and the code around them, with
// comments and preprocessor lines dropped. Each literal in `code` is a
// single `"`, so that a search of the code never meets one's words.
struct Tokens {
  std::string code;
  std::vector<std::string> literals;  // in order, one for each `"` in `code`
};

Tokens tokens_of(std::string_view source) {
  Tokens tokens;
  bool line_start = true;
  for (size_t i = 0; i < source.size();) {
    const char c = source[i];
    if (line_start && c == '#') {
      while (i < source.size() && source[i] != '\n') ++i;
      continue;
    }
    if (c != ' ' && c != '\t') line_start = c == '\n';
    if (source.compare(i, 2, "//") == 0) {
      while (i < source.size() && source[i] != '\n') ++i;
    } else if (source.compare(i, 2, "/*") == 0) {
      const size_t end = source.find("*/", i + 2);
      i = end == std::string_view::npos ? source.size() : end + 2;
    } else if (c == '"' || c == '\'') {
      std::string literal;
      for (++i; i < source.size() && source[i] != c; ++i) {
        if (source[i] == '\\' && i + 1 < source.size()) literal += source[i++];
        literal += source[i];
      }
      ++i;
      if (c == '"') {
        tokens.code += '"';
        tokens.literals.push_back(literal);
      }
    } else {
      tokens.code += c;
      ++i;
    }
  }
  return tokens;
}

// A text of words that a user reads: a lower-case start, letters, digits
// and spaces, and at least one space.
bool is_words(const std::string& literal) {
  if (literal.empty() || !std::islower(static_cast<unsigned char>(literal[0]))) return false;
  for (const char c : literal)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != ' ') return false;
  return literal.find(' ') != std::string::npos;
}

std::vector<std::string> cpp_files_in(const std::string& folder) {
  std::vector<std::string> files;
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

SourceTexts source_texts(const std::string& folder) {
  SourceTexts texts;
  for (const std::string& file : cpp_files_in(folder)) {
    const Tokens tokens = tokens_of(read_file(file));
    const std::string& code = tokens.code;
    // Which literal each `"` of the code is.
    std::vector<size_t> literal_at(code.size() + 1, 0);
    for (size_t i = 0, n = 0; i < code.size(); ++i) {
      literal_at[i] = n;
      if (code[i] == '"') ++n;
    }
    std::set<size_t> in_messages;

    static const std::regex call(R"(\bcomplain\()");
    for (auto match = std::sregex_iterator(code.begin(), code.end(), call);
         match != std::sregex_iterator(); ++match) {
      const size_t open = match->position() + match->length();
      if (code.rfind("void ", match->position()) + 5 == static_cast<size_t>(match->position()))
        continue;  // the definition
      // The two arguments, split at the top-level comma.
      std::string parts[2];
      int depth = 0, part = 0;
      size_t at = open;
      for (; at < code.size() && depth >= 0; ++at) {
        const char c = code[at];
        if (c == '(') ++depth;
        if (c == ')') --depth;
        if (depth == 0 && c == ',') {
          part = 1;
          continue;
        }
        if (depth >= 0) parts[part] += c;
      }
      std::string subject, reason;
      size_t first = literal_at[open];
      for (int p = 0; p < 2; ++p) {
        std::string& words = p == 0 ? subject : reason;
        for (const char c : parts[p]) {
          if (c != '"') continue;
          in_messages.insert(first);
          words += tokens.literals[first++];
        }
      }
      texts.messages.insert({subject, reason});
    }
    for (size_t n = 0; n < tokens.literals.size(); ++n)
      if (in_messages.count(n) == 0 && is_words(tokens.literals[n]))
        texts.reasons.insert(tokens.literals[n]);

    static const std::regex name(R"((==\s*)?\b(E[A-Z0-9]{2,})\b)");
    for (auto match = std::sregex_iterator(code.begin(), code.end(), name);
         match != std::sregex_iterator(); ++match)
      if (!(*match)[1].matched) texts.errno_names.insert((*match)[2]);
  }
  return texts;
}
