#ifndef BERICHTE_BENCH_ARCHIVE_H_
#define BERICHTE_BENCH_ARCHIVE_H_

#include <cstddef>
#include <string>

// What the rows' titles look like: two lines holding `<br>`, `<b>` and
// `</b>`, or one short line of plain text, as most real news titles are.
enum class Titles { kWithTags, kShort };

// A yearly page as the site writes it, with `entries` rows: a page head with
// the club's logo, then per row a picture cell (missing on every fifth row),
// a date cell and a link whose visible text is the title. About 250 bytes a
// row with tagged titles, 200 with short ones. With `capitals` every tag is
// written in capitals, as the oldest pages do, so the case-sensitive searches
// find none of them.
std::string generate_page(int year, int entries, bool capitals, Titles titles = Titles::kWithTags);

// Pages of 2003 on which many entries share the bytes of one field, about
// `bytes` long, for showing that the cost stays linear in the page:
enum class PageShape {
  kSharedImage,  // one picture source of half the page, then anchors without pictures
  kSharedTitle,  // many unclosed links whose titles all end at one "</a>" behind half a page of
                 // spaces
  kSharedDate,   // a thousand anchors in one date run behind a page of spaces
  kGrowingDate,  // a thousand anchors whose date runs all begin behind a page of spaces
  kBigTitleThenTails,  // a title of a megabyte, then groups of titles sharing their ends
  kFalseStarts,        // rows dense in near misses: "src" without its quote, "</" without "a>",
                       // '>' and '<' close together in titles
};
std::string shaped_page(PageShape shape, size_t bytes);

#endif  // BERICHTE_BENCH_ARCHIVE_H_
