#ifndef BERICHTE_TEXT_BYTES_SEARCHES_H_
#define BERICHTE_TEXT_BYTES_SEARCHES_H_

// The byte searches, each written once here over a path's block type
// (block.h): the page scan's, over a sealed page, and the span memo's, over
// a range that may end anywhere. Each looks at whole blocks and takes the
// flags of a block's mask from the nearest on:
//
//   first_of(page, size, from, pattern)      forward from `from`, a block
//       for each block from `from` on:       at a time; may read a block
//         for each place the pattern's       past `size`, into the page's
//             first two bytes flag:          padding, where nothing matches
//           if the rest stands there: answer it
//   first_of_far(page, size, from, pattern)  the same for an answer that may
//                                            lie far: two blocks a test, or
//                                            four while they lie in the page
//   last_of(page, low, high, pattern)        backward from `high` down to
//                                            `low`, the blocks from the back
//   first_of_within(begin, end, byte)        forward in [begin, end),
//                                            reading nothing outside it
//
// Included only by the files that build a path's code, after its block
// type; everything here has internal linkage, as the rule of linkage in
// block.h asks.

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>

#include "text/bytes/always_inline.h"
#include "text/bytes/place.h"

namespace {

// Whether `pattern` stands at `at`; the padding lets it be read past the
// page's end, where it never matches. The patterns are constants of
// convert/site.h, which the inlining makes part of every comparison, and a
// comparison of a few bytes is a load or two and a compare.
BERICHTE_INLINE bool stands_at(const char* at, const char* pattern, size_t length) {
  return std::memcmp(at, pattern, length) == 0;
}

// The places of the block at `at` where the first two bytes of a pattern
// stand; the byte after the block must be readable.
template <class Block>
BERICHTE_INLINE typename Block::Mask pairs_at(const char* at, typename Block::Vector first,
                                              typename Block::Vector second) {
  return Block::find_pair(Block::load(at), first, Block::load(at + 1), second);
}

// The first of the places `found` of the block at `at` where `pattern`
// stands, or kNothing.
template <class Block>
BERICHTE_INLINE int64_t first_match(const char* page, int64_t at, typename Block::Mask found,
                                    std::string_view pattern) {
  for (; found != 0; found = Block::without_first(found)) {
    const int64_t place = at + Block::first(found);
    // An exact mask has matched the first two bytes already.
    if (Block::kExact ? stands_at(page + place + 2, pattern.data() + 2, pattern.size() - 2)
                      : stands_at(page + place, pattern.data(), pattern.size()))
      return place;
  }
  return kNothing;
}

// The first place at or after `from` where `pattern` (of one byte or more)
// stands, or kNothing. Blocks are looked at by the pattern's first byte, and
// by its first two together where it has two: where the first byte is
// common on a page ('<', '"') the pair is rare. Blocks may reach past the
// page's end into its padding, where nothing matches.
// REQUIRES: `from` is no greater than `size`.
template <class Block>
BERICHTE_INLINE int64_t first_of(const char* page, int64_t size, int64_t from,
                                 std::string_view pattern) {
  const typename Block::Vector first = Block::splat(pattern[0]);
  // Every start lies within the page or at its end, and its first block
  // within the padding: it is looked at before any test of the size.
  assert(from <= size);
  int64_t at = from;
  if (pattern.size() == 1) {
    do {
      for (typename Block::Mask found = Block::find(Block::load(page + at), first); found != 0;
           found = Block::without_first(found)) {
        const int64_t place = at + Block::first(found);
        if (Block::kExact || page[place] == pattern[0]) return place;
      }
      at += Block::kBytes;
    } while (at < size);
    return kNothing;
  }
  const typename Block::Vector second = Block::splat(pattern[1]);
  do {
    const int64_t place =
        first_match<Block>(page, at, pairs_at<Block>(page + at, first, second), pattern);
    if (place != kNothing) return place;
    at += Block::kBytes;
  } while (at < size);
  return kNothing;
}

// first_of for a pattern of two bytes or more that may lie far: the one of
// the table marker, and the link tag's, which finds none on a page whose
// tags are in capitals and so runs to the page's end. Past the first block
// it looks at two blocks at a time, and at four while they lie within the
// page.
template <class Block>
BERICHTE_INLINE int64_t first_of_far(const char* page, int64_t size, int64_t from,
                                     std::string_view pattern) {
  constexpr int W = Block::kBytes;
  const typename Block::Vector first = Block::splat(pattern[0]), second = Block::splat(pattern[1]);
  if (from >= size) return kNothing;
  const int64_t near =
      first_match<Block>(page, from, pairs_at<Block>(page + from, first, second), pattern);
  if (near != kNothing) return near;
  for (int64_t at = from + W; at < size; at += 2 * W) {
    // Where four blocks lie within the page, one test passes them all when
    // they hold none of the pattern's pairs, as on most of a page.
    if constexpr (Block::kFarFourAtOnce) {
      for (; at + 4 * W <= size; at += 4 * W) {
        const char* const four = page + at;
        if ((Block::find_either_pair(Block::load(four), first, Block::load(four + 1), second,
                                     Block::load(four + W), first, Block::load(four + W + 1),
                                     second) |
             Block::find_either_pair(
                 Block::load(four + 2 * W), first, Block::load(four + 2 * W + 1), second,
                 Block::load(four + 3 * W), first, Block::load(four + 3 * W + 1), second)) != 0)
          break;
      }
      if (at >= size) break;
    }
    const typename Block::Mask here = pairs_at<Block>(page + at, first, second);
    const typename Block::Mask next = pairs_at<Block>(page + at + W, first, second);
    if ((here | next) == 0) continue;
    int64_t place = first_match<Block>(page, at, here, pattern);
    if (place == kNothing) place = first_match<Block>(page, at + W, next, pattern);
    if (place != kNothing) return place < size ? place : kNothing;
  }
  return kNothing;
}

// The last place in [low, high] where `pattern` stands, or kNothing; looked
// at from `high` down, so a near one is found fast. The first block may
// begin before `low`, down to a block before the page.
template <class Block>
BERICHTE_INLINE int64_t last_of(const char* page, int64_t low, int64_t high,
                                std::string_view pattern) {
  const typename Block::Vector first = Block::splat(pattern[0]);
  const typename Block::Vector second = Block::splat(pattern.size() > 1 ? pattern[1] : pattern[0]);
  for (int64_t end = high + 1; end > low; end -= Block::kBytes) {
    const int64_t base = end - Block::kBytes;
    typename Block::Mask found = pattern.size() > 1
                                     ? Block::find_pair(Block::load(page + base), first,
                                                        Block::load(page + base + 1), second)
                                     : Block::find(Block::load(page + base), first);
    while (found != 0) {
      const int index = Block::last(found);
      const int64_t place = base + index;
      if (place < low) break;
      // An exact mask has matched the first two bytes, or the one, already.
      const size_t matched = Block::kExact ? (pattern.size() < 2 ? pattern.size() : 2) : 0;
      if (stands_at(page + place + matched, pattern.data() + matched, pattern.size() - matched))
        return place;
      found &= Block::before(index);
    }
  }
  return kNothing;
}

template <class Block, class = void>
constexpr bool kHasNarrow = false;
template <class Block>
constexpr bool kHasNarrow<Block, std::void_t<typename Block::Narrow>> =
    !std::is_void_v<typename Block::Narrow>;

// The first `byte` in [begin, end), or null, reading no byte outside it.
// Most searches of a span find their byte within a few bytes, where a wide
// block costs more than it saves: a block with a narrower one looks at the
// first of them with that. Then whole blocks from the front; what is left
// of a range of at least a block is looked at in one more block that ends
// at its end and so overlaps the last one, its places before `at` masked
// off. A range shorter than a block goes to the narrower block, or byte by
// byte.
template <class Block>
const char* first_of_within(const char* begin, const char* end, char byte) {
  constexpr ptrdiff_t W = Block::kBytes;
  if constexpr (kHasNarrow<Block>) {
    using Narrow = typename Block::Narrow;
    constexpr ptrdiff_t kNear = Narrow::kBytes;
    if (end - begin <= kNear) return first_of_within<Narrow>(begin, end, byte);
    if (const char* const near = first_of_within<Narrow>(begin, begin + kNear, byte)) return near;
    begin += kNear;
    if (end - begin < W) return first_of_within<Narrow>(begin, end, byte);
  } else if (end - begin < W) {
    for (const char* at = begin; at < end; ++at)
      if (*at == byte) return at;
    return nullptr;
  }
  const typename Block::Vector wanted = Block::splat(byte);
  const char* at = begin;
  for (; end - at >= W; at += W) {
    for (typename Block::Mask found = Block::find(Block::load(at), wanted); found != 0;
         found = Block::without_first(found)) {
      const char* const place = at + Block::first(found);
      if (Block::kExact || *place == byte) return place;
    }
  }
  if (at == end) return nullptr;
  const char* const last = end - W;
  for (typename Block::Mask found =
           Block::find(Block::load(last), wanted) & ~Block::before(static_cast<int>(at - last));
       found != 0; found = Block::without_first(found)) {
    const char* const place = last + Block::first(found);
    if (Block::kExact || *place == byte) return place;
  }
  return nullptr;
}

}  // namespace

#endif  // BERICHTE_TEXT_BYTES_SEARCHES_H_
