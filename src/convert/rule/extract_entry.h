#ifndef BERICHTE_CONVERT_RULE_EXTRACT_ENTRY_H_
#define BERICHTE_CONVERT_RULE_EXTRACT_ENTRY_H_

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "convert/report_entry.h"

// The rule by which the tool takes its entries from a page, written once,
// literally, with the text operations of text/rule/: every search runs
// afresh, every cut is copied, every field goes through the whole chain of
// rewrites. Slow on purpose, and no part of the tool: the tests, the fuzzer
// and the benchmark hold every path of the tool's scan to it, entry by
// entry and byte by byte. Positions are 1-based; 0 means "not found".
namespace rule {

// The entry whose anchor (the dot of ".2003", say) stands at position
// `anchor` of `page`, and the resume position:
//   image  the quoted value after "src" in the last "<img" at or before the anchor;
//   date   the text between the last ">" at or before the anchor and the first "<" after it;
//   title  the visible text of the next "<a " up to its "</a>", tags dropped;
//   link   the first quoted value from that "<a " on, byte for byte;
//   resume the position of the link's closing quote plus kResumeAfterLinkQuote (5): the
//          next anchor search begins at the byte after it, the sixth byte after the quote.
// Image, date and title are normalised with `clean_field`. Where a search
// finds nothing: the image, the title or the link is empty, the date runs
// to the page's first or last byte, and the resume position is the anchor
// itself, so that the scan goes on beyond it.
std::pair<ReportEntry, int32_t> extract_entry(const std::string& page, int32_t anchor);

// The title's bytes of `page` from position `A1` to `A2`, both included,
// without those inside tags: a '<' sets the in-tag flag, a '>' clears it,
// and neither is ever kept; nothing where A2 is below A1.
std::string visible_bytes(const std::string& page, int32_t A1, int32_t A2);

// One entry as the scan of a page meets it.
struct ScannedEntry {
  int32_t anchor;  // its position
  ReportEntry entry;
  int32_t resume;
};

// Every entry of the page of `year`: the anchor search starts behind the
// first "table" on the page and, after each entry, one byte after its
// resume position.
std::vector<ScannedEntry> scan_page(const std::string& page, int32_t year);

}  // namespace rule

#endif  // BERICHTE_CONVERT_RULE_EXTRACT_ENTRY_H_
