#include "convert/report/run_file_name.h"

namespace {

constexpr std::string_view kLead = ".";
constexpr std::string_view kTail = ".tmp";

// The decimal number that `digits` is, all of it; nothing for no digits, a
// leading zero of a longer number, or one too large for 64 bits.
std::optional<uint64_t> number_in(std::string_view digits) {
  if (digits.empty() || (digits.size() > 1 && digits[0] == '0')) return std::nullopt;
  uint64_t value = 0;
  for (const char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    const uint64_t digit = static_cast<uint64_t>(c - '0');
    if (value > (UINT64_MAX - digit) / 10) return std::nullopt;
    value = value * 10 + digit;
  }
  return value;
}

}  // namespace

std::string run_file_name(std::string_view report, uint64_t process, uint32_t count) {
  std::string name(kLead);
  name += report;
  name += '.';
  name += std::to_string(process);
  name += '-';
  name += std::to_string(count);
  name += kTail;
  return name;
}

std::optional<uint64_t> run_file_process(std::string_view name, std::string_view report) {
  const size_t head = kLead.size() + report.size() + 1;
  if (name.size() <= head + kTail.size() || name.substr(0, kLead.size()) != kLead ||
      name.substr(kLead.size(), report.size()) != report || name[head - 1] != '.' ||
      name.substr(name.size() - kTail.size()) != kTail)
    return std::nullopt;
  const std::string_view numbers = name.substr(head, name.size() - head - kTail.size());
  const size_t dash = numbers.find('-');
  if (dash == std::string_view::npos || !number_in(numbers.substr(dash + 1))) return std::nullopt;
  return number_in(numbers.substr(0, dash));
}
