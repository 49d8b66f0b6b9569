// Runs the built tool as a user would: in a fresh working directory that
// holds the pages under the site path. That path has no '/', so here it is
// the name of a file in the working directory, backslashes and all.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "emulator.h"
#include "end_to_end/run_cases.h"
#include "end_to_end/run_tool.h"
#include "fixtures.h"

namespace {

// How the tool is started: as it is, or under the emulator of the processor
// it was built for, followed by `exe` (the tool or a copy of it).
std::vector<std::string> tool_command(const std::string& exe = BERICHTE_EXE) {
  std::vector<std::string> command = kEmulator;
  command.push_back(exe);
  return command;
}

// The address space an emulator sets aside for the tool is far beyond any
// limit these cases give.
#define SKIP_UNDER_AN_EMULATOR()            \
  if (!kEmulator.empty())                   \
  GTEST_SKIP() << "under " << kEmulatorLine \
               << " the emulator's own address space is more than any limit leaves"

// What the tool takes with a small page, measured once, for the runs under
// a memory limit.
long long tool_kib() {
  static const long long kib = least_address_space_kib({BERICHTE_EXE});
  return kib;
}

class RunTest : public testing::TestWithParam<RunCase> {};

TEST_P(RunTest, ReportAndStatus) {
  const std::string work = make_temp_dir();
  check_run(GetParam(), Host{tool_command(), {}, work + "/" + kSiteFolder}, work);
  remove_tree(work);
}

INSTANTIATE_TEST_SUITE_P(Runs, RunTest, testing::ValuesIn(run_cases()), case_name);

// Root reads every file, so as root the tool runs as nobody: a copy of it
// that nobody may run, in a working directory that nobody may write.
TEST(RunTest, UnreadablePageIsReported) {
  std::vector<std::string> command = tool_command();
  const bool root = geteuid() == 0;
  std::string tool_copy;
  if (root) {
    const std::vector<std::string> launcher = as_nobody();
    if (launcher.empty()) {
      GTEST_SKIP() << "root reads every file, and neither setpriv nor runuser runs a command "
                      "as nobody here";
    }
    tool_copy = make_temp_dir();
    ASSERT_EQ(chmod(tool_copy.c_str(), 0755), 0);
    ASSERT_EQ(run_in("/", {"cp", BERICHTE_EXE, tool_copy + "/berichte"}).status, 0);
    command = launcher;
    for (const std::string& word : tool_command(tool_copy + "/berichte")) command.push_back(word);
  }
  const std::string work = make_temp_dir();
  if (root) {
    ASSERT_EQ(chmod(work.c_str(), 0777), 0);
  }
  const std::string page = work + "/" + page_file_name(2003);
  write_file(page, kPage2003);
  ASSERT_EQ(chmod(page.c_str(), 0), 0);

  const RunResult run = run_in(work, command);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "berichte: cannot read " + page_file_name(2003) + ": Permission denied\n");
  EXPECT_EQ(read_file(work + "/berichte.txt"), "");
  remove_tree(work);
  if (root) remove_tree(tool_copy);
}

TEST(RunTest, FolderInPlaceOfAPageIsToldAsAFolder) {
  // ext4 tells a folder opened as a file an end far beyond 2 GiB.
  const std::string work = make_temp_dir();
  ASSERT_EQ(mkdir((work + "/" + page_file_name(2003)).c_str(), 0755), 0);
  const RunResult run = run_in(work, tool_command());
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "berichte: cannot read " + page_file_name(2003) + ": Is a directory\n");
  remove_tree(work);
}

