#ifndef BERICHTE_TEXT_BYTES_X86_SSE2_BLOCK_H_
#define BERICHTE_TEXT_BYTES_X86_SSE2_BLOCK_H_

#include <emmintrin.h>

#include <cstdint>

#include "text/bytes/bit_index.h"
#include "text/bytes/block.h"
#include "text/bytes/path.h"
#include "text/bytes/place_mask.h"

// Sixteen bytes at a time, with what every x86-64 processor has: the block
// of the SSE2 path. Its operations are those of text/bytes/block.h, every
// mask exact, a bit a place.
namespace sse2 {
namespace {

struct Block : PlaceMask<uint32_t, 1> {
  using Vector = __m128i;
  using Narrow = void;
  static constexpr bool kExact = true;
  // The scan's choices (block.h), each set as scripts/count-choices.sh counts
  // it pays on this path: MEASUREMENTS.md, "Measured 2027-01-05: each path's
  // choices, flipped one at a time", and for runs as two blocks "the choices
  // counted again on the merged tree".
  static constexpr bool kBreaksFromWhite = scan_choice("sse2::kBreaksFromWhite", false);
  static constexpr bool kTagPlacesAtMarksOnly = scan_choice("sse2::kTagPlacesAtMarksOnly", false);
  static constexpr bool kRunsAsTwoBlocks = scan_choice("sse2::kRunsAsTwoBlocks", false);
  static constexpr bool kSweepBothPairs = scan_choice("sse2::kSweepBothPairs", false);
  static constexpr bool kFarFourAtOnce = scan_choice("sse2::kFarFourAtOnce", true);
  static constexpr int kBytes = 16;

  static Vector load(const char* at) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
  }
  static void store(char* at, Vector bytes) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(at), bytes);
  }
  static Vector splat(char byte) { return _mm_set1_epi8(byte); }
  static Mask find(Vector bytes, Vector wanted) {
    return static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, wanted)));
  }
  static Mask find_pair(Vector bytes, Vector wanted, Vector later, Vector later_wanted) {
    return static_cast<uint32_t>(_mm_movemask_epi8(
        _mm_and_si128(_mm_cmpeq_epi8(bytes, wanted), _mm_cmpeq_epi8(later, later_wanted))));
  }
  static Mask find_either_pair(Vector a, Vector a_wanted, Vector a_later, Vector a_later_wanted,
                               Vector b, Vector b_wanted, Vector b_later, Vector b_later_wanted) {
    const __m128i a_pair =
        _mm_and_si128(_mm_cmpeq_epi8(a, a_wanted), _mm_cmpeq_epi8(a_later, a_later_wanted));
    const __m128i b_pair =
        _mm_and_si128(_mm_cmpeq_epi8(b, b_wanted), _mm_cmpeq_epi8(b_later, b_later_wanted));
    return static_cast<uint32_t>(_mm_movemask_epi8(_mm_or_si128(a_pair, b_pair)));
  }
  static uint64_t bits(Vector bytes, Vector wanted) { return find(bytes, wanted); }
  // A byte is below a space when taking the smaller of it and 31 leaves it.
  static uint64_t below_space(Vector bytes) {
    return find(_mm_min_epu8(bytes, _mm_set1_epi8(31)), bytes);
  }
  static bool any_below_space(Vector bytes) { return below_space(bytes) != 0; }
  static uint64_t up_to_space(Vector bytes) {
    return find(_mm_min_epu8(bytes, _mm_set1_epi8(' ')), bytes);
  }
  // Without a byte shuffle, one compare for each.
  static uint64_t white(Vector bytes) {
    const __m128i breaks = _mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('\n')),
                                        _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\r')));
    const __m128i blanks = _mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('\t')),
                                        _mm_cmpeq_epi8(bytes, _mm_set1_epi8(' ')));
    return static_cast<uint32_t>(_mm_movemask_epi8(_mm_or_si128(breaks, blanks)));
  }
};

static_assert(loop_contract_holds<Block>());

}  // namespace
}  // namespace sse2

namespace {
template <>
struct BlockOf<sse2::Path> {
  using type = sse2::Block;
};
}  // namespace

#endif  // BERICHTE_TEXT_BYTES_X86_SSE2_BLOCK_H_
