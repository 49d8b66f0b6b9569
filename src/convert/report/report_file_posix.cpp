#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <string>

#include "convert/report/interrupted_run.h"
#include "convert/report/report_file.h"
#include "convert/report/report_in_place.h"
#include "convert/report/run_file_name.h"

namespace {

// As many links as the system itself follows before it gives up.
constexpr int kMostLinks = 40;
// Run files tried before the folder is taken to refuse new ones.
constexpr uint32_t kMostTries = 100;

// The folder part of `file`, with its last slash; empty for the working
// directory.
std::string folder_of(const std::string& file) { return file.substr(0, file.rfind('/') + 1); }

std::string name_of(const std::string& file) { return file.substr(file.rfind('/') + 1); }

bool same_file(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The file that `name` leads to through its links, as the system would
// open it: `name` itself where it is no link or names nothing yet.
int file_behind(const std::string& name, std::string& file) {
  file = name;
  for (int links = 0; links <= kMostLinks; ++links) {  // the last one looked at is no link
    struct stat info;
    if (lstat(file.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return 0;
    std::string target(static_cast<size_t>(info.st_size) + 1, '\0');
    const ssize_t got = readlink(file.c_str(), target.data(), target.size());
    if (got < 0) return errno;
    if (static_cast<size_t>(got) >= target.size()) return EAGAIN;  // changed under us
    target.resize(static_cast<size_t>(got));
    file = target[0] == '/' ? target : folder_of(file) + target;
  }
  return ELOOP;
}

// Removes what killed runs left beside the report: each run holds its file
// claimed while it lives, so a file that can be claimed is a leftover. The
// name is checked to be the claimed file still, so that a file a new run
// has just made under a freed name is never touched.
void remove_leftovers(const std::string& report) {
  const std::string folder = folder_of(report), name = name_of(report);
  DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
  if (dir == nullptr) return;
  while (const dirent* entry = readdir(dir)) {
    if (!run_file_process(entry->d_name, name)) continue;
    const std::string leftover = folder + entry->d_name;
    const int fd = open(leftover.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat claimed, named;
    if (fstat(fd, &claimed) == 0 && S_ISREG(claimed.st_mode) && flock(fd, LOCK_EX | LOCK_NB) == 0 &&
        lstat(leftover.c_str(), &named) == 0 && same_file(claimed, named))
      unlink(leftover.c_str());
    close(fd);
  }
  closedir(dir);
}

// The earlier report's owner and mode bits go to the new one. Answers
// false where the owner cannot be given (a user's run over another's
// report, or in a folder whose sticky bit keeps the report its owner's):
// such a report stays the same file, written in place.
bool take_over_rights(int fd, const struct stat& earlier) {
  if ((earlier.st_uid != geteuid() || earlier.st_gid != getegid()) &&
      fchown(fd, earlier.st_uid, earlier.st_gid) != 0)
    return false;
  fchmod(fd, earlier.st_mode & 07777);  // a file system without mode bits keeps its own
  return true;
}

// Whether `report` is mounted over its folder's entry, as a file bound
// into a container is: no rename replaces it.
bool mounted_on_its_own(const std::string& report, const struct stat& earlier) {
  const std::string folder = folder_of(report).empty() ? "." : folder_of(report);
#if defined(__linux__) && defined(STATX_MNT_ID)
  // The mount tells a file bound from the same file system too, and is not
  // fooled by a file system whose files' devices differ from its folders'
  // (an overlay of several).
  struct statx of_report, of_folder;
  if (statx(AT_FDCWD, report.c_str(), 0, STATX_MNT_ID, &of_report) == 0 &&
      statx(AT_FDCWD, folder.c_str(), 0, STATX_MNT_ID, &of_folder) == 0 &&
      (of_report.stx_mask & of_folder.stx_mask & STATX_MNT_ID) != 0)
    return of_report.stx_mnt_id != of_folder.stx_mnt_id;
#endif
  struct stat held;
  return stat(folder.c_str(), &held) == 0 && held.st_dev != earlier.st_dev;
}

// Makes the run's file beside `file.report` and claims it. Answers 0, or
// the errno of the failure.
int make_run_file(ReportFile& file) {
  const std::string folder = folder_of(file.report), name = name_of(file.report);
  for (uint32_t count = 0; count < kMostTries; ++count) {
    const std::string run_file =
        folder + run_file_name(name, static_cast<uint64_t>(getpid()), count);
    // Named for removal once it is this run's, never sooner (a file of the
    // same name may be another's, of the same number in another container
    // sharing the folder), and with interruptions held back between the two.
    hold_interruptions();
    errno = 0;
    std::FILE* stream = std::fopen(run_file.c_str(), "wbx");
    const int refused = errno;
    if (stream != nullptr) remove_when_interrupted(run_file);
    release_interruptions();
    if (stream == nullptr) {
      if (refused == EEXIST) continue;
      return refused != 0 ? refused : EIO;
    }
    const int fd = fileno(stream);
    // A run that takes it for a leftover before it is claimed removes it,
    // or already has: the next name is tried.
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
      remove_when_interrupted("");
      std::fclose(stream);
      continue;
    }
    struct stat held, named;
    if (fstat(fd, &held) != 0) {
      const int error = errno;
      std::fclose(stream);
      unlink(run_file.c_str());
      remove_when_interrupted("");
      return error;
    }
    if (lstat(run_file.c_str(), &named) != 0 || !same_file(held, named)) {
      remove_when_interrupted("");
      std::fclose(stream);
      continue;
    }
    // The claim outlives the stream, up to the moment the report is in place.
    file.claim = fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (file.claim < 0) {
      const int error = errno;
      std::fclose(stream);
      unlink(run_file.c_str());
      remove_when_interrupted("");
      return error;
    }
    file.stream = stream;
    file.run_file = run_file;
    return 0;
  }
  remove_when_interrupted("");
  return EEXIST;
}

void release_claim(ReportFile& file) {
  if (file.claim >= 0) close(file.claim);
  file.claim = -1;
}

}  // namespace

int open_report_file(const char* report_name, ReportFile& file) {
  std::string report;
  if (const int error = file_behind(report_name, report)) return error;
  struct stat earlier;
  const bool exists = stat(report.c_str(), &earlier) == 0;
  // A device or a pipe has no earlier report to keep, and a folder is
  // refused as it always was.
  if (exists && !S_ISREG(earlier.st_mode)) return write_in_place(report_name, file);
  if (exists) {
    // Refused now, not after the whole run: a report this run may not write.
    const int fd = open(report.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return errno;
    close(fd);
    // A report with other names keeps them only as the same file, and one
    // mounted on its own cannot be replaced: both are written in place.
    if (earlier.st_nlink > 1 || mounted_on_its_own(report, earlier))
      return write_in_place(report_name, file);
  }
  remove_leftovers(report);
  file.report = report;
  const int error = make_run_file(file);
  if (error != 0) {
    file.report.clear();
    // A folder that takes no new file, or no name as long as the run
    // file's: the report is written in place, as it always was (and where
    // the report may not be made either, fails as it always did).
    if (error == EACCES || error == EPERM || error == ENAMETOOLONG)
      return write_in_place(report_name, file);
    return error;
  }
  if (exists && !take_over_rights(fileno(file.stream), earlier)) {
    abandon_report_file(file);
    return write_in_place(report_name, file);
  }
  return 0;
}

int put_report_in_place(ReportFile& file) {
  if (file.run_file.empty()) {
    errno = 0;
    const int closed = std::fclose(file.stream);
    file.stream = nullptr;
    return closed == 0 ? 0 : errno != 0 ? errno : EIO;
  }
  // On the disk before it takes the earlier report's place: a crash after
  // the replacement must not leave a report the disk never got.
  int error = fsync(fileno(file.stream)) == 0 ? 0 : errno;
  errno = 0;
  if (std::fclose(file.stream) != 0 && error == 0) error = errno != 0 ? errno : EIO;
  file.stream = nullptr;
  if (error == 0 && std::rename(file.run_file.c_str(), file.report.c_str()) != 0)
    error = errno != 0 ? errno : EIO;
  if (error != 0) unlink(file.run_file.c_str());
  remove_when_interrupted("");
  file.run_file.clear();
  release_claim(file);
  return error;
}

void abandon_report_file(ReportFile& file) {
  if (file.stream != nullptr) std::fclose(file.stream);
  file.stream = nullptr;
  if (!file.run_file.empty()) unlink(file.run_file.c_str());
  remove_when_interrupted("");
  file.run_file.clear();
  release_claim(file);
}
