#ifndef BERICHTE_TEXT_BYTES_BIT_INDEX_H_
#define BERICHTE_TEXT_BYTES_BIT_INDEX_H_

#include <cstdint>

#if defined(_MSC_VER) && !defined(__clang__)
#include <intrin.h>
#endif

// The index of the lowest and of the highest bit set in `mask`, not 0.
// Static, so that the copy the AVX2 file compiles for itself never stands
// in for the one every processor runs.
static inline int lowest_bit_of(uint64_t mask) {
#if defined(_MSC_VER) && !defined(__clang__)
  unsigned long index;
  _BitScanForward64(&index, mask);
  return static_cast<int>(index);
#else
  return __builtin_ctzll(mask);
#endif
}

static inline int highest_bit_of(uint64_t mask) {
#if defined(_MSC_VER) && !defined(__clang__)
  unsigned long index;
  _BitScanReverse64(&index, mask);
  return static_cast<int>(index);
#else
  // The index is below 64, so the xor is the difference; it lets the
  // compiler take the processor's scan for the highest bit as it is.
  return 63 ^ __builtin_clzll(mask);
#endif
}

#endif  // BERICHTE_TEXT_BYTES_BIT_INDEX_H_
