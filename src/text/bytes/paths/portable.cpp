// The portable path's byte loops: eight bytes at a time in one word, in
// plain C++, for every processor of either byte order.
#include <cstring>

#include "text/bytes/block_loops.h"
#include "text/bytes/portable/word_block.h"
#include "text/bytes/portable/words.h"

// Its kept runs look at whole words (see words.h), in a way of their own.
template <>
size_t PathLoops<portable::Path>::kept_run(const char* at, const char* to, bool after_space,
                                           bool drop_tags, char* out) {
  const char* const from = at;
  for (; to - at >= 8; at += 8) {
    if (!(drop_tags ? word_kept_whole<true>(at, after_space)
                    : word_kept_whole<false>(at, after_space)))
      break;
    if (out) std::memcpy(out + (at - from), at, 8);
    after_space = at[7] == ' ';
  }
  return static_cast<size_t>(at - from);
}

template struct PathLoops<portable::Path>;
