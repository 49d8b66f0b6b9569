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
  EXPECT_STREQ(byte_path_name(byte_path()), wanted);
}

// The path asked for by an initialiser that runs before every ordinary one,
// those of the choice's own file among them, as any file's may wherever the
// linker puts it: it must already be the widest, not what an unchosen path
// reads as.
struct AskedBeforeMain {
  BytePath path = byte_path();
};
#if defined(__GNUC__)
__attribute__((init_priority(101)))
#endif
const AskedBeforeMain path_before_main{};

TEST(BytePathTest, PathAskedForBeforeMainIsTheWidest) {
  BytePath widest = kPathOf<portable::Path>;
  for (const BytePath path : kEveryBytePath) {
    if (byte_path_supported(path)) widest = path;
  }
  EXPECT_STREQ(byte_path_name(path_before_main.path), byte_path_name(widest));
}

TEST(BytePathTest, ChosenPathIsThePathInUse) {
  const BytePath before = byte_path();
  // The portable path serves every processor; a path this tree does not
  // build is never supported.
  EXPECT_TRUE(byte_path_supported(kPathOf<portable::Path>));
  for_each_path([](auto path) {
    using Path = decltype(path);
    if (!Path::kBuilt) {
      EXPECT_FALSE(byte_path_supported(kPathOf<Path>)) << Path::kName;
    }
  });
  for (const BytePath path : kEveryBytePath) {
    SCOPED_TRACE(byte_path_name(path));
    if (byte_path_supported(path)) {
      EXPECT_TRUE(use_byte_path(path));
      EXPECT_EQ(byte_path(), path);
    } else {
      const BytePath in_use = byte_path();
      EXPECT_FALSE(use_byte_path(path));
      EXPECT_EQ(byte_path(), in_use);
    }
  }
  // And back from the widest to the narrowest.
  for (auto at = std::rbegin(kEveryBytePath); at != std::rend(kEveryBytePath); ++at) {
    if (byte_path_supported(*at)) {
      EXPECT_TRUE(use_byte_path(*at));
      EXPECT_EQ(byte_path(), *at) << byte_path_name(*at);
    }
  }
  ASSERT_TRUE(use_byte_path(before));
}

}  // namespace
