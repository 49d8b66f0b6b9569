#include "convert/scan/long_field.h"

std::string_view clean_long_field(CleanSpanMemo& memo, SpanBytes kind, const ScannedPage& page,
                                  int64_t begin, int64_t end) {
  return clean_span(memo, kind, std::string_view(page.bytes, static_cast<size_t>(page.size)),
                    static_cast<size_t>(begin), static_cast<size_t>(end), page.path);
}
