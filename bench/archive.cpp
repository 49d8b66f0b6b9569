#include "bench/archive.h"

#include <cctype>
#include <cstdio>
#include <string_view>

namespace {

// Writes the tag names and attribute names of a lower-case page in capitals,
// leaving attribute values and text as they are.
std::string in_capitals(const std::string& page) {
  std::string result = page;
  bool in_name = false;
  bool in_value = false;
  for (char& c : result) {
    if (c == '"') in_value = !in_value;
    if (in_value) continue;
    if (c == '<') {
      in_name = true;
      continue;
    }
    if (c == '>') in_name = false;
    if (in_name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return result;
}

}  // namespace

std::string generate_page(int year, int entries, bool capitals, Titles titles) {
  std::string page;
  page.reserve(static_cast<size_t>(entries) * 260 + 400);
  char buffer[512];
  std::snprintf(buffer, sizeof buffer,
                "<html>\r\n<head><title>Turnverein Lindenau - Aktuelles %d</title></head>\r\n"
                "<body>\r\n<img src=\"bilder/logo.gif\" alt=\"Vereinslogo\">\r\n"
                "<h1>Aktuelles %d</h1>\r\n<table width=\"100%%\" border=\"0\">\r\n",
                year, year);
  page += buffer;
  for (int i = 0; i < entries; ++i) {
    page += "<tr>\r\n";
    if (i % 5 == 4) {
      page += "  <td>&nbsp;</td>\r\n";
    } else {
      std::snprintf(
          buffer, sizeof buffer,
          "  <td><img src=\"bilder/%d/bild%05d.jpg\" width=\"120\" height=\"90\"></td>\r\n", year,
          i);
      page += buffer;
    }
    const char* const title =
        titles == Titles::kShort
            ? "Bericht %d vom Sportfest"
            : "Bericht %d: Training, Wettkampf<br>\r\n    und <b>Vereinsleben</b>";
    char title_text[128];
    std::snprintf(title_text, sizeof title_text, title, i);
    std::snprintf(buffer, sizeof buffer,
                  "  <td>%02d.%02d.%d</td>\r\n"
                  "  <td><a href=\"berichte/%d/bericht%05d.htm\" target=\"_blank\">%s</a></td>\r\n"
                  "</tr>\r\n",
                  1 + i % 28, 1 + i % 12, year, year, i, title_text);
    page += buffer;
  }
  page += "</table>\r\n</body>\r\n</html>\r\n";
  return capitals ? in_capitals(page) : page;
}

namespace {

std::string repeated(std::string_view piece, size_t times) {
  std::string result;
  result.reserve(piece.size() * times);
  for (size_t i = 0; i < times; ++i) result += piece;
  return result;
}

}  // namespace

std::string shaped_page(PageShape shape, size_t bytes) {
  const std::string spaces(bytes / 2, ' ');
  switch (shape) {
    case PageShape::kSharedImage:
      return "<img src=\"" + spaces + "\">table" + repeated(">.2003<", bytes / 2 / 7);
    case PageShape::kSharedTitle:
      return "table" + repeated("<a \"q\"><zzz.2003 ", bytes / 2 / 17) + ">" + spaces + "</a>";
    case PageShape::kSharedDate:
      return "table>" + spaces + spaces + repeated(".2003", 1000) + "<";
    case PageShape::kGrowingDate:
      return "table>" + spaces + spaces + repeated(".2003<", 1000);
    case PageShape::kBigTitleThenTails: {
      // A title of about a quarter of the page, whose memo keeps its room,
      // then groups whose first title runs over a few KiB to the next one's
      // end: every time the memo drops what lies before its front, only the
      // bytes in use may move.
      const std::string big = "<td>.2003</td><a href=\"x\">" + std::string(bytes / 4, 'y') + "</a>";
      const std::string group = "<td>.2003</td><a href=\"x\">" + std::string(4100, 'z') +
                                ".2003<a href=\"y\">" + std::string(10, 'w') + "</a>";
      return "table" + big + repeated(group, (bytes - big.size()) / group.size());
    }
    case PageShape::kFalseStarts:
      return "table" + repeated(
                           "<tr><td><img srcset src = \"p.jpg\"></td><td>1.1.2003</td><td>"
                           "<a href=\"l\">a</b> <i>b</i> </p> >< >< c</a></td></tr>",
                           bytes / 110);
  }
  return {};
}
