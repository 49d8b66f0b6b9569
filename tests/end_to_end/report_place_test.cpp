// A run that does not finish loses nothing: whatever stops it (a full
// drive, the file size limit, Ctrl-C, a signal, a kill), the folder holds
// the earlier report byte for byte or the new one whole, and no file of the
// run but what a kill leaves, which the next run removes. A run that
// finishes leaves only the report, with the earlier one's rights and links.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "bench/archive.h"
#include "end_to_end/run_cases.h"
#include "end_to_end/run_tool.h"

namespace {

const std::string kTool = BERICHTE_EXE;
const std::string kEarlierReport = "1.1.2002\r\nVoriges Jahr\r\nalt.htm\r\n\r\n";
constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP};

// How a run is started; the tool's own signals are as a shell leaves them.
struct Launch {
  std::string folder;
  std::vector<std::string> command = {kTool};
  long long file_size_limit = -1;  // bytes, RLIMIT_FSIZE; -1 for none
  bool ignore_file_size_signal = false;
  mode_t umask_bits = 022;
};

// A run going on, and the pipe that its standard error goes to: a file
// there would meet the file size limit too.
struct Started {
  pid_t pid = -1;
  int err = -1;
};

Started start(const Launch& launch) {
  int err[2];
  if (pipe(err) != 0) return {};
  const pid_t pid = fork();
  if (pid != 0) {
    close(err[1]);
    return {pid, err[0]};
  }
  if (chdir(launch.folder.c_str()) != 0) _exit(126);
  const int none = open("/dev/null", O_RDWR);
  dup2(none, 0);
  dup2(none, 1);
  dup2(err[1], 2);
  // Only the test reads the messages: once it stops, writing them fails.
  close(err[0]);
  close(err[1]);
  umask(launch.umask_bits);
  for (const int signal_number : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGXFSZ, SIGPIPE})
    signal(signal_number, SIG_DFL);
  if (launch.ignore_file_size_signal) signal(SIGXFSZ, SIG_IGN);
  if (launch.file_size_limit >= 0) {
    const rlimit limit = {static_cast<rlim_t>(launch.file_size_limit),
                          static_cast<rlim_t>(launch.file_size_limit)};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  std::vector<char*> argv;
  for (const std::string& word : launch.command) argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(nullptr);
  execv(argv[0], argv.data());
  _exit(127);
}

struct Ended {
  int status = 0;  // the wait status
  std::string err;
};

