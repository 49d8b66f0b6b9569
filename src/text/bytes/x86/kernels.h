#ifndef BERICHTE_TEXT_BYTES_X86_KERNELS_H_
#define BERICHTE_TEXT_BYTES_X86_KERNELS_H_

#include <cstddef>

#include "text/bytes/path.h"

// The byte loops of the span memo sixteen bytes at once (SSE2) or thirty-two
// (AVX2), one set for each path, answering as those of text/bytes/loops.h.
// The AVX2 set is compiled for AVX2 alone and runs only where the processor
// has it. Each reads no byte outside those it is given.

#if BERICHTE_X86_VECTORS

namespace sse2 {
const char* first_byte(const char* begin, const char* end, char byte);
size_t kept_run(const char* at, const char* to, bool after_space, bool drop_tags, char* out);
}  // namespace sse2

namespace avx2 {
const char* first_byte(const char* begin, const char* end, char byte);
size_t kept_run(const char* at, const char* to, bool after_space, bool drop_tags, char* out);
}  // namespace avx2

#endif  // BERICHTE_X86_VECTORS

#endif  // BERICHTE_TEXT_BYTES_X86_KERNELS_H_
