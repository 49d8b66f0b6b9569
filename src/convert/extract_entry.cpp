#include "convert/extract_entry.h"

#include <algorithm>
#include <cassert>
#include <limits>

#include "text/cut.h"

namespace {

constexpr std::string_view kQuote = "\"";

// The next anchor search starts six bytes past the closing quote of an
// entry's link: an anchor that begins in those bytes is passed over. The
// resume position is the byte before.
constexpr int64_t kResumeAfterLinkQuote = 5;

// The first `pattern` that begins after `position`; 0 when there is no
// position to search after, as for a quote that was not found.
int32_t find_after(SearchMemo& memo, int32_t position, std::string_view page,
                   std::string_view pattern) {
  if (position <= 0 || static_cast<size_t>(position) >= page.size()) return 0;
  return find_from(memo, position + 1, page, pattern);
}

// The normalised bytes from position `first` to `last`, both included.
std::string_view clean_between(CleanSpanMemo& memo, SpanBytes kind, std::string_view page,
                               int64_t first, int64_t last) {
  return clean_span(memo, kind, page, static_cast<size_t>(first - 1), static_cast<size_t>(last));
}

std::string_view image_of(std::string_view page, int32_t anchor, EntrySearches& searches) {
  const int32_t tag = find_back_from(searches.image_tag, page, "<img", anchor);
  const int32_t src = find_from(searches.image_src, tag, page, "src");
  const int32_t open = find_from(searches.image_open, src, page, kQuote);
  const int32_t close = find_after(searches.image_close, open, page, kQuote);
  if (close == 0) return {};
  return clean_between(searches.image, SpanBytes::kAll, page, open + 1, close - 1);
}

}  // namespace

std::pair<ReportEntry, int32_t> extract_entry(std::string_view page, int32_t anchor) {
  EntrySearches fresh;
  EntryFields entry;
  const int32_t resume = extract_entry(page, anchor, fresh, entry);
  return {to_report_entry(entry), resume};
}

int32_t extract_entry(std::string_view page, int32_t anchor, EntrySearches& searches,
                      EntryFields& entry) {
  assert(anchor >= 1 && static_cast<size_t>(anchor) <= page.size());
  entry.image = image_of(page, anchor, searches);

  // The anchor's five bytes hold no '<', so the date always contains it. A
  // missing '>' before or '<' after lets it run to the page's edge.
  const int32_t date_begin = find_back_from(searches.date_begin, page, ">", anchor);
  const int32_t date_end = find_from(searches.date_end, anchor, page, "<");
  const int64_t date_last = date_end > 0 ? date_end - 1 : static_cast<int64_t>(page.size());
  entry.date = clean_between(searches.date, SpanBytes::kAll, page, date_begin + 1, date_last);

  // The title scan runs from the "<a " to the '<' of its "</a>", which is
  // never visible.
  const int32_t tag = find_from(searches.link_tag, date_end, page, "<a ");
  const int32_t end_tag = find_from(searches.link_end, tag, page, "</a>");
  entry.title = tag > 0 && end_tag > 0
                    ? clean_between(searches.title, SpanBytes::kOutsideTags, page, tag, end_tag - 1)
                    : std::string_view();

  // Without both quotes of the link, resuming after them could go back to
  // or before this anchor and repeat it forever; resuming at the anchor
  // keeps every later entry of the page.
  const int32_t open = find_from(searches.link_open, tag, page, kQuote);
  const int32_t close = find_after(searches.link_close, open, page, kQuote);
  if (close == 0) {
    entry.link = {};
    return anchor;
  }
  entry.link = slice_view(page, open + 1, close - open - 1);
  const int64_t resume = static_cast<int64_t>(close) + kResumeAfterLinkQuote;
  return static_cast<int32_t>(std::min<int64_t>(resume, std::numeric_limits<int32_t>::max()));
}
