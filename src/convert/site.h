#ifndef BERICHTE_CONVERT_SITE_H_
#define BERICHTE_CONVERT_SITE_H_

#include <cstdint>
#include <string>
#include <string_view>

#include "text/number_text.h"

// The facts of the site the tool converts and of the way its pages are
// written; there is nothing to configure. The tool's scan and the rule it
// is held to take every one of them from here.

// The site keeps its pages here. The path goes to the host as it stands:
// where it names no file, every page is missing.
inline constexpr std::string_view kSiteDirectory = "E:\\Downloads\\Pelmora\\htdocs\\";

// The years that have a page, both included.
inline constexpr int32_t kFirstYear = 2003;
inline constexpr int32_t kLastYear = 2013;

// The file name of a yearly page, as in "akt2003.htm".
inline std::string page_name(int32_t year) { return "akt" + number_text(year) + ".htm"; }

// The name the page of a year is opened by: the site directory and the
// page's file name.
inline std::string page_file_name(int32_t year) {
  return std::string(kSiteDirectory) + page_name(year);
}

// The report, written into the working directory.
inline constexpr char kReportName[] = "berichte.txt";

// Entries come after the first of these bytes on a page, which open its table.
inline constexpr std::string_view kTableMarker = "table";

// An entry's anchor: a dot and the page's year, as in ".2003".
inline std::string anchor_of(int32_t year) { return "." + number_text(year); }
inline constexpr size_t kAnchorBytes = 5;

// What the chain of searches around an anchor looks for:
// the picture, the last "<img" at or before the anchor and the quoted value
// after the "src" that follows it;
inline constexpr std::string_view kImageTag = "<img";
inline constexpr std::string_view kImageSource = "src";
inline constexpr std::string_view kQuote = "\"";
// the date, the run between the last tag end at or before the anchor and
// the first tag start at or after it;
inline constexpr std::string_view kTagEnd = ">";
inline constexpr std::string_view kTagStart = "<";
// the title and the link, the visible text of the next link tag up to its
// end tag, and the first quoted value in that tag.
inline constexpr std::string_view kLinkTag = "<a ";
inline constexpr std::string_view kLinkEnd = "</a>";

// The resume position of an entry with a link: the position of the link's
// closing quote plus this. The next anchor search begins at the byte after
// it, the sixth byte after the quote, so an anchor that begins in the five
// bytes behind the quote is passed over.
inline constexpr int32_t kResumeAfterLinkQuote = 5;

#endif  // BERICHTE_CONVERT_SITE_H_
