#ifndef BERICHTE_CONVERT_REPORT_INTERRUPTED_RUN_H_
#define BERICHTE_CONVERT_REPORT_INTERRUPTED_RUN_H_

#include <string>

// What is left of a run that is interrupted: Ctrl-C, SIGTERM, a closed
// terminal, the file size limit; on Windows Ctrl-C, Ctrl-Break and a closed
// console window. From this call on, such an interruption first removes
// `file_name` and then ends the run as it would have. Empty: nothing to
// remove. A signal the run was started with ignoring stays ignored.
void remove_when_interrupted(const std::string& file_name);

#endif  // BERICHTE_CONVERT_REPORT_INTERRUPTED_RUN_H_
