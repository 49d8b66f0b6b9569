#ifndef BERICHTE_CONVERT_REPORT_INTERRUPTED_RUN_H_
#define BERICHTE_CONVERT_REPORT_INTERRUPTED_RUN_H_

#include <string>

// What is left of a run that is interrupted: Ctrl-C, SIGTERM, a closed
// terminal, a reader of its messages gone, the file size limit; on Windows
// Ctrl-C, Ctrl-Break and a closed console window. From this call on, such an interruption first
// removes `file_name` and then ends the run as it would have. Empty: nothing to remove. A signal
// the run was started with ignoring stays ignored.
void remove_when_interrupted(const std::string& file_name);

// Hold interruptions back from the one call to the other, so that none
// comes between making a file and naming it to remove_when_interrupted:
// one that comes meanwhile takes effect at the release. Not nested; the
// calls between them must not wait on anyone.
void hold_interruptions();
void release_interruptions();

#endif  // BERICHTE_CONVERT_REPORT_INTERRUPTED_RUN_H_
