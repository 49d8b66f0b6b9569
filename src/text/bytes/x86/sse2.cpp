// The SSE2 path's loops, sixteen bytes at a time.
#include "text/bytes/x86/kernels.h"

#if BERICHTE_X86_VECTORS

#include "text/bytes/x86/sse2_block.h"
// After the block type it is written over.
#include "text/bytes/block_loops.h"

namespace sse2 {

const char* first_byte(const char* begin, const char* end, char byte) {
  return first_byte_in<Block16>(begin, end, byte);
}

size_t kept_run(const char* at, const char* to, bool after_space, bool drop_tags, char* out) {
  return kept_run_in<Block16>(at, to, after_space, drop_tags, out);
}

}  // namespace sse2

#endif  // BERICHTE_X86_VECTORS
