/*
 * Finds patterns and single bytes in a text and measures kept runs, using the vector or portable
 * loops that byte_path() selects. A pattern search first settles the range of places where the
 * whole pattern fits, then hands it to one driver built over the chosen path's loops. The driver
 * alternates between a fast search for a candidate and a full comparison there, until one matches
 * or the loops answer null. Single-byte searches and runs skip the driver and go straight to the
 * path's own function.
 */
#include "text/bytes/byte_search.h"

#include <cassert>

#include "text/bytes/path.h"
#include "text/bytes/portable/loops.h"
#include "text/bytes/x86/kernels.h"

namespace {

// Each path's loops, to the one driver below. The portable path finds a
// pattern by its first byte, and by its first two after many false starts,
// since where its first byte is common on a page ('<', '.', 't') the pair
// is rare; the vector paths look for the first two bytes from the start,
// since comparing a block with two bytes costs them about what comparing
// it with one does.
struct PortableLoops {
  // Searches 0 to 7 look for the first byte alone; from the ninth on, after eight rejected
  // candidates, a pattern of two or more bytes is sought by its pair.
  static constexpr int kFalseStartsBeforePairs = 8;
  static const char* first_byte(const char* b, const char* e, char x) {
    return portable::first_byte(b, e, x);
  }
  static const char* first_pair(const char* b, const char* e, char x, char y) {
    return portable::first_pair(b, e, x, y);
  }
  static const char* last_byte(const char* b, const char* e, char x) {
    return portable::last_byte(b, e, x);
  }
  static const char* last_pair(const char* b, const char* e, char x, char y) {
    return portable::last_pair(b, e, x, y);
  }
};

#if BERICHTE_X86_VECTORS
// A namespace cannot be a template argument, so this struct hands the sse2 functions to the
// drivers. With a threshold of 0 only a one-byte pattern reaches first_byte or last_byte here.
struct Sse2Loops {
  static constexpr int kFalseStartsBeforePairs = 0;
  static const char* first_byte(const char* b, const char* e, char x) {
    return sse2::first_byte(b, e, x);
  }
  static const char* first_pair(const char* b, const char* e, char x, char y) {
    return sse2::first_pair(b, e, x, y);
  }
  static const char* last_byte(const char* b, const char* e, char x) {
    return sse2::last_byte(b, e, x);
  }
  static const char* last_pair(const char* b, const char* e, char x, char y) {
    return sse2::last_pair(b, e, x, y);
  }
};

struct Avx2Loops {
  static constexpr int kFalseStartsBeforePairs = 0;
  static const char* first_byte(const char* b, const char* e, char x) {
    return avx2::first_byte(b, e, x);
  }
  static const char* first_pair(const char* b, const char* e, char x, char y) {
    return avx2::first_pair(b, e, x, y);
  }
  static const char* last_byte(const char* b, const char* e, char x) {
    return avx2::last_byte(b, e, x);
  }
  static const char* last_pair(const char* b, const char* e, char x, char y) {
    return avx2::last_pair(b, e, x, y);
  }
};
#endif

// Starts at 1 because every candidate already matches the first byte; a one-byte pattern therefore
// matches at once. There is no bounds check: the caller must pass a place where the whole pattern
// fits.
bool rest_matches(const char* at, std::string_view pattern) {
  for (size_t i = 1; i < pattern.size(); ++i)
    if (at[i] != pattern[i]) return false;
  return true;
}

// Looks for candidates from `at` to `end`, past the last place where the
// pattern fits, and checks the rest of the pattern at each.
template <class Loops>
size_t first_by(const char* data, const char* at, const char* end, std::string_view pattern) {
  // Stepping one byte past a rejected candidate, not a pattern's length, keeps overlapping
  // matches. The step may bring `at` to `end`, so the loops must answer null for an empty range.
  for (int false_starts = 0;; ++false_starts, ++at) {
    // The pair's second byte may lie at `end` itself, which is still inside the text, since a
    // pattern of two or more bytes fits at end - 1.
    at = pattern.size() > 1 && false_starts >= Loops::kFalseStartsBeforePairs
             ? Loops::first_pair(at, end, pattern[0], pattern[1])
             : Loops::first_byte(at, end, pattern[0]);
    if (at == nullptr) return std::string_view::npos;
    if (rest_matches(at, pattern)) return static_cast<size_t>(at - data);
  }
}

template <class Loops>
size_t last_by(const char* data, const char* begin, const char* end, std::string_view pattern) {
  for (int false_starts = 0;; ++false_starts) {
    const char* const at = pattern.size() > 1 && false_starts >= Loops::kFalseStartsBeforePairs
                               ? Loops::last_pair(begin, end, pattern[0], pattern[1])
                               : Loops::last_byte(begin, end, pattern[0]);
    if (at == nullptr) return std::string_view::npos;
    if (rest_matches(at, pattern)) return static_cast<size_t>(at - data);
    // `end` is exclusive, so this drops the rejected place and keeps all before it. Seeking "<a"
    // in "<a <b", the candidate at 3 fails, `end` becomes 3 and the next search finds 0.
    end = at;
  }
}

}  // namespace

