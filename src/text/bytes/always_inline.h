#ifndef BERICHTE_TEXT_BYTES_ALWAYS_INLINE_H_
#define BERICHTE_TEXT_BYTES_ALWAYS_INLINE_H_

// What the scan's pieces and the blocks' mask operations are: inlined into
// the entry's scan wherever they are called, so that each pattern's bytes
// and blocks are constants there, and the compiler's choices of what to
// inline in the one large scan function do not move with them.

#ifndef BERICHTE_INLINE  // a profile of the pieces may define it
#if defined(_MSC_VER) && !defined(__clang__)
#define BERICHTE_INLINE __forceinline
#else
#define BERICHTE_INLINE inline __attribute__((always_inline))
#endif
#endif

// What must stay a call of its own, whatever link-time optimisation sees:
// the way from a path's scan into code that every path shares.
#if defined(_MSC_VER) && !defined(__clang__)
#define BERICHTE_OUT_OF_LINE __declspec(noinline)
#else
#define BERICHTE_OUT_OF_LINE __attribute__((noinline))
#endif

#endif  // BERICHTE_TEXT_BYTES_ALWAYS_INLINE_H_
