#ifndef BERICHTE_TEXT_BYTES_X86_KERNELS_H_
#define BERICHTE_TEXT_BYTES_X86_KERNELS_H_

#include <cstddef>

// The loops that look at sixteen bytes at once (SSE2) or thirty-two (AVX2),
// one set for each path. The AVX2 set is compiled for AVX2 alone and runs
// only where the processor has it. Each loop answers exactly as the plain
// loop its comment describes, and reads no byte outside those it is given.

#if !defined(BERICHTE_PORTABLE_ONLY) && (defined(__x86_64__) || defined(_M_X64))
#define BERICHTE_X86_VECTORS 1
#else
#define BERICHTE_X86_VECTORS 0
#endif

#if BERICHTE_X86_VECTORS

namespace sse2 {

// The first `byte` in [begin, end), or null.
const char* first_byte(const char* begin, const char* end, char byte);

// The first place in [begin, end) where `first` is followed by `second`, or
// null; the byte at `end` must be readable.
const char* first_pair(const char* begin, const char* end, char first, char second);

// The last `byte` in [begin, end), or null.
const char* last_byte(const char* begin, const char* end, char byte);

// The last place in [begin, end) where `first` is followed by `second`, or
// null; the byte at `end` must be readable.
const char* last_pair(const char* begin, const char* end, char first, char second);

// How many bytes from `at` on the normalising rule keeps as they stand,
// outside any tag, when a space was kept last just if `after_space`: up to
// the first byte below a space, the second of two spaces, and with
// `drop_tags` the first '<' or '>'. Looks at whole blocks only, so it may
// stop up to a block short of `to`. Copies the bytes it answers to `out`
// unless that is null; `out` must have room for all of [at, to).
size_t kept_run(const char* at, const char* to, bool after_space, bool drop_tags, char* out);

}  // namespace sse2

// The same loops, thirty-two bytes at a time.
namespace avx2 {
const char* first_byte(const char* begin, const char* end, char byte);
const char* first_pair(const char* begin, const char* end, char first, char second);
const char* last_byte(const char* begin, const char* end, char byte);
const char* last_pair(const char* begin, const char* end, char first, char second);
size_t kept_run(const char* at, const char* to, bool after_space, bool drop_tags, char* out);
}  // namespace avx2

#endif  // BERICHTE_X86_VECTORS

#endif  // BERICHTE_TEXT_BYTES_X86_KERNELS_H_
