#ifndef BERICHTE_TEXT_CLEAN_FIELD_H_
#define BERICHTE_TEXT_CLEAN_FIELD_H_

#include <string>
#include <string_view>

// Normalises a field for the report: deletes every line feed, carriage
// return and tab (so a break between two words joins them), collapses each
// run of spaces into one, then trims as `trim_spaces` does. Nothing else
// changes: no entities, no letter case, no other whitespace.
// Runs in time linear in the length of the field.
std::string clean_field(std::string_view text);

#endif  // BERICHTE_TEXT_CLEAN_FIELD_H_
