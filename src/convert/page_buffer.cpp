#include "convert/page_buffer.h"

#include <algorithm>
#include <cstring>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace {

constexpr size_t kCacheLine = 64;
constexpr size_t kHugePage = size_t{2} << 20;

PageStorage new_storage(size_t bytes, std::align_val_t alignment) {
  PageStorage storage(static_cast<char*>(::operator new[](bytes, alignment)),
                      PageStorageDeleter{alignment});
#ifdef __linux__
  // Only a hint: where the system has no transparent huge pages it is
  // refused, and the page is read all the same.
  if (alignment == std::align_val_t{kHugePage}) madvise(storage.get(), bytes, MADV_HUGEPAGE);
#endif
  return storage;
}

}  // namespace

void reserve_page(PageBuffer& page, size_t bytes) {
  if (bytes <= page.capacity && page.storage) return;
  // Large pages take whole huge pages, so that pages of about one size share
  // one buffer; small ones, as in tests, stay small.
  const bool huge = bytes >= kHugePage;
  const size_t unit = huge ? kHugePage : kCacheLine;
  const size_t total = (bytes + 2 * kPagePadding + unit - 1) / unit * unit;
  const std::align_val_t alignment{huge ? kHugePage : kCacheLine};
  if (page.size == 0) {
    // Nothing to keep: the old storage goes first, so that two pages never
    // take memory at once.
    page.storage.reset();
    page.capacity = 0;
  }
  PageStorage storage = new_storage(total, alignment);
  std::memset(storage.get(), 0, kPagePadding);
  if (page.size > 0) std::memcpy(storage.get() + kPagePadding, page.data(), page.size);
  page.storage = std::move(storage);
  page.capacity = total - 2 * kPagePadding;
}

void seal_page(PageBuffer& page) {
  if (!page.storage) reserve_page(page, 0);
  std::memset(page.data() + page.size, 0, kPagePadding);
}

PageBuffer page_buffer_of(std::string_view text) {
  PageBuffer page;
  reserve_page(page, text.size());
  if (!text.empty()) std::memcpy(page.data(), text.data(), text.size());
  page.size = text.size();
  seal_page(page);
  return page;
}
