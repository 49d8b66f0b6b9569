// The AVX2 path's loops, thirty-two bytes at a time. Compiled for AVX2,
// outside link-time optimisation; nothing here runs unless the processor
// has it.
#include "text/bytes/x86/kernels.h"

#if BERICHTE_X86_VECTORS

#include "text/bytes/x86/avx2_block.h"
// After the block types it is written over.
#include "text/bytes/block_loops.h"

namespace avx2 {

namespace {

// Most searches and runs end within this many bytes, where a wide block
// costs more than it saves: those go sixteen bytes at a time, the rest
// thirty-two.
constexpr ptrdiff_t kNearBytes = 16;

}  // namespace

const char* first_byte(const char* begin, const char* end, char byte) {
  if (end - begin <= kNearBytes) return first_byte_in<Block32::Sixteen>(begin, end, byte);
  if (const char* const at = first_byte_in<Block32::Sixteen>(begin, begin + kNearBytes, byte))
    return at;
  return first_byte_in<Block32>(begin + kNearBytes, end, byte);
}

size_t kept_run(const char* at, const char* to, bool after_space, bool drop_tags, char* out) {
  if (to - at < 2 * kNearBytes)
    return kept_run_in<Block32::Sixteen>(at, to, after_space, drop_tags, out);
  const size_t near =
      kept_run_in<Block32::Sixteen>(at, at + kNearBytes, after_space, drop_tags, out);
  if (near < static_cast<size_t>(kNearBytes)) return near;
  return near + kept_run_in<Block32>(at + near, to, at[near - 1] == ' ', drop_tags,
                                     out ? out + near : nullptr);
}

}  // namespace avx2

#endif  // BERICHTE_X86_VECTORS
