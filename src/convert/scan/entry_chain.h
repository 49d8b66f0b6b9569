#ifndef BERICHTE_CONVERT_SCAN_ENTRY_CHAIN_H_
#define BERICHTE_CONVERT_SCAN_ENTRY_CHAIN_H_

// An entry of the page: its anchor, the chain of searches that finds its
// fields (convert/rule/extract_entry.h), and its record; included by a
// path's file only, with internal linkage.

#include <cstdint>

#include "convert/report_entry.h"
#include "convert/scan/anchor_sweep.h"
#include "convert/scan/field_writers.h"
#include "convert/scan/record_sizes.h"
#include "convert/scan/scan_state.h"
#include "convert/scan/searches.h"
#include "convert/site.h"
#include "text/bytes/always_inline.h"

namespace {

// Where the first anchor search of a page begins: behind the first byte of
// its first "table", or at its first byte where it holds none.
template <class Block>
int64_t table_marker_on(const ScannedPage& page) {
  const int64_t marker = first_of_far<Block>(page.bytes, page.size, 0, kTableMarker);
  return marker == kNothing ? 0 : marker + 1;
}

// The places of an entry's chain, each a place of the page or kNothing
// (the date's start always a place), named after what the rule's searches
// find (convert/rule/extract_entry.cpp gives the rule's own names in
// brackets).
struct EntryPlaces {
  int64_t anchor = kNothing;        // the dot of the anchor (P)
  int64_t image_tag = kNothing;     // the last "<img" at or before it (I1)
  int64_t image_source = kNothing;  // the "src" from there (I2)
  int64_t image_open = kNothing;    // the quote from there (I3)
  int64_t image_close = kNothing;   // the next quote (I4)
  int64_t date_start = 0;           // behind the last '>' before the anchor (D1)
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

  // The date run: from behind the last '>' before the anchor to the first
  // '<' at or after it. The anchor's five bytes hold neither, so it always
  // holds the anchor; a missing one lets it run to the page's edge.
  const int64_t tag_end_before =
      last_of<Block>(page.bytes, state.date_begin_low, anchor - 1, kTagEnd);
  if (tag_end_before != kNothing) state.date_start = tag_end_before + 1;
  state.date_begin_low = anchor + 1;
  places.date_start = state.date_start;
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
  const int64_t date_begin = places.date_start;
  const int64_t date_end = places.date_end == kNothing ? page.size : places.date_end;
  const bool long_date = date_end - date_begin > kDirectFieldBytes;
  // A title whose span from the tag's '<' is short is short itself. A long
  // one's memo takes that whole span, so that titles that share their end
  // are tails of one another. There is none without a "</a>", or with one
  // that stands inside the tag.
  const bool has_title = places.link_end != kNothing && places.link_tag_close < places.link_end;
  const bool long_title =
      places.link_end != kNothing && places.link_end - places.link_tag > kDirectFieldBytes;
  const bool has_image = places.image_close != kNothing;
  const bool long_image =
      has_image && places.image_close - (places.image_open + 1) > kDirectFieldBytes;
  // An entry's long fields are cleaned before any byte of its record is
  // written, so that running out of memory leaves none of it in the
  // report; and first the memos that no field of it uses let go of theirs,
  // so that the page is held beside one entry's long fields, never two.
  // Most entries have no long field and only let go.
  std::string_view date_bytes, title_bytes, image_bytes;  // of the long ones
  if (long_date || long_title || long_image) {
    forget_unused(memos, long_date, long_title, long_image);
    if (long_date)
      date_bytes = long_field_bytes(page, memos.date, SpanBytes::kAll, out, date_begin, date_end);
    if (long_title)
      title_bytes = long_field_bytes(page, memos.title, SpanBytes::kOutsideTags, out,
                                     places.link_tag, places.link_end);
    if (long_image)
      image_bytes = long_field_bytes(page, memos.image, SpanBytes::kAll, out, places.image_open + 1,
                                     places.image_close);
  } else {
    forget_unused(memos, false, false, false);
  }

  out.make_room_for_record();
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
  // every later entry. Otherwise the next search begins at the sixth byte
  // after the quote, the byte after the rule's resume position (site.h).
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

#endif  // BERICHTE_CONVERT_SCAN_ENTRY_CHAIN_H_
