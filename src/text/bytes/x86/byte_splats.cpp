#include "text/bytes/x86/byte_splats.h"

namespace {

constexpr ByteSplats every_splat() {
  ByteSplats splats{};
  for (int byte = 0; byte < 256; ++byte)
    for (unsigned char& copy : splats.of[byte].bytes) copy = static_cast<unsigned char>(byte);
  return splats;
}

}  // namespace

const ByteSplats kByteSplats = every_splat();
