#include <fcntl.h>
#include <io.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <string>

#include "convert/report/interrupted_run.h"
#include "convert/report/report_file.h"
#include "convert/report/report_in_place.h"
#include "convert/report/run_file_name.h"
#include "convert/windows_api.h"
#include "convert/windows_errno.h"

namespace {

// Run files tried before the folder is taken to refuse new ones.
constexpr uint32_t kMostTries = 100;

std::string folder_of(const std::string& file) {
  return file.substr(0, file.find_last_of("\\/:") + 1);
}

std::string name_of(const std::string& file) { return file.substr(file.find_last_of("\\/:") + 1); }

int last_errno() { return errno_for(GetLastError()); }

// Whether process `id` still runs. One that cannot be asked (another
// user's) is taken to run.
bool runs(uint64_t id) {
  if (id > MAXDWORD) return false;
  const HANDLE process =
      OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(id));
  if (process == nullptr) return GetLastError() != ERROR_INVALID_PARAMETER;
  DWORD code = 0;
  const bool running = !GetExitCodeProcess(process, &code) || code == STILL_ACTIVE;
  CloseHandle(process);
  return running;
}

// Removes what killed runs left beside the report: a run file whose
// process is gone and that no one holds open. A run going on keeps its
// process, and its own file.
// REQUIRES: this process has made no run file yet.
void remove_leftovers(const std::string& report) {
  const std::string folder = folder_of(report), name = name_of(report);
  WIN32_FIND_DATAA found;
  const HANDLE search = FindFirstFileA((folder + "." + name + ".*.tmp").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return;
  do {
    const auto process = run_file_process(found.cFileName, name);
    // This process's own number on a file it has not made yet is a
    // leftover too: numbers come round again soon, under Wine at once.
    if (!process || (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) ||
        (*process != GetCurrentProcessId() && runs(*process)))
      continue;
    // Opened shared with no one, so that a file some run still holds open
    // (one of another machine's, or of another Wine prefix's, whose
    // numbers say nothing here) is refused and stays.
    const HANDLE leftover =
        CreateFileA((folder + found.cFileName).c_str(), DELETE, 0, nullptr, OPEN_EXISTING,
                    FILE_FLAG_DELETE_ON_CLOSE | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (leftover != INVALID_HANDLE_VALUE) CloseHandle(leftover);
  } while (FindNextFileA(search, &found));
  FindClose(search);
}

// What a report's name leads to, told from an open handle of it.
enum class Behind { kItself, kElsewhere, kInPlace };

// Where the name leads elsewhere (a link, or a drive that names another
// one), `file` gets the full name of the file that gets the report, so
// that the run's file goes beside that one and the link stays. A report
// with other names (hard links) keeps them only written in place, as does
// one whose file cannot be named.
Behind file_behind(HANDLE handle, const char* report_name, DWORD attributes, std::string& file) {
  BY_HANDLE_FILE_INFORMATION info;
  if (GetFileInformationByHandle(handle, &info) && info.nNumberOfLinks > 1) return Behind::kInPlace;
  char behind[MAX_PATH + 8], named[MAX_PATH + 1];
  const DWORD got = GetFinalPathNameByHandleA(handle, behind, sizeof behind,
                                              FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
  if (got == 0 || got >= sizeof behind)
    return (attributes & FILE_ATTRIBUTE_REPARSE_POINT) ? Behind::kInPlace : Behind::kItself;
  file.assign(behind, got);
  if (file.compare(0, 8, "\\\\?\\UNC\\") == 0)
    file = "\\" + file.substr(7);
  else if (file.compare(0, 4, "\\\\?\\") == 0)
    file.erase(0, 4);
  // The interruption removes the run's file by a name of at most MAX_PATH.
  if (file.size() + 24 > MAX_PATH) return Behind::kInPlace;
  const DWORD full = GetFullPathNameA(report_name, sizeof named, named, nullptr);
  if (full > 0 && full < sizeof named && lstrcmpiA(named, file.c_str()) == 0)
    return Behind::kItself;
  return Behind::kElsewhere;
}

// Makes the run's file beside `file.report`. It is shared for deleting, so
// that an interruption can remove it while the run still writes it.
int make_run_file(ReportFile& file) {
  const std::string folder = folder_of(file.report), name = name_of(file.report);
  for (uint32_t count = 0; count < kMostTries; ++count) {
    const std::string run_file = folder + run_file_name(name, GetCurrentProcessId(), count);
    // Named for removal once it is this run's, never sooner (a file of the
    // same name may be another's), and with interruptions held back between
    // the two.
    hold_interruptions();
    const HANDLE handle =
        CreateFileA(run_file.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr,
                    CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    const DWORD refused = GetLastError();
    if (handle != INVALID_HANDLE_VALUE) remove_when_interrupted(run_file);
    release_interruptions();
    if (handle == INVALID_HANDLE_VALUE) {
      if (refused == ERROR_FILE_EXISTS || refused == ERROR_ALREADY_EXISTS) continue;
      return errno_for(refused);
    }
    const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_BINARY);
    std::FILE* stream = fd < 0 ? nullptr : _fdopen(fd, "wb");
    if (stream == nullptr) {
      if (fd < 0)
        CloseHandle(handle);
      else
        _close(fd);
      DeleteFileA(run_file.c_str());
      remove_when_interrupted("");
      return EIO;
    }
    file.stream = stream;
    file.run_file = run_file;
    return 0;
  }
  remove_when_interrupted("");
  return EACCES;
}

}  // namespace

int open_report_file(const char* report_name, ReportFile& file) {
  const DWORD attributes = GetFileAttributesA(report_name);
  const bool exists = attributes != INVALID_FILE_ATTRIBUTES;
  // A folder is refused as it always was, and a device has no earlier
  // report to keep.
  if (exists && (attributes & FILE_ATTRIBUTE_DIRECTORY)) return write_in_place(report_name, file);
  if (!exists && GetLastError() != ERROR_FILE_NOT_FOUND) return write_in_place(report_name, file);
  std::string report = report_name;
  if (exists) {
    // Refused now, not after the whole run: a report that is read-only, or
    // that another program holds so that it cannot be written.
    const DWORD shared = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
    const HANDLE handle = CreateFileA(report_name, GENERIC_WRITE | DELETE, shared, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
      const DWORD error = GetLastError();
      // Held by a program that reads it, as most do, without letting it be
      // replaced: written in place, as it always was.
      if (error == ERROR_SHARING_VIOLATION) {
        const HANDLE writable = CreateFileA(report_name, GENERIC_WRITE, shared, nullptr,
                                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (writable == INVALID_HANDLE_VALUE) return errno_for(GetLastError());
        CloseHandle(writable);
        return write_in_place(report_name, file);
      }
      if (error != ERROR_FILE_NOT_FOUND) return errno_for(error);
      // A link that leads to no file yet gets it where it leads, as always.
      if (attributes & FILE_ATTRIBUTE_REPARSE_POINT) return write_in_place(report_name, file);
    } else {
      const Behind behind = file_behind(handle, report_name, attributes, report);
      CloseHandle(handle);
      if (behind == Behind::kInPlace) return write_in_place(report_name, file);
      if (behind == Behind::kItself) report = report_name;
    }
  }
  remove_leftovers(report);
  file.report = report;
  const int error = make_run_file(file);
  if (error != 0) {
    // A report that may be written in a folder that takes no new file.
    if (exists && error == EACCES) return write_in_place(report_name, file);
    file.report.clear();
    return error;
  }
  return 0;
}

int put_report_in_place(ReportFile& file) {
  const HANDLE handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(file.stream)));
  int error = 0;
  // On the disk before it takes the earlier report's place: a crash after
  // the replacement must not leave a report the disk never got.
  if (!file.run_file.empty() && !FlushFileBuffers(handle)) error = last_errno();
  errno = 0;
  if (std::fclose(file.stream) != 0 && error == 0) error = errno != 0 ? errno : EIO;
  file.stream = nullptr;
  if (file.run_file.empty()) return error;
  // One rename within the folder, whether or not there is an earlier
  // report; ReplaceFile would want one, and can stop halfway with the
  // earlier report moved aside.
  if (error == 0 &&
      !MoveFileExA(file.run_file.c_str(), file.report.c_str(), MOVEFILE_REPLACE_EXISTING))
    error = last_errno();
  if (error != 0) DeleteFileA(file.run_file.c_str());
  remove_when_interrupted("");
  file.run_file.clear();
  return error;
}

void abandon_report_file(ReportFile& file) {
  if (file.stream != nullptr) std::fclose(file.stream);
  file.stream = nullptr;
  if (!file.run_file.empty()) DeleteFileA(file.run_file.c_str());
  remove_when_interrupted("");
  file.run_file.clear();
}
