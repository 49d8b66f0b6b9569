#ifndef BERICHTE_TEXT_BYTES_X86_AVX2_BLOCK_H_
#define BERICHTE_TEXT_BYTES_X86_AVX2_BLOCK_H_

#include <immintrin.h>

#include <cstdint>

#include "text/bytes/bit_index.h"
#include "text/bytes/block.h"
#include "text/bytes/path.h"
#include "text/bytes/place_mask.h"
#include "text/bytes/x86/byte_splats.h"
#include "text/bytes/x86/sse2_block.h"

// Thirty-two bytes at a time: the block of the AVX2 path, included only by
// its files, compiled for AVX2. Its operations are those of
// text/bytes/block.h, every mask exact, a bit a place.
namespace avx2 {
namespace {

// What is left of a range shorter than a block: sixteen bytes, as a type of
// its own, so that its code here is told from the SSE2 path's.
struct NarrowBlock : sse2::Block {};

struct Block : PlaceMask<uint32_t, 1> {
  using Vector = __m256i;
  using Narrow = NarrowBlock;
  static constexpr bool kExact = true;
  // The scan's choices (block.h), each set as scripts/count-choices.sh counts
  // it pays on this path: MEASUREMENTS.md, "Measured 2027-01-05: each path's
  // choices, flipped one at a time". Its breaks come from white only: it gives
  // no any_below_space.
  static constexpr bool kBreaksFromWhite = scan_choice("avx2::kBreaksFromWhite", true);
  static constexpr bool kTagPlacesAtMarksOnly = scan_choice("avx2::kTagPlacesAtMarksOnly", true);
  static constexpr bool kRunsAsTwoBlocks = scan_choice("avx2::kRunsAsTwoBlocks", true);
  static constexpr bool kSweepBothPairs = scan_choice("avx2::kSweepBothPairs", true);
  static constexpr bool kFarFourAtOnce = scan_choice("avx2::kFarFourAtOnce", true);
  static constexpr int kBytes = 32;

  static Vector load(const char* at) {
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at));
  }
  static void store(char* at, Vector bytes) {
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(at), bytes);
  }
  // A constant byte's block from the table; a byte known only while the
  // scan runs, as the year's digits, is broadcast from where it lies.
  static Vector splat(char byte) {
#if defined(__GNUC__)
    if (!__builtin_constant_p(byte)) return _mm256_set1_epi8(byte);
#endif
    return _mm256_load_si256(
        reinterpret_cast<const __m256i*>(kByteSplats.of[static_cast<unsigned char>(byte)].bytes));
  }
  static Mask find(Vector bytes, Vector wanted) {
    return static_cast<uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(bytes, wanted)));
  }
  static Mask find_pair(Vector bytes, Vector wanted, Vector later, Vector later_wanted) {
    return static_cast<uint32_t>(_mm256_movemask_epi8(_mm256_and_si256(
        _mm256_cmpeq_epi8(bytes, wanted), _mm256_cmpeq_epi8(later, later_wanted))));
  }
  static Mask find_either_pair(Vector a, Vector a_wanted, Vector a_later, Vector a_later_wanted,
                               Vector b, Vector b_wanted, Vector b_later, Vector b_later_wanted) {
    const __m256i a_pair = _mm256_and_si256(_mm256_cmpeq_epi8(a, a_wanted),
                                            _mm256_cmpeq_epi8(a_later, a_later_wanted));
    const __m256i b_pair = _mm256_and_si256(_mm256_cmpeq_epi8(b, b_wanted),
                                            _mm256_cmpeq_epi8(b_later, b_later_wanted));
    return static_cast<uint32_t>(_mm256_movemask_epi8(_mm256_or_si256(a_pair, b_pair)));
  }
  static uint64_t bits(Vector bytes, Vector wanted) { return find(bytes, wanted); }
  static uint64_t below_space(Vector bytes) {
    return find(_mm256_min_epu8(bytes, splat(31)), bytes);
  }
  static uint64_t up_to_space(Vector bytes) {
    return find(_mm256_min_epu8(bytes, splat(' ')), bytes);
  }
  // One lookup by the low four bits: the table holds the white space byte
  // of those bits where there is one (space for 0, then tab, line feed and
  // carriage return), and 0 elsewhere, which no byte with those bits
  // equals; a byte from 128 up looks up 0.
  static uint64_t white(Vector bytes) {
    const __m256i table =
        _mm256_setr_epi8(' ', 0, 0, 0, 0, 0, 0, 0, 0, '\t', '\n', 0, 0, '\r', 0, 0, ' ', 0, 0, 0, 0,
                         0, 0, 0, 0, '\t', '\n', 0, 0, '\r', 0, 0);
    return find(_mm256_shuffle_epi8(table, bytes), bytes);
  }
};

static_assert(loop_contract_holds<Block>());

}  // namespace
}  // namespace avx2

namespace {
template <>
struct BlockOf<avx2::Path> {
  using type = avx2::Block;
};
}  // namespace

#endif  // BERICHTE_TEXT_BYTES_X86_AVX2_BLOCK_H_
