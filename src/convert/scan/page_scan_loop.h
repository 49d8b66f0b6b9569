#ifndef BERICHTE_CONVERT_SCAN_PAGE_SCAN_LOOP_H_
#define BERICHTE_CONVERT_SCAN_PAGE_SCAN_LOOP_H_

// The page scan, written once over the block type of a path
// (text/bytes/block.h says what a block gives): the anchor sweep, the
// searches of the entry chain, and the normalising of short fields straight
// from the page. Each path's file includes it after its block type and
// builds PathScan for its path alone; everything else here has internal
// linkage, as the rule of linkage in text/bytes/block.h asks.
//
// The scan loads blocks across either end of a page, into its padding,
// where nothing is ever found: convert/page_buffer.h says why that holds.
//
// Why the scan stays linear in page and report, whatever the page holds:
// - successive anchor sweeps cover stretches that do not overlap, and the
//   backward searches look only at what lies after the previous anchor;
// - every forward search carries on (CarriedFind), so its searches of one
//   page cover stretches that do not overlap or answer at once;
// - a field normalised straight from the page costs at most a few times
//   kDirectFieldBytes, and every entry writes at least 13 bytes of report,
//   so that work is bounded by the report;
// - longer fields go through the span memos, which see only spans that move
//   forward, and so read each byte of the page about once.

#include <cassert>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "convert/page_buffer.h"
#include "convert/report_writer.h"
#include "convert/scan/page_scan.h"
#include "convert/scan/path_scan.h"
#include "convert/scan/scan_state.h"
#include "convert/site.h"
#include "text/bytes/bit_index.h"
#include "text/bytes/block.h"
#include "text/bytes/path.h"
#include "text/clean_rule.h"

// The searches and the normaliser are inlined into the entry's scan, so
// that each pattern's bytes and blocks are constants there.
#ifndef BERICHTE_INLINE  // a profile of the pieces may define it
#if defined(_MSC_VER) && !defined(__clang__)
#define BERICHTE_INLINE __forceinline
#else
#define BERICHTE_INLINE inline __attribute__((always_inline))
#endif
#endif

