#include "text/clean_span.h"

#include <algorithm>
#include <cstring>

namespace {

// The kept text is not trimmed; these bytes are what trimming drops at the back.
bool trimmed_at_back(char byte) { return byte == ' ' || byte == '\0'; }

// Feeds the bytes [at, to) through the normaliser's deletions and collapse
// (and, with kDropTags, the title scan's tag filter), carrying its state
// across calls. Writes the kept bytes to `out` unless it is null; answers
// how many there are.
template <bool kDropTags>
size_t collapse(const char* at, const char* const to, bool& in_tag, bool& after_space, char* out) {
  size_t kept = 0;
  while (at < to) {
    if (kDropTags && in_tag) {
      // Inside a tag only its closing '>' matters: another '<' stays inside.
      const void* close = std::memchr(at, '>', static_cast<size_t>(to - at));
      if (close == nullptr) break;
      at = static_cast<const char*>(close) + 1;
      in_tag = false;
      continue;
    }
    const char byte = *at++;
    if (kDropTags && byte == '<') {
      in_tag = true;
      continue;
    }
    if (kDropTags && byte == '>') continue;
    if (byte == '\n' || byte == '\r' || byte == '\t') continue;
    if (byte == ' ') {
      if (after_space) continue;
      after_space = true;
    } else {
      after_space = false;
    }
    if (out != nullptr) out[kept] = byte;
    ++kept;
  }
  return kept;
}

size_t collapse(SpanBytes kind, std::string_view bytes, bool& in_tag, bool& after_space,
                char* out) {
  const char* const end = bytes.data() + bytes.size();
  return kind == SpanBytes::kOutsideTags ? collapse<true>(bytes.data(), end, in_tag, after_space, out)
                   : collapse<false>(bytes.data(), end, in_tag, after_space, out);
}

void start_over(CleanSpanMemo& memo, size_t begin) {
  memo.used = true;
  memo.front = memo.end = begin;
  memo.front_index = 0;
  memo.collapsed.clear();
  memo.kept_end = 0;
  memo.front_in_tag = memo.front_after_space = false;
  memo.build_in_tag = memo.build_after_space = false;
}

void extend_to(CleanSpanMemo& memo, SpanBytes kind, std::string_view text, size_t end) {
  const size_t old_size = memo.collapsed.size();
  memo.collapsed.resize(old_size + (end - memo.end));
  const size_t kept = collapse(kind, text.substr(memo.end, end - memo.end),
                               memo.build_in_tag, memo.build_after_space,
                               memo.collapsed.data() + old_size);
  memo.collapsed.resize(old_size + kept);
  memo.end = end;
  // Only the new bytes can move the trimmed end; if all of them are trimmed
  // away, it stays where it was.
  for (size_t at = memo.collapsed.size(); at > old_size; --at) {
    if (!trimmed_at_back(memo.collapsed[at - 1])) {
      memo.kept_end = at;
      break;
    }
  }
}

void advance_front_to(CleanSpanMemo& memo, SpanBytes kind, std::string_view text, size_t begin) {
  memo.front_index += collapse(kind, text.substr(memo.front, begin - memo.front),
                               memo.front_in_tag, memo.front_after_space, nullptr);
  memo.front = begin;
  // Drop what lies before the front once it is the larger part, so the memo
  // holds about one span and moving the front stays cheap.
  if (memo.front_index > 4096 && memo.front_index > memo.collapsed.size() / 2) {
    memo.collapsed.erase(0, memo.front_index);
    memo.kept_end = memo.kept_end > memo.front_index ? memo.kept_end - memo.front_index : 0;
    memo.front_index = 0;
  }
}

}  // namespace

std::string_view clean_span(CleanSpanMemo& memo, SpanBytes kind, std::string_view text,
                            size_t begin, size_t end) {
  // A span that begins inside the kept bytes and ends at or after them is a
  // tail of an extension of them; any other starts afresh.
  if (!(memo.used && begin >= memo.front && begin < memo.end && end >= memo.end))
    start_over(memo, begin);
  if (end > memo.end) extend_to(memo, kind, text, end);
  advance_front_to(memo, kind, text, begin);

  // Collapsing the tail alone gives the same bytes from the front on, except
  // that a cut inside a run of spaces leaves the tail one space in front,
  // which the front trim then drops; so does a space kept at the front.
  const std::string_view collapsed = memo.collapsed;
  size_t first = memo.front_index;
  if (first < collapsed.size() && collapsed[first] == ' ') ++first;
  const size_t last = std::max(first, memo.kept_end);
  return collapsed.substr(first, last - first);
}
