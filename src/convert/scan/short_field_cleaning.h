#ifndef BERICHTE_CONVERT_SCAN_SHORT_FIELD_CLEANING_H_
#define BERICHTE_CONVERT_SCAN_SHORT_FIELD_CLEANING_H_

// The cleaning rule (text/clean_rule.h) for a short field, straight from
// the page into the record, a stretch of one or two blocks at a time:
// written once over a path's block type, and included by a path's file
// only, with internal linkage. It knows nothing of entries.

#include <cstdint>

#include "text/bytes/always_inline.h"
#include "text/bytes/bit_index.h"
#include "text/clean_rule.h"

namespace {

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
  if constexpr (Block::kBreaksFromWhite) {
    // The white space that is no space.
    return Block::white(bytes) & ~spaces;
  } else {
    // Most blocks hold no byte below the space, and so no break or tab.
    if (!Block::any_below_space(bytes)) return 0;
    return Block::bits(bytes, Block::splat('\n')) | Block::bits(bytes, Block::splat('\r')) |
           Block::bits(bytes, Block::splat('\t'));
  }
}

// Where a block has no tag's mark and does not begin inside a tag, it has
// no tag places; a block type says whether that test pays for it.
template <class Block>
BERICHTE_INLINE bool may_hold_tags(uint64_t opens, uint64_t closes, uint64_t in_tag) {
  return !Block::kTagPlacesAtMarksOnly || (opens | closes | in_tag) != 0;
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

// How far clean_into may store past the room its field's bytes take,
// `out` plus their length: it stores whole blocks, and a stretch's last
// run, which begins at most at the field's last byte, goes out as two
// (copy_runs); a whole stretch or a lone block ends no further.
template <class Block>
inline constexpr int kCleaningStoresPast = 2 * Block::kBytes - 1;

// Copies the runs of `keep`, places of the bytes at `at`, to `out`, each
// as the kBlocks blocks from its first byte, and answers where they end; a
// run may end at the top bit, in a stretch of 64 places. Where the places
// span two blocks, a run is stored as both whether it is longer than one or
// not where the block type says that costs less than the test
// (kRunsAsTwoBlocks); the caller's room holds the second block of the last
// run (kCleaningStoresPast).
template <class Block, int kBlocks>
BERICHTE_INLINE char* copy_runs(const char* at, uint64_t keep, char* out) {
  for (uint64_t rest = keep; rest != 0;) {
    // Adding the lowest bit of a run of ones clears the run and sets the
    // bit above it.
    const int first = lowest_bit_of(rest);
    const uint64_t past = rest + (rest & (~rest + 1));
    const int length = (past == 0 ? 64 : lowest_bit_of(past)) - first;
    Block::store(out, Block::load(at + first));
    if (kBlocks > 1 && (Block::kRunsAsTwoBlocks || length > Block::kBytes))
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
// them and kCleaningStoresPast bytes more (the stores of a stretch's last
// run), and answers how many it kept; the same bytes as the rule of
// text/clean_rule.h and the trim give, a stretch at a time:
// - deleted: line feeds, carriage returns, tabs and, with kDropTags, the
//   places of tag_places, which starts outside a tag;
// - of the bytes left, the spaces that kept_places keeps. Starting without
//   a mark drops the spaces at the front, which is the front trim;
// - the kept bytes go out a run at a time, or the whole stretch at once;
// - the back trim drops trailing spaces and NULs from what went out.
template <class Block, bool kDropTags>
BERICHTE_INLINE int64_t clean_into(const char* at, const char* const end, char* const out) {
  constexpr int W = Block::kBytes;
  // Each place of a stretch of two blocks takes a bit of a mask's 64, and
  // the short case shifts a one by up to a block's width: a block of 64
  // bytes needs stretches of one block here, and another mask of a whole
  // block in the short case.
  static_assert(2 * W <= 64, "a stretch of two blocks has a bit of 64 for each place");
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

}  // namespace

#endif  // BERICHTE_CONVERT_SCAN_SHORT_FIELD_CLEANING_H_
