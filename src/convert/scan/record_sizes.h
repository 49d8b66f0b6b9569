#ifndef BERICHTE_CONVERT_SCAN_RECORD_SIZES_H_
#define BERICHTE_CONVERT_SCAN_RECORD_SIZES_H_

#include <cstddef>
#include <cstdint>

#include "convert/report_entry.h"

// A field of at most this many bytes of the page is taken straight from it
// into the entry's record; a longer one goes through a span memo, and a
// longer link as it stands.
inline constexpr int64_t kDirectFieldBytes = 256;

// Room for a record of four such fields, their line ends, and the whole
// blocks that copy the last run of bytes past its end: the last field
// begins at most 3 * 258 bytes in, its last run at most 255 bytes further,
// and that run's two blocks of 32 bytes end 3 bytes short of the room.
inline constexpr size_t kRecordRoom = 4 * (kDirectFieldBytes + kLineEnd.size()) + 64;

#endif  // BERICHTE_CONVERT_SCAN_RECORD_SIZES_H_
