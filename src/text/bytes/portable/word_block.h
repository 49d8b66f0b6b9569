#ifndef BERICHTE_TEXT_BYTES_PORTABLE_WORD_BLOCK_H_
#define BERICHTE_TEXT_BYTES_PORTABLE_WORD_BLOCK_H_

#include <cstdint>

#include "text/bytes/bit_index.h"
#include "text/bytes/path.h"
#include "text/bytes/portable/words.h"

// Eight bytes at a time in one 64-bit word, in plain C++ for every
// processor, of either byte order: the block of the portable page scan.
//
// Every block type gives the same operations:
//   kPath              the path it serves
//   kBytes             how many bytes a block holds
//   kExact             whether find flags only the places that match
//   load, splat        a block from memory, a block of one byte
//   find               the places where a block's bytes equal another's,
//                      as a mask that may flag more places than match
//                      (never fewer); the scan checks every place it takes
//   first, last        the place of a mask's lowest and highest flag
//   without_first      the mask without its lowest flag
//   before(k)          a mask of the places below k, for k below kBytes
//   bits               exactly the places where the bytes are equal, one
//                      bit a place, place 0 in bit 0
//   any_below_space    whether a byte of the block is below a space
//   store              a block to memory
// The x86 blocks also give what block_loops.h needs for ranges of any
// length: `Narrow`, the narrower block for what is left of a range (void
// where there is none), and below_space, the exact mask of those bytes.
// The types live in an unnamed namespace: each file of a path has its own,
// so that code compiled for AVX2 never stands in for another path's.
namespace {

struct WordBlock {
  using Vector = uint64_t;
  using Mask = uint64_t;  // 0x80 in each flagged byte
  static constexpr BytePath kPath = BytePath::kPortable;
  static constexpr bool kExact = false;  // whether find flags only the places that match
  static constexpr int kBytes = 8;

  // The first byte in the lowest, so that a flag's place is a byte's place
  // on hosts of either byte order.
  static Vector load(const char* at) { return load_first_low(at); }
  static void store(char* at, Vector bytes) { store_first_low(at, bytes); }
  static Vector splat(char byte) { return spread_byte(static_cast<unsigned char>(byte)); }
  static Mask find(Vector bytes, Vector wanted) { return zero_bytes_or_more(bytes ^ wanted); }
  static int first(Mask mask) { return lowest_bit_of(mask) >> 3; }
  static int last(Mask mask) { return highest_bit_of(mask) >> 3; }
  static Mask without_first(Mask mask) { return mask & (mask - 1); }
  static Mask before(int places) { return (uint64_t{1} << (8 * places)) - 1; }
  // The multiplication gathers the eight exact flags into the low byte's bits.
  static uint64_t bits(Vector bytes, Vector wanted) {
    return ((zero_bytes(bytes ^ wanted) >> 7) * 0x0102040810204080u) >> 56;
  }
  static bool any_below_space(Vector bytes) { return has_byte_below(bytes, ' '); }
};

}  // namespace

#endif  // BERICHTE_TEXT_BYTES_PORTABLE_WORD_BLOCK_H_