size_t first_occurrence(std::string_view text, std::string_view pattern, size_t from) {
  assert(!pattern.empty());
  // The size test comes first because the unsigned subtraction would wrap for a pattern longer
  // than the text.
  if (pattern.size() > text.size() || from > text.size() - pattern.size())
    return std::string_view::npos;
  const char* const data = text.data();
  // One past the last fit: 10 bytes of text and a pattern of 3 give data + 8, so place 7 is the
  // last one tried.
  const char* const end = data + (text.size() - pattern.size()) + 1;
  switch (byte_path()) {
#if BERICHTE_X86_VECTORS
    case BytePath::kAvx2:
      return first_by<Avx2Loops>(data, data + from, end, pattern);
    case BytePath::kSse2:
      return first_by<Sse2Loops>(data, data + from, end, pattern);
#endif
    default:
      return first_by<PortableLoops>(data, data + from, end, pattern);
  }
}

size_t last_occurrence(std::string_view text, std::string_view pattern, size_t low, size_t high) {
  assert(!pattern.empty());
  if (pattern.size() > text.size()) return std::string_view::npos;
  // `low` and `high` bound where a match starts, both included; its end may lie beyond `high`.
  // Clamping lets a caller pass npos for the whole text, and keeps high + 1 below from
  // overflowing.
  if (high > text.size() - pattern.size()) high = text.size() - pattern.size();
  if (low > high) return std::string_view::npos;
  const char* const data = text.data();
  switch (byte_path()) {
#if BERICHTE_X86_VECTORS
    case BytePath::kAvx2:
      return last_by<Avx2Loops>(data, data + low, data + high + 1, pattern);
    case BytePath::kSse2:
      return last_by<Sse2Loops>(data, data + low, data + high + 1, pattern);
#endif
    default:
      return last_by<PortableLoops>(data, data + low, data + high + 1, pattern);
  }
}

const char* first_byte(const char* begin, const char* end, char byte) {
  switch (byte_path()) {
#if BERICHTE_X86_VECTORS
    case BytePath::kAvx2:
      return avx2::first_byte(begin, end, byte);
    case BytePath::kSse2:
      return sse2::first_byte(begin, end, byte);
#endif
    default:
      return portable::first_byte(begin, end, byte);
  }
}

// Nothing is kept here between calls, so what stood before `at` is known only from `after_space`.
size_t kept_run(const char* at, const char* to, bool after_space, bool drop_tags, char* out) {
  switch (byte_path()) {
#if BERICHTE_X86_VECTORS
    case BytePath::kAvx2:
      return avx2::kept_run(at, to, after_space, drop_tags, out);
    case BytePath::kSse2:
      return sse2::kept_run(at, to, after_space, drop_tags, out);
#endif
    default:
      return portable::kept_run(at, to, after_space, drop_tags, out);
  }
}