namespace {

// Whether `pattern` stands at `at`; the padding lets it be read past the
// page's end, where it never matches. The patterns are constants of
// convert/site.h, which the inlining makes part of every comparison, and a
// comparison of a few bytes is a load or two and a compare.
BERICHTE_INLINE bool stands_at(const char* at, const char* pattern, size_t length) {
  return std::memcmp(at, pattern, length) == 0;
}

// The places of the block at `at` where the first two bytes of a pattern
// stand; the byte after the block must be readable.
template <class Block>
BERICHTE_INLINE typename Block::Mask pairs_at(const char* at, typename Block::Vector first,
                                              typename Block::Vector second) {
  return Block::find_pair(Block::load(at), first, Block::load(at + 1), second);
}

// The first of the places `found` of the block at `at` where `pattern`
// stands, or kNothing.
template <class Block>
BERICHTE_INLINE int64_t first_match(const char* page, int64_t at, typename Block::Mask found,
                                    std::string_view pattern) {
  for (; found != 0; found = Block::without_first(found)) {
    const int64_t place = at + Block::first(found);
    // An exact mask has matched the first two bytes already.
    if (Block::kExact ? stands_at(page + place + 2, pattern.data() + 2, pattern.size() - 2)
                      : stands_at(page + place, pattern.data(), pattern.size()))
      return place;
  }
  return kNothing;
}

// The first place at or after `from` where `pattern` (of one byte or more)
// stands, or kNothing. Blocks are looked at by the pattern's first byte, and
// by its first two together where it has two: where the first byte is
// common on a page ('<', '"') the pair is rare. Blocks may reach past the
// page's end into its padding, where nothing matches.
// REQUIRES: `from` is no greater than `size`.
template <class Block>
BERICHTE_INLINE int64_t first_of(const char* page, int64_t size, int64_t from,
                                 std::string_view pattern) {
  const typename Block::Vector first = Block::splat(pattern[0]);
  // Every start lies within the page or at its end, and its first block
  // within the padding: it is looked at before any test of the size.
  assert(from <= size);
  int64_t at = from;
  if (pattern.size() == 1) {
    do {
      for (typename Block::Mask found = Block::find(Block::load(page + at), first); found != 0;
           found = Block::without_first(found)) {
        const int64_t place = at + Block::first(found);
        if (Block::kExact || page[place] == pattern[0]) return place;
      }
      at += Block::kBytes;
    } while (at < size);
    return kNothing;
  }
  const typename Block::Vector second = Block::splat(pattern[1]);
  do {
    const int64_t place =
        first_match<Block>(page, at, pairs_at<Block>(page + at, first, second), pattern);
    if (place != kNothing) return place;
    at += Block::kBytes;
  } while (at < size);
  return kNothing;
}

// first_of for a pattern of two bytes or more that may lie far: the one of
// the table marker, and the link tag's, which finds none on a page whose
// tags are in capitals and so runs to the page's end. Past the first block
// it looks at two blocks at a time, and at four while they lie within the
// page.
template <class Block>
BERICHTE_INLINE int64_t first_of_far(const char* page, int64_t size, int64_t from,
                                     std::string_view pattern) {
  constexpr int W = Block::kBytes;
  const typename Block::Vector first = Block::splat(pattern[0]), second = Block::splat(pattern[1]);
  if (from >= size) return kNothing;
  const int64_t near =
      first_match<Block>(page, from, pairs_at<Block>(page + from, first, second), pattern);
  if (near != kNothing) return near;
  for (int64_t at = from + W; at < size; at += 2 * W) {
    // Where four vector blocks lie within the page, one test passes them
    // all when they hold none of the pattern's pairs, as on most of a page.
    // (Words gain nothing by it.)
    if constexpr (Block::kExact) {
      for (; at + 4 * W <= size; at += 4 * W) {
        const char* const four = page + at;
        if ((Block::find_either_pair(Block::load(four), first, Block::load(four + 1), second,
                                     Block::load(four + W), first, Block::load(four + W + 1),
                                     second) |
             Block::find_either_pair(
                 Block::load(four + 2 * W), first, Block::load(four + 2 * W + 1), second,
                 Block::load(four + 3 * W), first, Block::load(four + 3 * W + 1), second)) != 0)
          break;
      }
      if (at >= size) break;
    }
    const typename Block::Mask here = pairs_at<Block>(page + at, first, second);
    const typename Block::Mask next = pairs_at<Block>(page + at + W, first, second);
    if ((here | next) == 0) continue;
    int64_t place = first_match<Block>(page, at, here, pattern);
    if (place == kNothing) place = first_match<Block>(page, at + W, next, pattern);
    if (place != kNothing) return place < size ? place : kNothing;
  }
  return kNothing;
}

// The last place in [low, high] where `pattern` stands, or kNothing; looked
// at from `high` down, so a near one is found fast. The first block may
// begin before `low`, down to a block before the page.
template <class Block>
BERICHTE_INLINE int64_t last_of(const char* page, int64_t low, int64_t high,
                                std::string_view pattern) {
  const typename Block::Vector first = Block::splat(pattern[0]);
  const typename Block::Vector second = Block::splat(pattern.size() > 1 ? pattern[1] : pattern[0]);
  for (int64_t end = high + 1; end > low; end -= Block::kBytes) {
    const int64_t base = end - Block::kBytes;
    typename Block::Mask found = pattern.size() > 1
                                     ? Block::find_pair(Block::load(page + base), first,
                                                        Block::load(page + base + 1), second)
                                     : Block::find(Block::load(page + base), first);
    while (found != 0) {
      const int index = Block::last(found);
      const int64_t place = base + index;
      if (place < low) break;
      // An exact mask has matched the first two bytes, or the one, already.
      const size_t matched = Block::kExact ? (pattern.size() < 2 ? pattern.size() : 2) : 0;
      if (stands_at(page + place + matched, pattern.data() + matched, pattern.size() - matched))
        return place;
      found &= Block::before(index);
    }
  }
  return kNothing;
}

// How far a search's answer may lie: near, as most do, or as far as the
// page's end (first_of_far).
enum class Reach { kNear, kFar };

// first_of through what the same search found last (see CarriedFind).
// REQUIRES: `from` is no smaller than the start of the search before.
template <class Block, Reach kReach = Reach::kNear>
BERICHTE_INLINE int64_t carry_on(CarriedFind& carried, const ScannedPage& page, int64_t from,
                                 std::string_view pattern) {
#ifndef NDEBUG
  assert(from >= carried.start);
  carried.start = from;
#endif
  if (from <= carried.stands_to) return carried.found;
  carried.found = kReach == Reach::kFar ? first_of_far<Block>(page.bytes, page.size, from, pattern)
                                        : first_of<Block>(page.bytes, page.size, from, pattern);
  // Where nothing was found, nothing is found from any later start either.
  carried.stands_to = carried.found == kNothing ? INT64_MAX : carried.found;
  return carried.found;
}

// The next anchor at or after `from`, or kNothing. The sweep looks for the
// anchor's dot with the year's last digit four bytes on, which is rarer
// than the dot alone; it also notes in `image_tag` the last "<img" it
// passes before the anchor (its '<' with its 'g' three bytes on), so that
// the backward search for the picture rarely has anything to do. Most
// blocks hold neither: a block of 32 bytes passes them by one test of both
// pairs, and a narrower one looks at the digit only where it holds a dot,
// which costs it less.
template <class Block>
BERICHTE_INLINE int64_t sweep_to_anchor(const ScannedPage& page, int64_t from, int64_t& image_tag) {
  constexpr int W = Block::kBytes, kDigitAt = kAnchorBytes - 1, kTagLast = kImageTag.size() - 1;
  constexpr bool kBothAtOnce = W == 32;
  // Where the dot and its digit matched exactly, the anchor's last byte
  // need not be compared again.
  constexpr size_t kAnchorLeft = Block::kExact ? kAnchorBytes - 1 : kAnchorBytes;
  const char* const bytes_of_page = page.bytes;
  const typename Block::Vector dots = Block::splat(page.anchor[0]);
  const typename Block::Vector digits = Block::splat(page.anchor[kDigitAt]);
  const typename Block::Vector opens = Block::splat(kImageTag[0]);
  const typename Block::Vector gs = Block::splat(kImageTag[kTagLast]);
  for (int64_t at = from; at < page.size; at += W) {
    const typename Block::Vector bytes = Block::load(bytes_of_page + at);
    typename Block::Mask found;
    if constexpr (kBothAtOnce) {
      const typename Block::Vector digit_bytes = Block::load(bytes_of_page + at + kDigitAt);
      if (Block::find_either_pair(bytes, dots, digit_bytes, digits, bytes, opens,
                                  Block::load(bytes_of_page + at + kTagLast), gs) == 0)
        continue;
      found = Block::find_pair(bytes, dots, digit_bytes, digits);
    } else {
      found = Block::find(bytes, dots);
      if (found != 0) found &= Block::find(Block::load(bytes_of_page + at + kDigitAt), digits);
    }
    int64_t anchor = kNothing;
    for (; found != 0; found = Block::without_first(found)) {
      const int64_t place = at + Block::first(found);
      if (stands_at(bytes_of_page + place, page.anchor, kAnchorLeft)) {
        anchor = place;
        break;
      }
    }
    typename Block::Mask tags =
        Block::find_pair(bytes, opens, Block::load(bytes_of_page + at + kTagLast), gs);
    if (anchor != kNothing) tags &= Block::before(static_cast<int>(anchor - at));
    while (tags != 0) {
      const int index = Block::last(tags);
      if (stands_at(bytes_of_page + at + index, kImageTag.data(), kImageTag.size())) {
        image_tag = at + index;
        break;
      }
      tags &= Block::before(index);
    }
    if (anchor != kNothing) return anchor;
  }
  return kNothing;
}

// The places of a stretch's bytes inside tags, as the title scan drops
// them: a '<' enters a tag, a '>' leaves it, and neither is ever kept; so
// every '<' and '>' goes, and from each '<' everything up to the next '>'.
// One addition finds those runs: a one added at each '<', and at the
// stretch's first place when it starts inside a tag, carries through the
// places that are no '>' up to the next '>', which takes the last carry;
// the bits that the addition changes are the run. The carry out of the
// stretch's kWidth places says whether the next one starts inside a tag.
// `valid` holds the stretch's places of the field; the masks hold no place
// beyond them.
template <int kWidth>
BERICHTE_INLINE uint64_t tag_places(uint64_t opens, uint64_t closes, uint64_t valid,
                                    uint64_t& in_tag) {
  static_assert(kWidth <= 64);
  const uint64_t through = valid & ~closes;
  const uint64_t entered = through + opens;
  const uint64_t sum = entered + in_tag;
  if constexpr (kWidth < 64)
    in_tag = (sum >> kWidth) & 1;
  else
    in_tag = (entered < through) | (sum < entered);
  return ((through ^ sum) & valid) | opens | closes;
}

// The line feeds, carriage returns and tabs of a block, which cleaning
// deletes, given its spaces.
template <class Block>
BERICHTE_INLINE uint64_t breaks_in(typename Block::Vector bytes, uint64_t spaces) {
  if constexpr (Block::kWhiteInOneLookup) {
    // The white space that is no space.
    return Block::white(bytes) & ~spaces;
  } else {
    // Most blocks hold no byte below the space, and so no break or tab.
    if (!Block::any_below_space(bytes)) return 0;
    return Block::bits(bytes, Block::splat('\n')) | Block::bits(bytes, Block::splat('\r')) |
           Block::bits(bytes, Block::splat('\t'));
  }
}

// Where a block whose white space is one lookup has no tag's mark and does
// not begin inside a tag, it has no tag places; on the others the places
// cost less than the test.
template <class Block>
BERICHTE_INLINE bool may_hold_tags(uint64_t opens, uint64_t closes, uint64_t in_tag) {
  return !Block::kWhiteInOneLookup || (opens | closes | in_tag) != 0;
}

// Of the places `valid` of a stretch, those that cleaning keeps, given the
// ones it deletes and the spaces: a space is kept only when the last byte
// kept before it is no space. Each such byte marks the place after it, and
// the mark is carried by an addition through the deleted places above it
// to the next byte left: that byte, if a space, is kept. `mark` is the mark
// carried into the stretch's first place; the carry out of its kWidth
// places, where the next stretch goes on, comes back in it.
template <int kWidth>
BERICHTE_INLINE uint64_t kept_places(uint64_t valid, uint64_t deleted, uint64_t spaces,
                                     uint64_t& mark) {
  static_assert(kWidth <= 64);
  const uint64_t left = valid & ~deleted;
  const uint64_t space = spaces & left;
  const uint64_t others = left & ~space;
  const uint64_t gone = valid & ~left;
  const uint64_t carried = gone + ((others << 1) | mark);
  if constexpr (kWidth < 64)
    mark = (carried >> kWidth) & 1;
  else  // the mark a last place that is kept passes on, or the carry out
    mark = (others >> 63) | (carried < gone);
  return others | (space & carried);
}

// Copies the runs of `keep`, places of the bytes at `at`, to `out`, a
// block at a time, and answers where they end; kBlocks is how many blocks
// the places span. A run that `keep` ends with must end below its top bit.
template <class Block, int kBlocks>
BERICHTE_INLINE char* copy_runs(const char* at, uint64_t keep, char* out) {
  for (uint64_t rest = keep; rest != 0;) {
    // Adding the lowest bit of a run of ones clears the run and sets the
    // bit above it.
    const int first = lowest_bit_of(rest);
    const uint64_t past = rest + (rest & (~rest + 1));
    const int length = (past == 0 ? 64 : lowest_bit_of(past)) - first;
    Block::store(out, Block::load(at + first));
    if (kBlocks > 1 && length > Block::kBytes)
      Block::store(out + Block::kBytes, Block::load(at + first + Block::kBytes));
    out += length;
    rest &= past;
  }
  return out;
}

// The first `length` bytes at `at`, of the kBlocks blocks there (one or
// two), cleaned into `out` as one stretch of places, the blocks' masks side
// by side; answers where they end. `mark` and `in_tag` come in from the
// stretch before and go on to the next (kept_places, tag_places).
template <class Block, bool kDropTags, int kBlocks>
BERICHTE_INLINE char* clean_stretch(const char* at, int length, char* out, uint64_t& mark,
                                    uint64_t& in_tag) {
  constexpr int W = Block::kBytes, kWidth = kBlocks * W;
  static_assert(kBlocks == 1 || kBlocks == 2);
  const typename Block::Vector spaces = Block::splat(' ');
  const typename Block::Vector low = Block::load(at);
  const typename Block::Vector high = kBlocks > 1 ? Block::load(at + W) : low;
  const uint64_t valid = length >= 64 ? ~uint64_t{0} : (uint64_t{1} << length) - 1;
  const uint64_t low_spaces = Block::bits(low, spaces);
  const uint64_t high_spaces = kBlocks > 1 ? Block::bits(high, spaces) : 0;
  const uint64_t spaces_here = low_spaces | high_spaces << (kBlocks > 1 ? W : 0);
  uint64_t deleted = breaks_in<Block>(low, low_spaces);
  if (kBlocks > 1) deleted |= breaks_in<Block>(high, high_spaces) << W;
  if (kDropTags) {
    const typename Block::Vector opens = Block::splat('<'), closes = Block::splat('>');
    uint64_t tag_opens = Block::bits(low, opens), tag_closes = Block::bits(low, closes);
    if (kBlocks > 1) {
      tag_opens |= Block::bits(high, opens) << W;
      tag_closes |= Block::bits(high, closes) << W;
    }
    tag_opens &= valid;
    tag_closes &= valid;
    if (may_hold_tags<Block>(tag_opens, tag_closes, in_tag))
      deleted |= tag_places<kWidth>(tag_opens, tag_closes, valid, in_tag);
  }
  const uint64_t keep = kept_places<kWidth>(valid, deleted, spaces_here, mark);
  if (keep == valid) {
    // Every byte kept, as in most picture sources, dates and short titles.
    Block::store(out, low);
    if (kBlocks > 1) Block::store(out + W, high);
    return out + length;
  }
  return copy_runs<Block, kBlocks>(at, keep, out);
}

// Normalises the page's bytes [begin, end) into `out`, which has room for
// them and a block more, and answers how many it kept; the same bytes as
// the rule of text/clean_rule.h and the trim give, a block at a time:
// - deleted: line feeds, carriage returns, tabs and, with kDropTags, the
//   places of tag_places, which starts outside a tag;
// - of the bytes left, the spaces that kept_places keeps. Starting without
//   a mark drops the spaces at the front, which is the front trim;
// - the kept bytes go out a run at a time, or the whole block at once;
// - the back trim drops trailing spaces and NULs from what went out.
// A field of more than one block and less than two is one stretch of
// places, the masks of both its blocks side by side.
template <class Block, bool kDropTags>
BERICHTE_INLINE int64_t clean_into(const char* at, const char* const end, char* const out) {
  constexpr int W = Block::kBytes;
  if (!kDropTags && end - at <= W) {
    // The short cases first: a field of at most a block whose bytes are all
    // above the space, as most picture sources, is kept whole; one that is
    // one such run with only white space around it, as most dates, is that
    // run. A NUL or another byte below the space is kept, so it goes the
    // long way.
    const typename Block::Vector bytes = Block::load(at);
    const uint64_t valid = (uint64_t{1} << (end - at)) - 1;
    const uint64_t low = Block::up_to_space(bytes) & valid;
    if (low == 0) {
      Block::store(out, bytes);
      return end - at;
    }
    const uint64_t white = Block::white(bytes) & valid;
    const uint64_t run = valid & ~white;
    if (low == white && (run & (run + (run & (~run + 1)))) == 0) {
      if (run == 0) return 0;
      const int first = lowest_bit_of(run);
      Block::store(out, Block::load(at + first));
      return highest_bit_of(run) + 1 - first;
    }
  }
  // Fields of up to two blocks, as most are, in one stretch; longer ones in
  // stretches of two blocks, the last of one block where one is left.
  uint64_t mark = 0, in_tag = 0;
  char* kept_end = out;
  if (end - at <= W) {
    kept_end =
        clean_stretch<Block, kDropTags, 1>(at, static_cast<int>(end - at), out, mark, in_tag);
  } else {
    for (; end - at > W; at += 2 * W) {
      const int length = end - at < 2 * W ? static_cast<int>(end - at) : 2 * W;
      kept_end = clean_stretch<Block, kDropTags, 2>(at, length, kept_end, mark, in_tag);
    }
    if (at < end)
      kept_end = clean_stretch<Block, kDropTags, 1>(at, static_cast<int>(end - at), kept_end, mark,
                                                    in_tag);
  }
  const char* trimmed = kept_end;
  while (trimmed > out && trimmed_at_back(trimmed[-1])) --trimmed;
  return trimmed - out;
}

// Where an entry's record goes: its fields one after the other, each with
// its line end. Two kinds, chosen when the scan is built, not while it runs:
//
// RecordToReport writes it straight into the report's buffer, in room that
// the writer hands out (report_writer.h) and takes back, and a long field,
// which does not fit there, through the writer as it stands. Only calls
// that stand out of line in report_writer.cpp touch the writer, as the rule
// of linkage in text/bytes/block.h asks;
struct RecordToReport {
  ReportWriter& report;
  ReportRoom room = take_room(report, kRecordRoom);
  char* at = room.at;  // where the record's next byte goes

