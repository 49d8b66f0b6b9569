#ifndef BERICHTE_TEXT_BYTES_PLACE_H_
#define BERICHTE_TEXT_BYTES_PLACE_H_

#include <cstdint>

// A place is a byte of a page counted from 0, as int64_t: what the searches
// (searches.h) and the page scan answer.

// No place: what a search that finds nothing answers. It is told apart,
// never counted with.
inline constexpr int64_t kNothing = -1;

#endif  // BERICHTE_TEXT_BYTES_PLACE_H_
