#ifndef BERICHTE_CONVERT_EXTRACT_ENTRY_H_
#define BERICHTE_CONVERT_EXTRACT_ENTRY_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "convert/report_entry.h"
#include "text/memo/clean_span.h"
#include "text/memo/search_memo.h"

// What the searches for the earlier entries of one page found. The anchors
// of a page come in ascending order, and so does every search of their
// entries; carried from entry to entry, this lets each search pick up where
// the last one stopped. Without it a page whose tags are in capitals, which
// no search finds, is searched from every anchor to its start and its end.
struct EntrySearches {
  // The picture: the last "<img" at or before the anchor, the "src" after
  // it, and the two quotes around its value.
  SearchMemo image_tag, image_src, image_open, image_close;
  // The date run: the last '>' at or before the anchor, the first '<' at or
  // after it.
  SearchMemo date_begin, date_end;
  // The link: the "<a " after the date run, the "</a>" that ends its title,
  // and the two quotes of its first quoted value.
  SearchMemo link_tag, link_end, link_open, link_close;

  // Entries whose fields share their bytes (one picture for many rows, many
  // anchors in one date run, many "<a " before one "</a>") normalise them
  // once: the picture source between its quotes, the date run, and the
  // title from its "<a " to its "</a>".
  CleanSpanMemo image, date, title;
};

// Takes the entry whose date anchor (the dot of ".2003", say) stands at
// position `anchor` of `page` by literal byte searches around it:
//   image  the quoted value after "src" in the last "<img" at or before the anchor;
//   date   the text between the last ">" before the anchor and the first "<" after it;
//   title  the visible text of the next "<a " tag up to its "</a>", tags dropped;
//   link   the first double-quoted value in that tag, byte for byte.
// Image, date and title are normalised with `clean_field`. A field whose
// searches fail is empty, except the date, which then runs to the page's
// first or last byte.
//
// Also answers the resume position: the next anchor search starts one byte
// after it. That is five bytes past the link's closing quote, or the anchor
// itself when the link is not found, so the scan always moves forward.
// REQUIRES: `anchor` is a position of the page.
std::pair<ReportEntry, int32_t> extract_entry(std::string_view page, int32_t anchor);

// The same as views into `page` and `searches`, which live until the next
// call, carrying `searches` over from the entries before it on the same
// page; answers the resume position. The fields and the resume position are
// exactly those of the form above, for any anchor.
// REQUIRES: `anchor` is a position of the page; one `searches` serves one
// page.
int32_t extract_entry(std::string_view page, int32_t anchor, EntrySearches& searches,
                      EntryFields& entry);

#endif  // BERICHTE_CONVERT_EXTRACT_ENTRY_H_