  BERICHTE_INLINE void begin() {
    if (room.end - at >= static_cast<ptrdiff_t>(kRecordRoom)) return;
    hand_back(report, at);
    room = take_room(report, kRecordRoom);
    at = room.at;
  }
  BERICHTE_INLINE std::string_view long_field(std::string_view bytes) {
    hand_back(report, at);
    append_bytes(report, bytes);
    room = take_room(report, kRecordRoom);
    at = room.at;
    return {};
  }
  // Before a long field is cleaned, which may run out of memory, and once
  // the page is done, the writer learns where the whole records end; the
  // room stays.
  BERICHTE_INLINE void settle() { hand_back(report, at); }
  static std::string_view short_field(const char*, int64_t) { return {}; }
};

// RecordOfEntry writes it into the scan's own room, for the tests that take
// an entry at a time, and keeps every field as a view: a short one into the
// record, a long one where it lies.
struct RecordOfEntry {
  char* const start;
  char* at = start;
  bool whole = true;

  BERICHTE_INLINE void begin() {}
  BERICHTE_INLINE void settle() {}
  BERICHTE_INLINE std::string_view long_field(std::string_view bytes) {
    whole = false;
    return bytes;
  }
  BERICHTE_INLINE std::string_view record() const {
    return whole ? std::string_view(start, static_cast<size_t>(at - start)) : std::string_view();
  }
  static std::string_view short_field(const char* field, int64_t size) {
    return std::string_view(field, static_cast<size_t>(size));
  }
};

template <class Out>
BERICHTE_INLINE void end_line(Out& out) {
  std::memcpy(out.at, kLineEnd.data(), kLineEnd.size());
  out.at += kLineEnd.size();
}

// A memo's field stays in memory no longer than its entry: once a field
// is taken another way, the memo lets its bytes go. The memos hold nothing
// on most pages, so one test serves all three.
BERICHTE_INLINE void forget_unused(FieldMemos& memos, bool long_date, bool long_title,
                                   bool long_image) {
  if ((memos.date.end | memos.title.end | memos.image.end) == 0) return;
  if (!long_date && memos.date.end != 0) forget_span(memos.date);
  if (!long_title && memos.title.end != 0) forget_span(memos.title);
  if (!long_image && memos.image.end != 0) forget_span(memos.image);
}

// The page's bytes [begin, end) normalised through `memo`: the way of a
// field too long to take straight from the page, and the one step of an
// entry that may run out of memory, taken before any byte of its record is
// written and once the writer knows where the whole records end.
template <class Out>
BERICHTE_INLINE std::string_view long_field_bytes(const ScannedPage& page, CleanSpanMemo& memo,
                                                  SpanBytes kind, Out& out, int64_t begin,
                                                  int64_t end) {
  out.settle();
  return clean_long_field(memo, kind, page, begin, end);
}

// Writes a long field's normalised bytes, and its line end.
template <class Out>
BERICHTE_INLINE std::string_view put_long(Out& out, std::string_view bytes) {
  const std::string_view field = out.long_field(bytes);
  end_line(out);
  return field;
}

// Writes the page's bytes [begin, end), a short field, cleaned straight
// into the record, and its line end.
template <class Block, bool kDropTags, class Out>
BERICHTE_INLINE std::string_view put_cleaned(const ScannedPage& page, Out& out, int64_t begin,
                                             int64_t end) {
  char* const start = out.at;
  const int64_t kept = clean_into<Block, kDropTags>(page.bytes + begin, page.bytes + end, start);
  out.at += kept;
  end_line(out);
  return Out::short_field(start, kept);
}

// Writes the page's bytes [begin, end) as they stand, copied into the
// record a block at a time when they are few, and their line end.
template <class Block, class Out>
BERICHTE_INLINE std::string_view put_bytes(const ScannedPage& page, Out& out, int64_t begin,
                                           int64_t end) {
  if (end - begin > kDirectFieldBytes) {
    const std::string_view field =
        out.long_field(std::string_view(page.bytes + begin, static_cast<size_t>(end - begin)));
    end_line(out);
    return field;
  }
  // Most links fill a block or two.
  char* const start = out.at;
  constexpr int W = Block::kBytes;
  Block::store(start, Block::load(page.bytes + begin));
  if (end - begin > W) {
    Block::store(start + W, Block::load(page.bytes + begin + W));
    for (int64_t at = begin + 2 * W; at < end; at += W)
      Block::store(start + (at - begin), Block::load(page.bytes + at));
  }
  out.at += end - begin;
  end_line(out);
  return Out::short_field(start, end - begin);
}

template <class Out>
BERICHTE_INLINE std::string_view put_empty(Out& out) {
  end_line(out);
  return {};
}

// Where the first anchor search of a page begins: behind the first byte of
// its first "table", or at its first byte where it holds none.
template <class Block>
int64_t table_marker_on(const ScannedPage& page) {
  return first_of_far<Block>(page.bytes, page.size, 0, kTableMarker) + 1;
}

// The places of an entry's chain, each a place of the page or kNothing,
// named after what the rule's searches find (convert/rule/extract_entry.cpp
// gives the rule's own names in brackets).
struct EntryPlaces {
  int64_t anchor = kNothing;        // the dot of the anchor (P)
  int64_t image_tag = kNothing;     // the last "<img" at or before it (I1)
  int64_t image_source = kNothing;  // the "src" from there (I2)
  int64_t image_open = kNothing;    // the quote from there (I3)
  int64_t image_close = kNothing;   // the next quote (I4)
  int64_t date_begin = kNothing;    // the last '>' before the anchor (D1)
  int64_t date_end = kNothing;      // the first '<' at or after it (D2)
  int64_t link_tag = kNothing;      // the "<a " from there (A1)
  // The '>' that ends that tag, behind which the title's visible bytes
  // begin: no "</a>" can begin before it less three.
  int64_t link_tag_close = kNothing;
  int64_t link_end = kNothing;    // the "</a>" that ends the title (A2)
  int64_t link_open = kNothing;   // the tag's first quote (K1)
  int64_t link_close = kNothing;  // the next quote (K2)
};

// Finds the next anchor and the places of its chain, and moves the state's
// searches on to them. False, with the state finished, once no anchor is
// left.
template <class Block>
BERICHTE_INLINE bool find_entry_places(const ScannedPage& page, ScanState& state,
                                       EntryPlaces& places) {
  if (state.finished || state.search_from >= page.size) {
    state.finished = true;
    return false;
  }
  const int64_t from = state.search_from;
  int64_t swept_tag = kNothing;
  const int64_t anchor = sweep_to_anchor<Block>(page, from, swept_tag);
  if (anchor == kNothing) {
    state.finished = true;
    return false;
  }
  places.anchor = anchor;

  // The picture: the last "<img" before the anchor is the one the sweep
  // passed, or else one in the stretch between the previous anchor and the
  // sweep's start, or else the one found before.
  if (swept_tag == kNothing)
    swept_tag = last_of<Block>(page.bytes, state.image_tag_low, from - 1, kImageTag);
  if (swept_tag != kNothing) state.image_tag = swept_tag;
  state.image_tag_low = anchor + 1;
  places.image_tag = state.image_tag;
  if (places.image_tag != kNothing)
    places.image_source = carry_on<Block>(state.image_source, page, places.image_tag, kImageSource);
  if (places.image_source != kNothing)
    places.image_open = carry_on<Block>(state.image_open, page, places.image_source, kQuote);
  if (places.image_open != kNothing)
    places.image_close = carry_on<Block>(state.image_close, page, places.image_open + 1, kQuote);

  // The date run: from the last '>' before the anchor to the first '<' at
  // or after it. The anchor's five bytes hold neither, so it always holds
  // the anchor; a missing one lets it run to the page's edge.
  const int64_t tag_end_before =
      last_of<Block>(page.bytes, state.date_begin_low, anchor - 1, kTagEnd);
  if (tag_end_before != kNothing) state.date_begin = tag_end_before;
  state.date_begin_low = anchor + 1;
  places.date_begin = state.date_begin;
  places.date_end = carry_on<Block>(state.date_end, page, anchor, kTagStart);

  // The title: the visible text of the "<a " after the date run up to its
  // "</a>", which cannot begin before the tag's '>' less three, since its
  // own '>' would be first.
  if (places.date_end != kNothing)
    places.link_tag = carry_on<Block, Reach::kFar>(state.link_tag, page, places.date_end, kLinkTag);
  if (places.link_tag != kNothing)
    places.link_tag_close =
        carry_on<Block>(state.link_tag_close, page, places.link_tag + 1, kTagEnd);
  if (places.link_tag_close != kNothing) {
    constexpr int64_t kBeforeItsEnd = kLinkEnd.size() - 1;
    const int64_t earliest = places.link_tag_close - kBeforeItsEnd;
    places.link_end = carry_on<Block>(
        state.link_end, page, earliest > places.link_tag ? earliest : places.link_tag, kLinkEnd);
  }

  // The link: the first quoted value of that tag.
  if (places.link_tag != kNothing)
    places.link_open = carry_on<Block>(state.link_open, page, places.link_tag, kQuote);
  if (places.link_open != kNothing)
    places.link_close = carry_on<Block>(state.link_close, page, places.link_open + 1, kQuote);
  return true;
}

// Writes the record of the entry at `places` into `out`, its fields into
// `entry`, and answers where the next anchor search begins.
template <class Block, class Out>
BERICHTE_INLINE int64_t write_record(const ScannedPage& page, const EntryPlaces& places,
                                     FieldMemos& memos, Out& out, EntryFields& entry) {
  // The fields that are long are normalised first: should that run out of
  // memory, no byte of the record has reached the report.
  const int64_t date_begin = places.date_begin + 1;
  const int64_t date_end = places.date_end == kNothing ? page.size : places.date_end;
  const bool long_date = date_end - date_begin > kDirectFieldBytes;
  std::string_view date_bytes, title_bytes, image_bytes;  // of the long ones
  if (long_date)
    date_bytes = long_field_bytes(page, memos.date, SpanBytes::kAll, out, date_begin, date_end);
  // A title whose span from the tag's '<' is short is short itself. A long
  // one's memo takes that whole span, so that titles that share their end
  // are tails of one another. There is none without a "</a>", or with one
  // that stands inside the tag.
  const bool has_title = places.link_end != kNothing && places.link_tag_close < places.link_end;
  const bool long_title =
      places.link_end != kNothing && places.link_end - places.link_tag > kDirectFieldBytes;
  if (long_title)
    title_bytes = long_field_bytes(page, memos.title, SpanBytes::kOutsideTags, out, places.link_tag,
                                   places.link_end);
  const bool has_image = places.image_close != kNothing;
  const bool long_image =
      has_image && places.image_close - (places.image_open + 1) > kDirectFieldBytes;
  if (long_image)
    image_bytes = long_field_bytes(page, memos.image, SpanBytes::kAll, out, places.image_open + 1,
                                   places.image_close);
  forget_unused(memos, long_date, long_title, long_image);

  out.begin();
  entry.date = long_date ? put_long(out, date_bytes)
                         : put_cleaned<Block, false>(page, out, date_begin, date_end);
  entry.title =
      long_title  ? put_long(out, title_bytes)
      : has_title ? put_cleaned<Block, true>(page, out, places.link_tag_close + 1, places.link_end)
                  : put_empty(out);
  entry.link = places.link_close == kNothing
                   ? put_empty(out)
                   : put_bytes<Block>(page, out, places.link_open + 1, places.link_close);
  entry.image =
      long_image  ? put_long(out, image_bytes)
      : has_image ? put_cleaned<Block, false>(page, out, places.image_open + 1, places.image_close)
                  : put_empty(out);

  // Without both quotes of the link, resuming after them could go back to or
  // before this anchor and repeat it forever; resuming at the anchor keeps
  // every later entry. Otherwise the resume position, five bytes past the
  // quote, is the place where the next search begins.
  return places.link_close == kNothing ? places.anchor + 1
                                       : places.link_close + 1 + kResumeAfterLinkQuote;
}

// The entry of the next anchor: its record into `out`, its fields into
// `entry`, and the state moved past the anchor. False, with the state
// finished, once no anchor is left.
template <class Block, class Out>
BERICHTE_INLINE bool take_entry(const ScannedPage& page, ScanState& state, FieldMemos& memos,
                                Out& out, EntryFields& entry) {
  EntryPlaces places;
  if (!find_entry_places<Block>(page, state, places)) return false;
  state.search_from = write_record<Block>(page, places, memos, out, entry);
  state.anchor_at = places.anchor;
  return true;
}

}  // namespace

