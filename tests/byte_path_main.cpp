// The unit tests' main: runs every test on the path of the searches and the
// normaliser that BERICHTE_BYTE_PATH names (a name of the list in
// text/bytes/path.h), so that each path is held to the same answers;
// without it, on the widest path this processor has. Where this build or
// processor lacks the path, every test is told as skipped, in the words
// that CTest looks for.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "text/bytes/path.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  if (const char* const wanted = std::getenv("BERICHTE_BYTE_PATH"); wanted && *wanted) {
    bool known = false;
    for (const PathId path : kEveryPathId) {
      if (std::strcmp(wanted, path_name(path)) != 0) continue;
      known = true;
      if (!use_path(path)) {
        std::printf("[  SKIPPED ] this build or processor has no %s path\n", wanted);
        return 0;
      }
    }
    if (!known) {
      std::fprintf(stderr, "BERICHTE_BYTE_PATH names no path: %s\n", wanted);
      return 2;
    }
  }
  return RUN_ALL_TESTS();
}
