#ifndef BERICHTE_CONVERT_SCAN_PATH_SCAN_MEMBERS_H_
#define BERICHTE_CONVERT_SCAN_PATH_SCAN_MEMBERS_H_

// The page scan on one path: PathScan's members, built over the path's
// block type from the pieces of this folder. Each path's file of
// src/convert/paths/ includes it and builds PathScan for that path alone;
// everything the pieces define has internal linkage, as the rule of linkage
// in text/bytes/block.h asks.
//
// Why the scan stays linear in page and report, whatever the page holds:
// - successive anchor sweeps cover stretches that do not overlap, and the
//   backward searches look only at what lies after the previous anchor;
// - every forward search carries on (CarriedFind), so its searches of one
//   page cover stretches that do not overlap or answer at once;
// - a field normalised straight from the page costs at most a few times
//   kDirectFieldBytes, and every entry writes at least 13 bytes of report,
//   so that work is bounded by the report;
// - longer fields go through the span memos, which see only spans that move
//   forward, and so read each byte of the page about once.

#include <cstdint>

#include "convert/page_buffer.h"
#include "convert/report_writer.h"
#include "convert/scan/entry_chain.h"
#include "convert/scan/field_writers.h"
#include "convert/scan/path_scan.h"
#include "convert/scan/record_sinks.h"
#include "convert/scan/record_sizes.h"
#include "convert/scan/scan_state.h"
#include "text/bytes/block.h"
#include "text/bytes/path.h"

// A path's file builds these, after its block type, which says BlockOf.

template <class Path>
PathId PathScan<Path>::page_into_report(const ScannedPage& page, FieldMemos& memos,
                                        ReportWriter& report) {
  using Block = typename BlockOf<Path>::type;
  static_assert(kScanReach<Block> <= static_cast<int>(kPagePadding),
                "the page's padding holds what the scan reads past either end");
  static_assert(kLastFieldBegins + kShortFieldReach<Block> <= static_cast<int64_t>(kRecordRoom),
                "the record's room holds what its last field's writer stores");
  ScanState state;
  state.search_from = table_marker_on<Block>(page);
  RecordToReport out{report, take_room(report, kRecordRoom)};
  EntryFields unused;
  while (report.error == 0 && take_entry<Block>(page, state, memos, out, unused)) {
  }
  out.hand_back_written();
  return kPathId<Path>;
}

template <class Path>
bool PathScan<Path>::entry_into_record(const ScannedPage& page, ScanState& state, FieldMemos& memos,
                                       char* record, EntryFields& entry) {
  using Block = typename BlockOf<Path>::type;
  RecordOfEntry out{record};
  if (!take_entry<Block>(page, state, memos, out, entry)) return false;
  entry.record = out.record();
  return true;
}

template <class Path>
int64_t PathScan<Path>::table_marker(const ScannedPage& page) {
  return table_marker_on<typename BlockOf<Path>::type>(page);
}

#endif  // BERICHTE_CONVERT_SCAN_PATH_SCAN_MEMBERS_H_
