#include "text/vector_kernels.h"

#if BERICHTE_X86_VECTORS

#include <emmintrin.h>

#include <cstddef>
#include <cstdint>

#if defined(_MSC_VER) && !defined(__clang__)
#include <intrin.h>
#endif

namespace sse2 {
namespace {

// Sixteen bytes at a time, with what every x86-64 processor has.
struct Block {
  using Vector = __m128i;
  static constexpr int kBytes = 16;
  static Vector load(const char* at) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at)); }
  static void store(char* at, Vector bytes) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(at), bytes);
  }
  static Vector splat(char byte) { return _mm_set1_epi8(byte); }
  static uint32_t equal(Vector a, Vector b) {
    return static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(a, b)));
  }
  // A byte is below a space when taking the smaller of it and 31 leaves it.
  static uint32_t below_space(Vector bytes) {
    return equal(_mm_min_epu8(bytes, _mm_set1_epi8(31)), bytes);
  }
};

}  // namespace

#include "text/vector_loops.h"

}  // namespace sse2

#endif  // BERICHTE_X86_VECTORS
