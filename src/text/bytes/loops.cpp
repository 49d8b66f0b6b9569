#include "text/bytes/loops.h"

#include "text/bytes/path.h"
#include "text/bytes/portable/loops.h"
#include "text/bytes/x86/kernels.h"

const char* first_byte(const char* begin, const char* end, char byte) {
  switch (byte_path()) {
#if BERICHTE_X86_VECTORS
    case BytePath::kAvx2:
      return avx2::first_byte(begin, end, byte);
    case BytePath::kSse2:
      return sse2::first_byte(begin, end, byte);
#endif
    default:
      return portable::first_byte(begin, end, byte);
  }
}

size_t kept_run(const char* at, const char* to, bool after_space, bool drop_tags, char* out) {
  switch (byte_path()) {
#if BERICHTE_X86_VECTORS
    case BytePath::kAvx2:
      return avx2::kept_run(at, to, after_space, drop_tags, out);
    case BytePath::kSse2:
      return sse2::kept_run(at, to, after_space, drop_tags, out);
#endif
    default:
      return portable::kept_run(at, to, after_space, drop_tags, out);
  }
}
