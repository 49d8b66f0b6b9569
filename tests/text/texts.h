#ifndef BERICHTE_TESTS_TEXT_TEXTS_H_
#define BERICHTE_TESTS_TEXT_TEXTS_H_

#include <algorithm>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

// Texts for the tests of the text layer, and the plain answers they are held to.

// Every text of up to `max_length` bytes over `alphabet`, the empty one included.
inline std::vector<std::string> all_texts(std::string_view alphabet, int max_length) {
  std::vector<std::string> texts = {""};
  for (size_t shorter = 0; shorter < texts.size(); ++shorter) {
    if (static_cast<int>(texts[shorter].size()) == max_length) continue;
    for (const char byte : alphabet) texts.push_back(texts[shorter] + byte);
  }
  return texts;
}

// `length` bytes drawn from `alphabet`; a byte that stands in it several
// times is drawn that much more often.
inline std::string random_text(std::mt19937& random, size_t length, std::string_view alphabet) {
  std::string text(length, ' ');
  for (char& byte : text) byte = alphabet[random() % alphabet.size()];
  return text;
}

// A text in storage of exactly its size, so that the sanitizers see a read
// past either end.
class ExactBytes {
 public:
  explicit ExactBytes(std::string_view text) : bytes_(new char[text.size()]), size_(text.size()) {
    if (size_ > 0) std::memcpy(bytes_.get(), text.data(), size_);
  }
  const char* data() const { return bytes_.get(); }
  std::string_view view() const { return std::string_view(bytes_.get(), size_); }

 private:
  std::unique_ptr<char[]> bytes_;
  size_t size_;
};

#endif  // BERICHTE_TESTS_TEXT_TEXTS_H_
