#ifndef BERICHTE_TEXT_BYTES_PATH_H_
#define BERICHTE_TEXT_BYTES_PATH_H_

#include <array>
#include <cstddef>
#include <type_traits>
#include <utility>

// The page scan and the cleaning of long fields look at many bytes at once.
// A path is one way of doing so: a block of a processor's vector registers,
// or eight bytes in a word of plain C++. Every path gives the same answers;
// only the speed differs. This file is the one list of paths; each path's
// block type and the code built over it are in files of its own
// (HACKING.md, "Adding a path").

// Which paths this tree builds: CMake decides from the target and hands
// each down as BERICHTE_BUILDS_<NAME> (BERICHTE_PATHS in CMakeLists.txt).
#ifndef BERICHTE_BUILDS_SSE2
#define BERICHTE_BUILDS_SSE2 0
#endif
#ifndef BERICHTE_BUILDS_AVX2
#define BERICHTE_BUILDS_AVX2 0
#endif
#ifndef BERICHTE_BUILDS_NEON
#define BERICHTE_BUILDS_NEON 0
#endif

// Each path: its name, the bytes its block holds, whether this tree builds
// it, and whether this processor runs it.
template <int kBlockBytes, bool kBuiltHere>
struct PathFacts {
  static constexpr int kBytes = kBlockBytes;
  static constexpr bool kBuilt = kBuiltHere;
};

namespace portable {
struct Path : PathFacts<8, true> {
  static constexpr const char* kName = "portable";
  static bool runs_here() { return true; }
};
}  // namespace portable

namespace sse2 {
struct Path : PathFacts<16, BERICHTE_BUILDS_SSE2> {
  static constexpr const char* kName = "sse2";
  static bool runs_here() { return true; }  // every x86-64 processor has SSE2
};
}  // namespace sse2

namespace neon {
struct Path : PathFacts<16, BERICHTE_BUILDS_NEON> {
  static constexpr const char* kName = "neon";
  static bool runs_here() { return true; }  // every aarch64 processor has NEON
};
}  // namespace neon

namespace avx2 {
struct Path : PathFacts<32, BERICHTE_BUILDS_AVX2> {
  static constexpr const char* kName = "avx2";
  // Asks the processor, which must have BMI1 and BMI2 too, and the system,
  // which must save the wide registers (path.cpp).
  static bool runs_here();
};
}  // namespace avx2

// A list of path types.
template <class... Paths>
struct PathTypes {};

// Every path, narrowest first.
using EveryPath = PathTypes<portable::Path, sse2::Path, neon::Path, avx2::Path>;

// Which block type a path is built over: said by the block's header, which
// only the files that build the path's code include (one in each layer:
// src/text/bytes/paths/ and src/convert/paths/). In an unnamed namespace, as
// the block types are, so that each of those files has it to itself.
namespace {
template <class Path>
struct BlockOf;
}  // namespace

namespace path_types {

template <class Path, class First, class... Rest>
constexpr int index_of(PathTypes<First, Rest...>) {
  if constexpr (std::is_same_v<Path, First>) {
    return 0;
  } else {
    return 1 + index_of<Path>(PathTypes<Rest...>{});
  }
}

template <class... Paths>
constexpr size_t count_of(PathTypes<Paths...>) {
  return sizeof...(Paths);
}

template <class... Paths>
constexpr int widest_bytes_of(PathTypes<Paths...>) {
  int widest = 0;
  ((widest = Paths::kBytes > widest ? Paths::kBytes : widest), ...);
  return widest;
}

}  // namespace path_types

// The bytes of the widest block of the list, whether this tree builds it or
// not: the tests size their texts by it, to reach every place of every
// path's block.
inline constexpr int kWidestBlockBytes = path_types::widest_bytes_of(EveryPath{});

// A path as a value: its place in EveryPath.
enum class PathId : int {};

template <class Path>
inline constexpr PathId kPathId = PathId{path_types::index_of<Path>(EveryPath{})};

// Every path of the list, whether this tree and processor have it or not:
// the tests, the fuzzer and the benchmark run each one that is supported.
inline constexpr auto kEveryPathId = [] {
  std::array<PathId, path_types::count_of(EveryPath{})> every{};
  for (size_t i = 0; i < every.size(); ++i) every[i] = PathId{static_cast<int>(i)};
  return every;
}();

namespace path_types {

template <class Code, class... Paths>
void for_each_in(Code& code, PathTypes<Paths...>) {
  (code(Paths{}), ...);
}

template <class Code>
decltype(auto) on_path_in(PathId, Code& code, PathTypes<>) {
  return code(portable::Path{});
}

template <class Code, class First, class... Rest>
decltype(auto) on_path_in(PathId path, Code& code, PathTypes<First, Rest...>) {
  if constexpr (First::kBuilt && !std::is_same_v<First, portable::Path>) {
    if (path == kPathId<First>) return code(First{});
  }
  return on_path_in(path, code, PathTypes<Rest...>{});
}

}  // namespace path_types

// Calls `code(Path{})` for each path of the list in turn, narrowest first.
template <class Code>
void for_each_path(Code&& code) {
  path_types::for_each_in(code, EveryPath{});
}

// Calls `code(Path{})` for the path `path` names, and answers what it
// answers: the one branch over the paths, which the compiler writes from
// the list. A path this tree does not build is never called; the portable
// path stands for it.
template <class Code>
decltype(auto) on_path(PathId path, Code&& code) {
  return path_types::on_path_in(path, code, EveryPath{});
}

// The path in use: the widest this tree and processor run, unless a test
// chose another. Chosen on the first call, so a caller during static
// initialisation gets it too.
PathId path_in_use();

// Whether this build and this processor can run `path`.
bool path_runs_here(PathId path);

// Runs every later search and normalisation on `path`, so that tests and
// benchmarks reach each one; answers false, and changes nothing, where it
// is not supported.
bool use_path(PathId path);

// The path's name, as in the list: "portable", "sse2" and so on.
const char* path_name(PathId path);

#endif  // BERICHTE_TEXT_BYTES_PATH_H_
