#include "convert/page_buffer.h"

#include <gtest/gtest.h>

#ifdef __linux__
#include <fcntl.h>
#include <unistd.h>
#endif

#include <cstdlib>
#include <cstring>
#include <string>

#include "emulator.h"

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

// Before its first page a buffer has no storage, so no room to read into:
// not a pointer made up from the padding.
TEST(PageBufferTest, WithoutStorageHasNoRoom) {
  const PageBuffer page;
  EXPECT_EQ(page.data(), nullptr);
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

#ifdef __linux__
// The address space the process holds, in KiB, from /proc/self/status; read
// into a buffer of its own, so that reading it takes none.
long long address_space_kib() {
  char status[8192];
  const int file = open("/proc/self/status", O_RDONLY);
  if (file < 0) return -1;
  const ssize_t got = read(file, status, sizeof status - 1);
  close(file);
  if (got <= 0) return -1;
  status[got] = '\0';
  const char* const line = std::strstr(status, "\nVmSize:");
  return line == nullptr ? -1 : std::atoll(line + std::strlen("\nVmSize:"));
}

// Storage on a huge page is cut from a wider mapping: the room before and
// after it goes back at once, so that a page holds the address space of its
// storage alone, which a memory limit counts. Storage of a few sizes, since
// where the room falls differs from mapping to mapping.
TEST(PageBufferTest, StorageHoldsNoAddressSpaceBeyondItself) {
  if (!kEmulator.empty())
    GTEST_SKIP() << "under " << kEmulatorLine
                 << " the address space is the emulator's, which grows with what it maps";
  ASSERT_GT(address_space_kib(), 0);
  for (const size_t bytes : {size_t{3} << 20, (size_t{40} << 20) + 12345, size_t{64} << 20}) {
    PageBuffer page;
    const long long before = address_space_kib();
    reserve_page(page, bytes);
    const long long after = address_space_kib();
    ASSERT_TRUE(page.storage.get_deleter().mapped);
    const long long storage_kib = static_cast<long long>(page.storage.get_deleter().bytes >> 10);
    EXPECT_GE(after - before, storage_kib) << bytes;
    EXPECT_LE(after - before, storage_kib + 64) << bytes << ": room around the storage is kept";
  }
}
#endif

}  // namespace
