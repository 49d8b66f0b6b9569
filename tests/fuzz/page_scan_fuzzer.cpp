// Feeds arbitrary bytes to the page scan as one yearly page and checks what
// must hold for every page, however broken: the scan ends, every date holds
// its anchor, the normalised fields are clean, no entry comes from an
// anchor before the table marker, and every anchor, field and resume
// position is byte for byte what the rule gives, whose every entry is its
// anchor's alone (so the searches the scan carries from entry to entry
// change none), and the report of the whole page is the rule's records, on
// every path that the processor has.
//
// Input: the first byte picks the year (the first year + byte % the number
// of years), the rest is the page.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "convert/report_writer.h"
#include "convert/rule/extract_entry.h"
#include "convert/scan/entry_scan.h"
#include "convert/scan/page_scan.h"
#include "convert/site.h"
#include "text/bytes/path.h"

namespace {

void check(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "page scan broke a rule: %s\n", what);
  std::abort();
}

bool is_clean(std::string_view field) {
  if (field.find_first_of("\r\n\t") != std::string_view::npos) return false;
  if (!field.empty() && field.front() == ' ') return false;
  if (!field.empty() && (field.back() == ' ' || field.back() == '\0')) return false;
  return true;
}

size_t count_from(std::string_view page, std::string_view pattern, size_t from) {
  size_t count = 0;
  for (size_t at = page.find(pattern, from); at != std::string_view::npos;
       at = page.find(pattern, at + 1))
    ++count;
  return count;
}

// The report that the scan of the whole page writes, as the tool writes it,
// into memory.
std::string converted(const PageBuffer& buffer, int32_t year) {
  char* bytes = nullptr;
  size_t size = 0;
  std::FILE* const stream = open_memstream(&bytes, &size);
  check(stream != nullptr, "no stream in memory for the report");
  ReportWriter report = open_report_on(stream);
  check(convert_page(buffer, year, report) == path_in_use(), "the page ran on another path");
  check(finish_report(report) == 0, "the report in memory failed");
  std::string written(bytes, size);
  std::free(bytes);
  return written;
}

// Scans the page on the path in use and holds it to the rule.
void check_scan(std::string_view page, int32_t year, std::string_view anchor,
                const std::vector<rule::ScannedEntry>& rule_entries) {
  // Anchors are searched from the byte after the marker's first byte.
  const size_t marker = page.find(kTableMarker);
  const size_t first_search = marker == std::string_view::npos ? 0 : marker + 1;
  const size_t anchors = count_from(page, anchor, first_search);

  const PageBuffer buffer = page_buffer_of(page);
  std::string report;
  for (const rule::ScannedEntry& e : rule_entries)
    report += e.entry.date + "\r\n" + e.entry.title + "\r\n" + e.entry.link + "\r\n" +
              e.entry.image + "\r\n";
  check(converted(buffer, year) == report, "the page's report is not the rule's records");

  PageScan scan = start_page_scan(buffer, year);
  size_t records = 0;
  for (;;) {
    const int64_t resume_before = resume_position(scan);
    const size_t taken =
        page.find(anchor, static_cast<size_t>(std::max<int64_t>(resume_before, 0)));
    const EntryFields* fields = next_entry(scan);
    if (!fields) {
      check(taken == std::string_view::npos, "an anchor after the resume position was left");
      check(records == rule_entries.size(), "fewer entries than the rule");
      break;
    }
    const ReportEntry entry = to_report_entry(*fields);
    check(fields->record.empty() || fields->record == entry.date + "\r\n" + entry.title + "\r\n" +
                                                          entry.link + "\r\n" + entry.image +
                                                          "\r\n",
          "a record in one piece that is not its four lines");
    check(records < rule_entries.size(), "more entries than the rule");
    const rule::ScannedEntry& expected = rule_entries[records];
    check(anchor_position(scan) == expected.anchor && entry == expected.entry &&
              resume_position(scan) == expected.resume,
          "another anchor, field or resume position than the rule");
    ++records;
    check(records <= anchors, "more records than anchors after the table marker");
    check(taken != std::string_view::npos && taken >= first_search &&
              anchor_position(scan) == static_cast<int64_t>(taken) + 1,
          "an entry from an anchor before the table marker or not the next one");
    check(resume_position(scan) > resume_before &&
              resume_position(scan) >= static_cast<int64_t>(taken) + 1,
          "the scan did not move past its anchor");
    check(entry.date.find(anchor) != std::string::npos, "a date without its anchor");
    check(is_clean(entry.date), "a date with a break, tab or untrimmed edge");
    check(is_clean(entry.title), "a title with a break, tab or untrimmed edge");
    check(is_clean(entry.image), "an image with a break, tab or untrimmed edge");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const int32_t year = kFirstYear + data[0] % (kLastYear - kFirstYear + 1);
  const std::string_view page(reinterpret_cast<const char*>(data) + 1, size - 1);
  const std::string anchor = anchor_of(year);
  const std::vector<rule::ScannedEntry> rule_entries = rule::scan_page(std::string(page), year);
  for (const PathId path : kEveryPathId) {
    if (!use_path(path)) continue;
    check_scan(page, year, anchor, rule_entries);
  }
  return 0;
}
