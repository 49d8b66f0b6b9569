#include "text/bytes/portable/loops.h"

#include <cstdint>
#include <cstring>

#include "text/bytes/portable/words.h"

namespace portable {

namespace {

// Whether one of the eight bytes of `word` is zero.
bool has_zero_byte(uint64_t word) { return has_byte_below(word, 1); }

}  // namespace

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
