#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <cstring>

#include "convert/report/interrupted_run.h"

namespace {

// What the handler removes. It runs on a thread of its own, while the run
// goes on writing: the name is copied here, and `armed` says while it may
// be read. The lock keeps a name from changing while the handler reads it,
// and the run from going on past its file's removal before it is done.
char removed_name[MAX_PATH + 1];
bool armed = false;
SRWLOCK name_lock = SRWLOCK_INIT;

// Ctrl-C, Ctrl-Break, a closed console window, logging off, shutting down.
// The run's file was opened shared for deleting, so it goes as soon as the
// run ends, which the next handler, the system's, then does.
BOOL WINAPI remove_and_end(DWORD) {
  AcquireSRWLockExclusive(&name_lock);
  if (armed) DeleteFileA(removed_name);
  ReleaseSRWLockExclusive(&name_lock);
  return FALSE;
}

}  // namespace

void remove_when_interrupted(const std::string& file_name) {
  const bool named = !file_name.empty() && file_name.size() < sizeof removed_name;
  if (named) {
    static const bool installed = SetConsoleCtrlHandler(remove_and_end, TRUE) != 0;
    (void)installed;
  }
  AcquireSRWLockExclusive(&name_lock);
  armed = named;
  if (named) std::memcpy(removed_name, file_name.c_str(), file_name.size() + 1);
  ReleaseSRWLockExclusive(&name_lock);
}
