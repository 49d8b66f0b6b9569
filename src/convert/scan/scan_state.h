#ifndef BERICHTE_CONVERT_SCAN_SCAN_STATE_H_
#define BERICHTE_CONVERT_SCAN_SCAN_STATE_H_

#include <cstdint>

#include "convert/scan/scanned_page.h"
#include "text/bytes/place.h"
#include "text/memo/clean_span.h"

// The plain values the page scan works with between two entries of a page
// (the page itself: scanned_page.h).

// What one search of the entry chain found last. The anchors of a page come
// in ascending order and so does every start of every search after them:
// while a start lies not past the last answer, that answer stands, and
// otherwise the search goes on from the new start. So the searches of a
// page cover stretches that do not overlap, and most answer with one
// comparison.
struct CarriedFind {
  int64_t stands_to = -1;  // the last start the answer holds for; -1 before the first search
  int64_t found = kNothing;
  // Where the last search started, to check that starts grow where
  // assertions are on; of the same layout in every build.
  int64_t start = -1;
};

// Where the scan of a page stands between two of its entries: a plain
// value, which the scan of a whole page keeps in its locals.
struct ScanState {
  int64_t search_from = 0;       // where the next anchor search begins
  int64_t anchor_at = kNothing;  // the anchor of the entry last found
  bool finished = false;

  // The last "<img" that begins before `image_tag_low`, which every earlier
  // search has looked at; then the "src" after it and its two quotes.
  int64_t image_tag = kNothing, image_tag_low = 0;
  CarriedFind image_source, image_open, image_close;
  // Where the date run begins: behind the last '>' that begins before
  // `date_begin_low`, or at the page's first byte where there is none; the
  // first '<' at or after the anchor.
  int64_t date_start = 0, date_begin_low = 0;
  CarriedFind date_end;
  // The "<a " after the date run, the '>' that ends that tag, the "</a>"
  // that ends its title, and the two quotes of its first quoted value.
  CarriedFind link_tag, link_tag_close, link_end, link_open, link_close;
};

// Longer fields and those shared by many entries are normalised once over
// their span: the picture source between its quotes, the date run, and the
// title from its "<a " to its "</a>".
struct FieldMemos {
  CleanSpanMemo image, date, title;
};

#endif  // BERICHTE_CONVERT_SCAN_SCAN_STATE_H_
