// Runs the built tool as a user would: in a fresh working directory that
// holds the pages under the site path. That path has no '/', so here it is
// the name of a file in the working directory, backslashes and all.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "end_to_end/run_cases.h"
#include "end_to_end/run_tool.h"
#include "fixtures.h"

namespace {

class RunTest : public testing::TestWithParam<RunCase> {};

TEST_P(RunTest, ReportAndStatus) {
  const std::string work = make_temp_dir();
  check_run(GetParam(), Host{{BERICHTE_EXE}, {}, work + "/" + kSiteFolder}, work);
  remove_tree(work);
}

INSTANTIATE_TEST_SUITE_P(Runs, RunTest, testing::ValuesIn(run_cases()), case_name);

TEST(RunTest, UnreadablePageIsReported) {
  if (geteuid() == 0) GTEST_SKIP() << "root reads every file";
  const std::string work = make_temp_dir();
  const std::string page = work + "/" + page_name(2003);
  write_file(page, kPage2003);
  chmod(page.c_str(), 0);
  const RunResult run = run_in(work, {BERICHTE_EXE});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "berichte: cannot read " + page_name(2003) + ": Permission denied\n");
  EXPECT_EQ(read_file(work + "/berichte.txt"), "");
  remove_tree(work);
}

TEST(RunTest, FolderInPlaceOfAPageIsToldAsAFolder) {
  // ext4 tells a folder opened as a file an end far beyond 2 GiB.
  const std::string work = make_temp_dir();
  ASSERT_EQ(mkdir((work + "/" + page_name(2003)).c_str(), 0755), 0);
  const RunResult run = run_in(work, {BERICHTE_EXE});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "berichte: cannot read " + page_name(2003) + ": Is a directory\n");
  remove_tree(work);
}

}  // namespace
