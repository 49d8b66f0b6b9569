#include "convert/report_file.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace std::string_literals;

TEST(RecordTextTest, WritesFourLinesEndingInCarriageReturnAndLineFeed) {
  EXPECT_EQ(record_text({"12.05.2003", "Sommerfest", "berichte/fest.htm", "bilder/fest.jpg"}),
            "12.05.2003\r\nSommerfest\r\nberichte/fest.htm\r\nbilder/fest.jpg\r\n");
  EXPECT_EQ(record_text({".2003", "", "", ""}), ".2003\r\n\r\n\r\n\r\n");
  EXPECT_EQ(record_text({"1.1.2003", "a\0b"s, "x\ny", ""}), "1.1.2003\r\na\0b\r\nx\ny\r\n\r\n"s);
}

}  // namespace
