#include "text/clean_span.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "text/byte_search.h"
#include "text/byte_words.h"

namespace {

// The kept text is not trimmed; these bytes are what trimming drops at the back.
bool trimmed_at_back(char byte) { return byte == ' ' || byte == '\0'; }

// Whether the eight bytes at `at` go through the normaliser unchanged when
// `after_space` says whether a space was kept last: no byte below a space,
// no two spaces side by side, none at the front after a kept space, and for
// bytes outside tags no '<' or '>'. Most of a field passes this test, so it
// is copied eight bytes at a time.
template <bool kDropTags>
bool word_kept_whole(const char* at, bool after_space) {
  const uint64_t word = load_word(at);
  if (has_byte_below(word, ' ')) return false;
  const uint64_t spaces = bytes_equal_to(word, ' ');
  uint64_t stoppers = spaces & (spaces << 8);
  if (kDropTags) stoppers |= bytes_equal_to(word, '<') | bytes_equal_to(word, '>');
  return stoppers == 0 && !(after_space && at[0] == ' ');
}

// Feeds the bytes [at, to) through the normaliser's deletions and collapse
// (and, with kDropTags, the title scan's tag filter), carrying its state
// across calls. Writes the kept bytes to `out` when kWrite, which needs room
// for all of [at, to); answers how many there are.
template <bool kDropTags, bool kWrite>
size_t collapse(const char* at, const char* const to, bool& in_tag, bool& after_space, char* out) {
  bool inside = in_tag, space = after_space;
  size_t kept = 0;
  while (at < to) {
    if (kDropTags && inside) {
      // Inside a tag only its closing '>' matters: another '<' stays inside.
      const char* const close = first_byte(at, to, '>');
      if (close == nullptr) break;
      at = close + 1;
      inside = false;
      continue;
    }
    if (to - at >= 8 && word_kept_whole<kDropTags>(at, space)) {
      if (kWrite) std::memcpy(out + kept, at, 8);
      kept += 8;
      space = at[7] == ' ';
      at += 8;
      continue;
    }
    // Byte by byte up to the end of that word, or into a tag.
    for (const char* const word_end = to - at >= 8 ? at + 8 : to; at < word_end && !inside;) {
      const char byte = *at++;
      if (static_cast<unsigned char>(byte) > ' ') {
        if (kDropTags && byte == '<') {
          inside = true;
          continue;
        }
        if (kDropTags && byte == '>') continue;
        space = false;
      } else if (byte == ' ') {
        if (space) continue;
        space = true;
      } else if (byte == '\n' || byte == '\r' || byte == '\t') {
        continue;
      } else {
        space = false;
      }
      if (kWrite) out[kept] = byte;
      ++kept;
    }
  }
  in_tag = inside;
  after_space = space;
  return kept;
}

size_t collapse(SpanBytes kind, std::string_view bytes, bool& in_tag, bool& after_space,
                char* out) {
  const char* const begin = bytes.data();
  const char* const end = begin + bytes.size();
  if (kind == SpanBytes::kOutsideTags)
    return out ? collapse<true, true>(begin, end, in_tag, after_space, out)
               : collapse<true, false>(begin, end, in_tag, after_space, out);
  return out ? collapse<false, true>(begin, end, in_tag, after_space, out)
             : collapse<false, false>(begin, end, in_tag, after_space, out);
}

void start_over(CleanSpanMemo& memo, size_t begin) {
  memo.front = memo.end = begin;
  memo.length = memo.front_index = memo.kept_end = 0;
  memo.front_in_tag = memo.front_after_space = false;
  memo.build_in_tag = memo.build_after_space = false;
}

void extend_to(CleanSpanMemo& memo, SpanBytes kind, std::string_view text, size_t end) {
  const size_t old_length = memo.length;
  const std::string_view added = text.substr(memo.end, end - memo.end);
  if (memo.buffer.size() < old_length + added.size()) memo.buffer.resize(old_length + added.size());
  char* const kept = memo.buffer.data();
  memo.length +=
      collapse(kind, added, memo.build_in_tag, memo.build_after_space, kept + old_length);
  memo.end = end;
  // Only the new bytes can move the trimmed end; if all of them are trimmed
  // away, it stays where it was.
  for (size_t at = memo.length; at > old_length; --at) {
    if (!trimmed_at_back(kept[at - 1])) {
      memo.kept_end = at;
      break;
    }
  }
}

void advance_front_to(CleanSpanMemo& memo, SpanBytes kind, std::string_view text, size_t begin) {
  if (begin == memo.front) return;
  memo.front_index += collapse(kind, text.substr(memo.front, begin - memo.front), memo.front_in_tag,
                               memo.front_after_space, nullptr);
  memo.front = begin;
  // Drop what lies before the front once it is the larger part, so the memo
  // holds about one span and moving the front stays cheap.
  if (memo.front_index > 4096 && memo.front_index > memo.length / 2) {
    memo.buffer.erase(0, memo.front_index);
    memo.length -= memo.front_index;
    memo.kept_end = memo.kept_end > memo.front_index ? memo.kept_end - memo.front_index : 0;
    memo.front_index = 0;
  }
}

}  // namespace

std::string_view clean_span(CleanSpanMemo& memo, SpanBytes kind, std::string_view text,
                            size_t begin, size_t end) {
  // A span that begins inside the kept bytes and ends at or after them is a
  // tail of an extension of them; any other starts afresh, as does the
  // first, since nothing is kept yet.
  if (!(begin >= memo.front && begin < memo.end && end >= memo.end)) start_over(memo, begin);
  if (end > memo.end) extend_to(memo, kind, text, end);
  advance_front_to(memo, kind, text, begin);

  // Collapsing the tail alone gives the same bytes from the front on, except
  // that a cut inside a run of spaces leaves the tail one space in front,
  // which the front trim then drops; so does a space kept at the front.
  const std::string_view kept(memo.buffer.data(), memo.length);
  size_t first = memo.front_index;
  if (first < kept.size() && kept[first] == ' ') ++first;
  const size_t last = std::max(first, memo.kept_end);
  return kept.substr(first, last - first);
}
