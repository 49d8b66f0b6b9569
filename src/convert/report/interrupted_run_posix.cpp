#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstring>

#include "convert/report/interrupted_run.h"

namespace {

// The signals that end a run and that a user, a terminal, the file size
// limit or a reader of the messages that went away (as `| grep -q` does)
// may send.
constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGXFSZ, SIGPIPE};

// What the handler removes. A handler may only read plain memory, so the
// name is copied here, and `armed` says while it may be read.
char removed_name[4096];
volatile sig_atomic_t armed = 0;
// The signals blocked before hold_interruptions.
sigset_t before_hold;

extern "C" void remove_and_end(int signal_number) {
  if (armed) unlink(removed_name);
  // Ended as the signal says, for whoever waits on the run.
  ::signal(signal_number, SIG_DFL);
  raise(signal_number);
}

void install_once() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  for (const int signal_number : kEndingSignals) {
    struct sigaction now;
    if (sigaction(signal_number, nullptr, &now) != 0 || now.sa_handler == SIG_IGN) continue;
    struct sigaction action = {};
    action.sa_handler = remove_and_end;
    sigemptyset(&action.sa_mask);
    for (const int other : kEndingSignals) sigaddset(&action.sa_mask, other);
    sigaction(signal_number, &action, nullptr);
  }
}

}  // namespace

void hold_interruptions() {
  install_once();
  sigset_t ending;
  sigemptyset(&ending);
  for (const int signal_number : kEndingSignals) sigaddset(&ending, signal_number);
  sigprocmask(SIG_BLOCK, &ending, &before_hold);
}

void release_interruptions() { sigprocmask(SIG_SETMASK, &before_hold, nullptr); }

void remove_when_interrupted(const std::string& file_name) {
  armed = 0;
  std::atomic_signal_fence(std::memory_order_seq_cst);
  if (file_name.empty() || file_name.size() >= sizeof removed_name) return;
  install_once();
  std::memcpy(removed_name, file_name.c_str(), file_name.size() + 1);
  // The name is whole before the handler may read it.
  std::atomic_signal_fence(std::memory_order_seq_cst);
  armed = 1;
}
