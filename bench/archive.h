#ifndef BERICHTE_BENCH_ARCHIVE_H_
#define BERICHTE_BENCH_ARCHIVE_H_

#include <string>

// A yearly page as the site writes it, with `entries` rows: a page head with
// the club's logo, then per row a picture cell (missing on every fifth row),
// a date cell and a link whose title spans two lines. About 250 bytes a row.
// With `capitals` every tag is written in capitals, as the oldest pages do,
// so the case-sensitive searches find none of them.
std::string generate_page(int year, int entries, bool capitals);

#endif  // BERICHTE_BENCH_ARCHIVE_H_
