/*
 * Checks the exact bytes append_record adds to one string that grows over three calls, so earlier
 * records must survive later ones.
 */
#include "convert/report_file.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace std::string_literals;

TEST(AppendRecordTest, WritesFourLinesEndingInCarriageReturnAndLineFeed) {
  std::string records;
  append_record(records, {"12.05.2003", "Sommerfest", "berichte/fest.htm", "bilder/fest.jpg"});
  EXPECT_EQ(records, "12.05.2003\r\nSommerfest\r\nberichte/fest.htm\r\nbilder/fest.jpg\r\n");
  // Empty fields still get their line ends, keeping four lines a record.
  append_record(records, {".2003", "", "", ""});
  // Without the s suffix the literal would end at its NUL, as "a".
  append_record(records, {"1.1.2003", "a\0b"s, "x\ny", ""});
  EXPECT_EQ(records,
            "12.05.2003\r\nSommerfest\r\nberichte/fest.htm\r\nbilder/fest.jpg\r\n"
            ".2003\r\n\r\n\r\n\r\n"
            "1.1.2003\r\na\0b\r\nx\ny\r\n\r\n"s);
}

}  // namespace
