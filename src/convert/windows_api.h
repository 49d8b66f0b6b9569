#ifndef BERICHTE_CONVERT_WINDOWS_API_H_
#define BERICHTE_CONVERT_WINDOWS_API_H_

// Windows only: the system's calls, without the parts of <windows.h> the
// tool never uses and without its min and max macros, which would break
// std::min and std::max.
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#endif  // BERICHTE_CONVERT_WINDOWS_API_H_