// How the run ended, and what it printed; a run that has not ended in a
// minute is killed.
Ended wait_for(const Started& started) {
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  Ended ended;
  while (waitpid(started.pid, &ended.status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > give_up) {
      ADD_FAILURE() << "the run did not end in time";
      kill(started.pid, SIGKILL);
      waitpid(started.pid, &ended.status, 0);
      break;
    }
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  char bytes[4096];
  for (ssize_t got; (got = read(started.err, bytes, sizeof bytes)) > 0;)
    ended.err.append(bytes, static_cast<size_t>(got));
  close(started.err);
  return ended;
}

Ended run(const Launch& launch) { return wait_for(start(launch)); }

// Waits until the run's own file stands in `folder`; a run that makes none
// in ten seconds is ended.
bool wait_for_run_file(const std::string& folder, const Started& started) {
  const std::string start = ".berichte.txt." + std::to_string(started.pid) + "-";
  for (int tries = 0; tries < 20000; ++tries) {
    for (const std::string& name : names_in(folder))
      if (name.compare(0, start.size(), start) == 0) return true;
    std::this_thread::sleep_for(std::chrono::microseconds(500));
  }
  kill(started.pid, SIGKILL);
  wait_for(started);
  return false;
}

// A folder with pages whose report takes a while to write, and the report
// they give.
struct LargeArchive {
  std::string folder;
  std::string report;
  std::set<std::string> names;  // the pages and the report

  LargeArchive() : folder(make_temp_dir()) {
    for (int year = 2003; year <= 2013; ++year)
      write_file(folder + "/" + page_file_name(year), generate_page(year, 20000, false));
    const Ended clean = run({folder});
    EXPECT_EQ(clean.status, 0) << clean.err;
    report = read_file(folder + "/berichte.txt");
    names = names_in(folder);
  }
  ~LargeArchive() { remove_tree(folder); }
  std::string report_file() const { return folder + "/berichte.txt"; }
};

// A folder whose first page is a named pipe, so that a run waits there,
// with its own file made and nothing written yet, until the pipe is fed.
struct WaitingArchive {
  std::string folder = make_temp_dir();
  std::string pipe = folder + "/" + page_file_name(2003);
  WaitingArchive() {
    EXPECT_EQ(mkfifo(pipe.c_str(), 0644), 0);
    write_file(folder + "/berichte.txt", kEarlierReport);
  }
  ~WaitingArchive() { remove_tree(folder); }
  void feed(const std::string& page) const {
    const int fd = open(pipe.c_str(), O_WRONLY);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(write(fd, page.data(), page.size()), static_cast<ssize_t>(page.size()));
    close(fd);
  }
};

const std::string kSmallPage = "<table><td>3.3.2003</td><a href=\"a.htm\">A</a>";
const std::string kSmallReport = "3.3.2003\r\nA\r\na.htm\r\n\r\n";

// The file size limit at any byte of the report: the write that meets it
// fails, the run says so, and the earlier report stays. Where the limit's
// signal is not ignored, it ends the run, and the run's file goes with it.
TEST(ReportPlaceTest, FileSizeLimitAnywhereKeepsTheEarlierReport) {
  const LargeArchive archive;
  const long long whole = static_cast<long long>(archive.report.size());
  std::vector<long long> limits = {0, 1, 13, (1 << 18) - 1, 1 << 18, (1 << 18) + 1, whole - 1};
  for (int i = 1; i <= 12; ++i) limits.push_back(whole * i / 13);
  for (const long long limit : limits) {
    for (const bool ignored : {true, false}) {
      if (!ignored && limit != whole / 2) continue;
      const std::string what = "limit " + std::to_string(limit) + (ignored ? "" : ", signalled");
      write_file(archive.report_file(), kEarlierReport);
      Launch launch{archive.folder};
      launch.file_size_limit = limit;
      launch.ignore_file_size_signal = ignored;
      const Ended ended = run(launch);
      if (ignored) {
        EXPECT_TRUE(WIFEXITED(ended.status) && WEXITSTATUS(ended.status) == 1) << what;
        EXPECT_EQ(ended.err, "berichte: cannot write berichte.txt: File too large\n") << what;
      } else {
        EXPECT_TRUE(WIFSIGNALED(ended.status) && WTERMSIG(ended.status) == SIGXFSZ) << what;
      }
      EXPECT_TRUE(read_file(archive.report_file()) == kEarlierReport) << what;
      EXPECT_EQ(names_in(archive.folder), archive.names) << what;
    }
  }
  // A limit the report just fits.
  write_file(archive.report_file(), kEarlierReport);
  Launch launch{archive.folder};
  launch.file_size_limit = whole;
  launch.ignore_file_size_signal = true;
  const Ended ended = run(launch);
  EXPECT_EQ(ended.status, 0) << ended.err;
  EXPECT_TRUE(read_file(archive.report_file()) == archive.report);
}

// Ctrl-C, SIGTERM and a closed terminal, while the run waits for a page
// and at many moments of a run: it ends as the signal says, with the
// earlier report whole or the new one, and nothing of it left.
TEST(ReportPlaceTest, InterruptedRunLeavesOneWholeReportAndNothingElse) {
  for (const int signal_number : kEndingSignals) {
    const WaitingArchive waiting;
    const Started started = start({waiting.folder});
    ASSERT_TRUE(wait_for_run_file(waiting.folder, started));
    kill(started.pid, signal_number);
    const int status = wait_for(started).status;
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal_number) << signal_number;
    EXPECT_EQ(read_file(waiting.folder + "/berichte.txt"), kEarlierReport) << signal_number;
    EXPECT_EQ(names_in(waiting.folder),
              (std::set<std::string>{page_file_name(2003), "berichte.txt"}))
        << signal_number;
  }

  // A reader of the messages that went away, as `berichte 2>&1 | grep -q`
  // leaves one: the run's first message ends it by SIGPIPE.
  {
    const std::string work = make_temp_dir();
    ASSERT_EQ(mkdir((work + "/" + page_file_name(2003)).c_str(), 0755), 0);  // cannot be read
    write_file(work + "/berichte.txt", kEarlierReport);
    Started started = start({work});
    close(started.err);
    int status = 0;
    waitpid(started.pid, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGPIPE) << status;
    EXPECT_EQ(read_file(work + "/berichte.txt"), kEarlierReport);
    EXPECT_EQ(names_in(work), (std::set<std::string>{page_file_name(2003), "berichte.txt"}));
    remove_tree(work);
  }

  const LargeArchive archive;
  int earlier = 0, replaced = 0;
  for (int moment = 0; moment < 60; ++moment) {
    const int signal_number = kEndingSignals[moment % 3];
    const std::string what =
        "signal " + std::to_string(signal_number) + " after " + std::to_string(moment / 2) + " ms";
    write_file(archive.report_file(), kEarlierReport);
    const Started started = start({archive.folder});
    std::this_thread::sleep_for(std::chrono::microseconds(500 * moment));
    kill(started.pid, signal_number);
    const int status = wait_for(started).status;
    const std::string report = read_file(archive.report_file());
    if (report == kEarlierReport) {
      ++earlier;
      EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal_number) << what;
    } else {
      ++replaced;
      EXPECT_TRUE(report == archive.report) << what << ": a report of " << report.size()
                                            << " bytes, neither the earlier nor the new one";
    }
    EXPECT_EQ(names_in(archive.folder), archive.names) << what;
  }
  EXPECT_GT(earlier, 0) << "no signal came while the run wrote";
}

