#ifndef BERICHTE_CONVERT_REPORT_ENTRY_H_
#define BERICHTE_CONVERT_REPORT_ENTRY_H_

#include <string>
#include <string_view>

// Every line of the report ends so, on every host.
inline constexpr std::string_view kLineEnd = "\r\n";

// One news entry, its fields in the order the report writes them.
struct ReportEntry {
  std::string date;
  std::string title;
  std::string link;
  std::string image;
};

inline bool operator==(const ReportEntry& a, const ReportEntry& b) {
  return a.date == b.date && a.title == b.title && a.link == b.link && a.image == b.image;
}

// The same fields as views into the page and the scan's normalised texts,
// as the page scan hands them to the report: no field is copied on the way.
struct EntryFields {
  std::string_view date;
  std::string_view title;
  std::string_view link;
  std::string_view image;
  // The four lines of the record in one piece, each field followed by its
  // line end, where the scan wrote them so; empty otherwise.
  std::string_view record = {};
};

inline ReportEntry to_report_entry(const EntryFields& fields) {
  return {std::string(fields.date), std::string(fields.title), std::string(fields.link),
          std::string(fields.image)};
}

#endif  // BERICHTE_CONVERT_REPORT_ENTRY_H_
