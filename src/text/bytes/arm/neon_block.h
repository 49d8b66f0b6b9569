#ifndef BERICHTE_TEXT_BYTES_ARM_NEON_BLOCK_H_
#define BERICHTE_TEXT_BYTES_ARM_NEON_BLOCK_H_

#include <arm_neon.h>

#include <cstdint>

#include "text/bytes/bit_index.h"
#include "text/bytes/block.h"
#include "text/bytes/path.h"
#include "text/bytes/place_mask.h"

// Sixteen bytes at a time with NEON, which every aarch64 processor has: the
// block of the NEON path. Its operations are those of text/bytes/block.h,
// every mask exact.
//
// NEON has no instruction that gathers a bit of each byte. A search's mask
// is four bits a place instead, the top one kept: narrowing each 16-bit
// lane of a comparison by four bits leaves a nibble of each byte. Where a
// place must be one bit, as for the cleaning's arithmetic, the bytes are
// weighted by their bit and added up in pairs.
namespace neon {
namespace {

struct Block : PlaceMask<uint64_t, 4> {  // bit 4k + 3 for place k
  using Vector = uint8x16_t;
  using Narrow = void;
  static constexpr bool kExact = true;
  // The scan's choices (block.h), each set as scripts/count-choices.sh counts
  // it pays on this path: MEASUREMENTS.md, "Measured 2027-01-05: each path's
  // choices, flipped one at a time". Its breaks come from white only: it gives
  // no any_below_space.
  static constexpr bool kBreaksFromWhite = scan_choice("neon::kBreaksFromWhite", true);
  static constexpr bool kTagPlacesAtMarksOnly = scan_choice("neon::kTagPlacesAtMarksOnly", true);
  static constexpr bool kRunsAsTwoBlocks = scan_choice("neon::kRunsAsTwoBlocks", false);
  static constexpr bool kSweepBothPairs = scan_choice("neon::kSweepBothPairs", true);
  static constexpr bool kFarFourAtOnce = scan_choice("neon::kFarFourAtOnce", true);
  static constexpr int kBytes = 16;

  static Vector load(const char* at) { return vld1q_u8(reinterpret_cast<const uint8_t*>(at)); }
  static void store(char* at, Vector bytes) { vst1q_u8(reinterpret_cast<uint8_t*>(at), bytes); }
  static Vector splat(char byte) { return vdupq_n_u8(static_cast<uint8_t>(byte)); }
  // `flags` holds 0xFF or 0 in each byte.
  static Mask nibbles(uint8x16_t flags) {
    const uint8x8_t narrowed = vshrn_n_u16(vreinterpretq_u16_u8(flags), 4);
    return vget_lane_u64(vreinterpret_u64_u8(narrowed), 0) & 0x8888888888888888u;
  }
  static uint64_t places(uint8x16_t flags) {
    const uint8x16_t weights = {1, 2, 4, 8, 16, 32, 64, 128, 1, 2, 4, 8, 16, 32, 64, 128};
    uint8x16_t sums = vandq_u8(flags, weights);
    sums = vpaddq_u8(sums, sums);
    sums = vpaddq_u8(sums, sums);
    sums = vpaddq_u8(sums, sums);
    return vgetq_lane_u16(vreinterpretq_u16_u8(sums), 0);
  }
  static Mask find(Vector bytes, Vector wanted) { return nibbles(vceqq_u8(bytes, wanted)); }
  static Mask find_pair(Vector bytes, Vector wanted, Vector later, Vector later_wanted) {
    return nibbles(vandq_u8(vceqq_u8(bytes, wanted), vceqq_u8(later, later_wanted)));
  }
  static Mask find_either_pair(Vector a, Vector a_wanted, Vector a_later, Vector a_later_wanted,
                               Vector b, Vector b_wanted, Vector b_later, Vector b_later_wanted) {
    return nibbles(vorrq_u8(vandq_u8(vceqq_u8(a, a_wanted), vceqq_u8(a_later, a_later_wanted)),
                            vandq_u8(vceqq_u8(b, b_wanted), vceqq_u8(b_later, b_later_wanted))));
  }
  static uint64_t bits(Vector bytes, Vector wanted) { return places(vceqq_u8(bytes, wanted)); }
  static uint64_t below_space(Vector bytes) { return places(vcltq_u8(bytes, vdupq_n_u8(' '))); }
  static uint64_t up_to_space(Vector bytes) { return places(vcleq_u8(bytes, vdupq_n_u8(' '))); }
  // One lookup by the byte itself: the table holds each break and tab at
  // its own place and a byte that no other byte below 16 equals elsewhere;
  // a byte from 16 up looks up 0, which it is not. The space is compared
  // alone.
  static uint64_t white(Vector bytes) {
    const uint8x16_t table = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                              0xFF, '\t', '\n', 0xFF, 0xFF, '\r', 0xFF, 0xFF};
    const uint8x16_t breaks = vceqq_u8(vqtbl1q_u8(table, bytes), bytes);
    return places(vorrq_u8(breaks, vceqq_u8(bytes, vdupq_n_u8(' '))));
  }
};

static_assert(loop_contract_holds<Block>());

}  // namespace
}  // namespace neon

namespace {
template <>
struct BlockOf<neon::Path> {
  using type = neon::Block;
};
}  // namespace

#endif  // BERICHTE_TEXT_BYTES_ARM_NEON_BLOCK_H_
