#include "text/bytes/loops.h"

#include "text/bytes/path.h"

const char* first_byte(const char* begin, const char* end, char byte) {
  return on_path(byte_path(), [&](auto path) {
    return PathLoops<decltype(path)>::first_byte(begin, end, byte);
  });
}

size_t kept_run(const char* at, const char* to, bool after_space, bool drop_tags, char* out) {
  return on_path(byte_path(), [&](auto path) {
    return PathLoops<decltype(path)>::kept_run(at, to, after_space, drop_tags, out);
  });
}
