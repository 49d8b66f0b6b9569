#ifndef BERICHTE_CONVERT_PAGE_BUFFER_H_
#define BERICHTE_CONVERT_PAGE_BUFFER_H_

#include <cstddef>
#include <memory>
#include <new>
#include <string_view>

// Why the page scan may read past either end of a page. It loads whole
// blocks wherever a search stands, so that no loop needs a slow end: behind
// the page's last byte up to kScanReach (text/bytes/block.h) bytes, two
// blocks, since the searches that may lie far look at two blocks at a time
// from a place inside the page; before its first byte up to a block, where
// a backward search begins. Behind and before every page lie this many
// zero bytes, so every such load stays in the buffer; and since no byte a
// search looks for is zero, no pattern can match in them or run on into
// them. They are never part of a field, a match or the report: every field
// is cut to the page by its bounds and ends at its last byte at the latest.
// PathScan (convert/scan/path_scan_members.h) checks kScanReach against this
// for every block type it is built over; the AVX2 path needs all of it.
inline constexpr size_t kPagePadding = 64;

// Page storage begins on a cache line, which makes the system's copy of a
// file into it several times faster; on Linux, on a huge page (see
// page_buffer.cpp).
struct PageStorageDeleter {
  size_t bytes;  // of the storage
  bool mapped;   // straight from the system, or from the heap
  void operator()(char* storage) const;
};
using PageStorage = std::unique_ptr<char[], PageStorageDeleter>;

// Room for one page between its paddings. One buffer serves every page of
// a run: it grows only when a page does not fit, letting the old storage go
// first when it holds nothing to keep, and with some room to spare, so
// that pages of about one size share it.
struct PageBuffer {
  PageStorage storage;
  size_t capacity = 0;  // bytes of room for the page, paddings not counted
  size_t size = 0;      // bytes of the page

  // Where the page's first byte goes; null while there is no storage.
  char* data() { return storage ? storage.get() + kPagePadding : nullptr; }
  const char* data() const { return storage ? storage.get() + kPagePadding : nullptr; }
  // The page, with the paddings readable around it once sealed. An empty
  // page is always the one below, sealed, whatever storage there is.
  std::string_view text() const;
};

// Zero bytes around no page at all: what an empty page's text points into.
inline constexpr char kEmptyPage[2 * kPagePadding] = {};

inline std::string_view PageBuffer::text() const {
  return size == 0 ? std::string_view(kEmptyPage + kPagePadding, 0)
                   : std::string_view(data(), size);
}

// Makes room for at least `bytes` bytes of page, keeping the first `size`;
// throws std::bad_alloc. The front padding is zero afterwards.
void reserve_page(PageBuffer& page, size_t bytes);

// Zeroes the padding behind the page's last byte, once the page is read;
// never allocates.
void seal_page(PageBuffer& page);

// A sealed copy of `text`, for scanning pages that were not read from a
// file, in storage of just its size and paddings, from the heap: so that the
// sanitizers see any read beyond them.
PageBuffer page_buffer_of(std::string_view text);

#endif  // BERICHTE_CONVERT_PAGE_BUFFER_H_