// A kill leaves the run's file; it is never the report, and the next run
// removes it, as it does what any number of killed runs left.
TEST(ReportPlaceTest, KilledRunsLeaveNothingThatPilesUp) {
  const LargeArchive archive;
  for (int moment = 0; moment < 40; ++moment) {
    write_file(archive.report_file(), kEarlierReport);
    const Started started = start({archive.folder});
    std::this_thread::sleep_for(std::chrono::microseconds(700 * moment));
    kill(started.pid, SIGKILL);
    wait_for(started);
    const std::string report = read_file(archive.report_file());
    EXPECT_TRUE(report == kEarlierReport || report == archive.report)
        << "killed after " << moment * 0.7 << " ms: a report of " << report.size() << " bytes";
  }
  const Ended next = run({archive.folder});
  EXPECT_EQ(next.status, 0) << next.err;
  EXPECT_TRUE(read_file(archive.report_file()) == archive.report);
  EXPECT_EQ(names_in(archive.folder), archive.names);
}

// A run that starts while another writes the same report, here through a
// link from another folder, leaves the other's file alone: both finish,
// each with its whole report.
TEST(ReportPlaceTest, RunGoingOnIsLeftAlone) {
  const WaitingArchive waiting;
  const Started first = start({waiting.folder});
  ASSERT_TRUE(wait_for_run_file(waiting.folder, first));
  const std::set<std::string> with_first = names_in(waiting.folder);

  const std::string other = make_temp_dir();
  write_file(other + "/" + page_file_name(2005), "<table><td>5.5.2005</td><a href=\"b\">B</a>");
  ASSERT_EQ(symlink((waiting.folder + "/berichte.txt").c_str(), (other + "/berichte.txt").c_str()),
            0);
  const Ended second = run({other});
  EXPECT_EQ(second.status, 0) << second.err;
  EXPECT_EQ(read_file(waiting.folder + "/berichte.txt"), "5.5.2005\r\nB\r\nb\r\n\r\n");
  EXPECT_EQ(names_in(waiting.folder), with_first) << "the first run's file is gone";

  waiting.feed(kSmallPage);
  const Ended ended = wait_for(first);
  EXPECT_TRUE(WIFEXITED(ended.status) && WEXITSTATUS(ended.status) == 0) << ended.err;
  EXPECT_EQ(read_file(waiting.folder + "/berichte.txt"), kSmallReport);
  EXPECT_EQ(names_in(waiting.folder),
            (std::set<std::string>{page_file_name(2003), "berichte.txt"}));
  remove_tree(other);
}

