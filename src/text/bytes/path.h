#ifndef BERICHTE_TEXT_BYTES_PATH_H_
#define BERICHTE_TEXT_BYTES_PATH_H_

// The page scan and the cleaning of long fields look at many bytes at once.
// How many depends on the processor: on x86-64 sixteen with SSE2, which
// every such processor has, or thirty-two with AVX2 where the processor and
// the system support it; eight, in plain C++, everywhere else. Every path
// gives the same answers; only the speed differs. HACKING.md says what a
// new path brings.

// Whether this build has the x86-64 paths, SSE2 and AVX2: on x86-64, unless
// built with the portable path alone.
#if !defined(BERICHTE_PORTABLE_ONLY) && (defined(__x86_64__) || defined(_M_X64))
#define BERICHTE_X86_VECTORS 1
#else
#define BERICHTE_X86_VECTORS 0
#endif

enum class BytePath { kPortable, kSse2, kAvx2 };

// Every path, narrowest first, whether this build and processor have it or
// not: the tests, the fuzzer and the benchmark run each one that is
// supported.
inline constexpr BytePath kEveryBytePath[] = {BytePath::kPortable, BytePath::kSse2,
                                              BytePath::kAvx2};

// The path in use: the widest this processor runs, chosen once, unless a
// test chose another.
BytePath byte_path();

// Whether this build and this processor can run `path`.
bool byte_path_supported(BytePath path);

// Runs every later search and normalisation on `path`, so that tests and
// benchmarks reach each one; answers false, and changes nothing, where it
// is not supported.
bool use_byte_path(BytePath path);

// "portable", "sse2" or "avx2".
const char* byte_path_name(BytePath path);

#endif  // BERICHTE_TEXT_BYTES_PATH_H_
