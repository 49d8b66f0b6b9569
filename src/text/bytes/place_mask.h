#ifndef BERICHTE_TEXT_BYTES_PLACE_MASK_H_
#define BERICHTE_TEXT_BYTES_PLACE_MASK_H_

#include <cstdint>

#include "text/bytes/always_inline.h"
#include "text/bytes/bit_index.h"

// The operations on a search's mask (block.h) that every block type shares:
// a set of the block's places held as kBitsPerPlace bits for each place,
// place k in the bits from kBitsPerPlace * k up, a flagged place with its
// top bit set, the others none. Each block type takes them by deriving from
// this with its own Mask type and bits per place. In an unnamed namespace,
// as the block types are (the rule of linkage in block.h).
namespace {

template <class MaskBits, int kBitsPerPlace>
struct PlaceMask {
  static_assert(kBitsPerPlace == 1 || kBitsPerPlace == 4 || kBitsPerPlace == 8);
  static constexpr int kPlaceShift = kBitsPerPlace == 1 ? 0 : kBitsPerPlace == 4 ? 2 : 3;

  using Mask = MaskBits;
  BERICHTE_INLINE static int first(Mask mask) { return lowest_bit_of(mask) >> kPlaceShift; }
  BERICHTE_INLINE static int last(Mask mask) { return highest_bit_of(mask) >> kPlaceShift; }
  BERICHTE_INLINE static Mask without_first(Mask mask) { return mask & (mask - 1); }
  BERICHTE_INLINE static Mask before(int places) {
    return (Mask{1} << (places << kPlaceShift)) - 1;
  }
};

}  // namespace

#endif  // BERICHTE_TEXT_BYTES_PLACE_MASK_H_
