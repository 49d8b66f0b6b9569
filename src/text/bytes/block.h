#ifndef BERICHTE_TEXT_BYTES_BLOCK_H_
#define BERICHTE_TEXT_BYTES_BLOCK_H_

#include <cstdint>
#include <type_traits>
#include <utility>

// What a path's block type gives: the page scan (convert/scan/
// path_scan_members.h), the byte searches (searches.h) and the byte loops
// (block_loops.h) are written once over it, and each path's files build
// them for its own type. A block is a
// few bytes of the page looked at together; its places are numbered from
// 0, the first byte in memory at place 0, on processors of either byte
// order. Each block type's header ends with
//   static_assert(block_contract_holds<TheBlock>());
// so that a block that lacks an operation, or gives it with another type,
// fails to compile there rather than deep inside the scan.
//
//   kBytes           how many bytes a block holds, a power of two from 8 to
//                    64 (bits below gives a place a bit of 64); what holds
//                    two blocks checks its own room: the cleaning's masks
//                    (short_field_cleaning.h), the page's padding, the
//                    record's room
//   kExact           whether find flags only the places that match
//   Vector, Mask     the block's bytes, and a set of its places in the
//                    block's own form (a bit, or a few, for each place);
//                    only the operations below read a Mask
//   load, store      a block from memory and to memory, unaligned
//   splat            a block of one byte
//   find             the places where a block's bytes equal another's, as
//                    a Mask that may flag more places than match (never
//                    fewer) where kExact is false: then the caller checks
//                    every place it takes, and a second find a byte on does
//                    not make the pair exact either
//   find_pair        find of two blocks at once, `bytes` and `later` (the
//                    bytes some places on), as one Mask of the places where
//                    both match; exact where kExact is, as find
//   first, last      the place of a mask's lowest and highest flag
//   without_first    the mask without its lowest flag
//   before(k)        a mask of the places below k, for k below kBytes
//                    (the four above come from place_mask.h)
//   bits             exactly the places where the bytes are equal, place k
//                    in bit k of a uint64_t
//   up_to_space      exactly the places of bytes no greater than a space,
//                    as bits gives them
//   white            exactly the places of line feeds, carriage returns,
//                    tabs and spaces, as bits gives them
//
// And the scan's choices, each set on a block by what
// scripts/count-choices.sh counts on its path (MEASUREMENTS.md has the
// table):
//   kBreaksFromWhite       whether the cleaning of a short field takes a
//                          block's breaks and tabs from white, where it
//                          costs about one comparison; where not, the block
//                          gives any_below_space, whether a byte of it is
//                          below a space, and the breaks come from three
//                          finds where one is (short_field_cleaning.h)
//   kTagPlacesAtMarksOnly  whether that cleaning works out tag places only
//                          in a block that holds a '<' or '>' or begins
//                          inside a tag, where the test costs less than the
//                          places
//   kRunsAsTwoBlocks       whether a kept run of a stretch of two blocks is
//                          copied as both blocks without testing its length
//   kSweepBothPairs        whether the anchor sweep passes a block by one
//                          test of the anchor's dot with its digit and the
//                          picture tag's pair, where the digit's second load
//                          costs less than the dots it rules out
//                          (anchor_sweep.h)
//   kFarFourAtOnce         whether a far search passes four blocks by one
//                          test (first_of_far, searches.h)
// Where either of the last two is true, the block gives find_either_pair:
// the places of either of two pairs, each as find_pair takes it, as one
// Mask: (a, a_wanted, a_later, a_later_wanted, b, b_wanted, b_later,
// b_later_wanted).
// A block gives each choice through scan_choice() below, as
//   static constexpr bool kSweepBothPairs = scan_choice("sse2::kSweepBothPairs", false);
// its path's name, the choice's and the way it is set, so that a tree built
// with -DBERICHTE_FLIP_CHOICE=sse2::kSweepBothPairs takes that one the other
// way, for scripts/count-choices.sh to count; every other tree takes each
// as set.
//
// A block type for the kept runs of block_loops.h (all but the portable
// path's, which keeps runs of its own) also gives below_space, exactly the
// places of bytes below a space as bits gives them, and Narrow, a narrower
// block type for what is left of a range, or void.
//
// The rule of linkage. A path's files (text/bytes/paths/<name>.cpp, its
// byte loops, and convert/paths/<name>.cpp, its scan) may be compiled for
// instructions that some processors of the target lack, as the AVX2 ones
// are, outside link-time optimisation. Whatever they compile with external
// linkage, an inline function of a header or an instance of a template,
// the linker may keep as the one copy that every caller runs, on every
// processor. So a path's file keeps all it compiles to itself:
// - only the members of PathLoops (the loops' file) and PathScan (the
//   scan's) for its own path have external linkage;
// - its block type and BlockOf, the searches (searches.h), the loops
//   (block_loops.h) and the scan (convert/scan/path_scan_members.h and the
//   pieces it includes) over it live in an unnamed namespace, and the
//   helpers of other headers it inlines are static (bit_index.h, the trims
//   of clean_rule.h);
// - all else it calls stands out of line, compiled for every processor:
//   the writer's room (report_writer.cpp) and the span memo
//   (convert/scan/long_field.cpp, forget_span), as does what it reads,
//   such as AVX2's table of constant bytes (x86/byte_splats.cpp);
//   and it builds or lets go of nothing with storage of its own, so the
//   memos and the record's room come from its caller.
// scripts/check-paths.sh and scripts/check-cross.sh hold the built tool of
// every target to it (scripts/linkage.sh): every function that holds an
// instruction beyond the target's baseline, such as a VEX-encoded one, must
// be the own function of a path whose table claims it.

