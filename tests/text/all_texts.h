#ifndef BERICHTE_TESTS_TEXT_ALL_TEXTS_H_
#define BERICHTE_TESTS_TEXT_ALL_TEXTS_H_

#include <string>
#include <string_view>
#include <vector>

// Every text of up to `max_length` bytes over `alphabet`, the empty one included.
inline std::vector<std::string> all_texts(std::string_view alphabet, int max_length) {
  std::vector<std::string> texts = {""};
  for (size_t shorter = 0; shorter < texts.size(); ++shorter) {
    if (static_cast<int>(texts[shorter].size()) == max_length) continue;
    for (const char byte : alphabet) texts.push_back(texts[shorter] + byte);
  }
  return texts;
}

#endif  // BERICHTE_TESTS_TEXT_ALL_TEXTS_H_
