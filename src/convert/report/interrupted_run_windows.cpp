#include <cstring>

#include "convert/report/interrupted_run.h"
#include "convert/windows_api.h"

namespace {

// What the handler removes. It runs on a thread of its own, while the run
// goes on writing: the name is copied here, and `armed` says while it may
// be read. The lock keeps a name from changing while the handler reads it,
// and the run from going on past its file's removal before it is done.
char removed_name[MAX_PATH + 1];
bool armed = false;
SRWLOCK name_lock = SRWLOCK_INIT;
// Whether the run's own thread holds the lock, from hold_interruptions on.
bool held = false;

// Ctrl-C, Ctrl-Break, a closed console window, logging off, shutting down.
// The run's file was opened shared for deleting, so it goes as soon as the
// run ends, which the next handler, the system's, then does.
BOOL WINAPI remove_and_end(DWORD) {
  AcquireSRWLockExclusive(&name_lock);
  if (armed) DeleteFileA(removed_name);
  ReleaseSRWLockExclusive(&name_lock);
  return FALSE;
}

void install_once() {
  static const bool installed = SetConsoleCtrlHandler(remove_and_end, TRUE) != 0;
  (void)installed;
}

}  // namespace

// The handler waits on the lock while the run holds it.
void hold_interruptions() {
  install_once();
  AcquireSRWLockExclusive(&name_lock);
  held = true;
}

void release_interruptions() {
  held = false;
  ReleaseSRWLockExclusive(&name_lock);
}

void remove_when_interrupted(const std::string& file_name) {
  const bool named = !file_name.empty() && file_name.size() < sizeof removed_name;
  if (named) install_once();
  if (!held) AcquireSRWLockExclusive(&name_lock);
  armed = named;
  if (named) std::memcpy(removed_name, file_name.c_str(), file_name.size() + 1);
  if (!held) ReleaseSRWLockExclusive(&name_lock);
}
