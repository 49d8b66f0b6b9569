#include <gtest/gtest.h>

#include <cstdlib>
#include <iterator>

#include "text/bytes/path.h"

namespace {

// Each suite must run on the path it asked for: were the choice to keep the
// widest path, every suite would pass on that one alone.
TEST(BytePathTest, SuiteRunsOnThePathItAskedFor) {
  const char* const wanted = std::getenv("BERICHTE_BYTE_PATH");
  if (wanted == nullptr || *wanted == '\0') {
    GTEST_SKIP() << "BERICHTE_BYTE_PATH names no path: this run takes the widest";
  }
  EXPECT_STREQ(path_name(path_in_use()), wanted);
}

// The path asked for by an initialiser that runs before every ordinary one,
// those of the choice's own file among them, as any file's may wherever the
// linker puts it: it must already be the widest, not what an unchosen path
// reads as.
struct AskedBeforeMain {
  PathId path = path_in_use();
};
#if defined(__GNUC__)
__attribute__((init_priority(101)))
#endif
const AskedBeforeMain path_before_main{};

TEST(BytePathTest, PathAskedForBeforeMainIsTheWidest) {
  PathId widest = kPathId<portable::Path>;
  for (const PathId path : kEveryPathId) {
    if (path_runs_here(path)) widest = path;
  }
  EXPECT_STREQ(path_name(path_before_main.path), path_name(widest));
}

TEST(BytePathTest, ChosenPathIsThePathInUse) {
  const PathId before = path_in_use();
  // The portable path serves every processor; a path this tree does not
  // build is never supported.
  EXPECT_TRUE(path_runs_here(kPathId<portable::Path>));
  for_each_path([](auto path) {
    using Path = decltype(path);
    if (!Path::kBuilt) {
      EXPECT_FALSE(path_runs_here(kPathId<Path>)) << Path::kName;
    }
  });
  for (const PathId path : kEveryPathId) {
    SCOPED_TRACE(path_name(path));
    if (path_runs_here(path)) {
      EXPECT_TRUE(use_path(path));
      EXPECT_EQ(path_in_use(), path);
    } else {
      const PathId in_use = path_in_use();
      EXPECT_FALSE(use_path(path));
      EXPECT_EQ(path_in_use(), in_use);
    }
  }
  // And back from the widest to the narrowest.
  for (auto at = std::rbegin(kEveryPathId); at != std::rend(kEveryPathId); ++at) {
    if (path_runs_here(*at)) {
      EXPECT_TRUE(use_path(*at));
      EXPECT_EQ(path_in_use(), *at) << path_name(*at);
    }
  }
  ASSERT_TRUE(use_path(before));
}

}  // namespace
