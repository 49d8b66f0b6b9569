#ifndef BERICHTE_CONVERT_MESSAGES_H_
#define BERICHTE_CONVERT_MESSAGES_H_

#include <string_view>

// What the tool can tell its user, each in one line on stderr:
//   berichte: <what> <file>: <reason>
// The reason is the C library's text for the system's error, or one of the
// fixed reasons below. The read-mes name every one of them, and the
// package's tests read them from here.

inline constexpr std::string_view kToolName = "berichte";

// What failed, each followed by the file it names.
inline constexpr std::string_view kCannotCreate = "cannot create ";    // the report
inline constexpr std::string_view kCannotRead = "cannot read ";        // a page
inline constexpr std::string_view kCannotConvert = "cannot convert ";  // a page
inline constexpr std::string_view kCannotWrite = "cannot write ";      // the report

// The reasons that are the tool's own words.
inline constexpr std::string_view kPageTooLarge = "page is 2 GiB or larger";
inline constexpr std::string_view kNoMemoryForPage = "not enough memory for the page";
inline constexpr std::string_view kNoMemoryForEntries = "not enough memory for its entries";

// Every message, and its reason where that is always the same (empty where
// the system's error gives it).
struct Message {
  std::string_view what;
  std::string_view reason;
};
inline constexpr Message kEveryMessage[] = {
    {kCannotCreate, {}},
    {kCannotRead, {}},
    {kCannotConvert, kNoMemoryForEntries},
    {kCannotWrite, {}},
};

// Every reason of the tool's own that can follow "cannot read ".
inline constexpr std::string_view kPageReasons[] = {kPageTooLarge, kNoMemoryForPage};

#endif  // BERICHTE_CONVERT_MESSAGES_H_
