#include "text/bytes/byte_search.h"

#include <cassert>
#include <cstdint>
#include <cstring>

#include "text/bytes/portable/words.h"
#include "text/bytes/x86/kernels.h"
#include "text/bytes/path.h"

namespace {

bool rest_matches(const char* at, std::string_view pattern) {
  for (size_t i = 1; i < pattern.size(); ++i)
    if (at[i] != pattern[i]) return false;
  return true;
}

// Whether one of the eight bytes of `word` is zero.
bool has_zero_byte(uint64_t word) { return has_byte_below(word, 1); }

// 0x80 in the bytes of `word` that are zero, and maybe in some bytes above
// a zero one: never missing one, which is all a filter needs.
uint64_t zero_bytes_or_more(uint64_t word) { return (word - kEveryByte) & ~word & kHighBits; }

// Whether `first` followed by `second` may begin at one of the eight places
// from `at`; `at + 8` must be readable.
bool may_hold_pair(const char* at, uint64_t firsts, uint64_t seconds) {
  return (zero_bytes_or_more(load_word(at) ^ firsts) &
          zero_bytes_or_more(load_word(at + 1) ^ seconds)) != 0;
}

bool pair_at(const char* at, char first, char second) { return at[0] == first && at[1] == second; }

// The first place in [at, end) where `first` is followed by `second`, or
// null; the byte at `end` must be readable.
const char* first_pair(const char* at, const char* end, char first, char second) {
  const uint64_t firsts = spread_byte(static_cast<unsigned char>(first));
  const uint64_t seconds = spread_byte(static_cast<unsigned char>(second));
  for (; end - at >= 8; at += 8) {
    if (!may_hold_pair(at, firsts, seconds)) continue;
    for (const char* const word_end = at + 8; at < word_end; ++at)
      if (pair_at(at, first, second)) return at;
    at -= 8;  // the filter's false alarm: step on by the whole word
  }
  for (; at < end; ++at)
    if (pair_at(at, first, second)) return at;
  return nullptr;
}

// The last place in [begin, end) where `first` is followed by `second`, or
// null; the byte at `end` must be readable.
const char* last_pair(const char* begin, const char* end, char first, char second) {
  const uint64_t firsts = spread_byte(static_cast<unsigned char>(first));
  const uint64_t seconds = spread_byte(static_cast<unsigned char>(second));
  for (; end - begin >= 8; end -= 8) {
    if (!may_hold_pair(end - 8, firsts, seconds)) continue;
    for (const char* at = end; at-- > end - 8;)
      if (pair_at(at, first, second)) return at;
  }
  while (end > begin)
    if (pair_at(--end, first, second)) return end;
  return nullptr;
}

// Where a pattern's first byte is common on a page ('<', '.', 't') its
// first two bytes together are rare. A search starts with the first byte
// alone, which is quickest when it finds the pattern soon; after this many
// false starts it looks for both bytes, eight places at a time, and no
// longer stops at every '<'.
constexpr int kFalseStartsBeforePairs = 8;

// Most searches of a row find their byte within a few dozen bytes: looking
// at those eight at a time here spares the call, which costs more than the
// look.
const char* portable_first_byte(const char* begin, const char* end, char byte) {
  constexpr ptrdiff_t kNearBytes = 64;
  const uint64_t spread = spread_byte(static_cast<unsigned char>(byte));
  const char* at = begin;
  const char* const near_end = end - begin > kNearBytes ? begin + kNearBytes : end;
  for (; near_end - at >= 8; at += 8) {
    if (has_zero_byte(load_word(at) ^ spread)) {
      for (const char* const word_end = at + 8; at < word_end; ++at)
        if (*at == byte) return at;
    }
  }
  if (at == end) return nullptr;
  return static_cast<const char*>(std::memchr(at, byte, static_cast<size_t>(end - at)));
}

// The last `byte` in [begin, end), or null. The C library has no portable
// backward memchr; this looks at eight bytes at a time, which is what
// makes searching back over a row without a match cheap.
const char* last_byte(const char* begin, const char* end, char byte) {
  const uint64_t spread = spread_byte(static_cast<unsigned char>(byte));
  while (end - begin >= 8) {
    if (has_zero_byte(load_word(end - 8) ^ spread)) {
      for (const char* at = end; at-- > end - 8;)
        if (*at == byte) return at;
    }
    end -= 8;
  }
  while (end > begin)
    if (*--end == byte) return end;
  return nullptr;
}

// The portable path finds a pattern by its first byte, and by its first
// two after many false starts; the vector paths look for the first two
// bytes from the start, since comparing a block with two bytes costs them
// about what comparing it with one does. Each search below runs from `at`
// to `end`, past the last place where the pattern fits.

size_t portable_first(const char* data, const char* at, const char* end, std::string_view pattern) {
  for (int false_starts = 0;; ++false_starts, ++at) {
    at = pattern.size() > 1 && false_starts >= kFalseStartsBeforePairs
             ? first_pair(at, end, pattern[0], pattern[1])
             : portable_first_byte(at, end, pattern[0]);
    if (at == nullptr) return std::string_view::npos;
    if (rest_matches(at, pattern)) return static_cast<size_t>(at - data);
  }
}

size_t portable_last(const char* data, const char* begin, const char* end,
                     std::string_view pattern) {
  for (int false_starts = 0;; ++false_starts) {
    const char* const at = pattern.size() > 1 && false_starts >= kFalseStartsBeforePairs
                               ? last_pair(begin, end, pattern[0], pattern[1])
                               : last_byte(begin, end, pattern[0]);
    if (at == nullptr) return std::string_view::npos;
    if (rest_matches(at, pattern)) return static_cast<size_t>(at - data);
    end = at;
  }
}

#if BERICHTE_X86_VECTORS
// The AVX2 path's searches: the first kSse2NearBytes with SSE2, the rest
// with AVX2.
const char* avx2_first_byte(const char* begin, const char* end, char byte) {
  if (end - begin <= kSse2NearBytes) return sse2::first_byte(begin, end, byte);
  if (const char* const at = sse2::first_byte(begin, begin + kSse2NearBytes, byte)) return at;
  return avx2::first_byte(begin + kSse2NearBytes, end, byte);
}

const char* avx2_first_pair(const char* begin, const char* end, char first, char second) {
  if (end - begin <= kSse2NearBytes) return sse2::first_pair(begin, end, first, second);
  if (const char* const at = sse2::first_pair(begin, begin + kSse2NearBytes, first, second))
    return at;
  return avx2::first_pair(begin + kSse2NearBytes, end, first, second);
}

const char* avx2_last_byte(const char* begin, const char* end, char byte) {
  if (end - begin <= kSse2NearBytes) return sse2::last_byte(begin, end, byte);
  if (const char* const at = sse2::last_byte(end - kSse2NearBytes, end, byte)) return at;
  return avx2::last_byte(begin, end - kSse2NearBytes, byte);
}

const char* avx2_last_pair(const char* begin, const char* end, char first, char second) {
  if (end - begin <= kSse2NearBytes) return sse2::last_pair(begin, end, first, second);
  if (const char* const at = sse2::last_pair(end - kSse2NearBytes, end, first, second)) return at;
  return avx2::last_pair(begin, end - kSse2NearBytes, first, second);
}
#endif

using ByteLoop = const char* (*)(const char*, const char*, char);
using PairLoop = const char* (*)(const char*, const char*, char, char);

template <ByteLoop kByte, PairLoop kPair>
size_t vector_first(const char* data, const char* at, const char* end, std::string_view pattern) {
  for (;; ++at) {
    at = pattern.size() > 1 ? kPair(at, end, pattern[0], pattern[1]) : kByte(at, end, pattern[0]);
    if (at == nullptr) return std::string_view::npos;
    if (rest_matches(at, pattern)) return static_cast<size_t>(at - data);
  }
}

template <ByteLoop kByte, PairLoop kPair>
size_t vector_last(const char* data, const char* begin, const char* end, std::string_view pattern) {
  for (;;) {
    const char* const at = pattern.size() > 1 ? kPair(begin, end, pattern[0], pattern[1])
                                              : kByte(begin, end, pattern[0]);
    if (at == nullptr) return std::string_view::npos;
    if (rest_matches(at, pattern)) return static_cast<size_t>(at - data);
    end = at;
  }
}

}  // namespace

