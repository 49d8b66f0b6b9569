#ifndef BERICHTE_TEXT_BYTES_PORTABLE_WORDS_H_
#define BERICHTE_TEXT_BYTES_PORTABLE_WORDS_H_

#include <cstdint>
#include <cstring>

// Tests on eight bytes at once, held in one 64-bit word, in plain C++ for
// every host: the searches and the normaliser look at a page's bytes this
// way where most of them are of no interest.

inline constexpr uint64_t kEveryByte = 0x0101010101010101u;
inline constexpr uint64_t kHighBits = 0x8080808080808080u;

// The eight bytes at `at`, in the host's order. Enough for every test that
// only asks whether some byte of the word is of interest, or that lines up
// two words loaded a byte apart: those hold in either order.
inline uint64_t load_word(const char* at) {
  uint64_t word;
  std::memcpy(&word, at, sizeof word);
  return word;
}

// Whether the host keeps the lowest byte of a word first in memory. The
// compiler folds it to a constant, so the swaps below cost nothing there.
inline bool host_is_little_endian() {
  const uint16_t one = 1;
  unsigned char first;
  std::memcpy(&first, &one, 1);
  return first == 1;
}

// `word` with its eight bytes in reverse order; compilers make this one
// instruction.
inline uint64_t reversed_bytes(uint64_t word) {
  word = ((word & 0x00FF00FF00FF00FFu) << 8) | ((word >> 8) & 0x00FF00FF00FF00FFu);
  word = ((word & 0x0000FFFF0000FFFFu) << 16) | ((word >> 16) & 0x0000FFFF0000FFFFu);
  return (word << 32) | (word >> 32);
}

// The eight bytes at `at` with the first of them in the lowest byte of the
// word, on every host: where a test tells which byte a flag stands for (the
// flag of byte k in bits 8k to 8k + 7), the answer is then a place in memory.
inline uint64_t load_first_low(const char* at) {
  const uint64_t word = load_word(at);
  return host_is_little_endian() ? word : reversed_bytes(word);
}

// Stores a word of load_first_low back as the eight bytes it was loaded from.
inline void store_first_low(char* at, uint64_t word) {
  if (!host_is_little_endian()) word = reversed_bytes(word);
  std::memcpy(at, &word, sizeof word);
}

// `byte` in each of the eight bytes.
inline uint64_t spread_byte(unsigned char byte) { return kEveryByte * byte; }

// Whether one of the eight bytes of `word` is below `limit` (at most 128):
// exact as a yes or no, not in which byte.
inline bool has_byte_below(uint64_t word, unsigned char limit) {
  return ((word - spread_byte(limit)) & ~word & kHighBits) != 0;
}

// 0x80 in the bytes of `word` that are zero, and maybe in some bytes above
// a zero one, where the borrow runs on: never missing one, which is all a
// filter needs.
inline uint64_t zero_bytes_or_more(uint64_t word) {
  return (word - kEveryByte) & ~word & kHighBits;
}

// 0x80 in each byte of `word` that is zero, 0 in the others.
inline uint64_t zero_bytes(uint64_t word) {
  constexpr uint64_t kLowBits = ~kHighBits;
  return ~(((word & kLowBits) + kLowBits) | word | kLowBits);
}

// 0x80 in each byte of `word` that is below `limit` (at most 128), 0 in
// the others: no carry crosses a byte, so each flag is exact.
inline uint64_t bytes_below(uint64_t word, unsigned char limit) {
  constexpr uint64_t kLowBits = ~kHighBits;
  return ~(((word & kLowBits) + spread_byte(static_cast<unsigned char>(0x80 - limit))) | word) &
         kHighBits;
}

// 0x80 in each byte of `word` that equals `byte`, 0 in the others.
inline uint64_t bytes_equal_to(uint64_t word, char byte) {
  return zero_bytes(word ^ spread_byte(static_cast<unsigned char>(byte)));
}

// Whether the cleaning rule (text/clean_rule.h), outside a tag and after a
// kept space just if `after_space`, keeps all eight bytes at `at`, and so
// ends after a space exactly when the last of them is one. Most of a field
// passes this test, so it is copied eight bytes at a time. It is
// conservative: a word with any byte below a space (one of the deleted
// breaks, or a kept NUL) goes byte by byte; so does a word with two spaces
// side by side, one at its front after a kept space, or a tag's '<' or '>'
// (with kDropTags).
template <bool kDropTags>
inline bool word_kept_whole(const char* at, bool after_space) {
  const uint64_t word = load_word(at);
  if (has_byte_below(word, ' ')) return false;
  const uint64_t spaces = bytes_equal_to(word, ' ');
  uint64_t stoppers = spaces & (spaces << 8);  // a space beside a space
  if (kDropTags) stoppers |= bytes_equal_to(word, '<') | bytes_equal_to(word, '>');
  return stoppers == 0 && !(after_space && at[0] == ' ');
}

#endif  // BERICHTE_TEXT_BYTES_PORTABLE_WORDS_H_
