// The portable path: eight bytes at a time in one word, in plain C++, for
// every processor of either byte order.
#include "convert/scan/path_scan_members.h"
#include "text/bytes/loops.h"
#include "text/bytes/portable/loops.h"
#include "text/bytes/portable/word_block.h"

template <>
struct BlockOf<portable::Path> {
  using type = portable::Block;
};

template struct PathScan<portable::Path>;

// Its byte loops look at words in a way of their own (portable/loops.h).
template <>
const char* PathLoops<portable::Path>::first_byte(const char* begin, const char* end, char byte) {
  return portable::first_byte(begin, end, byte);
}

template <>
size_t PathLoops<portable::Path>::kept_run(const char* at, const char* to, bool after_space,
                                           bool drop_tags, char* out) {
  return portable::kept_run(at, to, after_space, drop_tags, out);
}
