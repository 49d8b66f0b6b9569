#include "text/bytes/portable/loops.h"

#include <cstdint>
#include <cstring>

#include "text/bytes/portable/words.h"

namespace portable {

namespace {

// Whether one of the eight bytes of `word` is zero.
bool has_zero_byte(uint64_t word) { return has_byte_below(word, 1); }

// Whether `first` followed by `second` may begin at one of the eight places
// from `at`; `at + 8` must be readable.
bool may_hold_pair(const char* at, uint64_t firsts, uint64_t seconds) {
  return (zero_bytes_or_more(load_word(at) ^ firsts) &
          zero_bytes_or_more(load_word(at + 1) ^ seconds)) != 0;
}

bool pair_at(const char* at, char first, char second) { return at[0] == first && at[1] == second; }

}  // namespace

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

// Most searches of a row find their byte within a few dozen bytes: looking
// at those eight at a time here spares the call, which costs more than the
// look.
const char* first_byte(const char* begin, const char* end, char byte) {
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

// The C library has no portable backward memchr; this looks at eight bytes
// at a time, which is what makes searching back over a row without a match
// cheap.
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

size_t kept_run(const char* at, const char* to, bool after_space, bool drop_tags, char* out) {
  const char* const from = at;
  for (; to - at >= 8; at += 8) {
    if (!(drop_tags ? word_kept_whole<true>(at, after_space)
                    : word_kept_whole<false>(at, after_space)))
      break;
    if (out) std::memcpy(out + (at - from), at, 8);
    after_space = at[7] == ' ';
  }
  return static_cast<size_t>(at - from);
}

}  // namespace portable
