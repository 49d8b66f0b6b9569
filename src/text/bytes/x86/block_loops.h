#ifndef BERICHTE_TEXT_BYTES_X86_BLOCK_LOOPS_H_
#define BERICHTE_TEXT_BYTES_X86_BLOCK_LOOPS_H_

// The loops of vector_kernels.h, written once over the width of a block.
// Included only by the file of each path, inside its namespace, after
// <emmintrin.h>, <cstddef>, <cstdint>, <type_traits> and, for MSVC,
// <intrin.h>. A block type gives its width kBytes, a narrower `Half` block
// type for what is left when a range is shorter than a block (void where
// there is none), load, splat, a mask of the bytes equal to another
// block's, a mask of the bytes below a space, and store. Everything here
// has internal linkage, so the AVX2 file's copy never stands in for the
// SSE2 one.

namespace {

// Sixteen bytes at a time, with what every x86-64 processor has; in the
// AVX2 file the same instructions come in their AVX encoding.
struct Block16 {
  using Vector = __m128i;
  using Half = void;
  static constexpr int kBytes = 16;
  static Vector load(const char* at) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at)); }
  static void store(char* at, Vector bytes) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(at), bytes);
  }
  static Vector splat(char byte) { return _mm_set1_epi8(byte); }
  static uint32_t equal(Vector a, Vector b) {
    return static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(a, b)));
  }
  // A byte is below a space when taking the smaller of it and 31 leaves it.
  static uint32_t below_space(Vector bytes) {
    return equal(_mm_min_epu8(bytes, _mm_set1_epi8(31)), bytes);
  }
};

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

// The low `count` bits, for a count below 32.
uint32_t low_bits(ptrdiff_t count) { return (uint32_t{1} << count) - 1; }

template <class Block>
constexpr bool kHasHalf = !std::is_void_v<typename Block::Half>;

// The places from `at` of a block where `first` is followed by `second`;
// the byte after the block must be readable.
template <class Block>
uint32_t pairs_at(const char* at, typename Block::Vector first, typename Block::Vector second) {
  return Block::equal(Block::load(at), first) & Block::equal(Block::load(at + 1), second);
}

// The loops look at whole blocks from the front; what is left of a range
// of at least a block is looked at in one more block that ends at its end
// and so overlaps the last one, its bytes before `at` masked off. A range
// shorter than a block goes to the half block, or byte by byte.

template <class Block>
const char* first_byte_in(const char* begin, const char* end, char byte) {
  constexpr ptrdiff_t W = Block::kBytes;
  if (end - begin < W) {
    if constexpr (kHasHalf<Block>) {
      return first_byte_in<typename Block::Half>(begin, end, byte);
    } else {
      for (const char* at = begin; at < end; ++at)
        if (*at == byte) return at;
      return nullptr;
    }
  }
  const typename Block::Vector wanted = Block::splat(byte);
  const char* at = begin;
  for (; end - at >= W; at += W)
    if (const uint32_t found = Block::equal(Block::load(at), wanted)) return at + lowest_bit(found);
  if (at == end) return nullptr;
  const char* const last = end - W;
  const uint32_t found = Block::equal(Block::load(last), wanted) >> (at - last);
  return found ? at + lowest_bit(found) : nullptr;
}

template <class Block>
const char* first_pair_in(const char* begin, const char* end, char first, char second) {
  constexpr ptrdiff_t W = Block::kBytes;
  if (end - begin < W) {
    if constexpr (kHasHalf<Block>) {
      return first_pair_in<typename Block::Half>(begin, end, first, second);
    } else {
      for (const char* at = begin; at < end; ++at)
        if (at[0] == first && at[1] == second) return at;
      return nullptr;
    }
  }
  const typename Block::Vector firsts = Block::splat(first), seconds = Block::splat(second);
  const char* at = begin;
  for (; end - at >= W; at += W)
    if (const uint32_t found = pairs_at<Block>(at, firsts, seconds))
      return at + lowest_bit(found);
  if (at == end) return nullptr;
  const char* const last = end - W;
  const uint32_t found = pairs_at<Block>(last, firsts, seconds) >> (at - last);
  return found ? at + lowest_bit(found) : nullptr;
}

template <class Block>
const char* last_byte_in(const char* begin, const char* end, char byte) {
  constexpr ptrdiff_t W = Block::kBytes;
  if (end - begin < W) {
    if constexpr (kHasHalf<Block>) {
      return last_byte_in<typename Block::Half>(begin, end, byte);
    } else {
      for (const char* at = end; at > begin;)
        if (*--at == byte) return at;
      return nullptr;
    }
  }
  const typename Block::Vector wanted = Block::splat(byte);
  const char* at = end;
  for (; at - begin >= W; at -= W)
    if (const uint32_t found = Block::equal(Block::load(at - W), wanted))
      return at - W + highest_bit(found);
  if (at == begin) return nullptr;
  const uint32_t found = Block::equal(Block::load(begin), wanted) & low_bits(at - begin);
  return found ? begin + highest_bit(found) : nullptr;
}

template <class Block>
const char* last_pair_in(const char* begin, const char* end, char first, char second) {
  constexpr ptrdiff_t W = Block::kBytes;
  if (end - begin < W) {
    if constexpr (kHasHalf<Block>) {
      return last_pair_in<typename Block::Half>(begin, end, first, second);
    } else {
      for (const char* at = end; at > begin;) {
        --at;
        if (at[0] == first && at[1] == second) return at;
      }
      return nullptr;
    }
  }
  const typename Block::Vector firsts = Block::splat(first), seconds = Block::splat(second);
  const char* at = end;
  for (; at - begin >= W; at -= W)
    if (const uint32_t found = pairs_at<Block>(at - W, firsts, seconds))
      return at - W + highest_bit(found);
  if (at == begin) return nullptr;
  const uint32_t found = pairs_at<Block>(begin, firsts, seconds) & low_bits(at - begin);
  return found ? begin + highest_bit(found) : nullptr;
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
    const uint32_t space = Block::equal(bytes, spaces);
    uint32_t stop = Block::below_space(bytes) | (((space << 1) | space_before) & space);
    if (drop_tags) stop |= Block::equal(bytes, opens) | Block::equal(bytes, closes);
    if (out) Block::store(out + (at - from), bytes);
    if (stop) return static_cast<size_t>(at - from) + lowest_bit(stop);
    space_before = (space >> (W - 1)) != 0;
  }
  if constexpr (kHasHalf<Block>) {
    if (to - at >= Block::Half::kBytes)
      return static_cast<size_t>(at - from) +
             kept_run_in<typename Block::Half>(at, to, space_before, drop_tags,
                                               out ? out + (at - from) : nullptr);
  }
  return static_cast<size_t>(at - from);
}

}  // namespace

#endif  // BERICHTE_TEXT_BYTES_X86_BLOCK_LOOPS_H_
