#ifndef BERICHTE_TEXT_BYTES_BLOCK_LOOPS_H_
#define BERICHTE_TEXT_BYTES_BLOCK_LOOPS_H_

// The byte loops of the span memo (loops.h), written once over a vector
// block (block.h), for ranges of any length: each looks at whole blocks
// from the front and finishes with one block that overlaps the last, or
// with the narrower `Narrow` block, or byte by byte, and reads no byte
// outside the range it is given. Included only by the file of each vector
// path; everything here has internal linkage, so that the AVX2 file's copy
// never stands in for the SSE2 one.

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "text/bytes/bit_index.h"

namespace {

template <class Block>
constexpr bool kHasNarrow = !std::is_void_v<typename Block::Narrow>;

// The loops look at whole blocks from the front; what is left of a range
// of at least a block is looked at in one more block that ends at its end
// and so overlaps the last one, its bytes before `at` masked off. A range
// shorter than a block goes to the narrower block, or byte by byte.

template <class Block>
const char* first_byte_in(const char* begin, const char* end, char byte) {
  constexpr ptrdiff_t W = Block::kBytes;
  if (end - begin < W) {
    if constexpr (kHasNarrow<Block>) {
      return first_byte_in<typename Block::Narrow>(begin, end, byte);
    } else {
      for (const char* at = begin; at < end; ++at)
        if (*at == byte) return at;
      return nullptr;
    }
  }
  const typename Block::Vector wanted = Block::splat(byte);
  const char* at = begin;
  for (; end - at >= W; at += W)
    if (const uint32_t found = Block::find(Block::load(at), wanted))
      return at + lowest_bit_of(found);
  if (at == end) return nullptr;
  const char* const last = end - W;
  const uint32_t found = Block::find(Block::load(last), wanted) >> (at - last);
  return found ? at + lowest_bit_of(found) : nullptr;
}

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
    const uint32_t space = Block::find(bytes, spaces);
    uint32_t stop = Block::below_space(bytes) | (((space << 1) | space_before) & space);
    if (drop_tags) stop |= Block::find(bytes, opens) | Block::find(bytes, closes);
    if (out) Block::store(out + (at - from), bytes);
    if (stop) return static_cast<size_t>(at - from) + lowest_bit_of(stop);
    space_before = (space >> (W - 1)) != 0;
  }
  if constexpr (kHasNarrow<Block>) {
    if (to - at >= Block::Narrow::kBytes)
      return static_cast<size_t>(at - from) +
             kept_run_in<typename Block::Narrow>(at, to, space_before, drop_tags,
                                                 out ? out + (at - from) : nullptr);
  }
  return static_cast<size_t>(at - from);
}

}  // namespace

#endif  // BERICHTE_TEXT_BYTES_BLOCK_LOOPS_H_
