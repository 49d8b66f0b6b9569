#ifndef BERICHTE_CONVERT_SCAN_LONG_FIELD_H_
#define BERICHTE_CONVERT_SCAN_LONG_FIELD_H_

#include <cstdint>
#include <string_view>

#include "convert/scan/scanned_page.h"
#include "text/bytes/always_inline.h"
#include "text/memo/clean_span.h"

// The normalised bytes [begin, end) of the page, through `memo`, on the
// page's path: the way of a field too long to take straight from the page.
// Out of line, so that no path's file compiles the memo's code for itself,
// and the scan's loop is not built around it.
BERICHTE_OUT_OF_LINE std::string_view clean_long_field(CleanSpanMemo& memo, SpanBytes kind,
                                                       const ScannedPage& page, int64_t begin,
                                                       int64_t end);

#endif  // BERICHTE_CONVERT_SCAN_LONG_FIELD_H_
