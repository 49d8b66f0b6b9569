// Bytes per second of the page scan on generated pages, alone and with the
// report written, for lower-case pages and for pages whose tags are in
// capitals (where every search for a tag runs without finding one); and of
// the scan with the report on pages whose entries share one field's bytes,
// in sizes of 1, 2 and 4 MiB, where the rate must not fall as pages grow.

#include <benchmark/benchmark.h>

#include <string>

#include "bench/archive.h"
#include "convert/page_scan.h"
#include "convert/report_writer.h"

namespace {

void scan_only(benchmark::State& state, const std::string& page) {
  for (auto _ : state) {
    PageScan scan = start_page_scan(page, 2003);
    size_t fields = 0;
    while (const EntryFields* entry = next_entry(scan))
      fields += entry->date.size() + entry->title.size();
    benchmark::DoNotOptimize(fields);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * page.size()));
}

void scan_and_write(benchmark::State& state, const std::string& page) {
  for (auto _ : state) {
    ReportWriter report = open_report("/dev/null");
    PageScan scan = start_page_scan(page, 2003);
    while (const EntryFields* entry = next_entry(scan)) append_entry(report, *entry);
    if (finish_report(report) != 0) state.SkipWithError("cannot write to /dev/null");
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * page.size()));
}

int entries(const benchmark::State& state) { return static_cast<int>(state.range(0)); }

void BM_ScanLowerCase(benchmark::State& state) {
  scan_only(state, generate_page(2003, entries(state), false));
}
void BM_ScanCapitals(benchmark::State& state) {
  scan_only(state, generate_page(2003, entries(state), true));
}
void BM_ScanAndWriteLowerCase(benchmark::State& state) {
  scan_and_write(state, generate_page(2003, entries(state), false));
}
void BM_ScanAndWriteCapitals(benchmark::State& state) {
  scan_and_write(state, generate_page(2003, entries(state), true));
}

void shape(benchmark::State& state, PageShape shape) {
  scan_and_write(state, shaped_page(shape, static_cast<size_t>(state.range(0)) << 20));
}
void BM_SharedImage(benchmark::State& state) { shape(state, PageShape::kSharedImage); }
void BM_SharedTitle(benchmark::State& state) { shape(state, PageShape::kSharedTitle); }
void BM_SharedDate(benchmark::State& state) { shape(state, PageShape::kSharedDate); }
void BM_GrowingDate(benchmark::State& state) { shape(state, PageShape::kGrowingDate); }

}  // namespace

BENCHMARK(BM_ScanLowerCase)->Arg(4000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScanCapitals)->Arg(4000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScanAndWriteLowerCase)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScanAndWriteCapitals)->Arg(20000)->Unit(benchmark::kMillisecond);
// Page sizes in MiB.
BENCHMARK(BM_SharedImage)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SharedTitle)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SharedDate)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GrowingDate)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
