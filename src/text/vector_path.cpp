#include "text/vector_path.h"

#include "text/vector_kernels.h"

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

VectorPath widest_path() {
  if (processor_runs_avx2()) return VectorPath::kAvx2;
  return BERICHTE_X86_VECTORS ? VectorPath::kSse2 : VectorPath::kPortable;
}

VectorPath chosen_path = widest_path();

}  // namespace

VectorPath vector_path() { return chosen_path; }

bool vector_path_supported(VectorPath path) {
  switch (path) {
    case VectorPath::kPortable:
      return true;
    case VectorPath::kSse2:
      return BERICHTE_X86_VECTORS;
    case VectorPath::kAvx2:
      return processor_runs_avx2();
  }
  return false;
}

bool use_vector_path(VectorPath path) {
  if (!vector_path_supported(path)) return false;
  chosen_path = path;
  return true;
}

const char* vector_path_name(VectorPath path) {
  switch (path) {
    case VectorPath::kPortable:
      return "portable";
    case VectorPath::kSse2:
      return "sse2";
    case VectorPath::kAvx2:
      return "avx2";
  }
  return "?";
}
