#ifndef BERICHTE_TESTS_TEXT_BY_RULE_H_
#define BERICHTE_TESTS_TEXT_BY_RULE_H_

#include <string>
#include <string_view>

#include "reference/literal_scan.h"
#include "text/clean_span.h"
#include "text/normaliser.h"

// The rule of normaliser.h byte by byte, then the trim: what the chain of
// rewrites gives (the normaliser's tests hold the two together), in time
// linear in the bytes, so that long spans can be checked too.
inline std::string normalised_by_rule(SpanBytes kind, std::string_view bytes) {
  NormaliserState state;
  std::string kept;
  for (const char byte : bytes)
    if (kind == SpanBytes::kAll ? normalise_byte<false>(state, byte)
                                : normalise_byte<true>(state, byte))
      kept += byte;
  return literal::trim_spaces(kept);
}

#endif  // BERICHTE_TESTS_TEXT_BY_RULE_H_
