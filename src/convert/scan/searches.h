#ifndef BERICHTE_CONVERT_SCAN_SEARCHES_H_
#define BERICHTE_CONVERT_SCAN_SEARCHES_H_

// The searches of the entry chain, written once over a path's block type
// (text/bytes/block.h): forward, carried on from one entry to the next,
// and back. Included by a path's file only; internal linkage, as the rule
// of linkage in text/bytes/block.h asks. Blocks reach past either end of
// the page into its padding (convert/page_buffer.h), where nothing is ever
// found.

#include <cassert>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "convert/scan/scan_state.h"
#include "text/bytes/always_inline.h"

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

// How far a search's answer may lie: near, as most do, or as far as the
// page's end (first_of_far).
enum class Reach { kNear, kFar };

// first_of through what the same search found last (see CarriedFind).
// REQUIRES: `from` is no smaller than the start of the search before.
template <class Block, Reach kReach = Reach::kNear>
BERICHTE_INLINE int64_t carry_on(CarriedFind& carried, const ScannedPage& page, int64_t from,
                                 std::string_view pattern) {
#ifndef NDEBUG
  assert(from >= carried.start);
  carried.start = from;
#endif
  if (from <= carried.stands_to) return carried.found;
  carried.found = kReach == Reach::kFar ? first_of_far<Block>(page.bytes, page.size, from, pattern)
                                        : first_of<Block>(page.bytes, page.size, from, pattern);
  // Where nothing was found, nothing is found from any later start either.
  carried.stands_to = carried.found == kNothing ? INT64_MAX : carried.found;
  return carried.found;
}

}  // namespace

#endif  // BERICHTE_CONVERT_SCAN_SEARCHES_H_
