#ifndef BERICHTE_TESTS_END_TO_END_SOURCE_TEXTS_H_
#define BERICHTE_TESTS_END_TO_END_SOURCE_TEXTS_H_

#include <set>
#include <string>
#include <utility>

// What the tool can say to its user, as its source writes it: read from
// the conversion's .cpp files, so that a message or reason added there is
// seen by the tests that hold the read-mes to naming them.
struct SourceTexts {
  // Each complain(...) call: the text before the message's subject, such
  // as "cannot read ", and its reason where that is a fixed text, else "".
  std::set<std::pair<std::string, std::string>> messages;
  // Every fixed text of words that can stand after the colon, such as
  // "page is 2 GiB or larger".
  std::set<std::string> reasons;
  // The errno names whose texts the tool can pass on: every one that
  // stands in the code but as the right side of a comparison.
  std::set<std::string> errno_names;
};

// Reads every .cpp file in `folder`.
SourceTexts source_texts(const std::string& folder);

#endif  // BERICHTE_TESTS_END_TO_END_SOURCE_TEXTS_H_
