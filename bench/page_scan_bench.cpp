// Bytes per second of the page scan on generated pages, alone and with the
// report written, for lower-case pages and for pages whose tags are in
// capitals (where every search for a tag runs without finding one); and of
// the scan with the report on pages whose entries share one field's bytes,
// in sizes of 1, 2 and 4 MiB, where the rate must not fall as pages grow.
// Each runs on every path of text/bytes/path.h that this processor has.

#include <benchmark/benchmark.h>

#include <string>

#include "bench/archive.h"
#include "convert/report_writer.h"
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
    PageScan scan = start_page_scan(buffer, 2003);
    while (const EntryFields* entry = next_entry(scan)) append_entry(report, *entry);
    if (finish_report(report) != 0) state.SkipWithError("cannot write to /dev/null");
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * page.size()));
}

// Registers `name` on `path`, with the page that `make_page` gives for each
// argument (entries, or MiB).
template <typename MakePage>
benchmark::internal::Benchmark* on_path(BytePath path, const std::string& name, bool write,
                                        MakePage make_page) {
  return benchmark::RegisterBenchmark((name + "/" + byte_path_name(path)).c_str(),
                                      [=](benchmark::State& state) {
                                        use_byte_path(path);
                                        const std::string page = make_page(state.range(0));
                                        write ? scan_and_write(state, page)
                                              : scan_only(state, page);
                                      })
      ->Unit(benchmark::kMillisecond);
}

}  // namespace

int main(int argc, char** argv) {
  for (const BytePath path : {BytePath::kPortable, BytePath::kSse2, BytePath::kAvx2}) {
    if (!byte_path_supported(path)) continue;
    const auto lower = [](int64_t n) { return generate_page(2003, static_cast<int>(n), false); };
    const auto capitals = [](int64_t n) { return generate_page(2003, static_cast<int>(n), true); };
    on_path(path, "ScanLowerCase", false, lower)->Arg(4000)->Arg(20000);
    on_path(path, "ScanCapitals", false, capitals)->Arg(4000)->Arg(20000);
    on_path(path, "ScanAndWriteLowerCase", true, lower)->Arg(20000);
    on_path(path, "ScanAndWriteCapitals", true, capitals)->Arg(20000);
    const std::pair<const char*, PageShape> shapes[] = {
        {"SharedImage", PageShape::kSharedImage},
        {"SharedTitle", PageShape::kSharedTitle},
        {"SharedDate", PageShape::kSharedDate},
        {"GrowingDate", PageShape::kGrowingDate},
        {"BigTitleThenTails", PageShape::kBigTitleThenTails},
        {"FalseStarts", PageShape::kFalseStarts}};
    for (const auto& [name, shape] : shapes) {
      // Page sizes in MiB.
      on_path(path, name, true,
              [shape = shape](int64_t mib) {
                return shaped_page(shape, static_cast<size_t>(mib) << 20);
              })
          ->Arg(1)
          ->Arg(2)
          ->Arg(4);
    }
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