// A path's file builds these, after its block type and BlockOf.

template <class Path>
BytePath PathScan<Path>::convert_page(const ScannedPage& page, FieldMemos& memos,
                                      ReportWriter& report) {
  using Block = typename BlockOf<Path>::type;
  static_assert(kScanReach<Block> <= static_cast<int>(kPagePadding),
                "the page's padding holds what the scan reads past either end");
  ScanState state;
  state.search_from = table_marker_on<Block>(page);
  RecordToReport out{report};
  EntryFields unused;
  while (report.error == 0 && take_entry<Block>(page, state, memos, out, unused)) {
  }
  out.settle();
  return kPathOf<Path>;
}

template <class Path>
const EntryFields* PathScan<Path>::next_entry(PageScan& scan) {
  using Block = typename BlockOf<Path>::type;
  scan.ran_on = kPathOf<Path>;
  RecordOfEntry out{scan.record.get()};
  if (!take_entry<Block>(scan.page, scan.state, scan.memos, out, scan.entry)) return nullptr;
  scan.entry.record = out.record();
  return &scan.entry;
}

template <class Path>
int64_t PathScan<Path>::table_marker(const ScannedPage& page) {
  return table_marker_on<typename BlockOf<Path>::type>(page);
}

#endif  // BERICHTE_CONVERT_SCAN_PAGE_SCAN_LOOP_H_
