#include "text/bytes/x86/kernels.h"

#if BERICHTE_X86_VECTORS

#include <emmintrin.h>

#include <cstddef>
#include <cstdint>
#include <type_traits>

#if defined(_MSC_VER) && !defined(__clang__)
#include <intrin.h>
#endif

namespace sse2 {

#include "text/bytes/x86/block_loops.h"

const char* first_byte(const char* begin, const char* end, char byte) {
  return first_byte_in<Block16>(begin, end, byte);
}

const char* first_pair(const char* begin, const char* end, char first, char second) {
  return first_pair_in<Block16>(begin, end, first, second);
}

const char* last_byte(const char* begin, const char* end, char byte) {
  return last_byte_in<Block16>(begin, end, byte);
}

const char* last_pair(const char* begin, const char* end, char first, char second) {
  return last_pair_in<Block16>(begin, end, first, second);
}

size_t kept_run(const char* at, const char* to, bool after_space, bool drop_tags, char* out) {
  return kept_run_in<Block16>(at, to, after_space, drop_tags, out);
}

}  // namespace sse2

#endif  // BERICHTE_X86_VECTORS
