#include "convert/scan/scanned_page.h"

#include <cassert>
#include <string>
#include <string_view>

ScannedPage scanned_page(const PageBuffer& buffer, int32_t year, PathId path) {
  ScannedPage page;
  const std::string_view text = buffer.text();
  page.bytes = text.data();
  page.size = static_cast<int64_t>(text.size());
  const std::string anchor = anchor_of(year);
  assert(anchor.size() == sizeof page.anchor);
  anchor.copy(page.anchor, sizeof page.anchor);
  page.path = path;
  return page;
}
