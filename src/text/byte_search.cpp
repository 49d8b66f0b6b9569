#include "text/byte_search.h"

#include <cstdint>
#include <cstring>

#include "text/byte_words.h"

namespace {

bool rest_matches(const char* at, std::string_view pattern) {
  for (size_t i = 1; i < pattern.size(); ++i)
    if (at[i] != pattern[i]) return false;
  return true;
}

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

namespace {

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

}  // namespace

size_t first_occurrence(std::string_view text, std::string_view pattern, size_t from) {
  if (pattern.size() > text.size() || from > text.size() - pattern.size())
    return std::string_view::npos;
  const char* const data = text.data();
  const char* at = data + from;
  const char* const end = data + (text.size() - pattern.size()) + 1;  // past the last fit
  while ((at = first_byte(at, end, pattern[0])) != nullptr) {
    if (rest_matches(at, pattern)) return static_cast<size_t>(at - data);
    ++at;
  }
  return std::string_view::npos;
}

size_t last_occurrence(std::string_view text, std::string_view pattern, size_t low, size_t high) {
  if (pattern.size() > text.size()) return std::string_view::npos;
  if (high > text.size() - pattern.size()) high = text.size() - pattern.size();
  if (low > high) return std::string_view::npos;
  const char* const data = text.data();
  const char* end = data + high + 1;
  for (const char* at; (at = last_byte(data + low, end, pattern[0])) != nullptr; end = at)
    if (rest_matches(at, pattern)) return static_cast<size_t>(at - data);
  return std::string_view::npos;
}