// How far the page scan loads blocks past a page's last byte (and before
// its first): its searches that may lie far look two blocks at a time from
// a place inside the page (four only while they lie within it). The
// scan checks it against the page's padding (convert/page_buffer.h) for
// every block type it is built over.
template <class Block>
inline constexpr int kScanReach = 2 * Block::kBytes;

namespace block_choice {

constexpr bool same_text(const char* a, const char* b) {
  for (; *a != '\0' && *a == *b; ++a, ++b) {
  }
  return *a == *b;
}

#define BERICHTE_CHOICE_TEXT(words) #words
#define BERICHTE_CHOICE_TEXT_OF(words) BERICHTE_CHOICE_TEXT(words)
#if defined(BERICHTE_FLIP_CHOICE)
inline constexpr const char* kFlipped = BERICHTE_CHOICE_TEXT_OF(BERICHTE_FLIP_CHOICE);
#else
inline constexpr const char* kFlipped = "";
#endif
#undef BERICHTE_CHOICE_TEXT_OF
#undef BERICHTE_CHOICE_TEXT

// Whether `text` is a path's name, "::" and one of the choices above.
constexpr bool names_a_choice(const char* text) {
  for (; *text != '\0'; ++text) {
    if (text[0] == ':' && text[1] == ':') {
      const char* name = text + 2;
      return same_text(name, "kBreaksFromWhite") || same_text(name, "kTagPlacesAtMarksOnly") ||
             same_text(name, "kRunsAsTwoBlocks") || same_text(name, "kSweepBothPairs") ||
             same_text(name, "kFarFourAtOnce");
    }
  }
  return false;
}

#if defined(BERICHTE_FLIP_CHOICE)
static_assert(names_a_choice(kFlipped),
              "BERICHTE_FLIP_CHOICE is a path's name, :: and a choice, as sse2::kSweepBothPairs");
#endif

}  // namespace block_choice

// The choice `path_and_choice` ("sse2::kSweepBothPairs") of a block: as
// set, or the other way where the tree is built to flip it.
constexpr bool scan_choice(const char* path_and_choice, bool as_set) {
  return block_choice::same_text(path_and_choice, block_choice::kFlipped) ? !as_set : as_set;
}

// A vector type as a template argument loses its attributes, of which GCC
// warns; the checks only compare types.
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wignored-attributes"
#endif

