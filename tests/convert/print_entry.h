#ifndef BERICHTE_TESTS_CONVERT_PRINT_ENTRY_H_
#define BERICHTE_TESTS_CONVERT_PRINT_ENTRY_H_

#include <gtest/gtest.h>

#include <ostream>

#include "convert/report_entry.h"

// Lets a failed comparison show the four fields, escaped.
inline void PrintTo(const ReportEntry& e, std::ostream* out) {
  *out << "{date " << testing::PrintToString(e.date) << ", title "
       << testing::PrintToString(e.title) << ", link " << testing::PrintToString(e.link)
       << ", image " << testing::PrintToString(e.image) << "}";
}

#endif  // BERICHTE_TESTS_CONVERT_PRINT_ENTRY_H_