// The replaced report keeps what the user gave the earlier one: its mode
// bits and owner, and a link in its place, which goes on leading to the
// file that gets the report. A new report's mode is the user's umask's.
TEST(ReportPlaceTest, ReportKeepsItsRightsAndLinks) {
  const struct {
    const char* name;
    mode_t mode;           // of the earlier report; 0 where there is none
    mode_t umask;          // the run's
    std::string link;      // what berichte.txt links to, relative; empty for no link
    bool earlier_in_link;  // whether the link leads to an earlier report
    mode_t expected;
    bool other_name = false;  // a second name of the earlier report, in sub/, gets it too
  } cases[] = {
      {"mode kept", 0640, 022, "", true, 0640},
      {"mode kept against the umask", 0666, 077, "", true, 0666},
      {"new report after the umask", 0, 027, "", false, 0640},
      {"link kept", 0600, 022, "sub/echt.txt", true, 0600},
      {"link to no file yet", 0, 022, "sub/neu.txt", false, 0644},
      // A name that leaves no room for the run file's beside it.
      {"link to a long name", 0640, 022, "sub/" + std::string(248, 'l'), true, 0640},
      {"link to a long name not there yet", 0, 022, "sub/" + std::string(250, 'n'), false, 0644},
      {"second name kept", 0640, 022, "", true, 0640, true},
  };
  for (const auto& c : cases) {
    const std::string work = make_temp_dir();
    ASSERT_EQ(mkdir((work + "/sub").c_str(), 0755), 0);
    write_file(work + "/" + page_file_name(2003), kSmallPage);
    const bool linked = !c.link.empty();
    const std::string target = work + "/" + (linked ? c.link : "berichte.txt");
    if (linked) {
      ASSERT_EQ(symlink(c.link.c_str(), (work + "/berichte.txt").c_str()), 0);
    }
    if (c.mode != 0) {
      write_file(target, kEarlierReport);
      ASSERT_EQ(chmod(target.c_str(), c.mode), 0);
    }
    const std::string other = work + "/sub/zweiter.txt";
    if (c.other_name) {
      ASSERT_EQ(link(target.c_str(), other.c_str()), 0);
    }
    Launch launch{work};
    launch.umask_bits = c.umask;
    const Ended ended = run(launch);
    EXPECT_EQ(ended.status, 0) << c.name << ": " << ended.err;
    EXPECT_EQ(read_file(target), kSmallReport) << c.name;
    struct stat info;
    ASSERT_EQ(stat(target.c_str(), &info), 0) << c.name;
    EXPECT_EQ(info.st_mode & 07777, c.expected) << c.name;
    if (c.other_name) {
      EXPECT_EQ(read_file(other), kSmallReport) << c.name;
      EXPECT_EQ(names_in(work + "/sub"), std::set<std::string>{"zweiter.txt"}) << c.name;
    }
    if (linked) {
      char read_back[512] = {};
      EXPECT_EQ(readlink((work + "/berichte.txt").c_str(), read_back, sizeof read_back - 1),
                static_cast<ssize_t>(c.link.size()))
          << c.name;
      EXPECT_EQ(read_back, c.link) << c.name;
      EXPECT_EQ(names_in(work + "/sub"),
                (std::set<std::string>{target.substr(target.rfind('/') + 1)}))
          << c.name;
    }
    EXPECT_EQ(names_in(work), (std::set<std::string>{page_file_name(2003), "berichte.txt", "sub"}))
        << c.name;
    remove_tree(work);
  }
  // A chain of as many links as the system follows, 40, leads to the report.
  {
    const std::string work = make_temp_dir();
    write_file(work + "/" + page_file_name(2003), kSmallPage);
    write_file(work + "/echt.txt", kEarlierReport);
    for (int link = 1; link < 40; ++link)
      ASSERT_EQ(symlink(link == 1 ? "echt.txt" : ("l" + std::to_string(link - 1)).c_str(),
                        (work + "/l" + std::to_string(link)).c_str()),
                0);
    ASSERT_EQ(symlink("l39", (work + "/berichte.txt").c_str()), 0);
    const Ended ended = run({work});
    EXPECT_EQ(ended.status, 0) << ended.err;
    EXPECT_EQ(read_file(work + "/echt.txt"), kSmallReport);
    remove_tree(work);
  }
  // Root replacing another user's report leaves it theirs.
  if (geteuid() == 0) {
    const std::string work = make_temp_dir();
    write_file(work + "/" + page_file_name(2003), kSmallPage);
    write_file(work + "/berichte.txt", kEarlierReport);
    ASSERT_EQ(chown((work + "/berichte.txt").c_str(), 65534, 65534), 0);
    EXPECT_EQ(run({work}).status, 0);
    struct stat info;
    ASSERT_EQ(stat((work + "/berichte.txt").c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, 65534u);
    EXPECT_EQ(info.st_gid, 65534u);
    remove_tree(work);
  }
}

// As a user who is not root (root writes every file, so as root the tool
// runs as nobody): a report the user may not write is refused at once,
// before any page is read (the page is a pipe no one feeds), and stays;
// one the user may write, in a folder that takes no new file, is written
// in place as it always was.
TEST(ReportPlaceTest, WhatTheUserMayNotWriteIsRefusedAtOnce) {
  std::vector<std::string> command = {kTool};
  std::string tool_copy;
  if (geteuid() == 0) {
    const std::vector<std::string> launcher = as_nobody();
    if (launcher.empty()) GTEST_SKIP() << "neither setpriv nor runuser runs a command as nobody";
    tool_copy = make_temp_dir();
    ASSERT_EQ(chmod(tool_copy.c_str(), 0755), 0);
    ASSERT_EQ(run_in("/", {"cp", kTool, tool_copy + "/berichte"}).status, 0);
    command = launcher;
    command.push_back(tool_copy + "/berichte");
    command.insert(command.begin(), "/usr/bin/env");
  }

  const WaitingArchive refused;
  ASSERT_EQ(chmod(refused.folder.c_str(), 0777), 0);
  ASSERT_EQ(chmod((refused.folder + "/berichte.txt").c_str(), 0444), 0);
  Launch launch{refused.folder, command};
  const Ended ended = run(launch);
  EXPECT_TRUE(WIFEXITED(ended.status) && WEXITSTATUS(ended.status) == 1);
  EXPECT_EQ(ended.err, "berichte: cannot create berichte.txt: Permission denied\n");
  EXPECT_EQ(read_file(refused.folder + "/berichte.txt"), kEarlierReport);
  EXPECT_EQ(names_in(refused.folder),
            (std::set<std::string>{page_file_name(2003), "berichte.txt"}));

  const std::string closed = make_temp_dir();
  write_file(closed + "/" + page_file_name(2003), kSmallPage);
  write_file(closed + "/berichte.txt", kEarlierReport);
  ASSERT_EQ(chmod((closed + "/berichte.txt").c_str(), 0666), 0);
  ASSERT_EQ(chmod(closed.c_str(), 0555), 0);
  const Ended in_place = run({closed, command});
  EXPECT_EQ(in_place.status, 0) << in_place.err;
  EXPECT_EQ(read_file(closed + "/berichte.txt"), kSmallReport);
  EXPECT_EQ(names_in(closed), (std::set<std::string>{page_file_name(2003), "berichte.txt"}));
  chmod(closed.c_str(), 0755);
  remove_tree(closed);

  // Another user's report that this one may write, in a folder open to
  // all, with and without the sticky bit that keeps each file its owner's:
  // a run file could not take its owner, nor, where sticky, its place. It
  // is written in place and stays the other user's.
  if (geteuid() == 0) {
    for (const mode_t folder_mode : {01777, 0777}) {
      const std::string shared = make_temp_dir();
      write_file(shared + "/" + page_file_name(2003), kSmallPage);
      write_file(shared + "/berichte.txt", kEarlierReport);
      ASSERT_EQ(chmod((shared + "/berichte.txt").c_str(), 0666), 0);
      ASSERT_EQ(chmod(shared.c_str(), folder_mode), 0);
      const Ended by_nobody = run({shared, command});
      EXPECT_EQ(by_nobody.status, 0) << std::oct << folder_mode << ": " << by_nobody.err;
      EXPECT_EQ(read_file(shared + "/berichte.txt"), kSmallReport) << std::oct << folder_mode;
      struct stat info;
      ASSERT_EQ(stat((shared + "/berichte.txt").c_str(), &info), 0);
      EXPECT_EQ(info.st_uid, 0u) << std::oct << folder_mode;
      EXPECT_EQ(info.st_mode & 07777, 0666u) << std::oct << folder_mode;
      EXPECT_EQ(names_in(shared), (std::set<std::string>{page_file_name(2003), "berichte.txt"}))
          << std::oct << folder_mode;
      remove_tree(shared);
    }
  }
  if (!tool_copy.empty()) remove_tree(tool_copy);
}

// A report mounted on its own, as a file bound into a container is, cannot
// be replaced by a rename: it is written in place, as it always was.
TEST(ReportPlaceTest, ReportMountedOnItsOwnIsWrittenInPlace) {
  const std::string work = make_temp_dir();
  const std::string bound = make_temp_dir();
  write_file(work + "/" + page_file_name(2003), kSmallPage);
  write_file(work + "/berichte.txt", "");
  write_file(bound + "/echt.txt", kEarlierReport);
  if (mount((bound + "/echt.txt").c_str(), (work + "/berichte.txt").c_str(), nullptr, MS_BIND,
            nullptr) != 0) {
    const std::string why = std::strerror(errno);
    remove_tree(work);
    remove_tree(bound);
    GTEST_SKIP() << "cannot bind a file over the report (" << why << "): that takes root";
  }
  const Ended ended = run({work});
  EXPECT_EQ(ended.status, 0) << ended.err;
  EXPECT_EQ(read_file(bound + "/echt.txt"), kSmallReport);
  EXPECT_EQ(names_in(work), (std::set<std::string>{page_file_name(2003), "berichte.txt"}));
  umount((work + "/berichte.txt").c_str());
  remove_tree(work);
  remove_tree(bound);
}

}  // namespace
