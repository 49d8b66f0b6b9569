// Compiled for AVX2; nothing here runs unless the processor has it.
#include "text/bytes/x86/kernels.h"

#if BERICHTE_X86_VECTORS

#include <immintrin.h>

#include <cstddef>
#include <cstdint>
#include <type_traits>

#if defined(_MSC_VER) && !defined(__clang__)
#include <intrin.h>
#endif

namespace avx2 {

#include "text/bytes/x86/block_loops.h"

namespace {

// Thirty-two bytes at a time; what is left of a shorter range, sixteen.
struct Block32 {
  using Vector = __m256i;
  using Half = Block16;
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

const char* first_byte(const char* begin, const char* end, char byte) {
  return first_byte_in<Block32>(begin, end, byte);
}

const char* first_pair(const char* begin, const char* end, char first, char second) {
  return first_pair_in<Block32>(begin, end, first, second);
}

const char* last_byte(const char* begin, const char* end, char byte) {
  return last_byte_in<Block32>(begin, end, byte);
}

const char* last_pair(const char* begin, const char* end, char first, char second) {
  return last_pair_in<Block32>(begin, end, first, second);
}

size_t kept_run(const char* at, const char* to, bool after_space, bool drop_tags, char* out) {
  return kept_run_in<Block32>(at, to, after_space, drop_tags, out);
}

}  // namespace avx2

#endif  // BERICHTE_X86_VECTORS