// A page that is no regular file has no size that fstat could tell (0 for a
// named pipe): it is read to its end, here over several reads that grow,
// since the pipe's page is larger than the first read and than the pipe.
// A writer feeds the pipe while the tool runs; it gives up after a while
// where the tool never opens the pipe, and the tool is stopped where it
// never ends, so that the test cannot hang.
TEST(RunTest, PageThatIsANamedPipeIsReadToItsEnd) {
  const std::string work = make_temp_dir();
  std::string page = "<table>", report;
  for (int i = 0; i < 8000; ++i) {
    const std::string date = std::to_string(1 + i % 28) + ".4.2004";
    page +=
        "<td>" + date + "</td><td><a href=\"b.htm\">Bericht " + std::to_string(i) + "</a></td>\n";
    report += date + "\r\nBericht " + std::to_string(i) + "\r\nb.htm\r\n\r\n";
  }
  ASSERT_GT(page.size(), 256u << 10);
  write_file(work + "/" + page_file_name(2003), "<table><td>3.3.2003</td><a href=\"a\">A</a>");
  write_file(work + "/pipe source", page);
  ASSERT_EQ(mkfifo((work + "/" + page_file_name(2004)).c_str(), 0644), 0);
  write_file(work + "/" + page_file_name(2005), "<table><td>5.5.2005</td>");
  std::vector<std::string> command = {
      "sh", "-c",
      "timeout 20 sh -c 'cat \"pipe source\" > \"$PIPE\"' & exec timeout -k 10 60 \"$@\"", "sh"};
  for (const std::string& word : tool_command()) command.push_back(word);
  const RunResult run = run_in(work, command, {"PIPE=" + page_file_name(2004)});
  EXPECT_EQ(run.status, 0) << (run.status == 124 ? "the run did not end in time" : "");
  EXPECT_EQ(run.err, "");
  // Too long to print: its size tells how much of the pipe was read.
  const std::string expected = "3.3.2003\r\nA\r\na\r\n\r\n" + report + "5.5.2005\r\n\r\n\r\n\r\n";
  const std::string written = read_file(work + "/berichte.txt");
  EXPECT_EQ(written.size(), expected.size());
  EXPECT_TRUE(written == expected);
  remove_tree(work);
}

// Fields whose bytes are mostly white space keep only what survives their
// normalising: pages of 16 MiB whose date run, title, picture source (or
// all three) span most of the page convert within 16 MiB of address space
// beyond the page, where holding the raw bytes of each field took two to
// four times the page.
TEST(RunTest, MemoryStaysNearThePageWhateverItsFieldsSpan) {
#ifdef BERICHTE_SANITIZED
  GTEST_SKIP() << "the sanitizers reserve more address space than any limit leaves";
#endif
  SKIP_UNDER_AN_EMULATOR();
  const std::string blank = [] {
    std::string bytes;
    for (int i = 0; i < (1 << 20); ++i) bytes += " \t\r\n";  // 4 MiB
    return bytes + bytes;
  }();
  const struct {
    const char* name;
    std::string page, report;
  } cases[] = {
      {"date run", "table<td>" + blank + "12.05.2003" + blank + "</td><a href=\"x\">t</a>",
       "12.05.2003\r\nt\r\nx\r\n\r\n"},
      {"title", "table<td>12.05.2003</td><a href=\"x\">" + blank + "T" + blank + "</a>",
       "12.05.2003\r\nT\r\nx\r\n\r\n"},
      {"picture source",
       "table<img src=\"" + blank + "p.jpg" + blank + "\"><td>12.05.2003</td><a href=\"x\">t</a>",
       "12.05.2003\r\nt\r\nx\r\np.jpg\r\n"},
      {"all three", "table<img src=\">.2003<a >" + blank + ".2003" + blank + "</a>\"",
       ".2003\r\n.2003\r\n\r\n>.2003<a > .2003 </a>\r\n"
       ".2003\r\n\r\n\r\n>.2003<a > .2003 </a>\r\n"},
  };
  for (const auto& shape : cases) {
    const std::string work = make_temp_dir();
    write_file(work + "/" + page_file_name(2003), shape.page);
    const std::string limit_kib = std::to_string((shape.page.size() >> 10) + (16 << 10));
    const RunResult run =
        run_in(work, {"sh", "-c", "ulimit -v " + limit_kib + " && exec \"$0\"", BERICHTE_EXE});
    EXPECT_EQ(run.status, 0) << shape.name;
    EXPECT_EQ(run.err, "") << shape.name;
    EXPECT_EQ(read_file(work + "/berichte.txt"), shape.report) << shape.name;
    remove_tree(work);
  }
}

