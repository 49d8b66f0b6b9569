#include "text/bytes/path.h"

#if BERICHTE_X86_VECTORS && defined(_MSC_VER) && !defined(__clang__)
#include <intrin.h>
#endif

namespace {

bool processor_runs_avx2() {
#if !BERICHTE_X86_VECTORS
  return false;
#elif defined(_MSC_VER) && !defined(__clang__)
  // AVX2 needs the processor's flag and the system saving the wide
  // registers (OSXSAVE, and XCR0 holding the SSE and AVX state).
  int info[4];
  __cpuid(info, 0);
  if (info[0] < 7) return false;
  __cpuid(info, 1);
  const bool avx = (info[2] & (1 << 28)) != 0, osxsave = (info[2] & (1 << 27)) != 0;
  if (!avx || !osxsave || (_xgetbv(0) & 6) != 6) return false;
  __cpuidex(info, 7, 0);
  return (info[1] & (1 << 5)) != 0;
#else
  // The compiler's check also asks whether the system saves the registers.
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx2");
#endif
}

BytePath widest_path() {
  if (processor_runs_avx2()) return BytePath::kAvx2;
  return BERICHTE_X86_VECTORS ? BytePath::kSse2 : BytePath::kPortable;
}

BytePath chosen_path = widest_path();

}  // namespace

BytePath byte_path() { return chosen_path; }

bool byte_path_supported(BytePath path) {
  switch (path) {
    case BytePath::kPortable:
      return true;
    case BytePath::kSse2:
      return BERICHTE_X86_VECTORS;
    case BytePath::kAvx2:
      return processor_runs_avx2();
  }
  return false;
}

bool use_byte_path(BytePath path) {
  if (!byte_path_supported(path)) return false;
  chosen_path = path;
  return true;
}

const char* byte_path_name(BytePath path) {
  switch (path) {
    case BytePath::kPortable:
      return "portable";
    case BytePath::kSse2:
      return "sse2";
    case BytePath::kAvx2:
      return "avx2";
  }
  return "?";
}
