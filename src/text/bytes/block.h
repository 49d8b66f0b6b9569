#ifndef BERICHTE_TEXT_BYTES_BLOCK_H_
#define BERICHTE_TEXT_BYTES_BLOCK_H_

// What a path's block type gives: the page scan (convert/scan/
// page_scan_loop.h) and the loops of block_loops.h are written once over
// it, and each path instantiates them for its own type. A block is a few
// bytes of the page, 8, 16 or 32, looked at together; its places are
// numbered from 0, the first byte in memory at place 0, on processors of
// either byte order.
//
//   kPath            the BytePath (path.h) it serves
//   kBytes           how many bytes a block holds
//   kExact           whether find flags only the places that match
//   Vector, Mask     the block's bytes, and a set of its places
//   load, store      a block from memory and to memory, unaligned
//   splat            a block of one byte
//   find             the places where a block's bytes equal another's, as
//                    a mask that may flag more places than match (never
//                    fewer) where kExact is false: then the caller checks
//                    every place it takes, and a second find a byte on does
//                    not make the pair exact either
//   first, last      the place of a mask's lowest and highest flag
//   without_first    the mask without its lowest flag
//   before(k)        a mask of the places below k, for k below kBytes
//   bits             exactly the places where the bytes are equal, place k
//                    in bit k of a uint64_t
//   any_below_space  whether a byte of the block is below a space
//   up_to_space      exactly the places of bytes no greater than a space,
//                    as bits does
//   white            exactly the places of line feeds, carriage returns,
//                    tabs and spaces, as bits does
//
// The vector blocks also give what block_loops.h needs for ranges of any
// length: below_space, the exact mask of the bytes below a space, and
// Narrow, the narrower block for what is left of a range (void where there
// is none); their masks are exact, one bit a place.
//
// Block types live in an unnamed namespace: each file of a path has its own,
// so that code compiled for AVX2 never stands in for another path's.
// portable/word_block.h, x86/sse2_block.h and x86/avx2_block.h are the three.

#endif  // BERICHTE_TEXT_BYTES_BLOCK_H_
