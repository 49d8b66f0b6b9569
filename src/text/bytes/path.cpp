#include "text/bytes/path.h"

#if BERICHTE_BUILDS_AVX2 && defined(_MSC_VER) && !defined(__clang__)
#include <intrin.h>
#endif

#if BERICHTE_BUILDS_AVX2
bool avx2::Path::runs_here() {
#if defined(_MSC_VER) && !defined(__clang__)
  // AVX2 needs the processor's flag and the system saving the wide
  // registers (OSXSAVE, and XCR0 holding the SSE and AVX state); the path
  // is built with BMI1 and BMI2 as well.
  int info[4];
  __cpuid(info, 0);
  if (info[0] < 7) return false;
  __cpuid(info, 1);
  const bool avx = (info[2] & (1 << 28)) != 0, osxsave = (info[2] & (1 << 27)) != 0;
  if (!avx || !osxsave || (_xgetbv(0) & 6) != 6) return false;
  __cpuidex(info, 7, 0);
  const int avx2 = 1 << 5, bmi1 = 1 << 3, bmi2 = 1 << 8;
  return (info[1] & (avx2 | bmi1 | bmi2)) == (avx2 | bmi1 | bmi2);
#else
  // The compiler's check also asks whether the system saves the registers.
  // The path is built with BMI1 and BMI2 as well.
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("bmi") &&
         __builtin_cpu_supports("bmi2");
#endif
}
#endif

namespace {

template <class Path>
bool runs_here(Path) {
  if constexpr (Path::kBuilt) {
    return Path::runs_here();
  } else {
    return false;
  }
}

PathId widest_path() {
  PathId widest = kPathId<portable::Path>;
  for_each_path([&](auto path) {
    if (runs_here(path)) widest = kPathId<decltype(path)>;
  });
  return widest;
}

// The path in use, chosen when it is first asked for, so that a caller
// during static initialisation, in whatever file, gets the widest path too:
// there is no moment at which it reads as some path without being chosen.
PathId& chosen_path() {
  static PathId chosen = widest_path();
  return chosen;
}

}  // namespace

PathId path_in_use() { return chosen_path(); }

bool path_runs_here(PathId path) {
  bool supported = false;
  for_each_path([&](auto each) {
    if (kPathId<decltype(each)> == path) supported = runs_here(each);
  });
  return supported;
}

bool use_path(PathId path) {
  if (!path_runs_here(path)) return false;
  chosen_path() = path;
  return true;
}

const char* path_name(PathId path) {
  const char* name = "?";
  for_each_path([&](auto each) {
    if (kPathId<decltype(each)> == path) name = decltype(each)::kName;
  });
  return name;
}
