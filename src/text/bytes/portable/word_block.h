#ifndef BERICHTE_TEXT_BYTES_PORTABLE_WORD_BLOCK_H_
#define BERICHTE_TEXT_BYTES_PORTABLE_WORD_BLOCK_H_

#include <cstdint>

#include "text/bytes/bit_index.h"
#include "text/bytes/block.h"
#include "text/bytes/path.h"
#include "text/bytes/place_mask.h"
#include "text/bytes/portable/words.h"

// Eight bytes at a time in one 64-bit word, in plain C++ for every
// processor, of either byte order: the block of the portable page scan.
//
// Its operations are those of text/bytes/block.h. Its find is not exact:
// bytes right behind a match whose xor with the wanted byte is 1 may be
// flagged too, where the match's borrow runs on into them.
namespace portable {
namespace {

struct Block : PlaceMask<uint64_t, 8> {  // 0x80 in each flagged byte
  using Vector = uint64_t;
  static constexpr bool kExact = false;
  // The scan's choices (block.h), each set as scripts/count-choices.sh counts
  // it pays on this path: MEASUREMENTS.md, "Measured 2027-01-05: each path's
  // choices, flipped one at a time". It gives no find_either_pair: the sweep
  // and the far searches test one pair at a time.
  static constexpr bool kBreaksFromWhite = scan_choice("portable::kBreaksFromWhite", false);
  static constexpr bool kTagPlacesAtMarksOnly =
      scan_choice("portable::kTagPlacesAtMarksOnly", true);
  static constexpr bool kRunsAsTwoBlocks = scan_choice("portable::kRunsAsTwoBlocks", false);
  static constexpr bool kSweepBothPairs = scan_choice("portable::kSweepBothPairs", false);
  static constexpr bool kFarFourAtOnce = scan_choice("portable::kFarFourAtOnce", false);
  static constexpr int kBytes = 8;

  // The first byte in the lowest, so that a flag's place is a byte's place
  // on hosts of either byte order.
  static Vector load(const char* at) { return load_first_low(at); }
  static void store(char* at, Vector bytes) { store_first_low(at, bytes); }
  static Vector splat(char byte) { return spread_byte(static_cast<unsigned char>(byte)); }
  static Mask find(Vector bytes, Vector wanted) { return zero_bytes_or_more(bytes ^ wanted); }
  static Mask find_pair(Vector bytes, Vector wanted, Vector later, Vector later_wanted) {
    return find(bytes, wanted) & find(later, later_wanted);
  }
  static uint64_t bits(Vector bytes, Vector wanted) { return gathered(zero_bytes(bytes ^ wanted)); }
  // The eight exact flags of a word, 0x80 in a byte, as bits 0 to 7: the
  // multiplication gathers them into the top byte.
  static uint64_t gathered(uint64_t flags) { return ((flags >> 7) * 0x0102040810204080u) >> 56; }
  static bool any_below_space(Vector bytes) { return has_byte_below(bytes, ' '); }
  static uint64_t up_to_space(Vector bytes) { return gathered(bytes_below(bytes, ' ' + 1)); }
  static uint64_t white(Vector bytes) {
    return gathered(bytes_equal_to(bytes, '\n') | bytes_equal_to(bytes, '\r') |
                    bytes_equal_to(bytes, '\t') | bytes_equal_to(bytes, ' '));
  }
};

static_assert(block_contract_holds<Block>());

}  // namespace
}  // namespace portable

namespace {
template <>
struct BlockOf<portable::Path> {
  using type = portable::Block;
};
}  // namespace

#endif  // BERICHTE_TEXT_BYTES_PORTABLE_WORD_BLOCK_H_
