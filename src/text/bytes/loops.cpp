#include "text/bytes/loops.h"

#include "text/bytes/path.h"

const char* first_byte(PathId path, const char* begin, const char* end, char byte) {
  return on_path(
      path, [&](auto chosen) { return PathLoops<decltype(chosen)>::first_byte(begin, end, byte); });
}

size_t kept_run(PathId path, const char* at, const char* to, bool after_space, bool drop_tags,
                char* out) {
  return on_path(path, [&](auto chosen) {
    return PathLoops<decltype(chosen)>::kept_run(at, to, after_space, drop_tags, out);
  });
}
