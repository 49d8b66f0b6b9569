// What scripts/check-paths.sh and scripts/check-cross.sh run on emulated
// processors (the tables of scripts/processors.sh):
//
//   berichte_path_probe           the name of the path the tool takes here
//   berichte_path_probe widest    the name of the widest path this tree builds
//   berichte_path_probe paths     the names of the paths this tree builds,
//                                 narrowest first
//   berichte_path_probe features  what the processor tells of the features the
//                                 paths need (x86-64: sse2, sse4.2, avx, avx2,
//                                 bmi1, bmi2, osxsave, and xcr0-ymm where the
//                                 system saves the wide registers; aarch64: neon)
//   berichte_path_probe search [PATH]  calls the byte search of PATH (the
//                                 widest unless named) itself
//   berichte_path_probe scan [PATH]    calls the page scan of PATH itself
//
// The last two skip the choice of path: on a processor that lacks the path
// they die of an illegal instruction, as the tool would if that path's code
// stood in its shared code, so the emulated processor is shown to catch
// such a leak.

#include <cstdio>
#include <cstring>
#include <string>
#include <type_traits>

#include "convert/page_buffer.h"
#include "convert/scan/entry_scan.h"
#include "convert/scan/path_scan.h"
#include "text/bytes/loops.h"
#include "text/bytes/path.h"

#if defined(__x86_64__) && defined(__GNUC__)
#include <cpuid.h>
#elif defined(__aarch64__) && defined(__linux__)
#include <asm/hwcap.h>
#include <sys/auxv.h>
#endif

namespace {

// The last path of the list that this tree builds.
template <class Found, class... Paths>
struct WidestOf {
  using type = Found;
};
template <class Found, class First, class... Rest>
struct WidestOf<Found, First, Rest...>
    : WidestOf<std::conditional_t<First::kBuilt, First, Found>, Rest...> {};
template <class... Paths>
typename WidestOf<portable::Path, Paths...>::type widest_of(PathTypes<Paths...>);
using Widest = decltype(widest_of(EveryPath{}));

// What the processor says of itself, read from the processor's own answers
// rather than through the compiler's checks, which fold the system's saving
// of the wide registers into "avx": so a processor that has AVX but whose
// system does not save the registers shows as such.
std::string features() {
  std::string names;
#if defined(__x86_64__) && defined(__GNUC__)
  unsigned a = 0, b = 0, c = 0, d = 0;
  bool osxsave = false;
  if (__get_cpuid(1, &a, &b, &c, &d)) {
    if (d & bit_SSE2) names += " sse2";
    if (c & bit_SSE4_2) names += " sse4.2";
    if (c & bit_AVX) names += " avx";
    osxsave = (c & bit_OSXSAVE) != 0;
  }
  if (__get_cpuid_count(7, 0, &a, &b, &c, &d)) {
    if (b & bit_AVX2) names += " avx2";
    if (b & bit_BMI) names += " bmi1";
    if (b & bit_BMI2) names += " bmi2";
  }
  if (osxsave) {
    names += " osxsave";
    unsigned low = 0, high = 0;
    __asm__("xgetbv" : "=a"(low), "=d"(high) : "c"(0));
    if ((low & 6) == 6) names += " xcr0-ymm";  // the SSE and AVX state
  }
#elif defined(__aarch64__) && defined(__linux__)
  if (getauxval(AT_HWCAP) & HWCAP_ASIMD) names += " neon";
#endif
  return names.empty() ? names : names.substr(1);
}

// Calls `code(Path{})` for the path this tree builds named `name`; answers
// whether there is one.
template <class Code>
bool on_built_path(const char* name, Code&& code) {
  bool found = false;
  for_each_path([&](auto path) {
    if constexpr (decltype(path)::kBuilt) {
      if (!found && std::strcmp(decltype(path)::kName, name) == 0) {
        found = true;
        code(path);
      }
    }
  });
  return found;
}

int unknown(const char* what) {
  std::fprintf(stderr, "berichte_path_probe: %s is not known here\n", what);
  return 2;
}

// Where the search finds its byte: past whole blocks of every path, the
// last block overlapping them. scripts/processors.sh expects this place.
constexpr int kSearchAnswer = 100;
static_assert(kSearchAnswer >= 3 * kWidestBlockBytes, "the search passes three blocks and more");

}  // namespace

int main(int argc, char** argv) {
  const char* const what = argc > 1 ? argv[1] : "path";
  if (std::strcmp(what, "path") == 0) {
    std::printf("%s\n", path_name(path_in_use()));
    return 0;
  }
  if (std::strcmp(what, "widest") == 0) {
    std::printf("%s\n", Widest::kName);
    return 0;
  }
  if (std::strcmp(what, "paths") == 0) {
    const char* space = "";
    for_each_path([&](auto path) {
      if (!decltype(path)::kBuilt) return;
      std::printf("%s%s", space, decltype(path)::kName);
      space = " ";
    });
    std::printf("\n");
    return 0;
  }
  if (std::strcmp(what, "features") == 0) {
    std::printf("%s\n", features().c_str());
    return 0;
  }
  const char* const path = argc > 2 ? argv[2] : Widest::kName;
  if (std::strcmp(what, "search") == 0) {
    // Long enough for whole blocks of the widest path before the byte is found.
    const std::string text = std::string(kSearchAnswer, 'a') + '<';
    const char* found = nullptr;
    if (!on_built_path(path, [&](auto on) {
          found =
              PathLoops<decltype(on)>::first_of_within(text.data(), text.data() + text.size(), '<');
        }))
      return unknown(path);
    std::printf("%td\n", found ? found - text.data() : -1);
    return 0;
  }
  if (std::strcmp(what, "scan") == 0) {
    const PageBuffer page = page_buffer_of(
        "<table><tr><td><img src=\"bilder/fest.jpg\"></td><td>12.05.2003</td>"
        "<td><a href=\"berichte/fest.htm\">Sommerfest im Park</a></td></tr></table>");
    PageScan scan = start_page_scan(page, 2003);
    bool taken = false;
    if (!on_built_path(path, [&](auto on) {
          taken = PathScan<decltype(on)>::entry_into_record(scan.page, scan.state, scan.memos,
                                                            scan.record.get(), scan.entry);
        }))
      return unknown(path);
    const EntryFields* const entry = taken ? &scan.entry : nullptr;
    std::printf("%.*s\n", entry ? static_cast<int>(entry->date.size()) : 0,
                entry ? entry->date.data() : "");
    return 0;
  }
  return unknown(what);
}
