#ifndef BERICHTE_TEXT_VECTOR_LOOPS_H_
#define BERICHTE_TEXT_VECTOR_LOOPS_H_

// The loops of vector_kernels.h, written once over the width of a block.
// Included only by the file of each path, which defines `Block`: its width
// kBytes (16 or 32), load, splat, a mask of the bytes equal to another
// block's, a mask of the bytes below a space, and store. Everything here
// has internal linkage, so the AVX2 file's copy never stands in for the
// SSE2 one. The file includes <cstddef>, <cstdint> and, for MSVC,
// <intrin.h> before it opens its path's namespace.

namespace {

constexpr ptrdiff_t W = Block::kBytes;

// The index of the lowest and of the highest bit set in `mask`, not 0.
int lowest_bit(uint32_t mask) {
#if defined(_MSC_VER) && !defined(__clang__)
  unsigned long index;
  _BitScanForward(&index, mask);
  return static_cast<int>(index);
#else
  return __builtin_ctz(mask);
#endif
}

int highest_bit(uint32_t mask) {
#if defined(_MSC_VER) && !defined(__clang__)
  unsigned long index;
  _BitScanReverse(&index, mask);
  return static_cast<int>(index);
#else
  return 31 - __builtin_clz(mask);
#endif
}

// The places from `at` of a block where `first` is followed by `second`;
// `at + W` must be readable.
uint32_t pairs_at(const char* at, Block::Vector first, Block::Vector second) {
  return Block::equal(Block::load(at), first) & Block::equal(Block::load(at + 1), second);
}

// The low `count` bits, for a count below W.
uint32_t low_bits(ptrdiff_t count) { return (uint32_t{1} << count) - 1; }

}  // namespace

// The loops look at whole blocks from the front; what is left of a range
// of at least a block is looked at in one more block that ends at its end
// and so overlaps the last one, its bytes before `at` masked off. A range
// shorter than a block goes byte by byte.

const char* first_byte(const char* begin, const char* end, char byte) {
  const Block::Vector wanted = Block::splat(byte);
  const char* at = begin;
  if (end - begin < W) {
    for (; at < end; ++at)
      if (*at == byte) return at;
    return nullptr;
  }
  for (; end - at >= W; at += W)
    if (const uint32_t found = Block::equal(Block::load(at), wanted)) return at + lowest_bit(found);
  if (at == end) return nullptr;
  const char* const last = end - W;
  const uint32_t found = Block::equal(Block::load(last), wanted) >> (at - last);
  return found ? at + lowest_bit(found) : nullptr;
}

const char* first_pair(const char* begin, const char* end, char first, char second) {
  const Block::Vector firsts = Block::splat(first), seconds = Block::splat(second);
  const char* at = begin;
  if (end - begin < W) {
    for (; at < end; ++at)
      if (at[0] == first && at[1] == second) return at;
    return nullptr;
  }
  for (; end - at >= W; at += W)
    if (const uint32_t found = pairs_at(at, firsts, seconds)) return at + lowest_bit(found);
  if (at == end) return nullptr;
  const char* const last = end - W;
  const uint32_t found = pairs_at(last, firsts, seconds) >> (at - last);
  return found ? at + lowest_bit(found) : nullptr;
}

const char* last_byte(const char* begin, const char* end, char byte) {
  const Block::Vector wanted = Block::splat(byte);
  const char* at = end;
  if (end - begin < W) {
    while (at > begin)
      if (*--at == byte) return at;
    return nullptr;
  }
  for (; at - begin >= W; at -= W)
    if (const uint32_t found = Block::equal(Block::load(at - W), wanted))
      return at - W + highest_bit(found);
  if (at == begin) return nullptr;
  const uint32_t found = Block::equal(Block::load(begin), wanted) & low_bits(at - begin);
  return found ? begin + highest_bit(found) : nullptr;
}

const char* last_pair(const char* begin, const char* end, char first, char second) {
  const Block::Vector firsts = Block::splat(first), seconds = Block::splat(second);
  const char* at = end;
  if (end - begin < W) {
    while (at > begin) {
      --at;
      if (at[0] == first && at[1] == second) return at;
    }
    return nullptr;
  }
  for (; at - begin >= W; at -= W)
    if (const uint32_t found = pairs_at(at - W, firsts, seconds)) return at - W + highest_bit(found);
  if (at == begin) return nullptr;
  const uint32_t found = pairs_at(begin, firsts, seconds) & low_bits(at - begin);
  return found ? begin + highest_bit(found) : nullptr;
}

// A byte ends the run where the rule would not keep it as it stands: below
// a space (a break it deletes, or a NUL it keeps but that the caller's byte
// step then handles), a space right after a kept space, or a tag's '<' or
// '>'. The bit carried from block to block is whether the block's last byte
// was a kept space.
size_t kept_run(const char* at, const char* to, bool after_space, bool drop_tags, char* out) {
  const Block::Vector spaces = Block::splat(' '), opens = Block::splat('<'),
                      closes = Block::splat('>');
  const char* const from = at;
  uint32_t space_before = after_space ? 1 : 0;
  for (; to - at >= W; at += W) {
    const Block::Vector bytes = Block::load(at);
    const uint32_t space = Block::equal(bytes, spaces);
    uint32_t stop = Block::below_space(bytes) | (((space << 1) | space_before) & space);
    if (drop_tags) stop |= Block::equal(bytes, opens) | Block::equal(bytes, closes);
    if (out) Block::store(out + (at - from), bytes);
    if (stop) return static_cast<size_t>(at - from) + lowest_bit(stop);
    space_before = space >> (W - 1);
  }
  return static_cast<size_t>(at - from);
}

#endif  // BERICHTE_TEXT_VECTOR_LOOPS_H_
