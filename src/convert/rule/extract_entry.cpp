#include "convert/rule/extract_entry.h"

#include <cstdint>

#include "convert/site.h"
#include "text/rule/text_operations.h"

namespace rule {

namespace {

const std::string kImg(kImageTag), kSrc(kImageSource), DQ(kQuote), kGt(kTagEnd), kLt(kTagStart),
    kA(kLinkTag), kEndA(kLinkEnd);

}  // namespace

std::string visible_bytes(const std::string& T, int32_t A1, int32_t A2) {
  std::string title;
  bool in_tag = false;
  for (int64_t k = A1; k <= A2; ++k) {
    const char byte = T[static_cast<size_t>(k - 1)];
    if (byte == '<')
      in_tag = true;
    else if (byte == '>')
      in_tag = false;
    else if (!in_tag)
      title += byte;
  }
  return title;
}

std::pair<ReportEntry, int32_t> extract_entry(const std::string& T, int32_t P) {
  ReportEntry entry;

  // Image.
  const int32_t I1 = find_back_from(T, kImg, P);
  const int32_t I2 = find_from(I1, T, kSrc);
  const int32_t I3 = find_from(I2, T, DQ);
  const int32_t I4 = find_from(I3 + 1, T, DQ);
  if (I3 > 0 && I4 > 0) entry.image = clean_field(slice(T, I3 + 1, I4 - I3 - 1));

  // Date.
  const int32_t D1 = find_back_from(T, kGt, P);
  const int32_t D2 = find_from(P, T, kLt);
  entry.date = clean_field(slice(T, D1 + 1, D2 - D1 - 1));

  // Title.
  const int32_t A1 = find_from(D2, T, kA);
  const int32_t A2 = find_from(A1, T, kEndA);
  if (A1 > 0 && A2 > 0) entry.title = clean_field(visible_bytes(T, A1, A2));

  // Link.
  const int32_t K1 = find_from(A1, T, DQ);
  const int32_t K2 = find_from(K1 + 1, T, DQ);
  if (K1 == 0 || K2 == 0) return {entry, P};
  entry.link = slice(T, K1 + 1, K2 - K1 - 1);

  // Resume.
  const int64_t resume = static_cast<int64_t>(K2) + kResumeAfterLinkQuote;
  return {entry, resume > INT32_MAX ? INT32_MAX : static_cast<int32_t>(resume)};
}

std::vector<ScannedEntry> scan_page(const std::string& page, int32_t year) {
  std::vector<ScannedEntry> entries;
  const std::string anchor = anchor_of(year);
  int32_t R = find_from(1, page, std::string(kTableMarker));
  while (R < static_cast<int64_t>(page.size())) {
    const int32_t P = find_from(R + 1, page, anchor);
    if (P <= 0) break;
    auto [entry, resume] = extract_entry(page, P);
    entries.push_back({P, std::move(entry), resume});
    R = resume;
  }
  return entries;
}

}  // namespace rule
