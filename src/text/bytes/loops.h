#ifndef BERICHTE_TEXT_BYTES_LOOPS_H_
#define BERICHTE_TEXT_BYTES_LOOPS_H_

#include <cstddef>

#include "text/bytes/path.h"

// The byte loops of the span memo (text/memo/clean_span.h) on one path:
// each path's file of src/text/bytes/paths/ builds them for its path
// (block_loops.h), and a caller with a path as a value calls them through
// on_path (path.h). The path must run here. All answer alike.
template <class Path>
struct PathLoops {
  // The first `byte` in [begin, end), or null, as memchr answers:
  // first_of_within of searches.h.
  static const char* first_of_within(const char* begin, const char* end, char byte);

  // How many bytes from `at` on the cleaning rule (text/clean_rule.h) keeps
  // as they stand, outside any tag, when a space was kept last just if
  // `after_space`: a run up to the first byte below a space, the second of
  // two spaces, and with `drop_tags` the first '<' or '>'. Looks at whole
  // blocks or words only, so it may stop up to a block short of `to`, and
  // the portable path up to a word short of the first byte it does not
  // keep. Copies the bytes it answers to `out` unless that is null; `out`
  // must have room for all of [at, to).
  static size_t kept_run(const char* at, const char* to, bool after_space, bool drop_tags,
                         char* out);
};

#endif  // BERICHTE_TEXT_BYTES_LOOPS_H_
