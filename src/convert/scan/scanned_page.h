#ifndef BERICHTE_CONVERT_SCAN_SCANNED_PAGE_H_
#define BERICHTE_CONVERT_SCAN_SCANNED_PAGE_H_

#include <cstdint>

#include "convert/page_buffer.h"
#include "convert/site.h"
#include "text/bytes/path.h"

// The page a scan reads, sealed (zero padding on either side), the anchor
// of its year, and the path the scan runs on, which a long field's span
// memo takes too. Inside the scan every place is a byte of the page counted
// from 0, as an int64_t.
struct ScannedPage {
  const char* bytes = nullptr;
  int64_t size = 0;
  char anchor[kAnchorBytes] = {};  // "." and the page's year, as in ".2003"
  PathId path = kPathId<portable::Path>;
};

// The page of `year` in `buffer`, to be scanned on `path`.
ScannedPage scanned_page(const PageBuffer& buffer, int32_t year, PathId path);

#endif  // BERICHTE_CONVERT_SCAN_SCANNED_PAGE_H_
