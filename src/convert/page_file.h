#ifndef BERICHTE_CONVERT_PAGE_FILE_H_
#define BERICHTE_CONVERT_PAGE_FILE_H_

#include <cstddef>
#include <memory>
#include <new>
#include <string>
#include <string_view>

// The system copies a file into memory several times faster when the
// memory begins on a cache line, which the C library's large blocks do not:
// page storage is aligned to one.
inline constexpr std::align_val_t kPageAlignment{64};

struct AlignedBytesDeleter {
  void operator()(char* bytes) const { ::operator delete[](bytes, kPageAlignment); }
};
using PageStorage = std::unique_ptr<char[], AlignedBytesDeleter>;

// `bytes` bytes of page storage, aligned; throws std::bad_alloc.
inline PageStorage new_page_storage(size_t bytes) {
  return PageStorage(static_cast<char*>(::operator new[](bytes, kPageAlignment)));
}

// A yearly page as read from disk. A page that does not exist is not an
// error: the archive simply has no news for that year.
struct PageFile {
  enum Status { kRead, kMissing, kFailed };
  Status status = kMissing;
  std::string error;  // why it could not be read, when failed

  // The bytes, in storage that is kept from page to page, so that a run
  // allocates it about once and never fills it before reading into it.
  PageStorage storage;
  size_t capacity = 0;
  size_t size = 0;

  // Every byte of the file when read; empty otherwise.
  std::string_view text() const { return {storage.get(), size}; }
};

// Reads the whole page at `path` as raw bytes, to its end, into `page`,
// reusing its storage. Pages of 2 GiB or more fail, since positions on a
// page are 32-bit.
void read_page(const std::string& path, PageFile& page);

#endif  // BERICHTE_CONVERT_PAGE_FILE_H_
