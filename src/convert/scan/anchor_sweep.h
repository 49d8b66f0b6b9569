#ifndef BERICHTE_CONVERT_SCAN_ANCHOR_SWEEP_H_
#define BERICHTE_CONVERT_SCAN_ANCHOR_SWEEP_H_

// The sweep from one entry to the next anchor, written once over a path's
// block type; included by a path's file only, with internal linkage.

#include <cstddef>
#include <cstdint>

#include "convert/scan/scan_state.h"
#include "convert/scan/searches.h"
#include "convert/site.h"
#include "text/bytes/always_inline.h"

namespace {

// The next anchor at or after `from`, or kNothing. The sweep looks for the
// anchor's dot with the year's last digit four bytes on, which is rarer
// than the dot alone; it also notes in `image_tag` the last "<img" it
// passes before the anchor (its '<' with its 'g' three bytes on), so that
// the backward search for the picture rarely has anything to do. Most
// blocks hold neither: a block whose type says so (kSweepBothPairs) passes
// them by one test of both pairs, and the others look at the digit only
// where they hold a dot.
template <class Block>
BERICHTE_INLINE int64_t sweep_to_anchor(const ScannedPage& page, int64_t from, int64_t& image_tag) {
  constexpr int W = Block::kBytes, kDigitAt = kAnchorBytes - 1, kTagLast = kImageTag.size() - 1;
  // Where the dot and its digit matched exactly, the anchor's last byte
  // need not be compared again.
  constexpr size_t kAnchorLeft = Block::kExact ? kAnchorBytes - 1 : kAnchorBytes;
  const char* const bytes_of_page = page.bytes;
  const typename Block::Vector dots = Block::splat(page.anchor[0]);
  const typename Block::Vector digits = Block::splat(page.anchor[kDigitAt]);
  const typename Block::Vector opens = Block::splat(kImageTag[0]);
  const typename Block::Vector gs = Block::splat(kImageTag[kTagLast]);
  for (int64_t at = from; at < page.size; at += W) {
    const typename Block::Vector bytes = Block::load(bytes_of_page + at);
    typename Block::Mask found;
    if constexpr (Block::kSweepBothPairs) {
      const typename Block::Vector digit_bytes = Block::load(bytes_of_page + at + kDigitAt);
      if (Block::find_either_pair(bytes, dots, digit_bytes, digits, bytes, opens,
                                  Block::load(bytes_of_page + at + kTagLast), gs) == 0)
        continue;
      found = Block::find_pair(bytes, dots, digit_bytes, digits);
    } else {
      found = Block::find(bytes, dots);
      if (found != 0) found &= Block::find(Block::load(bytes_of_page + at + kDigitAt), digits);
    }
    int64_t anchor = kNothing;
    for (; found != 0; found = Block::without_first(found)) {
      const int64_t place = at + Block::first(found);
      if (stands_at(bytes_of_page + place, page.anchor, kAnchorLeft)) {
        anchor = place;
        break;
      }
    }
    typename Block::Mask tags =
        Block::find_pair(bytes, opens, Block::load(bytes_of_page + at + kTagLast), gs);
    if (anchor != kNothing) tags &= Block::before(static_cast<int>(anchor - at));
    while (tags != 0) {
      const int index = Block::last(tags);
      if (stands_at(bytes_of_page + at + index, kImageTag.data(), kImageTag.size())) {
        image_tag = at + index;
        break;
      }
      tags &= Block::before(index);
    }
    if (anchor != kNothing) return anchor;
  }
  return kNothing;
}

}  // namespace

#endif  // BERICHTE_CONVERT_SCAN_ANCHOR_SWEEP_H_
