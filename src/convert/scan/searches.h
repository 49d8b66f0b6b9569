#ifndef BERICHTE_CONVERT_SCAN_SEARCHES_H_
#define BERICHTE_CONVERT_SCAN_SEARCHES_H_

// The entry chain's forward searches carried on from one entry to the
// next, over the byte searches of text/bytes/searches.h on a path's block
// type. Included by a path's file only; internal linkage, as the rule of
// linkage in text/bytes/block.h asks. Blocks reach past either end of the
// page into its padding (convert/page_buffer.h), where nothing is ever
// found.

#include <cassert>
#include <cstdint>
#include <string_view>

#include "convert/scan/scan_state.h"
#include "text/bytes/always_inline.h"
#include "text/bytes/searches.h"

namespace {

// How far a search's answer may lie: near, as most do, or as far as the
// page's end (first_of_far).
enum class Reach { kNear, kFar };

// first_of through what the same search found last (see CarriedFind).
// REQUIRES: `from` is no smaller than the start of the search before.
template <class Block, Reach kReach = Reach::kNear>
BERICHTE_INLINE int64_t carry_on(CarriedFind& carried, const ScannedPage& page, int64_t from,
                                 std::string_view pattern) {
#ifndef NDEBUG
  assert(from >= carried.start);
  carried.start = from;
#endif
  if (from <= carried.stands_to) return carried.found;
  carried.found = kReach == Reach::kFar ? first_of_far<Block>(page.bytes, page.size, from, pattern)
                                        : first_of<Block>(page.bytes, page.size, from, pattern);
  // Where nothing was found, nothing is found from any later start either.
  carried.stands_to = carried.found == kNothing ? INT64_MAX : carried.found;
  return carried.found;
}

}  // namespace

#endif  // BERICHTE_CONVERT_SCAN_SEARCHES_H_
