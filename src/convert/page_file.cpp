#include "convert/page_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>
#include <new>
#include <system_error>

namespace {

constexpr size_t kMaxPageBytes = std::numeric_limits<int32_t>::max();
// What is read beyond the file's size as it was taken, in case it grew.
constexpr size_t kReadAheadBytes = 1 << 16;

void make_room(PageFile& page, size_t wanted) {
  if (wanted <= page.capacity) return;
  const size_t capacity = std::max(wanted, std::min(2 * page.capacity, kMaxPageBytes + 1));
  std::unique_ptr<char[]> storage(new char[capacity]);
  if (page.size > 0) std::memcpy(storage.get(), page.storage.get(), page.size);
  page.storage = std::move(storage);
  page.capacity = capacity;
}

// Reads the open file to its end; answers why it failed, or "".
std::string read_all(std::FILE* file, uintmax_t expected, PageFile& page) {
  if (expected > kMaxPageBytes) return "page is 2 GiB or larger";
  // The file's size only tells how much to read in one piece: whatever
  // comes after it, if the file has grown, is read on to its end.
  size_t wanted = static_cast<size_t>(expected) + kReadAheadBytes;
  for (;;) {
    make_room(page, std::min(page.size + wanted, kMaxPageBytes + 1));
    const size_t room = page.capacity - page.size;
    const size_t got = std::fread(page.storage.get() + page.size, 1, room, file);
    page.size += got;
    if (page.size > kMaxPageBytes) return "page is 2 GiB or larger";
    if (got < room) return std::ferror(file) ? std::strerror(errno) : "";
    wanted = kReadAheadBytes;
  }
}

}  // namespace

void read_page(const std::string& path, PageFile& page) {
  page.size = 0;
  page.error.clear();
  errno = 0;
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) {
    const int reason = errno;
    page.status = reason == ENOENT || reason == ENOTDIR ? PageFile::kMissing : PageFile::kFailed;
    if (page.status == PageFile::kFailed) page.error = std::strerror(reason);
    return;
  }
  std::error_code size_unknown;
  const uintmax_t size = std::filesystem::file_size(path, size_unknown);
  try {
    page.error = read_all(file, size_unknown ? 0 : size, page);
  } catch (const std::bad_alloc&) {
    page.error = "not enough memory for the page";
  }
  std::fclose(file);
  page.status = page.error.empty() ? PageFile::kRead : PageFile::kFailed;
  if (page.status == PageFile::kFailed) page.size = 0;
}