size_t first_occurrence(std::string_view text, std::string_view pattern, size_t from) {
  assert(!pattern.empty());
  if (pattern.size() > text.size() || from > text.size() - pattern.size())
    return std::string_view::npos;
  const char* const data = text.data();
  const char* const end = data + (text.size() - pattern.size()) + 1;
  switch (byte_path()) {
#if BERICHTE_X86_VECTORS
    case BytePath::kAvx2:
      return vector_first<avx2_first_byte, avx2_first_pair>(data, data + from, end, pattern);
    case BytePath::kSse2:
      return vector_first<sse2::first_byte, sse2::first_pair>(data, data + from, end, pattern);
#endif
    default:
      return portable_first(data, data + from, end, pattern);
  }
}

size_t last_occurrence(std::string_view text, std::string_view pattern, size_t low, size_t high) {
  assert(!pattern.empty());
  if (pattern.size() > text.size()) return std::string_view::npos;
  if (high > text.size() - pattern.size()) high = text.size() - pattern.size();
  if (low > high) return std::string_view::npos;
  const char* const data = text.data();
  switch (byte_path()) {
#if BERICHTE_X86_VECTORS
    case BytePath::kAvx2:
      return vector_last<avx2_last_byte, avx2_last_pair>(data, data + low, data + high + 1,
                                                         pattern);
    case BytePath::kSse2:
      return vector_last<sse2::last_byte, sse2::last_pair>(data, data + low, data + high + 1,
                                                           pattern);
#endif
    default:
      return portable_last(data, data + low, data + high + 1, pattern);
  }
}

const char* first_byte(const char* begin, const char* end, char byte) {
  switch (byte_path()) {
#if BERICHTE_X86_VECTORS
    case BytePath::kAvx2:
      return avx2_first_byte(begin, end, byte);
    case BytePath::kSse2:
      return sse2::first_byte(begin, end, byte);
#endif
    default:
      return portable_first_byte(begin, end, byte);
  }
}
