#ifndef BERICHTE_CONVERT_PAGE_FILE_H_
#define BERICHTE_CONVERT_PAGE_FILE_H_

#include <string>

// A yearly page as read from disk. A page that does not exist is not an
// error: the archive simply has no news for that year.
struct PageFile {
  enum Status { kRead, kMissing, kFailed };
  Status status = kMissing;
  std::string text;   // every byte of the file when read
  std::string error;  // why it could not be read, when failed
};

// Reads the whole page at `path` as raw bytes, to its end. Pages of 2 GiB
// or more fail, since positions on a page are 32-bit.
PageFile read_page(const std::string& path);

#endif  // BERICHTE_CONVERT_PAGE_FILE_H_
