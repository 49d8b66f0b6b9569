#include "convert/page_buffer.h"

#include <cstdint>
#include <cstring>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace {

constexpr size_t kCacheLine = 64;
constexpr uintptr_t kHugePage = uintptr_t{2} << 20;

PageStorage new_storage(size_t bytes) {
  constexpr std::align_val_t kAlignment{kCacheLine};
  PageStorage storage(static_cast<char*>(::operator new[](bytes, kAlignment)),
                      PageStorageDeleter{kAlignment});
#ifdef __linux__
  // Huge pages for the whole huge pages inside the storage: reading a large
  // page then faults a few times instead of once every 4 KiB. Aligning the
  // storage itself to a huge page would cost up to 2 MiB of address space,
  // which a run under a memory limit may not have. Only a hint: where the
  // system has no transparent huge pages it is refused, and the page is
  // read all the same.
  const uintptr_t begin = reinterpret_cast<uintptr_t>(storage.get());
  const uintptr_t first = (begin + kHugePage - 1) & ~(kHugePage - 1);
  const uintptr_t last = (begin + bytes) & ~(kHugePage - 1);
  if (first < last) madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
#endif
  return storage;
}

}  // namespace

void reserve_page(PageBuffer& page, size_t bytes) {
  if (bytes <= page.capacity && page.storage) return;
  if (page.size == 0) {
    // Nothing to keep: the old storage goes first, so that two pages never
    // take memory at once.
    page.storage.reset();
    page.capacity = 0;
  }
  const size_t total = (bytes + 2 * kPagePadding + kCacheLine - 1) / kCacheLine * kCacheLine;
  PageStorage storage = new_storage(total);
  std::memset(storage.get(), 0, kPagePadding);
  if (page.size > 0) std::memcpy(storage.get() + kPagePadding, page.data(), page.size);
  page.storage = std::move(storage);
  page.capacity = total - 2 * kPagePadding;
}

void seal_page(PageBuffer& page) {
  if (page.storage) std::memset(page.data() + page.size, 0, kPagePadding);
}

PageBuffer page_buffer_of(std::string_view text) {
  PageBuffer page;
  reserve_page(page, text.size());
  if (!text.empty()) std::memcpy(page.data(), text.data(), text.size());
  page.size = text.size();
  seal_page(page);
  return page;
}