namespace block_contract {

template <class Block, class = void>
struct HasTypes : std::false_type {};
template <class Block>
struct HasTypes<Block, std::void_t<typename Block::Vector, typename Block::Mask>> : std::true_type {
};

template <class Block>
constexpr bool operations_hold() {
  using V = typename Block::Vector;
  using M = typename Block::Mask;
  static_assert(std::is_unsigned_v<M> && sizeof(M) <= sizeof(uint64_t),
                "a Mask is an unsigned integer of at most 64 bits");
  const char* in = nullptr;
  char* out = nullptr;
  const V* vector = nullptr;
  static_assert(std::is_same_v<decltype(&Block::load), V (*)(const char*)>,
                "load(const char*) gives a Vector");
  static_assert(std::is_same_v<decltype(Block::store(out, *vector)), void>, "store(char*, Vector)");
  static_assert(std::is_same_v<decltype(&Block::splat), V (*)(char)>, "splat(char) gives a Vector");
  static_assert(std::is_same_v<decltype(Block::find(*vector, *vector)), M>,
                "find(Vector, Vector) gives a Mask");
  static_assert(std::is_same_v<decltype(Block::find_pair(*vector, *vector, *vector, *vector)), M>,
                "find_pair(Vector, Vector, Vector, Vector) gives a Mask");
  if constexpr (Block::kSweepBothPairs || Block::kFarFourAtOnce) {
    static_assert(
        std::is_same_v<decltype(Block::find_either_pair(*vector, *vector, *vector, *vector, *vector,
                                                        *vector, *vector, *vector)),
                       M>,
        "find_either_pair(Vector x 8) gives a Mask, for the sweep or far searches");
  }
  static_assert(std::is_same_v<decltype(Block::first(M{})), int>, "first(Mask) gives a place");
  static_assert(std::is_same_v<decltype(Block::last(M{})), int>, "last(Mask) gives a place");
  static_assert(std::is_same_v<decltype(Block::without_first(M{})), M>,
                "without_first(Mask) gives a Mask");
  static_assert(std::is_same_v<decltype(Block::before(int{})), M>, "before(int) gives a Mask");
  static_assert(std::is_same_v<decltype(Block::bits(*vector, *vector)), uint64_t>,
                "bits(Vector, Vector) gives a place a bit");
  if constexpr (!Block::kBreaksFromWhite) {
    static_assert(std::is_same_v<decltype(Block::any_below_space(*vector)), bool>,
                  "any_below_space(Vector) gives a bool, for breaks not from white");
  }
  static_assert(std::is_same_v<decltype(Block::up_to_space(*vector)), uint64_t>,
                "up_to_space(Vector) gives a place a bit");
  static_assert(std::is_same_v<decltype(Block::white(*vector)), uint64_t>,
                "white(Vector) gives a place a bit");
  (void)in;
  return true;
}

template <class Narrow, int kWider>
constexpr bool is_narrower() {
  if constexpr (std::is_void_v<Narrow>) {
    return true;
  } else {
    return Narrow::kBytes < kWider;
  }
}

}  // namespace block_contract

template <class Block>
constexpr bool block_contract_holds() {
  static_assert(std::is_same_v<decltype(Block::kBytes), const int>, "kBytes is an int");
  static_assert(std::is_same_v<decltype(Block::kExact), const bool>, "kExact is a bool");
  static_assert(std::is_same_v<decltype(Block::kBreaksFromWhite), const bool>,
                "kBreaksFromWhite is a bool");
  static_assert(std::is_same_v<decltype(Block::kTagPlacesAtMarksOnly), const bool>,
                "kTagPlacesAtMarksOnly is a bool");
  static_assert(std::is_same_v<decltype(Block::kRunsAsTwoBlocks), const bool>,
                "kRunsAsTwoBlocks is a bool");
  static_assert(std::is_same_v<decltype(Block::kSweepBothPairs), const bool>,
                "kSweepBothPairs is a bool");
  static_assert(std::is_same_v<decltype(Block::kFarFourAtOnce), const bool>,
                "kFarFourAtOnce is a bool");
  static_assert(
      Block::kBytes >= 8 && Block::kBytes <= 64 && (Block::kBytes & (Block::kBytes - 1)) == 0,
      "a block holds 8, 16, 32 or 64 bytes");
  static_assert(block_contract::HasTypes<Block>::value, "a block names its Vector and Mask");
  return block_contract::operations_hold<Block>();
}

// What the byte loops of block_loops.h need besides.
template <class Block>
constexpr bool loop_contract_holds() {
  const typename Block::Vector* vector = nullptr;
  static_assert(std::is_same_v<decltype(Block::below_space(*vector)), uint64_t>,
                "below_space(Vector) gives a place a bit");
  static_assert(block_contract::is_narrower<typename Block::Narrow, Block::kBytes>(),
                "Narrow is void or a narrower block");
  return block_contract_holds<Block>();
}

#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

#endif  // BERICHTE_TEXT_BYTES_BLOCK_H_
