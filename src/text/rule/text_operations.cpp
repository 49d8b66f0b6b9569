/*
 * Plain byte-by-byte searches, cuts and rewrites of strings, with no state kept between calls.
 * Both searches settle the hopeless arguments first and then try one start after another through
 * stands_at. replace_all builds its rewrite from find_from, left_part and slice, and clean_field
 * runs it several times before trim_spaces.
 */
#include "text/rule/text_operations.h"

namespace rule {

namespace {

// Lengths are 32-bit counts, like positions; sums of them are taken in
// 64 bits, so that no start near INT32_MAX overflows.
int64_t length_of(const std::string& text) { return static_cast<int64_t>(text.size()); }

// Checks no bounds: the caller must pass a position of at least 1 with room for the whole pattern
// behind it.
bool stands_at(const std::string& text, const std::string& pattern, int64_t position) {
  for (size_t i = 0; i < pattern.size(); ++i)
    if (text[static_cast<size_t>(position - 1) + i] != pattern[i]) return false;
  return true;
}

}  // namespace

int32_t find_from(int32_t start, const std::string& text, const std::string& pattern) {
  const int64_t L = length_of(text), M = length_of(pattern);
  if (L == 0 || M == 0 || start < 1 || start > L || M > L) return 0;
  for (int64_t P = start; P + M - 1 <= L; ++P)
    if (stands_at(text, pattern, P)) return static_cast<int32_t>(P);
  return 0;
}

int32_t find_back_from(const std::string& text, const std::string& pattern, int32_t start) {
  const int64_t L = length_of(text), M = length_of(pattern);
  if (L == 0 || M == 0 || M > L || start == 0 || start > L) return 0;
  int64_t S = start;
  // With L = 10 and M = 3 the last start that fits is 8, the match then covering bytes 8 to 10.
  if (start < 0 || start > L - M) S = L - M + 1;
  for (; S >= 1; --S)
    if (stands_at(text, pattern, S)) return static_cast<int32_t>(S);
  return 0;
}

std::string slice(const std::string& text, int32_t start, int32_t count) {
  const int64_t L = length_of(text);
  if (L == 0 || start < 1 || start > L || count == 0) return "";
  int64_t wanted = count < 0 ? L : count;
  // With L = 10 and start = 8, a negative count first asks for 10 bytes and is cut here to 3.
  if (start + wanted - 1 > L) wanted = L - start + 1;
  return text.substr(static_cast<size_t>(start - 1), static_cast<size_t>(wanted));
}

std::string left_part(const std::string& text, int32_t count) {
  if (text.empty() || count <= 0) return "";
  if (count > length_of(text)) return text;
  return text.substr(0, static_cast<size_t>(count));
}

std::string trim_spaces(const std::string& text) {
  std::string result = text;
  while (!result.empty() && result.front() == ' ') result.erase(0, 1);
  while (!result.empty() && (result.back() == ' ' || result.back() == '\0')) result.pop_back();
  return result;
}

std::string replace_all(std::string text, const std::string& pattern,
                        const std::string& replacement) {
  const int64_t M = length_of(pattern);
  int64_t search = 1;
  for (;;) {
    // A search past the text's end gives 0 and ends the loop; one past INT32_MAX must be caught
    // before the cast.
    const int32_t position =
        search > INT32_MAX ? 0 : find_from(static_cast<int32_t>(search), text, pattern);
    if (position == 0) break;
    text = left_part(text, position - 1) + replacement +
           slice(text, static_cast<int32_t>(position + M), -1);
    // Stepping over the replacement keeps it from being matched again, so replacing "a" by "aa"
    // still ends.
    search = position + length_of(replacement);
  }
  return text;
}

std::string clean_field(std::string text) {
  // Breaks and tabs go first, because deleting one can bring two spaces together, which the loop
  // below then reduces to one.
  text = replace_all(text, "\n", "");
  text = replace_all(text, "\r", "");
  text = replace_all(text, "\t", "");
  while (find_from(1, text, "  ") > 0) text = replace_all(text, "  ", " ");
  return trim_spaces(text);
}

}  // namespace rule
