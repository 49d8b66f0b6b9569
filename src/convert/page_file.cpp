#include "convert/page_file.h"

#include <sys/stat.h>
#include <sys/types.h>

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
// How much a page whose size cannot be told is read at first; then each
// read asks for as much again as there is, so that reading stays linear.
constexpr size_t kFirstReadOfUnknownSize = 1 << 16;

// The size of the open file, or -1 where it cannot be told, as for a
// file that is no regular one. Taken from the open file itself, so that no
// seek is needed; Windows' long has 32 bits, hence the 64-bit forms.
int64_t size_of(std::FILE* file) {
#ifdef _WIN32
  struct _stat64 info;
  if (_fstat64(_fileno(file), &info) != 0 || (info.st_mode & _S_IFMT) != _S_IFREG) return -1;
#else
  struct stat info;
  if (fstat(fileno(file), &info) != 0 || !S_ISREG(info.st_mode)) return -1;
#endif
  return static_cast<int64_t>(info.st_size);
}

// Reads the open file, at its start, into the page: as many bytes as its
// `size` (less where the file ends sooner), or to its end where the size is
// -1. Answers why it failed, or "".
std::string read_into(std::FILE* file, int64_t size, PageBuffer& buffer) {
  if (size > static_cast<int64_t>(kMaxPageBytes)) return std::string(kPageTooLarge);
  for (size_t wanted = size >= 0 ? static_cast<size_t>(size) : kFirstReadOfUnknownSize;;
       wanted = buffer.size) {
    const size_t end = std::min(buffer.size + wanted, kMaxPageBytes + 1);
    reserve_page(buffer, end);
    const size_t room = end - buffer.size;
    const size_t got = std::fread(buffer.data() + buffer.size, 1, room, file);
    buffer.size += got;
    if (buffer.size > kMaxPageBytes) return std::string(kPageTooLarge);
    if (got < room) return std::ferror(file) ? std::strerror(errno) : "";
    if (size >= 0) return "";
  }
}

}  // namespace

void read_page(const std::string& file_name, PageFile& page) {
  page.buffer.size = 0;
  page.error.clear();
  errno = 0;
  std::FILE* file = std::fopen(file_name.c_str(), "rb");
  if (file == nullptr) {
    const int reason = errno;
    page.status = reason == ENOENT || reason == ENOTDIR ? PageFile::kMissing : PageFile::kFailed;
    if (page.status == PageFile::kFailed) page.error = std::strerror(reason);
    return;
  }
  // The page goes straight into its storage: a buffer of the stream's own
  // would copy every byte once more. Where that is refused, the page is read
  // through it all the same.
  std::setvbuf(file, nullptr, _IONBF, 0);
  try {
    page.error = read_into(file, size_of(file), page.buffer);
  } catch (const std::bad_alloc&) {
    page.error = kNoMemoryForPage;
  }
  std::fclose(file);
  page.status = page.error.empty() ? PageFile::kRead : PageFile::kFailed;
  if (page.status == PageFile::kFailed) {
    // What a failed page took, up to 2 GiB of a file that never ends, is
    // let go rather than kept for the rest of the run.
    page.buffer.storage.reset();
    page.buffer.capacity = page.buffer.size = 0;
  }
  seal_page(page.buffer);
}
