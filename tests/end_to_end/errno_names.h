#ifndef BERICHTE_TESTS_END_TO_END_ERRNO_NAMES_H_
#define BERICHTE_TESTS_END_TO_END_ERRNO_NAMES_H_

#include <set>
#include <string>

// The errno names whose texts the tool can pass on, as its source writes
// them: every one that stands in the code of the .cpp files in `folder` but
// as the right side of a comparison, comments and string literals left out.
// An error the tool comes to name is then seen by the tests that hold the
// read-mes to naming its text.
std::set<std::string> errno_names_in(const std::string& folder);

#endif  // BERICHTE_TESTS_END_TO_END_ERRNO_NAMES_H_
