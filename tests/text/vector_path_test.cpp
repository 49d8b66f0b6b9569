#include "text/vector_path.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iterator>

#include "text/vector_kernels.h"

namespace {

constexpr VectorPath kEveryPath[] = {VectorPath::kPortable, VectorPath::kSse2, VectorPath::kAvx2};

// Each suite must run on the path it asked for: were the choice to keep the
// widest path, every suite would pass on that one alone.
TEST(VectorPathTest, SuiteRunsOnThePathItAskedFor) {
  const char* const wanted = std::getenv("BERICHTE_VECTOR_PATH");
  if (wanted == nullptr || *wanted == '\0') {
    GTEST_SKIP() << "BERICHTE_VECTOR_PATH names no path: this run takes the widest";
  }
  EXPECT_STREQ(vector_path_name(vector_path()), wanted);
}

TEST(VectorPathTest, ChosenPathIsThePathInUse) {
  const VectorPath before = vector_path();
  EXPECT_TRUE(vector_path_supported(VectorPath::kPortable));
  EXPECT_EQ(vector_path_supported(VectorPath::kSse2), BERICHTE_X86_VECTORS != 0);
  for (const VectorPath path : kEveryPath) {
    SCOPED_TRACE(vector_path_name(path));
    if (vector_path_supported(path)) {
      EXPECT_TRUE(use_vector_path(path));
      EXPECT_EQ(vector_path(), path);
    } else {
      const VectorPath in_use = vector_path();
      EXPECT_FALSE(use_vector_path(path));
      EXPECT_EQ(vector_path(), in_use);
    }
  }
  // And back from the widest to the narrowest.
  for (auto at = std::rbegin(kEveryPath); at != std::rend(kEveryPath); ++at) {
    if (vector_path_supported(*at)) {
      EXPECT_TRUE(use_vector_path(*at));
      EXPECT_EQ(vector_path(), *at) << vector_path_name(*at);
    }
  }
  ASSERT_TRUE(use_vector_path(before));
}

}  // namespace