// A long field that keeps its bytes is held only while its entry is
// written: a later entry that takes that field another way lets it go
// before it cleans a long field of its own, so that a page converts in
// address space for one entry's long fields, not for two. A memo's buffer
// doubles as it grows and the C library keeps what the smaller ones took,
// so a field takes about twice its bytes, up to a power of two; twice the
// largest field and 16 MiB lies halfway between one and two of them.
TEST(RunTest, LongFieldIsLetGoOfByTheNextEntry) {
#ifdef BERICHTE_SANITIZED
  GTEST_SKIP() << "the sanitizers reserve more address space than any limit leaves";
#endif
  SKIP_UNDER_AN_EMULATOR();
  ASSERT_GT(tool_kib(), 0);
  constexpr size_t kBig = 32 << 20, kSmaller = 12 << 20;
  // Date runs of kBig and kSmaller bytes, anchor and all.
  const std::string date = std::string(kBig - 5, 'd') + ".2003",
                    smaller_date = std::string(kSmaller - 5, 'd') + ".2003";
  const std::string picture(kBig, 'p'), title(kBig, 'T'), smaller_title(kSmaller, 'T');
  // Pages and reports as pieces, joined one case at a time.
  const struct {
    const char* what;
    std::vector<std::string_view> page, report;
    size_t field_bytes;  // the largest field's
  } cases[] = {
      {"a long date, then a long picture source in the next entry",
       {"table<td>", date, "</td><a href=\"x\">t</a><img src=\"", picture,
        "\"><td>1.1.2003</td><a href=\"y\">u</a>"},
       {date, "\r\nt\r\nx\r\n\r\n1.1.2003\r\nu\r\ny\r\n", picture, "\r\n"},
       kBig},
      {"a long picture source, then a long date in the next entry, which has a short picture",
       {"table<img src=\"", picture, "\"><td>1.1.2003</td><a href=\"x\">t</a><img src=\"q\"><td>",
        date, "</td><a href=\"y\">u</a>"},
       {"1.1.2003\r\nt\r\nx\r\n", picture, "\r\n", date, "\r\nu\r\ny\r\nq\r\n"},
       kBig},
      {"a long title, then a long picture source in the next entry",
       {"table<td>1.1.2003</td><a href=\"x\">", title, "</a><img src=\"", picture,
        "\"><td>2.2.2003</td><a href=\"y\">u</a>"},
       {"1.1.2003\r\n", title, "\r\nx\r\n\r\n2.2.2003\r\nu\r\ny\r\n", picture, "\r\n"},
       kBig},
      {"a long date, a short entry, then a long title",
       {"table<td>", smaller_date,
        "</td><a href=\"x\">t</a><td>1.1.2003</td><a href=\"y\">u</a><td>2.2.2003</td>"
        "<a href=\"z\">",
        smaller_title, "</a>"},
       {smaller_date, "\r\nt\r\nx\r\n\r\n1.1.2003\r\nu\r\ny\r\n\r\n2.2.2003\r\n", smaller_title,
        "\r\nz\r\n\r\n"},
       kSmaller},
  };
  const auto joined = [](const std::vector<std::string_view>& pieces) {
    std::string bytes;
    for (const std::string_view piece : pieces) bytes += piece;
    return bytes;
  };
  for (const auto& c : cases) {
    const std::string work = make_temp_dir();
    const std::string page = joined(c.page);
    write_file(work + "/" + page_file_name(2003), page);
    const long long limit =
        tool_kib() + (page.size() >> 10) * 33 / 32 + (c.field_bytes >> 10) * 2 + (16 << 10);
    const RunResult run = run_in(work, within_address_space(limit, {BERICHTE_EXE}));
    EXPECT_EQ(run.status, 0) << c.what;
    EXPECT_EQ(run.err, "") << c.what;
    // Too long to print.
    const std::string report = read_file(work + "/berichte.txt");
    const std::string expected = joined(c.report);
    EXPECT_EQ(report.size(), expected.size()) << c.what;
    EXPECT_TRUE(report == expected) << c.what;
    remove_tree(work);
  }
}

// A field that normalises to more than memory holds ends its page with a
// message, not with the tool thrown out; the other years are converted.
TEST(RunTest, PageWhoseFieldOutgrowsMemoryIsTold) {
#ifdef BERICHTE_SANITIZED
  GTEST_SKIP() << "the sanitizers reserve more address space than any limit leaves";
#endif
  SKIP_UNDER_AN_EMULATOR();
  const std::string work = make_temp_dir();
  const std::string first = "table<td>01.01.2003</td><a href=\"a\">A</a>";
  write_file(work + "/" + page_file_name(2003),
             first + "<td>" + std::string(16 << 20, 'x') + ".2003</td><a href=\"b\">B</a>");
  write_file(work + "/" + page_file_name(2004), "table<td>02.02.2004</td><a href=\"c\">C</a>");
  const RunResult run = run_in(
      work,
      {"sh", "-c", "ulimit -v " + std::to_string(24 << 10) + " && exec \"$0\"", BERICHTE_EXE});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "berichte: cannot convert " + page_file_name(2003) +
                         ": not enough memory for its entries\n");
  EXPECT_EQ(read_file(work + "/berichte.txt"),
            "01.01.2003\r\nA\r\na\r\n\r\n02.02.2004\r\nC\r\nc\r\n\r\n");
  remove_tree(work);
}

