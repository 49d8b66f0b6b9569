/*
 * Reads a page's entries with plain searches over one-based positions, where 0 means not found. A
 * search that starts at 0 also answers 0, so a miss carries through a chain of searches without a
 * test at every step. scan_page finds each year anchor, extract_entry gathers the fields around
 * it, and the position it returns decides where the next search starts.
 */
#include "reference/literal_scan.h"

#include <algorithm>
#include <limits>

namespace literal {

namespace {

int32_t length_of(const std::string& text) { return static_cast<int32_t>(text.size()); }

// The pattern must fit into the text at this position; both searches bound it before they call.
bool stands_at(const std::string& text, const std::string& pattern, int64_t position) {
  for (size_t i = 0; i < pattern.size(); ++i)
    if (text[static_cast<size_t>(position - 1) + i] != pattern[i]) return false;
  return true;
}

}  // namespace

int32_t find_from(int32_t start, const std::string& text, const std::string& pattern) {
  const int64_t length = length_of(text), size = length_of(pattern);
  if (length == 0 || size == 0 || start < 1 || start > length || size > length) return 0;
  for (int64_t position = start; position + size - 1 <= length; ++position)
    if (stands_at(text, pattern, position)) return static_cast<int32_t>(position);
  return 0;
}

// A negative start means the last place where the pattern fits, and a start too near the end is
// pulled back to it: "ab" in "abcab" from 5 is tried at 4 first.
int32_t find_back_from(const std::string& text, const std::string& pattern, int32_t start) {
  const int64_t length = length_of(text), size = length_of(pattern);
  if (length == 0 || size == 0 || size > length || start == 0 || start > length) return 0;
  int64_t position = start;
  if (start < 0 || start > length - size) position = length - size + 1;
  for (; position >= 1; --position)
    if (stands_at(text, pattern, position)) return static_cast<int32_t>(position);
  return 0;
}

// A negative count takes all up to the end, and a count that is too long is cut: "abcde" from 4
// for 9 gives "de".
std::string slice(const std::string& text, int32_t start, int32_t count) {
  const int64_t length = length_of(text);
  if (length == 0 || start < 1 || start > length || count == 0) return "";
  int64_t wanted = count < 0 ? length : count;
  if (start + wanted - 1 > length) wanted = length - start + 1;
  return text.substr(static_cast<size_t>(start - 1), static_cast<size_t>(wanted));
}

std::string left_part(const std::string& text, int32_t count) {
  if (text.empty() || count <= 0) return "";
  return text.substr(0, static_cast<size_t>(std::min<int64_t>(count, length_of(text))));
}

std::string trim_spaces(const std::string& text) {
  std::string result = text;
  while (!result.empty() && result.front() == ' ') result.erase(0, 1);
  while (!result.empty() && (result.back() == ' ' || result.back() == '\0')) result.pop_back();
  return result;
}

std::string replace_all(std::string text, const std::string& pattern,
                        const std::string& replacement) {
  const int32_t size = length_of(pattern);
  int32_t search = 1;
  for (int32_t found; (found = find_from(search, text, pattern)) > 0;) {
    text = left_part(text, found - 1) + replacement + slice(text, found + size, -1);
    // Going on behind the replacement keeps inserted text from being matched again, so one pass
    // turns four spaces into two.
    search = found + length_of(replacement);
  }
  return text;
}

// Breaks go before the spaces are collapsed, since removing them can join spaces: "a \r\n b"
// becomes "a  b", then "a b".
std::string clean_field(std::string text) {
  text = replace_all(text, "\n", "");
  text = replace_all(text, "\r", "");
  text = replace_all(text, "\t", "");
  while (find_from(1, text, "  ") > 0) text = replace_all(text, "  ", " ");
  return trim_spaces(text);
}

// An unclosed "<" drops everything after it, and a stray ">" is dropped too.
std::string outside_tags(const std::string& bytes) {
  std::string kept;
  bool in_tag = false;
  for (const char byte : bytes) {
    if (byte == '<')
      in_tag = true;
    else if (byte == '>')
      in_tag = false;
    else if (!in_tag)
      kept += byte;
  }
  return kept;
}

std::pair<ReportEntry, int32_t> extract_entry(const std::string& T, int32_t P) {
  const std::string DQ = "\"";
  ReportEntry entry;

  const int32_t I1 = find_back_from(T, "<img", P);
  const int32_t I2 = find_from(I1, T, "src");
  const int32_t I3 = find_from(I2, T, DQ);
  const int32_t I4 = I3 > 0 ? find_from(I3 + 1, T, DQ) : 0;
  if (I3 > 0 && I4 > 0) entry.image = clean_field(slice(T, I3 + 1, I4 - I3 - 1));

  const int32_t D1 = find_back_from(T, ">", P);
  const int32_t D2 = find_from(P, T, "<");
  // For ">12.05.2003<", D1 is 1 and D2 is 12, so ten bytes from 2 are taken.
  entry.date = clean_field(slice(T, D1 + 1, D2 - D1 - 1));

  const int32_t A1 = find_from(D2, T, "<a ");
  const int32_t A2 = find_from(A1, T, "</a>");
  // The slice includes the "<" of "</a>", which outside_tags drops.
  if (A1 > 0 && A2 > 0) entry.title = clean_field(outside_tags(slice(T, A1, A2 - A1 + 1)));

  const int32_t K1 = find_from(A1, T, DQ);
  const int32_t K2 = K1 > 0 ? find_from(K1 + 1, T, DQ) : 0;
  // Without a quoted link the scan resumes at the anchor itself, and the link stays empty.
  if (K1 == 0 || K2 == 0) return {entry, P};
  entry.link = slice(T, K1 + 1, K2 - K1 - 1);
  // Added in 64 bits and then capped, as the sum could pass the 32-bit range.
  const int64_t resume = static_cast<int64_t>(K2) + 5;
  return {entry,
          static_cast<int32_t>(std::min<int64_t>(resume, std::numeric_limits<int32_t>::max()))};
}

std::vector<ScannedEntry> scan_page(const std::string& page, int32_t year) {
  std::vector<ScannedEntry> entries;
  const std::string anchor = "." + std::to_string(year);
  int32_t resume = find_from(1, page, "table");
  while (resume < length_of(page)) {
    // Starting one past resume moves the scan on even when extract_entry returned the anchor's own
    // position, so the loop ends.
    const int32_t at = find_from(resume + 1, page, anchor);
    if (at <= 0) break;
    auto [entry, next] = extract_entry(page, at);
    entries.push_back({at, std::move(entry), next});
    resume = next;
  }
  return entries;
}

}  // namespace literal
