#include "convert/page_buffer.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace std::string_literals;

// The scan loads blocks across either end of a page and relies on finding
// only zero bytes there.
void expect_sealed(const PageBuffer& page, const std::string& text) {
  ASSERT_EQ(page.text(), text);
  for (size_t at = 1; at <= kPagePadding; ++at) {
    EXPECT_EQ(page.data()[-static_cast<ptrdiff_t>(at)], '\0') << at << " bytes before";
    EXPECT_EQ(page.data()[text.size() + at - 1], '\0') << at << " bytes after";
  }
}

TEST(PageBufferTest, CopiesAreSealedOnBothSides) {
  for (const std::string& text : {""s, "x"s, "table\0\xff"s, std::string(5000, '<')})
    expect_sealed(page_buffer_of(text), text);
}

TEST(PageBufferTest, GrowingKeepsThePageAndAShorterPageIsSealedAgain) {
  PageBuffer page = page_buffer_of("<a href=\"x\">");
  reserve_page(page, 1 << 20);
  seal_page(page);
  expect_sealed(page, "<a href=\"x\">");
  // A shorter page read into the same storage: the old bytes behind it are
  // padding now.
  page.size = 3;
  seal_page(page);
  expect_sealed(page, "<a ");
}

}  // namespace
