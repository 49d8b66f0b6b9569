#ifndef BERICHTE_TEXT_CLEAN_RULE_H_
#define BERICHTE_TEXT_CLEAN_RULE_H_

#include <cstdint>

// The one rule by which a field is normalised for the report, a byte at a
// time: line feeds, carriage returns and tabs are deleted, so a break
// between two words joins them; of a run of spaces only the first is kept,
// which is what halving the run until no pair is left ends in. For a title
// the bytes inside tags go first: a '<' enters a tag, a '>' leaves it, and
// neither is ever kept. Every faster way of cleaning (a word or a block at
// a time, a span remembered) is held to this rule.
//
// Trimming comes after, on the kept bytes as a whole.

// Where the rule stands between two bytes.
struct CleanState {
  bool in_tag = false;       // inside a tag of a title; never set for other fields
  bool after_space = false;  // the last byte kept was a space
};

// Feeds `byte` through the rule: answers whether it is kept, and moves
// `state` on. With kDropTags the bytes inside tags are dropped as well.
template <bool kDropTags>
inline bool clean_byte(CleanState& state, char byte) {
  if (kDropTags) {
    if (state.in_tag) {
      if (byte == '>') state.in_tag = false;
      return false;
    }
    if (byte == '<') {
      state.in_tag = true;
      return false;
    }
    if (byte == '>') return false;
  }
  if (byte == '\n' || byte == '\r' || byte == '\t') return false;
  if (byte == ' ') {
    if (state.after_space) return false;
    state.after_space = true;
    return true;
  }
  state.after_space = false;
  return true;
}

// What the trim drops: spaces at the front; spaces and NULs at the back.
// Static, so that the copy a path's file compiles for AVX2 never stands in
// for the one every processor runs.
static inline bool trimmed_at_front(char byte) { return byte == ' '; }
static inline bool trimmed_at_back(char byte) { return byte == ' ' || byte == '\0'; }

#endif  // BERICHTE_TEXT_CLEAN_RULE_H_
