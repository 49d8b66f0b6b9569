#ifndef BERICHTE_CONVERT_SCAN_PAGE_SCAN_LOOP_H_
#define BERICHTE_CONVERT_SCAN_PAGE_SCAN_LOOP_H_

// The page scan, written once over the block type of a path
// (text/bytes/block.h says what a block gives): the anchor sweep, the searches of the entry
// chain, and the normalising of short fields straight from the page. Each
// path's file includes it after its block type and instantiates it for that
// type alone; everything here has internal linkage, so that the AVX2 file's
// code never stands in for another path's.
//
// The scan relies on the page's padding (page_buffer.h): a block may be
// loaded up to kPagePadding bytes before the page's first byte or after its
// last, and there every byte is zero. No byte the scan looks for is zero, so
// nothing is ever found there, and a pattern that begins in the page can
// never match past its end; fields are cut to the page by their bounds.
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

#include <cstdint>
#include <cstring>
#include <string_view>

#include "convert/scan/page_scan.h"
#include "convert/scan/page_scan_paths.h"
#include "convert/site.h"
#include "text/bytes/bit_index.h"
#include "text/clean_rule.h"

// The searches and the normaliser are inlined into the entry's scan, so
// that each pattern's bytes and blocks are constants there.
#if defined(_MSC_VER) && !defined(__clang__)
#define BERICHTE_INLINE __forceinline
#else
#define BERICHTE_INLINE inline __attribute__((always_inline))
#endif

