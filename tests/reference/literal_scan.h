#ifndef BERICHTE_TESTS_REFERENCE_LITERAL_SCAN_H_
#define BERICHTE_TESTS_REFERENCE_LITERAL_SCAN_H_

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "convert/report_entry.h"

// The page scan written as plainly as it is defined, for the tests to hold
// the fast one to: every text operation is the naive one, every search runs
// afresh from its start, every cut copies, and every field goes through the
// whole chain of rewrites. Slow on purpose; nothing here is shared with the
// product but the record type.
namespace literal {

int32_t find_from(int32_t start, const std::string& text, const std::string& pattern);
int32_t find_back_from(const std::string& text, const std::string& pattern, int32_t start);
std::string slice(const std::string& text, int32_t start, int32_t count);
std::string left_part(const std::string& text, int32_t count);
std::string trim_spaces(const std::string& text);
std::string replace_all(std::string text, const std::string& pattern,
                        const std::string& replacement);
std::string clean_field(std::string text);

// The bytes outside tags, as the title scan takes them: a '<' enters a tag,
// a '>' leaves it, and neither is kept.
std::string outside_tags(const std::string& bytes);

// One entry by the chain of searches around the anchor at `anchor`, and the
// resume position.
std::pair<ReportEntry, int32_t> extract_entry(const std::string& page, int32_t anchor);

struct ScannedEntry {
  int32_t anchor;
  ReportEntry entry;
  int32_t resume;
};

// Every entry of one yearly page, in the order the scan meets them.
std::vector<ScannedEntry> scan_page(const std::string& page, int32_t year);

}  // namespace literal

#endif  // BERICHTE_TESTS_REFERENCE_LITERAL_SCAN_H_
