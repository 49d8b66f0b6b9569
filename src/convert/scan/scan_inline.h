#ifndef BERICHTE_CONVERT_SCAN_SCAN_INLINE_H_
#define BERICHTE_CONVERT_SCAN_SCAN_INLINE_H_

// How the scan's pieces are compiled: inlined into the entry's scan, so
// that each pattern's bytes and blocks are constants there.

#ifndef BERICHTE_INLINE  // a profile of the pieces may define it
#if defined(_MSC_VER) && !defined(__clang__)
#define BERICHTE_INLINE __forceinline
#else
#define BERICHTE_INLINE inline __attribute__((always_inline))
#endif
#endif

#endif  // BERICHTE_CONVERT_SCAN_SCAN_INLINE_H_
