#include "convert/extract_entry.h"

#include <algorithm>
#include <limits>

#include "text/clean_field.h"
#include "text/cut.h"
#include "text/search.h"

namespace {

constexpr std::string_view kQuote = "\"";

// The first `pattern` that begins after `position`; 0 when there is no
// position to search after, as for a quote that was not found.
int32_t find_after(int32_t position, std::string_view page, std::string_view pattern) {
  if (position <= 0 || static_cast<size_t>(position) >= page.size()) return 0;
  return find_from(position + 1, page, pattern);
}

std::string image_of(std::string_view page, int32_t anchor) {
  const int32_t tag = find_back_from(page, "<img", anchor);
  const int32_t src = find_from(tag, page, "src");
  const int32_t open = find_from(src, page, kQuote);
  const int32_t close = find_after(open, page, kQuote);
  if (close == 0) return {};
  return clean_field(slice(page, open + 1, close - open - 1));
}

// The visible text between a link's "<a " and its "</a>": every tag is
// dropped without leaving a space, and a stray ">" is never kept.
std::string visible_text(std::string_view page, int32_t tag, int32_t end_tag) {
  std::string title;
  bool in_tag = false;
  for (int64_t k = tag; k <= end_tag; ++k) {
    const char byte = page[static_cast<size_t>(k) - 1];
    if (byte == '<') {
      in_tag = true;
    } else if (byte == '>') {
      in_tag = false;
    } else if (!in_tag) {
      title.push_back(byte);
    }
  }
  return title;
}

}  // namespace

std::pair<ReportEntry, int32_t> extract_entry(std::string_view page, int32_t anchor) {
  ReportEntry entry;
  entry.image = image_of(page, anchor);

  // The anchor's five bytes hold no '<', so the date always contains it. A
  // missing '>' before or '<' after lets it run to the page's edge: a zero
  // start begins at the first byte and a negative count reaches the last.
  const int32_t date_begin = find_back_from(page, ">", anchor);
  const int32_t date_end = find_from(anchor, page, "<");
  entry.date = clean_field(slice(page, date_begin + 1, date_end - date_begin - 1));

  const int32_t tag = find_from(date_end, page, "<a ");
  const int32_t end_tag = find_from(tag, page, "</a>");
  if (tag > 0 && end_tag > 0) entry.title = clean_field(visible_text(page, tag, end_tag));

  // Without both quotes of the link, resuming after them could go back to
  // or before this anchor and repeat it forever; resuming at the anchor
  // keeps every later entry of the page.
  const int32_t open = find_from(tag, page, kQuote);
  const int32_t close = find_after(open, page, kQuote);
  if (close == 0) return {entry, anchor};
  entry.link = slice(page, open + 1, close - open - 1);
  const int64_t resume = static_cast<int64_t>(close) + 5;
  return {entry, static_cast<int32_t>(std::min<int64_t>(resume, std::numeric_limits<int32_t>::max()))};
}
