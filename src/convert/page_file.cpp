#include "convert/page_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <new>

#include "convert/messages.h"

namespace {

constexpr size_t kMaxPageBytes = std::numeric_limits<int32_t>::max();
// What is read beyond the file's size as it was taken, in case it grew.
constexpr size_t kReadAheadBytes = 1 << 16;

// Where the open file ends, or -1 where that cannot be told; the file is
// left anywhere. Windows' long has 32 bits, so plain ftell could not tell
// the end of a page of 2 GiB.
int64_t end_of(std::FILE* file) {
#ifdef _WIN32
  if (_fseeki64(file, 0, SEEK_END) != 0) return -1;
  return _ftelli64(file);
#else
  if (fseeko(file, 0, SEEK_END) != 0) return -1;
  return ftello(file);
#endif
}

// Reads the open file, at its start, to its end; answers why it failed, or "".
std::string read_all(std::FILE* file, uintmax_t expected, PageFile& page) {
  if (expected > kMaxPageBytes) {
    // A folder opened as a page may tell such an end (ext4's do) and fail at
    // its first read: then that failure is the reason.
    char first;
    if (std::fread(&first, 1, 1, file) == 0 && std::ferror(file)) return std::strerror(errno);
    return std::string(kPageTooLarge);
  }
  // The file's size only tells how much to read in one piece: whatever
  // comes after it, if the file has grown, is read on to its end.
  size_t wanted = static_cast<size_t>(expected) + kReadAheadBytes;
  for (;;) {
    PageBuffer& buffer = page.buffer;
    // A new page gets just its size; a page that outgrows its guess, twice
    // the room, so that reading on stays linear.
    if (buffer.size + wanted > buffer.capacity) {
      const size_t grown = buffer.size == 0 ? 0 : 2 * buffer.capacity;
      reserve_page(buffer, std::min(std::max(buffer.size + wanted, grown), kMaxPageBytes + 1));
    }
    const size_t room = std::min(buffer.capacity, kMaxPageBytes + 1) - buffer.size;
    const size_t got = std::fread(buffer.data() + buffer.size, 1, room, file);
    buffer.size += got;
    if (buffer.size > kMaxPageBytes) return std::string(kPageTooLarge);
    if (got < room) return std::ferror(file) ? std::strerror(errno) : "";
    wanted = kReadAheadBytes;
  }
}

}  // namespace

void read_page(const std::string& path, PageFile& page) {
  page.buffer.size = 0;
  page.error.clear();
  errno = 0;
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) {
    const int reason = errno;
    page.status = reason == ENOENT || reason == ENOTDIR ? PageFile::kMissing : PageFile::kFailed;
    if (page.status == PageFile::kFailed) page.error = std::strerror(reason);
    return;
  }
  // A page whose end cannot be told is read to its end all the same.
  const int64_t end = end_of(file);
  errno = 0;
  if (std::fseek(file, 0, SEEK_SET) != 0) {
    page.error = std::strerror(errno != 0 ? errno : EIO);
  } else {
    try {
      page.error = read_all(file, end < 0 ? 0 : static_cast<uintmax_t>(end), page);
    } catch (const std::bad_alloc&) {
      page.error = kNoMemoryForPage;
    }
  }
  std::fclose(file);
  page.status = page.error.empty() ? PageFile::kRead : PageFile::kFailed;
  if (page.status == PageFile::kFailed) page.buffer.size = 0;
  seal_page(page.buffer);
}