namespace {

// Whether `pattern` stands at `at`; the padding lets it be read past the
// page's end, where it never matches. The patterns are constants of
// convert/site.h, which the inlining makes part of every comparison.
BERICHTE_INLINE bool stands_at(const char* at, std::string_view pattern) {
  for (size_t i = 0; i < pattern.size(); ++i)
    if (at[i] != pattern[i]) return false;
  return true;
}

// The first place at or after `from` where `pattern` (of one byte or more)
// stands, or kNothing. Blocks are looked at by the pattern's first byte, and
// by its first two together where it has two: where the first byte is
// common on a page ('<', '"') the pair is rare.
template <class Block>
BERICHTE_INLINE int64_t first_of(const char* page, int64_t size, int64_t from,
                                 std::string_view pattern) {
  const typename Block::Vector first = Block::splat(pattern[0]);
  if (pattern.size() == 1) {
    for (int64_t at = from; at < size; at += Block::kBytes) {
      for (typename Block::Mask found = Block::find(Block::load(page + at), first); found != 0;
           found = Block::without_first(found)) {
        const int64_t place = at + Block::first(found);
        if (Block::kExact || page[place] == pattern[0]) return place;
      }
    }
    return kNothing;
  }
  const typename Block::Vector second = Block::splat(pattern[1]);
  for (int64_t at = from; at < size; at += Block::kBytes) {
    for (typename Block::Mask found = Block::find(Block::load(page + at), first) &
                                      Block::find(Block::load(page + at + 1), second);
         found != 0; found = Block::without_first(found)) {
      const int64_t place = at + Block::first(found);
      // An exact mask has matched the first two bytes already.
      if (Block::kExact ? stands_at(page + place + 2, pattern.substr(2))
                        : stands_at(page + place, pattern))
        return place;
    }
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
    typename Block::Mask found = Block::find(Block::load(page + base), first);
    if (pattern.size() > 1) found &= Block::find(Block::load(page + base + 1), second);
    while (found != 0) {
      const int index = Block::last(found);
      const int64_t place = base + index;
      if (place < low) break;
      if (stands_at(page + place, pattern)) return place;
      found &= Block::before(index);
    }
  }
  return kNothing;
}

// first_of through what the same search found last (see CarriedFind).
template <class Block>
BERICHTE_INLINE int64_t carry_on(CarriedFind& carried, const PageScan& scan, int64_t from,
                                 std::string_view pattern) {
  if (from >= carried.start && (carried.found == kNothing || from <= carried.found))
    return carried.found;
  carried.start = from;
  carried.found = first_of<Block>(scan.page, scan.size, from, pattern);
  return carried.found;
}

// The next anchor at or after `from`, or kNothing. The sweep looks for the
// anchor's dot with the year's last digit four bytes on, which is rarer
// than the dot with the century; it also notes in `image_tag` the last
// "<img" it passes before the anchor (its '<' with its 'g' three bytes on),
// so that the backward search for the picture rarely has anything to do.
template <class Block>
BERICHTE_INLINE int64_t sweep_to_anchor(const PageScan& scan, int64_t from, int64_t& image_tag) {
  const char* const page = scan.page;
  constexpr int kLastDigit = kAnchorBytes - 1, kTagLast = kImageTag.size() - 1;
  const typename Block::Vector dots = Block::splat(scan.anchor[0]);
  const typename Block::Vector digits = Block::splat(scan.anchor[kLastDigit]);
  const typename Block::Vector opens = Block::splat(kImageTag[0]);
  const typename Block::Vector gs = Block::splat(kImageTag[kTagLast]);
  for (int64_t at = from; at < scan.size; at += Block::kBytes) {
    const typename Block::Vector bytes = Block::load(page + at);
    int64_t anchor = kNothing;
    // Dots are rare on a page: the digit is looked at only where there is one.
    typename Block::Mask found = Block::find(bytes, dots);
    if (found != 0) found &= Block::find(Block::load(page + at + kLastDigit), digits);
    for (; found != 0; found = Block::without_first(found)) {
      const int64_t place = at + Block::first(found);
      if (stands_at(page + place, std::string_view(scan.anchor, kAnchorBytes))) {
        anchor = place;
        break;
      }
    }
    typename Block::Mask tags =
        Block::find(bytes, opens) & Block::find(Block::load(page + at + kTagLast), gs);
    if (anchor != kNothing) tags &= Block::before(static_cast<int>(anchor - at));
    while (tags != 0) {
      const int index = Block::last(tags);
      if (stands_at(page + at + index, kImageTag)) {
        image_tag = at + index;
        break;
      }
      tags &= Block::before(index);
    }
    if (anchor != kNothing) return anchor;
  }
  return kNothing;
}

// The places of a block's bytes inside tags, as the title scan drops them:
// a '<' enters a tag, a '>' leaves it, and neither is ever kept; so every
// '>' goes, and from each '<' outside a tag everything up to the next '>'.
// `in_tag` carries the state from block to block.
BERICHTE_INLINE uint64_t tag_places(uint64_t opens, uint64_t closes, uint64_t valid, bool& in_tag) {
  uint64_t dropped = closes;
  int from = 0;
  for (;;) {
    const uint64_t ahead = ~uint64_t{0} << from;
    if (in_tag) {
      const uint64_t close = closes & ahead;
      if (close == 0) return dropped | (valid & ahead);
      const int at = lowest_bit_of(close);
      dropped |= ahead & ((uint64_t{2} << at) - 1);
      in_tag = false;
      from = at + 1;
    } else {
      const uint64_t open = opens & ahead;
      if (open == 0) return dropped;
      const int at = lowest_bit_of(open);
      dropped |= uint64_t{1} << at;
      in_tag = true;
      from = at + 1;
    }
  }
}

// Normalises the page's bytes [begin, end) into `out`, which has room for
// them and a block more, and answers how many it kept; the same bytes as
// the rule of text/clean_rule.h and the trim give, a block at a time:
// - deleted: line feeds, carriage returns, tabs and, with kDropTags, the
//   places of tag_places, which starts outside a tag;
// - of the bytes left, a space is kept only when the last byte kept before
//   it is not a space. Each such byte marks the place after it, and the mark
//   is carried by an addition through the deleted places above it to the
//   next byte left: that byte, if a space, is kept. The carry out of the
//   block goes on into the next one. Starting without a mark drops the
//   spaces at the front, which is the front trim;
// - the kept bytes go out a run at a time, or the whole block at once;
// - the back trim drops trailing spaces and NULs from what went out.
template <class Block, bool kDropTags>
BERICHTE_INLINE int64_t clean_into(const char* at, const char* const end, char* const out) {
  constexpr int W = Block::kBytes;
  constexpr uint64_t kWhole = (uint64_t{1} << W) - 1;
  const typename Block::Vector spaces = Block::splat(' ');
  char* kept_end = out;
  uint64_t mark = 0;
  bool in_tag = false;
  for (; at < end; at += W) {
    const typename Block::Vector bytes = Block::load(at);
    const uint64_t valid = end - at >= W ? kWhole : (uint64_t{1} << (end - at)) - 1;
    uint64_t deleted = 0;
    if (Block::any_below_space(bytes))
      deleted = Block::bits(bytes, Block::splat('\n')) | Block::bits(bytes, Block::splat('\r')) |
                Block::bits(bytes, Block::splat('\t'));
    if (kDropTags)
      deleted |= tag_places(Block::bits(bytes, Block::splat('<')) & valid,
                            Block::bits(bytes, Block::splat('>')) & valid, valid, in_tag);
    const uint64_t left = valid & ~deleted;
    const uint64_t space = Block::bits(bytes, spaces) & left;
    const uint64_t others = left & ~space;
    const uint64_t carried = (valid & ~left) + ((others << 1) | mark);
    const uint64_t keep = others | (space & carried);
    mark = (carried >> W) & 1;
    if (keep == valid) {
      // Every byte kept, as in most blocks of a picture source or a date.
      Block::store(kept_end, bytes);
      kept_end += end - at < W ? end - at : W;
      continue;
    }
    for (uint64_t rest = keep; rest != 0;) {
      // Adding the lowest bit of a run of ones clears the run and sets the
      // bit above it.
      const int first = lowest_bit_of(rest);
      const uint64_t past = rest + (rest & (~rest + 1));
      Block::store(kept_end, Block::load(at + first));
      kept_end += lowest_bit_of(past) - first;
      rest &= past;
    }
  }
  while (kept_end > out && trimmed_at_back(kept_end[-1])) --kept_end;
  return kept_end - out;
}

// Where the entry's record is being written: its fields one after the
// other, each with its line end, so that the report takes it in one piece.
// A field too long to take straight from the page is a view elsewhere, and
// then the record is not whole.
struct RecordOut {
  char* at;
  bool whole = true;
};

BERICHTE_INLINE void end_line(RecordOut& record) {
  std::memcpy(record.at, kLineEnd.data(), kLineEnd.size());
  record.at += kLineEnd.size();
}

// A memo's field stays in memory no longer than its entry: once a field
// is taken another way, the memo lets its bytes go.
BERICHTE_INLINE void forget_held(CleanSpanMemo& memo) {
  if (memo.end != 0) forget_span(memo);
}

// The page's bytes [begin, end) cleaned into the record, or through
// `memo` when they are many.
template <class Block, bool kDropTags>
BERICHTE_INLINE std::string_view put_cleaned(PageScan& scan, RecordOut& record, CleanSpanMemo& memo,
                                             int64_t begin, int64_t end) {
  if (end - begin > kDirectFieldBytes) {
    record.whole = false;
    return clean_long_field(memo, kDropTags ? SpanBytes::kOutsideTags : SpanBytes::kAll, scan,
                            begin, end);
  }
  forget_held(memo);
  char* const out = record.at;
  const int64_t kept = clean_into<Block, kDropTags>(scan.page + begin, scan.page + end, out);
  record.at += kept;
  end_line(record);
  return std::string_view(out, static_cast<size_t>(kept));
}

// The page's bytes [begin, end) as they stand, copied into the record a
// block at a time when they are few, else a view into the page.
template <class Block>
BERICHTE_INLINE std::string_view put_bytes(const PageScan& scan, RecordOut& record, int64_t begin,
                                           int64_t end) {
  if (end - begin > kDirectFieldBytes) {
    record.whole = false;
    return std::string_view(scan.page + begin, static_cast<size_t>(end - begin));
  }
  char* const out = record.at;
  for (int64_t at = begin; at < end; at += Block::kBytes)
    Block::store(out + (at - begin), Block::load(scan.page + at));
  record.at += end - begin;
  end_line(record);
  return std::string_view(out, static_cast<size_t>(end - begin));
}

BERICHTE_INLINE std::string_view put_empty(RecordOut& record) {
  end_line(record);
  return {};
}

// Where the first anchor search of a page begins: behind the first byte of
// its first "table", or at its first byte where it holds none.
template <class Block>
int64_t table_marker_on(PageScan& scan) {
  scan.ran_on = Block::kPath;
  return first_of<Block>(scan.page, scan.size, 0, kTableMarker) + 1;
}

template <class Block>
const EntryFields* next_entry_on(PageScan& scan) {
  if (scan.finished || scan.search_from >= scan.size) {
    scan.finished = true;
    return nullptr;
  }
  scan.ran_on = Block::kPath;
  const char* const page = scan.page;
  const int64_t from = scan.search_from;
  int64_t swept_tag = kNothing;
  const int64_t anchor = sweep_to_anchor<Block>(scan, from, swept_tag);
  if (anchor == kNothing) {
    scan.finished = true;
    return nullptr;
  }
  EntryFields& entry = scan.entry;
  RecordOut record{scan.record.get()};

  // The picture: the last "<img" before the anchor is the one the sweep
  // passed, or else one in the stretch between the previous anchor and the
  // sweep's start, or else the one found before. Its field comes last in
  // the record.
  if (swept_tag == kNothing)
    swept_tag = last_of<Block>(page, scan.image_tag_low, from - 1, kImageTag);
  if (swept_tag != kNothing) scan.image_tag = swept_tag;
  scan.image_tag_low = anchor + 1;
  int64_t image_open = kNothing, image_close = kNothing;
  if (scan.image_tag != kNothing) {
    const int64_t src = carry_on<Block>(scan.image_src, scan, scan.image_tag, kImageSource);
    if (src != kNothing) image_open = carry_on<Block>(scan.image_open, scan, src, kQuote);
    if (image_open != kNothing)
      image_close = carry_on<Block>(scan.image_close, scan, image_open + 1, kQuote);
  }

  // The date run: from the last '>' before the anchor to the first '<' at
  // or after it. The anchor's five bytes hold neither, so it always holds
  // the anchor; a missing one lets it run to the page's edge.
  const int64_t gt = last_of<Block>(page, scan.date_begin_low, anchor - 1, kTagEnd);
  if (gt != kNothing) scan.date_begin = gt;
  scan.date_begin_low = anchor + 1;
  const int64_t date_end = carry_on<Block>(scan.date_end, scan, anchor, kTagStart);
  entry.date = put_cleaned<Block, false>(scan, record, scan.date, scan.date_begin + 1,
                                         date_end == kNothing ? scan.size : date_end);

  // The title: the visible text of the "<a " after the date run up to its
  // "</a>". It begins behind the tag's first '>', and no "</a>" can begin
  // more than three bytes before that '>', since its own '>' would be first.
  const int64_t tag =
      date_end == kNothing ? kNothing : carry_on<Block>(scan.link_tag, scan, date_end, kLinkTag);
  int64_t tag_end = kNothing, end_tag = kNothing;
  if (tag != kNothing) tag_end = carry_on<Block>(scan.link_tag_end, scan, tag + 1, kTagEnd);
  // The "</a>" can begin no earlier than its own '>' less three.
  constexpr int64_t kBeforeItsEnd = kLinkEnd.size() - 1;
  if (tag_end != kNothing)
    end_tag =
        carry_on<Block>(scan.link_end, scan,
                        tag_end - kBeforeItsEnd > tag ? tag_end - kBeforeItsEnd : tag, kLinkEnd);
  if (end_tag != kNothing && end_tag - tag > kDirectFieldBytes) {
    // The memo takes the whole span from the tag's '<', so that titles
    // that share their end are tails of one another.
    record.whole = false;
    entry.title = clean_long_field(scan.title, SpanBytes::kOutsideTags, scan, tag, end_tag);
  } else if (end_tag != kNothing && tag_end < end_tag) {
    entry.title = put_cleaned<Block, true>(scan, record, scan.title, tag_end + 1, end_tag);
  } else {
    // No "</a>", or one that stands inside the tag.
    forget_held(scan.title);
    entry.title = put_empty(record);
  }

  // The link: the first quoted value of that tag, byte for byte. Without
  // both quotes, resuming after them could go back to or before this anchor
  // and repeat it forever; resuming at the anchor keeps every later entry.
  scan.anchor_at = anchor;
  int64_t open = kNothing, close = kNothing;
  if (tag != kNothing) open = carry_on<Block>(scan.link_open, scan, tag, kQuote);
  if (open != kNothing) close = carry_on<Block>(scan.link_close, scan, open + 1, kQuote);
  if (close == kNothing) {
    entry.link = put_empty(record);
    scan.search_from = anchor + 1;
  } else {
    entry.link = put_bytes<Block>(scan, record, open + 1, close);
    // The resume position, five bytes past the quote, is the place where
    // the next search begins.
    scan.search_from = close + 1 + kResumeAfterLinkQuote;
  }

  if (image_close == kNothing) {
    forget_held(scan.image);
    entry.image = put_empty(record);
  } else {
    entry.image = put_cleaned<Block, false>(scan, record, scan.image, image_open + 1, image_close);
  }
  entry.record = record.whole ? std::string_view(scan.record.get(),
                                                 static_cast<size_t>(record.at - scan.record.get()))
                              : std::string_view();
  return &entry;
}

}  // namespace

#endif  // BERICHTE_CONVERT_SCAN_PAGE_SCAN_LOOP_H_
