#ifndef BERICHTE_CONVERT_WRITE_BYTES_H_
#define BERICHTE_CONVERT_WRITE_BYTES_H_

#include <cstdio>
#include <string_view>

// Writes all of `bytes` to `file`, a binary stream without a buffer of its
// own. Answers 0, or the errno whose text names the cause of the failure:
// on Windows too, where the C runtime names a wrong one after a write that
// filled the disk.
int write_bytes(std::FILE* file, std::string_view bytes);

#endif  // BERICHTE_CONVERT_WRITE_BYTES_H_
