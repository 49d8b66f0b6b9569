#include "text/memo/clean_span.h"

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <cstring>

#include "text/bytes/loops.h"
#include "text/clean_rule.h"

namespace {

// New bytes are normalised this many at a time, so the buffer grows by
// what is kept, not by what is read: a span of white space costs no memory.
constexpr size_t kPieceBytes = 1 << 16;

// A buffer with more room than this is let go when a span starts afresh or
// is forgotten, so one large field does not stay in memory for the rest of
// the page; a smaller one keeps its room for the next span.
constexpr size_t kKeptCapacity = 1 << 20;

// How many bytes go through the rule one at a time after a run, before the
// next run is asked for: a word of the portable path, whose run stops at
// the start of the word that holds the first byte it does not keep, so
// that these take that byte too.
constexpr ptrdiff_t kBytesByRule = 8;

// Feeds the bytes [at, to) through the rule of clean_rule.h, carrying its
// state across calls, with the byte loops of `Path`. Writes the kept bytes
// to `out` when kWrite, which needs room for all of [at, to); answers how
// many there are. Two shortcuts give what the rule gives byte by byte:
// inside a tag the rule drops every byte up to the '>' that closes it,
// another '<' included; and a run that kept_run answers is kept as it
// stands, the state after it set by its last byte.
template <class Path, bool kDropTags, bool kWrite>
size_t clean_bytes(const char* at, const char* const to, CleanState& carried, char* out) {
  CleanState state = carried;  // a local, so it stays in registers
  size_t kept = 0;
  while (at < to) {
    if (kDropTags && state.in_tag) {
      const char* const close = PathLoops<Path>::first_of_within(at, to, '>');
      if (close == nullptr) break;
      at = close + 1;
      state.in_tag = false;
      continue;
    }
    const size_t run = PathLoops<Path>::kept_run(at, to, state.after_space, kDropTags,
                                                 kWrite ? out + kept : nullptr);
    if (run > 0) {
      kept += run;
      at += run;
      state.after_space = at[-1] == ' ';
    }
    // Then kBytesByRule bytes one at a time, or through a byte that enters a tag.
    for (const char* const word_end = to - at >= kBytesByRule ? at + kBytesByRule : to;
         at < word_end;) {
      const char byte = *at++;
      if (clean_byte<kDropTags>(state, byte)) {
        if (kWrite) out[kept] = byte;
        ++kept;
      } else if (kDropTags && state.in_tag) {
        break;
      }
    }
  }
  carried = state;
  return kept;
}

// The path's loops, chosen once for the bytes of a call rather than for
// each run and tag.
size_t clean_bytes(PathId path, SpanBytes kind, std::string_view bytes, CleanState& state,
                   char* out) {
  const char* const begin = bytes.data();
  const char* const end = begin + bytes.size();
  return on_path(path, [&](auto on) {
    using Path = decltype(on);
    if (kind == SpanBytes::kOutsideTags)
      return out ? clean_bytes<Path, true, true>(begin, end, state, out)
                 : clean_bytes<Path, true, false>(begin, end, state, out);
    return out ? clean_bytes<Path, false, true>(begin, end, state, out)
               : clean_bytes<Path, false, false>(begin, end, state, out);
  });
}

void start_over(CleanSpanMemo& memo, size_t begin) {
  memo.front = memo.end = begin;
  memo.length = memo.front_index = memo.kept_end = 0;
  memo.front_state = memo.end_state = CleanState{};
  if (memo.buffer.capacity() > kKeptCapacity) std::string().swap(memo.buffer);
}

void extend_to(CleanSpanMemo& memo, SpanBytes kind, std::string_view text, size_t end,
               PathId path) {
  const size_t old_length = memo.length;
  while (memo.end < end) {
    const std::string_view piece = text.substr(memo.end, std::min(end - memo.end, kPieceBytes));
    if (memo.buffer.size() < memo.length + piece.size())
      memo.buffer.resize(memo.length + piece.size());
    memo.length += clean_bytes(path, kind, piece, memo.end_state, memo.buffer.data() + memo.length);
    memo.end += piece.size();
  }
  // Only the new bytes can move the trimmed end; if all of them are trimmed
  // away, it stays where it was.
  const char* const kept = memo.buffer.data();
  for (size_t at = memo.length; at > old_length; --at) {
    if (!trimmed_at_back(kept[at - 1])) {
      memo.kept_end = at;
      break;
    }
  }
}

void advance_front_to(CleanSpanMemo& memo, SpanBytes kind, std::string_view text, size_t begin,
                      PathId path) {
  if (begin == memo.front) return;
  memo.front_index += clean_bytes(path, kind, text.substr(memo.front, begin - memo.front),
                                  memo.front_state, nullptr);
  memo.front = begin;
  // Drop what lies before the front once it is the larger part, so the memo
  // holds about one span and moving the front stays cheap.
  // Only the bytes in use move: the buffer may hold much more room than
  // that, left from a large span.
  if (memo.front_index > 4096 && memo.front_index > memo.length / 2) {
    char* const kept = memo.buffer.data();
    std::memmove(kept, kept + memo.front_index, memo.length - memo.front_index);
    memo.length -= memo.front_index;
    memo.kept_end = memo.kept_end > memo.front_index ? memo.kept_end - memo.front_index : 0;
    memo.front_index = 0;
  }
}

}  // namespace

std::string_view clean_span(CleanSpanMemo& memo, SpanBytes kind, std::string_view text,
                            size_t begin, size_t end, PathId path) {
  assert(begin <= end && end <= text.size());
  assert(kind != SpanBytes::kOutsideTags || begin == end || text[begin] == '<');
#ifndef NDEBUG
  assert(memo.text.data() == nullptr ||
         (memo.text.data() == text.data() && memo.text.size() == text.size() && memo.kind == kind));
  memo.text = text;
  memo.kind = kind;
#endif

  // A span that begins inside the kept bytes and ends at or after them is a
  // tail of an extension of them; any other starts afresh, as does the
  // first, since nothing is kept yet.
  if (!(begin >= memo.front && begin < memo.end && end >= memo.end)) start_over(memo, begin);
  if (end > memo.end) extend_to(memo, kind, text, end, path);
  advance_front_to(memo, kind, text, begin, path);

  // Normalising the tail alone gives the same bytes from the front on,
  // except that a cut inside a run of spaces leaves the tail one space in
  // front, which the front trim then drops; so does a space kept at the
  // front. A span outside tags begins at a '<', which enters a tag from any
  // state, so the tail and the fresh span agree on that as well.
  const std::string_view kept(memo.buffer.data(), memo.length);
  size_t first = memo.front_index;
  if (first < kept.size() && trimmed_at_front(kept[first])) ++first;
  const size_t last = std::max(first, memo.kept_end);
  return kept.substr(first, last - first);
}

void forget_span(CleanSpanMemo& memo) { start_over(memo, 0); }
