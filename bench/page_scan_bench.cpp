// Bytes per second of the page scan on generated pages, alone and with the
// report written, for lower-case pages and for pages whose tags are in
// capitals (where every search for a tag runs without finding one); and of
// the scan with the report on pages whose entries share one field's bytes,
// in sizes of 1, 2 and 4 MiB, where the rate must not fall as pages grow.
// Before a figure is taken, a small page of its kind is held to the rule.
// Each runs on every path of text/bytes/path.h that this processor has.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/archive.h"
#include "convert/report_writer.h"
#include "convert/rule/extract_entry.h"
#include "convert/scan/entry_scan.h"
#include "convert/scan/page_scan.h"
#include "text/bytes/path.h"

namespace {

void scan_only(benchmark::State& state, const std::string& page) {
  const PageBuffer buffer = page_buffer_of(page);
  for (auto _ : state) {
    PageScan scan = start_page_scan(buffer, 2003);
    size_t fields = 0;
    while (const EntryFields* entry = next_entry(scan))
      fields += entry->date.size() + entry->title.size();
    benchmark::DoNotOptimize(fields);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * page.size()));
}

void scan_and_write(benchmark::State& state, const std::string& page) {
  const PageBuffer buffer = page_buffer_of(page);
  for (auto _ : state) {
    ReportWriter report = open_report("/dev/null");
    convert_page(buffer, 2003, report);
    if (finish_report(report) != 0) state.SkipWithError("cannot write to /dev/null");
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * page.size()));
}

// Whether the scan on the path in use gives the rule's entries for `page`,
// so that no figure is taken of a scan that went wrong.
bool scans_as_the_rule(const std::string& page) {
  const std::vector<rule::ScannedEntry> expected = rule::scan_page(page, 2003);
  const PageBuffer buffer = page_buffer_of(page);
  PageScan scan = start_page_scan(buffer, 2003);
  size_t count = 0;
  for (; const EntryFields* entry = next_entry(scan); ++count) {
    if (count == expected.size() || expected[count].anchor != anchor_position(scan) ||
        !(expected[count].entry == to_report_entry(*entry)) ||
        expected[count].resume != resume_position(scan))
      return false;
  }
  return count == expected.size();
}

// Registers `name` on `path`, with the page that `make_page` gives for each
// argument (entries, or KiB), once the page of `checked`, small enough for
// the rule to scan in a moment, is seen to be scanned as the rule scans it.
template <typename MakePage>
benchmark::internal::Benchmark* on_path(PathId path, const std::string& name, bool write,
                                        MakePage make_page, int64_t checked) {
  return benchmark::RegisterBenchmark((name + "/" + path_name(path)).c_str(),
                                      [=](benchmark::State& state) {
                                        use_path(path);
                                        if (!scans_as_the_rule(make_page(checked))) {
                                          state.SkipWithError("the scan differs from the rule");
                                          return;
                                        }
                                        const std::string page = make_page(state.range(0));
                                        write ? scan_and_write(state, page)
                                              : scan_only(state, page);
                                      })
      ->Unit(benchmark::kMillisecond);
}

}  // namespace

int main(int argc, char** argv) {
  for (const PathId path : kEveryPathId) {
    if (!path_runs_here(path)) continue;
    const auto lower = [](int64_t n) { return generate_page(2003, static_cast<int>(n), false); };
    const auto capitals = [](int64_t n) { return generate_page(2003, static_cast<int>(n), true); };
    constexpr int64_t kCheckedEntries = 300;
    on_path(path, "ScanLowerCase", false, lower, kCheckedEntries)->Arg(4000)->Arg(20000);
    on_path(path, "ScanCapitals", false, capitals, kCheckedEntries)->Arg(4000)->Arg(20000);
    on_path(path, "ScanAndWriteLowerCase", true, lower, kCheckedEntries)->Arg(20000);
    on_path(path, "ScanAndWriteCapitals", true, capitals, kCheckedEntries)->Arg(20000);
    // Each shape with the size, in KiB, of the page held to the rule: the
    // rule cleans a field by rewriting it whole for every pair of spaces,
    // so pages of long white space are kept small there.
    const struct {
      const char* name;
      PageShape shape;
      int64_t checked_kib;
    } shapes[] = {
        {"SharedImage", PageShape::kSharedImage, 2},
        {"SharedTitle", PageShape::kSharedTitle, 2},
        {"SharedDate", PageShape::kSharedDate, 2},
        {"GrowingDate", PageShape::kGrowingDate, 2},
        {"BigTitleThenTails", PageShape::kBigTitleThenTails, 32},
        {"FalseStarts", PageShape::kFalseStarts, 4},
    };
    for (const auto& [name, shape, checked_kib] : shapes) {
      // Page sizes in KiB.
      on_path(
          path, name, true,
          [shape = shape](int64_t kib) {
            return shaped_page(shape, static_cast<size_t>(kib) << 10);
          },
          checked_kib)
          ->Arg(1024)
          ->Arg(2048)
          ->Arg(4096);
    }
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
