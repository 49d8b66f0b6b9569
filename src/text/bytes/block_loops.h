#ifndef BERICHTE_TEXT_BYTES_BLOCK_LOOPS_H_
#define BERICHTE_TEXT_BYTES_BLOCK_LOOPS_H_

// The byte loops of the span memo, PathLoops's members (loops.h), written
// once over a path's block type (block.h), for ranges of any length;
// neither reads a byte outside the range it is given. The search is
// first_of_within (searches.h). A run looks at whole blocks from the front,
// takes at most one `Narrow` block more and leaves the rest to its caller;
// the portable path's words keep runs in a way of their own
// (paths/portable.cpp). Included only by each path's file of paths/, after
// its block type; the loops have internal linkage, so that one path's copy
// never stands in for another's.

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "text/bytes/bit_index.h"
#include "text/bytes/block.h"
#include "text/bytes/loops.h"
#include "text/bytes/path.h"
#include "text/bytes/searches.h"

namespace {

// A byte ends the run where the rule would not keep it as it stands: below
// a space (a break the rule deletes, or a NUL that the caller's byte step
// then keeps), a space right after a kept space, or with `drop_tags` a '<'
// or '>'. `space_before` says whether the byte before `at` was a kept
// space; from block to block it is whether the block's last byte was one.
template <class Block>
size_t kept_run_in(const char* at, const char* to, bool space_before, bool drop_tags, char* out) {
  constexpr ptrdiff_t W = Block::kBytes;
  const typename Block::Vector spaces = Block::splat(' '), opens = Block::splat('<'),
                               closes = Block::splat('>');
  const char* const from = at;
  for (; to - at >= W; at += W) {
    const typename Block::Vector bytes = Block::load(at);
    const uint64_t space = Block::bits(bytes, spaces);
    uint64_t stop = Block::below_space(bytes) | (((space << 1) | space_before) & space);
    if (drop_tags) stop |= Block::bits(bytes, opens) | Block::bits(bytes, closes);
    if (out) Block::store(out + (at - from), bytes);
    if (stop) return static_cast<size_t>(at - from) + lowest_bit_of(stop);
    space_before = ((space >> (W - 1)) & 1) != 0;
  }
  if constexpr (kHasNarrow<Block>) {
    if (to - at >= Block::Narrow::kBytes)
      return static_cast<size_t>(at - from) +
             kept_run_in<typename Block::Narrow>(at, to, space_before, drop_tags,
                                                 out ? out + (at - from) : nullptr);
  }
  return static_cast<size_t>(at - from);
}

// Most runs end within a few bytes, where a wide block costs more than it
// saves: a block with a narrower one looks at the first of them with that.
template <class Block>
size_t kept_run_near_first(const char* at, const char* to, bool after_space, bool drop_tags,
                           char* out) {
  if constexpr (kHasNarrow<Block>) {
    using Narrow = typename Block::Narrow;
    constexpr ptrdiff_t kNear = Narrow::kBytes;
    if (to - at < 2 * kNear) return kept_run_in<Narrow>(at, to, after_space, drop_tags, out);
    const size_t near = kept_run_in<Narrow>(at, at + kNear, after_space, drop_tags, out);
    if (near < static_cast<size_t>(kNear)) return near;
    return near + kept_run_in<Block>(at + near, to, at[near - 1] == ' ', drop_tags,
                                     out ? out + near : nullptr);
  } else {
    return kept_run_in<Block>(at, to, after_space, drop_tags, out);
  }
}

}  // namespace

template <class Path>
const char* PathLoops<Path>::first_of_within(const char* begin, const char* end, char byte) {
  return ::first_of_within<typename BlockOf<Path>::type>(begin, end, byte);  // not the member
}

template <class Path>
size_t PathLoops<Path>::kept_run(const char* at, const char* to, bool after_space, bool drop_tags,
                                 char* out) {
  return kept_run_near_first<typename BlockOf<Path>::type>(at, to, after_space, drop_tags, out);
}

#endif  // BERICHTE_TEXT_BYTES_BLOCK_LOOPS_H_
