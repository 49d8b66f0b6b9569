// The unit tests' main: runs every test on the path of the searches and the
// normaliser that BERICHTE_VECTOR_PATH names (portable, sse2 or avx2), so
// that each path is held to the same answers; without it, on the widest
// path this processor has. A path the processor lacks skips every test.

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "text/vector_path.h"

namespace {

class OnVectorPath : public testing::Environment {
 public:
  void SetUp() override {
    const char* const wanted = std::getenv("BERICHTE_VECTOR_PATH");
    if (wanted == nullptr || *wanted == '\0') return;
    for (const VectorPath path : {VectorPath::kPortable, VectorPath::kSse2, VectorPath::kAvx2}) {
      if (std::strcmp(wanted, vector_path_name(path)) != 0) continue;
      if (!use_vector_path(path)) GTEST_SKIP() << "this processor has no " << wanted << " path";
      return;
    }
    FAIL() << "BERICHTE_VECTOR_PATH names no path: " << wanted;
  }
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  testing::AddGlobalTestEnvironment(new OnVectorPath);
  return RUN_ALL_TESTS();
}
