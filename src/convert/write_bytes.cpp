#include "convert/write_bytes.h"

#include <cerrno>

#ifdef _WIN32
#include <io.h>

#include "convert/windows_api.h"
#include "convert/windows_errno.h"
#endif

#ifndef _WIN32

int write_bytes(std::FILE* file, std::string_view bytes) {
  errno = 0;
  if (std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size()) return 0;
  return errno != 0 ? errno : EIO;
}

#else

int write_bytes(std::FILE* file, std::string_view bytes) {
  // Not through fwrite: a write that fills the disk comes back short but
  // without a system error, and the C runtime then names whichever error
  // came last, or none (Wine's also counts none of the bytes as written,
  // and says "Invalid argument", or "No such file or directory" after a
  // missing page). The stream has no buffer and is binary, so its handle
  // takes the same bytes; what is left after a short write is written
  // again, and the write that fails tells the cause.
  const HANDLE handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(file)));
  if (handle == INVALID_HANDLE_VALUE) return EIO;
  constexpr size_t kMostAtOnce = size_t{1} << 30;
  while (!bytes.empty()) {
    DWORD written = 0;
    const DWORD wanted =
        static_cast<DWORD>(bytes.size() < kMostAtOnce ? bytes.size() : kMostAtOnce);
    if (!WriteFile(handle, bytes.data(), wanted, &written, nullptr))
      return errno_for(GetLastError());
    // Nothing written and no error: the C runtime takes that for a full disk too.
    if (written == 0) return ENOSPC;
    bytes.remove_prefix(written);
  }
  return 0;
}

#endif
