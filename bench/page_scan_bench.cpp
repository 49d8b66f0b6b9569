// Bytes per second of the page scan on generated pages, alone and with the
// report written, for lower-case pages and for pages whose tags are in
// capitals (where every search for a tag runs without finding one).

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "bench/archive.h"
#include "convert/page_scan.h"
#include "convert/report_file.h"

namespace {

void scan_only(benchmark::State& state, bool capitals) {
  const std::string page = generate_page(2003, static_cast<int>(state.range(0)), capitals);
  for (auto _ : state) {
    PageScan scan = start_page_scan(page, 2003);
    size_t fields = 0;
    while (const ReportEntry* entry = next_entry(scan)) fields += entry->date.size() + entry->title.size();
    benchmark::DoNotOptimize(fields);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * page.size()));
}

void scan_and_write(benchmark::State& state, bool capitals) {
  const std::string page = generate_page(2003, static_cast<int>(state.range(0)), capitals);
  std::FILE* report = std::fopen("/dev/null", "wb");
  if (report == nullptr) {
    state.SkipWithError("cannot open /dev/null");
    return;
  }
  std::string records;
  for (auto _ : state) {
    PageScan scan = start_page_scan(page, 2003);
    while (const ReportEntry* entry = next_entry(scan)) {
      append_record(records, *entry);
      if (records.size() >= (1 << 16)) flush_records(report, records);
    }
    flush_records(report, records);
  }
  std::fclose(report);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * page.size()));
}

void BM_ScanLowerCase(benchmark::State& state) { scan_only(state, false); }
void BM_ScanCapitals(benchmark::State& state) { scan_only(state, true); }
void BM_ScanAndWriteLowerCase(benchmark::State& state) { scan_and_write(state, false); }
void BM_ScanAndWriteCapitals(benchmark::State& state) { scan_and_write(state, true); }

}  // namespace

BENCHMARK(BM_ScanLowerCase)->Arg(4000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScanCapitals)->Arg(4000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScanAndWriteLowerCase)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScanAndWriteCapitals)->Arg(20000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
