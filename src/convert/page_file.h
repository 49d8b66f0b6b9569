#ifndef BERICHTE_CONVERT_PAGE_FILE_H_
#define BERICHTE_CONVERT_PAGE_FILE_H_

#include <string>
#include <string_view>

#include "convert/page_buffer.h"

// A yearly page as read from disk. A page that does not exist is not an
// error: the archive simply has no news for that year.
struct PageFile {
  enum Status { kRead, kMissing, kFailed };
  Status status = kMissing;
  std::string error;  // why it could not be read, when failed

  // The bytes, in storage that is kept from page to page, so that a run
  // allocates it about once and never fills it before reading into it;
  // sealed, so the page scan may load blocks across either end.
  PageBuffer buffer;

  // Every byte of the file when read; empty otherwise.
  std::string_view text() const { return buffer.text(); }
};

// Reads the page named `file_name` as raw bytes into `page`, reusing its storage:
// as many bytes as the file holds when it is opened, fewer where it ends
// sooner, or to its end where its size cannot be told. Pages of 2 GiB or
// more fail, since positions on a page are 32-bit.
void read_page(const std::string& file_name, PageFile& page);

#endif  // BERICHTE_CONVERT_PAGE_FILE_H_
