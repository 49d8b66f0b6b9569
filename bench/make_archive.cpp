// Writes a generated archive for timing the whole tool: the eleven yearly
// pages 2003 to 2013 under the names the tool opens on this host.
//
//   make_archive DIR ENTRIES [capitals] [short]
//
// `capitals` writes every tag in capitals; `short` gives every row a short
// title without tags.

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "bench/archive.h"
#include "convert/site.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: make_archive DIR ENTRIES [capitals] [short]\n");
    return 2;
  }
  const std::string dir = argv[1];
  const int entries = std::atoi(argv[2]);
  bool capitals = false;
  Titles titles = Titles::kWithTags;
  for (int i = 3; i < argc; ++i) {
    const std::string word = argv[i];
    if (word == "capitals") {
      capitals = true;
    } else if (word == "short") {
      titles = Titles::kShort;
    } else {
      std::fprintf(stderr, "make_archive: unknown word %s\n", argv[i]);
      return 2;
    }
  }
  for (int32_t year = kFirstYear; year <= kLastYear; ++year) {
    const std::string path = dir + "/" + page_file_name(year);
    std::ofstream out(path, std::ios::binary);
    out << generate_page(year, entries, capitals, titles);
    if (!out) {
      std::fprintf(stderr, "make_archive: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
