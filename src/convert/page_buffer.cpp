#include "convert/page_buffer.h"

#include <cstdint>
#include <cstring>
#include <new>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace {

constexpr size_t kCacheLine = 64;
// Storage for pages read from files is taken in these steps, and with a
// thirty-second more than asked for: the pages of a site differ a little in
// size, and the next page, a few bytes larger, then still fits.
constexpr size_t kStorageStep = size_t{64} << 10;

PageStorage heap_storage(size_t bytes) {
  return PageStorage(static_cast<char*>(::operator new[](bytes, std::align_val_t{kCacheLine})),
                     PageStorageDeleter{bytes, false});
}

#ifdef __linux__
constexpr uintptr_t kHugePage = uintptr_t{2} << 20;

// Storage that begins on a huge page and holds `bytes`, which the system
// is asked to back with huge pages: reading a large page into it then
// faults a few times instead of once every 4 KiB. The room before and after
// the aligned storage goes back at once, so it costs no address space that
// a memory limit would miss; where there is no room for that, the storage
// begins wherever it may. Only a hint: where the system has no transparent
// huge pages it is refused, and the page is read all the same.
PageStorage mapped_storage(size_t bytes) {
  constexpr int kProtection = PROT_READ | PROT_WRITE, kFlags = MAP_PRIVATE | MAP_ANONYMOUS;
  void* wide = mmap(nullptr, bytes + kHugePage, kProtection, kFlags, -1, 0);
  char* storage;
  if (wide != MAP_FAILED) {
    const uintptr_t begin = reinterpret_cast<uintptr_t>(wide);
    const uintptr_t aligned = (begin + kHugePage - 1) & ~(kHugePage - 1);
    const uintptr_t after = aligned + bytes, end = begin + bytes + kHugePage;
    if (aligned > begin) munmap(wide, aligned - begin);
    if (end > after) munmap(reinterpret_cast<void*>(after), end - after);
    storage = reinterpret_cast<char*>(aligned);
  } else {
    wide = mmap(nullptr, bytes, kProtection, kFlags, -1, 0);
    if (wide == MAP_FAILED) throw std::bad_alloc();
    storage = static_cast<char*>(wide);
  }
  madvise(storage, bytes, MADV_HUGEPAGE);
  return PageStorage(storage, PageStorageDeleter{bytes, true});
}
#endif

PageStorage new_storage(size_t bytes) {
#ifdef __linux__
  return mapped_storage(bytes);
#else
  return heap_storage(bytes);
#endif
}

// Puts the page's bytes so far into `storage` of `total` bytes.
void move_into(PageBuffer& page, PageStorage storage, size_t total) {
  std::memset(storage.get(), 0, kPagePadding);
  if (page.size > 0) std::memcpy(storage.get() + kPagePadding, page.data(), page.size);
  page.storage = std::move(storage);
  page.capacity = total - 2 * kPagePadding;
}

}  // namespace

void PageStorageDeleter::operator()(char* storage) const {
#ifdef __linux__
  if (mapped) {
    munmap(storage, bytes);
    return;
  }
#endif
  ::operator delete[](storage, std::align_val_t{kCacheLine});
}

void reserve_page(PageBuffer& page, size_t bytes) {
  if (bytes <= page.capacity && page.storage) return;
  if (page.size == 0) {
    // Nothing to keep: the old storage goes first, so that two pages never
    // take memory at once.
    page.storage.reset();
    page.capacity = 0;
  }
  const size_t exact = bytes + 2 * kPagePadding;
  const size_t wanted = exact + bytes / 32;
  const size_t total = (wanted + kStorageStep - 1) / kStorageStep * kStorageStep;
  // The room to spare is given up where memory is short: a page that fits
  // in what is left is read all the same.
  try {
    move_into(page, new_storage(total), total);
  } catch (const std::bad_alloc&) {
    move_into(page, new_storage(exact), exact);
  }
}

void seal_page(PageBuffer& page) {
  if (page.storage) std::memset(page.data() + page.size, 0, kPagePadding);
}

PageBuffer page_buffer_of(std::string_view text) {
  PageBuffer page;
  const size_t total = text.size() + 2 * kPagePadding;
  move_into(page, heap_storage(total), total);
  if (!text.empty()) std::memcpy(page.data(), text.data(), text.size());
  page.size = text.size();
  seal_page(page);
  return page;
}
