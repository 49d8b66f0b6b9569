#ifndef BERICHTE_CONVERT_EXTRACT_ENTRY_H_
#define BERICHTE_CONVERT_EXTRACT_ENTRY_H_

#include <cstdint>
#include <string_view>
#include <utility>

#include "convert/report_entry.h"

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
std::pair<ReportEntry, int32_t> extract_entry(std::string_view page, int32_t anchor);

#endif  // BERICHTE_CONVERT_EXTRACT_ENTRY_H_
