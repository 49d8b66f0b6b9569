// What scripts/check-paths.sh runs under an emulated processor without AVX2:
//
//   berichte_path_probe            the name of the path the tool takes here
//   berichte_path_probe features   which of sse2, sse4.2, avx, avx2, bmi1 and bmi2 the processor
//   has berichte_path_probe search     calls the AVX2 byte search itself berichte_path_probe scan
//   calls the AVX2 page scan itself
//
// The last two skip the choice of path: where AVX2 is missing they die of an
// illegal instruction, as the tool would if AVX2 code stood in its shared
// code, so the emulated processor is shown to catch such a leak.

#include <cstdio>
#include <cstring>
#include <string>

#include "convert/page_buffer.h"
#include "convert/scan/page_scan.h"
#include "convert/scan/path_scan.h"
#include "text/bytes/loops.h"
#include "text/bytes/path.h"

int main(int argc, char** argv) {
  const char* const what = argc > 1 ? argv[1] : "path";
  if (std::strcmp(what, "path") == 0) {
    std::printf("%s\n", byte_path_name(byte_path()));
    return 0;
  }
#if BERICHTE_BUILDS_AVX2 && defined(__GNUC__)
  if (std::strcmp(what, "features") == 0) {
    __builtin_cpu_init();
    std::string names;
    if (__builtin_cpu_supports("sse2")) names += " sse2";
    if (__builtin_cpu_supports("sse4.2")) names += " sse4.2";
    if (__builtin_cpu_supports("avx")) names += " avx";
    if (__builtin_cpu_supports("avx2")) names += " avx2";
    if (__builtin_cpu_supports("bmi")) names += " bmi1";
    if (__builtin_cpu_supports("bmi2")) names += " bmi2";
    std::printf("%s\n", names.empty() ? "" : names.c_str() + 1);
    return 0;
  }
  if (std::strcmp(what, "search") == 0) {
    // Long enough for whole 32-byte blocks before the byte is found.
    const std::string text = std::string(100, 'a') + '<';
    const char* const found =
        PathLoops<avx2::Path>::first_byte(text.data(), text.data() + text.size(), '<');
    std::printf("%td\n", found ? found - text.data() : -1);
    return 0;
  }
  if (std::strcmp(what, "scan") == 0) {
    const PageBuffer page = page_buffer_of(
        "<table><tr><td><img src=\"bilder/fest.jpg\"></td><td>12.05.2003</td>"
        "<td><a href=\"berichte/fest.htm\">Sommerfest im Park</a></td></tr></table>");
    PageScan scan = start_page_scan(page, 2003);
    const EntryFields* const entry = PathScan<avx2::Path>::next_entry(scan);
    std::printf("%.*s\n", entry ? static_cast<int>(entry->date.size()) : 0,
                entry ? entry->date.data() : "");
    return 0;
  }
#endif
  std::fprintf(stderr, "berichte_path_probe: %s is not known in this build\n", what);
  return 2;
}
