#ifndef BERICHTE_TESTS_FIXTURES_H_
#define BERICHTE_TESTS_FIXTURES_H_

#include <string>

// A yearly page of 2003 as the site writes it: two rows, the second without
// a picture of its own, a title over two lines with a bold tag in it.
inline const std::string kPage2003 =
    "<html><head><title>Aktuelles 2003</title></head><body>\r\n"
    "<table>\r\n"
    "<tr><td><img src=\"bilder/fest.jpg\" width=\"80\"></td>"
    "<td><br>\r\n  12.05.2003<br>\r\n</td>"
    "<td><a href=\"berichte/fest.htm\" target=\"_blank\">Sommer<b>fest</b><br>\r\n im "
    "Park</a></td></tr>\r\n"
    "<tr><td>03.07.2003</td><td><a href=\"berichte/lauf.htm\">Stadtlauf</a></td></tr>\r\n"
    "</table></body></html>\r\n";

#endif  // BERICHTE_TESTS_FIXTURES_H_