// An entry's long fields are cleaned before any byte of its record is
// written: where the last of them, the picture source, does not fit in the
// memory left beside a long title that keeps its bytes, no line of that
// entry reaches the report, the entries before it stay and the next year
// is converted.
TEST(RunTest, EntryWhoseLastLongFieldOutgrowsMemoryLeavesNoLineOfItsRecord) {
#ifdef BERICHTE_SANITIZED
  GTEST_SKIP() << "the sanitizers reserve more address space than any limit leaves";
#endif
  SKIP_UNDER_AN_EMULATOR();
  ASSERT_GT(tool_kib(), 0);
  const std::string work = make_temp_dir();
  const std::string page = "table<td>01.01.2003</td><a href=\"a\">A</a><img src=\"" +
                           std::string(32 << 20, 'p') + "\"><td>02.02.2003</td><a href=\"b\">" +
                           std::string(3 << 20, 'T') + "</a>";
  write_file(work + "/" + page_file_name(2003), page);
  write_file(work + "/" + page_file_name(2004), "table<td>04.04.2004</td><a href=\"c\">C</a>");
  // Room for the page, with its room to spare, and the title; not for the
  // picture source beside them.
  const long long limit = tool_kib() + (page.size() >> 10) * 33 / 32 + (24 << 10);
  const RunResult run = run_in(work, within_address_space(limit, {BERICHTE_EXE}));
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "berichte: cannot convert " + page_file_name(2003) +
                         ": not enough memory for its entries\n");
  const std::string report = read_file(work + "/berichte.txt");
  EXPECT_EQ(report.size(), 40u);
  EXPECT_TRUE(report == "01.01.2003\r\nA\r\na\r\n\r\n04.04.2004\r\nC\r\nc\r\n\r\n")
      << report.substr(0, 200);
  remove_tree(work);
}

// The page storage holds what a page needs and no more, in sparse pages
// under a limit just above it: one storage serves the run's pages, and a
// smaller page's storage is let go before a larger page takes its own; and
// the thirty-second to spare that a page's storage is taken with is given
// up where memory is short.
TEST(RunTest, PageStorageHoldsWhatAPageNeeds) {
#ifdef BERICHTE_SANITIZED
  GTEST_SKIP() << "the sanitizers reserve more address space than any limit leaves";
#endif
  SKIP_UNDER_AN_EMULATOR();
  ASSERT_GT(tool_kib(), 0);
  const struct {
    const char* what;
    std::vector<std::pair<int, long long>> pages;  // year and MiB
    long long limit_mib;                           // above what the tool takes with a small page
  } cases[] = {
      {"pages of 64 and 96 MiB in room for the larger, not for both",
       {{2003, 64}, {2004, 96}},
       130},
      {"a page of 320 MiB in room for its storage, not for the 10 MiB to spare",
       {{2003, 320}},
       325},
  };
  for (const auto& c : cases) {
    const std::string work = make_temp_dir();
    std::string report;
    for (const auto& [year, mib] : c.pages) {
      const std::string date = "1.1." + std::to_string(year);
      write_sparse_file(work + "/" + page_file_name(year), mib << 20,
                        "table<td>" + date + "</td><a href=\"x\">t</a>");
      report += date + "\r\nt\r\nx\r\n\r\n";
    }
    const RunResult run =
        run_in(work, within_address_space(tool_kib() + (c.limit_mib << 10), {BERICHTE_EXE}));
    EXPECT_EQ(run.status, 0) << c.what;
    EXPECT_EQ(run.err, "") << c.what;
    EXPECT_EQ(read_file(work + "/berichte.txt"), report) << c.what;
    remove_tree(work);
  }
}

}  // namespace
