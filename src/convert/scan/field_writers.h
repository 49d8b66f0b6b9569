#ifndef BERICHTE_CONVERT_SCAN_FIELD_WRITERS_H_
#define BERICHTE_CONVERT_SCAN_FIELD_WRITERS_H_

// The writers of a record's fields, each with its line end, into a record
// sink (record_sinks.h); included by a path's file only, with internal
// linkage.

#include <cstdint>
#include <cstring>
#include <string_view>

#include "convert/report_entry.h"
#include "convert/scan/long_field.h"
#include "convert/scan/record_sizes.h"
#include "convert/scan/scan_state.h"
#include "convert/scan/short_field_cleaning.h"
#include "text/bytes/always_inline.h"
#include "text/memo/clean_span.h"

namespace {

// How far a short field's stores reach from its first byte in the record:
// its kDirectFieldBytes at most, and the whole blocks stored past them,
// the cleaning's (kCleaningStoresPast) or the last block of a copy
// (put_bytes), which ends at most a block past them. The scan checks that
// the record's room holds them behind its last field (record_sizes.h).
template <class Block>
inline constexpr int64_t kShortFieldReach = kDirectFieldBytes +
                                            (kCleaningStoresPast<Block> > Block::kBytes
                                                 ? kCleaningStoresPast<Block>
                                                 : Block::kBytes);

template <class Out>
BERICHTE_INLINE void end_line(Out& out) {
  std::memcpy(out.at, kLineEnd.data(), kLineEnd.size());
  out.at += kLineEnd.size();
}

// A memo's field stays in memory no longer than its entry: an entry that
// takes the field another way lets the memo's bytes go, before it cleans
// its own long fields. The memos hold nothing on most pages, so one test
// serves all three.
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
  out.hand_back_written();
  return clean_long_field(memo, kind, page, begin, end);
}

// Writes a long field's normalised bytes, and its line end.
template <class Out>
BERICHTE_INLINE std::string_view put_long(Out& out, std::string_view bytes) {
  const std::string_view field = out.write_long_field(bytes);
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
  return Out::view_of_short_field(start, kept);
}

// Writes the page's bytes [begin, end) as they stand, copied into the
// record a block at a time when they are few, and their line end.
template <class Block, class Out>
BERICHTE_INLINE std::string_view put_bytes(const ScannedPage& page, Out& out, int64_t begin,
                                           int64_t end) {
  if (end - begin > kDirectFieldBytes)
    return put_long(out, std::string_view(page.bytes + begin, static_cast<size_t>(end - begin)));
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
  return Out::view_of_short_field(start, end - begin);
}

template <class Out>
BERICHTE_INLINE std::string_view put_empty(Out& out) {
  end_line(out);
  return {};
}

}  // namespace

#endif  // BERICHTE_CONVERT_SCAN_FIELD_WRITERS_H_
