#ifndef BERICHTE_CONVERT_SCAN_RECORD_SIZES_H_
#define BERICHTE_CONVERT_SCAN_RECORD_SIZES_H_

#include <cstddef>
#include <cstdint>

#include "convert/report_entry.h"

// A field of at most this many bytes of the page is taken straight from it
// into the entry's record; a longer one goes through a span memo, and a
// longer link as it stands.
inline constexpr int64_t kDirectFieldBytes = 256;

// Where the last of a record's four fields begins at the latest: behind
// three such fields and their line ends.
inline constexpr int64_t kLastFieldBegins =
    3 * (kDirectFieldBytes + static_cast<int64_t>(kLineEnd.size()));

// Room for a record of four such fields, their line ends, and the whole
// blocks the writers store past a field's bytes: 64 bytes, two blocks of
// 32. The scan checks it against how far the last field's stores reach
// (kShortFieldReach, field_writers.h) for every block type it is built over
// (path_scan_members.h).
inline constexpr size_t kRecordRoom = 4 * (kDirectFieldBytes + kLineEnd.size()) + 64;

#endif  // BERICHTE_CONVERT_SCAN_RECORD_SIZES_H_
