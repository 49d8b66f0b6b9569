#ifndef BERICHTE_CONVERT_WINDOWS_ERRNO_H_
#define BERICHTE_CONVERT_WINDOWS_ERRNO_H_

// Windows only: the errno whose text names the system's error `error` (a
// GetLastError code) of a failed write or replacement. The C runtimes' own
// tables give "Invalid argument" for a handle's full disk and a file too
// large, and Microsoft's "Permission denied" for a write fault or a drive
// that is not ready; what no row names is a fault of the device.
int errno_for(unsigned long error);

#endif  // BERICHTE_CONVERT_WINDOWS_ERRNO_H_
