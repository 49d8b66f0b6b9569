#include "convert/page_file.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>
#include <new>
#include <system_error>
#include <utility>

namespace {

constexpr uintmax_t kMaxPageBytes = std::numeric_limits<int32_t>::max();

PageFile failed(std::string error) {
  PageFile page;
  page.status = PageFile::kFailed;
  page.error = std::move(error);
  return page;
}

}  // namespace

PageFile read_page(const std::string& path) {
  errno = 0;
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) {
    const int reason = errno;
    if (reason == ENOENT || reason == ENOTDIR) return PageFile{};
    return failed(std::strerror(reason));
  }

  PageFile page;
  page.status = PageFile::kRead;
  std::string error;
  try {
    // The file's size only tells how much to read in one piece: the rest,
    // if it has grown or the size is unknown, is read in chunks to the end.
    std::error_code size_unknown;
    const uintmax_t size = std::filesystem::file_size(path, size_unknown);
    if (!size_unknown && size > kMaxPageBytes) {
      error = "page is 2 GiB or larger";
    } else {
      if (!size_unknown) {
        page.text.resize(static_cast<size_t>(size));
        page.text.resize(std::fread(page.text.data(), 1, page.text.size(), file));
      }
      char chunk[1 << 16];
      size_t got;
      while (error.empty() && !std::ferror(file) &&
             (got = std::fread(chunk, 1, sizeof chunk, file)) > 0) {
        if (page.text.size() + got > kMaxPageBytes) error = "page is 2 GiB or larger";
        else page.text.append(chunk, got);
      }
      if (error.empty() && std::ferror(file)) error = std::strerror(errno);
    }
  } catch (const std::bad_alloc&) {
    error = "not enough memory for the page";
  }
  std::fclose(file);
  if (!error.empty()) return failed(error);
  return page;
}
