#ifndef BERICHTE_TESTS_TEXT_BY_RULE_H_
#define BERICHTE_TESTS_TEXT_BY_RULE_H_

#include <string>
#include <string_view>

#include "convert/rule/extract_entry.h"
#include "text/clean_rule.h"
#include "text/memo/clean_span.h"
#include "text/rule/text_operations.h"

// The bytes outside tags, as the rule's title scan takes them.
inline std::string outside_tags(std::string_view bytes) {
  return rule::visible_bytes(std::string(bytes), 1, static_cast<int32_t>(bytes.size()));
}

// The bytes that the rule of clean_rule.h keeps, byte by byte from a fresh
// state, before the trim.
template <bool kDropTags>
std::string kept_by_rule(std::string_view bytes) {
  CleanState state;
  std::string kept;
  for (const char byte : bytes)
    if (clean_byte<kDropTags>(state, byte)) kept += byte;
  return kept;
}

// Then the trim: what the chain of rewrites gives (clean_rule_test.cpp holds
// the two together), in time linear in the bytes, so that long spans can be
// checked too.
inline std::string cleaned_by_rule(SpanBytes kind, std::string_view bytes) {
  return rule::trim_spaces(kind == SpanBytes::kAll ? kept_by_rule<false>(bytes)
                                                   : kept_by_rule<true>(bytes));
}

#endif  // BERICHTE_TESTS_TEXT_BY_RULE_H_
