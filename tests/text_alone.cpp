// The text layer linked alone, without convert/: it must build and answer
// on every path this processor runs, or something of text/ needs a layer
// above it (HACKING.md, "The folders").
#include <cstdio>
#include <string_view>

#include "text/bytes/loops.h"
#include "text/bytes/path.h"
#include "text/memo/clean_span.h"

int main() {
  constexpr std::string_view kTitle = "<a href=\"x\"><b>Fest</b>  im\r\n Park</a>";
  int failures = 0;
  for (const PathId path : kEveryPathId) {
    if (!path_runs_here(path)) continue;
    CleanSpanMemo memo;
    const std::string_view cleaned =
        clean_span(memo, SpanBytes::kOutsideTags, kTitle, 0, kTitle.size(), path);
    const char* const close = on_path(path, [&](auto on) {
      return PathLoops<decltype(on)>::first_of_within(kTitle.data(), kTitle.data() + kTitle.size(),
                                                      '>');
    });
    if (cleaned != "Fest im Park" || close != kTitle.data() + 11) {
      std::printf("text alone: the %s path cleans the title to \"%.*s\"\n", path_name(path),
                  static_cast<int>(cleaned.size()), cleaned.data());
      ++failures;
    }
  }
  return failures == 0 ? 0 : 1;
}
