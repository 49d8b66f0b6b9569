// Compiled for AVX2; nothing here runs unless the processor has it.
#include "text/vector_kernels.h"

#if BERICHTE_X86_VECTORS

#include <immintrin.h>

#include <cstddef>
#include <cstdint>

#if defined(_MSC_VER) && !defined(__clang__)
#include <intrin.h>
#endif

namespace avx2 {
namespace {

// Thirty-two bytes at a time.
struct Block {
  using Vector = __m256i;
  static constexpr int kBytes = 32;
  static Vector load(const char* at) {
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at));
  }
  static void store(char* at, Vector bytes) {
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(at), bytes);
  }
  static Vector splat(char byte) { return _mm256_set1_epi8(byte); }
  static uint32_t equal(Vector a, Vector b) {
    return static_cast<uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(a, b)));
  }
  // A byte is below a space when taking the smaller of it and 31 leaves it.
  static uint32_t below_space(Vector bytes) {
    return equal(_mm256_min_epu8(bytes, _mm256_set1_epi8(31)), bytes);
  }
};

}  // namespace

#include "text/vector_loops.h"

}  // namespace avx2

#endif  // BERICHTE_X86_VECTORS
