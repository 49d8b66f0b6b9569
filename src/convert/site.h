#ifndef BERICHTE_CONVERT_SITE_H_
#define BERICHTE_CONVERT_SITE_H_

#include <cstdint>
#include <string>
#include <string_view>

#include "text/number_text.h"

// The facts of the site the tool converts; there is nothing to configure.

// The site keeps its pages here. The path goes to the host as it stands:
// where it names no file, every page is missing.
inline constexpr std::string_view kSiteDirectory = "E:\\Downloads\\Pelmora\\htdocs\\";

// The years that have a page, both included.
inline constexpr int32_t kFirstYear = 2003;
inline constexpr int32_t kLastYear = 2013;

// The file name of a yearly page, as in "akt2003.htm".
inline std::string page_name(int32_t year) { return "akt" + number_text(year) + ".htm"; }

// Where the page of a year is opened.
inline std::string page_path(int32_t year) { return std::string(kSiteDirectory) + page_name(year); }

// The report, written into the working directory.
inline constexpr char kReportName[] = "berichte.txt";

// Entries come after the first of these bytes on a page, which open its table.
inline constexpr std::string_view kTableMarker = "table";

#endif  // BERICHTE_CONVERT_SITE_H_
