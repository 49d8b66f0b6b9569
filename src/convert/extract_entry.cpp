#include "convert/extract_entry.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "text/clean_field.h"
#include "text/cut.h"

namespace {

constexpr std::string_view kQuote = "\"";

// The first `pattern` that begins after `position`; 0 when there is no
// position to search after, as for a quote that was not found.
int32_t find_after(SearchMemo& memo, int32_t position, std::string_view page,
                   std::string_view pattern) {
  if (position <= 0 || static_cast<size_t>(position) >= page.size()) return 0;
  return find_from(memo, position + 1, page, pattern);
}

std::string_view image_of(std::string_view page, int32_t anchor, EntrySearches& searches) {
  const int32_t tag = find_back_from(searches.image_tag, page, "<img", anchor);
  const int32_t src = find_from(searches.image_src, tag, page, "src");
  const int32_t open = find_from(searches.image_open, src, page, kQuote);
  const int32_t close = find_after(searches.image_close, open, page, kQuote);
  if (close == 0) return {};
  return slice_view(page, open + 1, close - open - 1);
}

// Scans `bytes` as the title scan does, from outside a tag: a '<' enters a
// tag, a '>' leaves it, and the bytes outside tags are visible, so a stray
// '>' is dropped. Writes the visible bytes to `out` unless it is null, and
// answers how many there are.
size_t scan_visible(std::string_view bytes, char* out) {
  size_t count = 0;
  const char* at = bytes.data();
  const char* const end = at + bytes.size();
  while (at < end) {
    const char byte = *at++;
    if (byte == '<') {
      // Inside a tag only its closing '>' matters: another '<' keeps the
      // scan inside.
      at = static_cast<const char*>(std::memchr(at, '>', static_cast<size_t>(end - at)));
      if (at == nullptr) break;
      ++at;
    } else if (byte != '>') {
      if (out != nullptr) out[count] = byte;
      ++count;
    }
  }
  return count;
}

// The visible text between a link's "<a " and its "</a>", tags dropped
// without leaving a space.
std::string_view visible_text(std::string_view page, int32_t tag, int32_t end_tag,
                              EntrySearches& searches) {
  std::string& text = searches.title_text;
  if (end_tag == searches.title_end_tag && tag >= searches.title_tag) {
    // The byte at `tag` is a '<', which puts the scan inside a tag whatever
    // came before it: from there on this scan sees what the last one saw.
    if (tag > searches.title_tag)
      searches.title_offset += scan_visible(
          slice_view(page, searches.title_tag, tag - searches.title_tag), nullptr);
  } else {
    const std::string_view bytes = slice_view(page, tag, end_tag - tag + 1);
    text.resize(bytes.size());
    text.resize(scan_visible(bytes, text.data()));
    searches.title_offset = 0;
    searches.title_end_tag = end_tag;
  }
  searches.title_tag = tag;
  return std::string_view(text).substr(searches.title_offset);
}

}  // namespace

std::pair<ReportEntry, int32_t> extract_entry(std::string_view page, int32_t anchor) {
  EntrySearches fresh;
  ReportEntry entry;
  const int32_t resume = extract_entry(page, anchor, fresh, entry);
  return {entry, resume};
}

int32_t extract_entry(std::string_view page, int32_t anchor, EntrySearches& searches,
                      ReportEntry& entry) {
  assign_clean_field(entry.image, image_of(page, anchor, searches));

  // The anchor's five bytes hold no '<', so the date always contains it. A
  // missing '>' before or '<' after lets it run to the page's edge: a zero
  // start begins at the first byte and a negative count reaches the last.
  const int32_t date_begin = find_back_from(searches.date_begin, page, ">", anchor);
  const int32_t date_end = find_from(searches.date_end, anchor, page, "<");
  assign_clean_field(entry.date, slice_view(page, date_begin + 1, date_end - date_begin - 1));

  const int32_t tag = find_from(searches.link_tag, date_end, page, "<a ");
  const int32_t end_tag = find_from(searches.link_end, tag, page, "</a>");
  if (tag > 0 && end_tag > 0) {
    assign_clean_field(entry.title, visible_text(page, tag, end_tag, searches));
  } else {
    entry.title.clear();
  }

  // Without both quotes of the link, resuming after them could go back to
  // or before this anchor and repeat it forever; resuming at the anchor
  // keeps every later entry of the page.
  const int32_t open = find_from(searches.link_open, tag, page, kQuote);
  const int32_t close = find_after(searches.link_close, open, page, kQuote);
  if (close == 0) {
    entry.link.clear();
    return anchor;
  }
  entry.link.assign(slice_view(page, open + 1, close - open - 1));
  const int64_t resume = static_cast<int64_t>(close) + 5;
  return static_cast<int32_t>(std::min<int64_t>(resume, std::numeric_limits<int32_t>::max()));
}
