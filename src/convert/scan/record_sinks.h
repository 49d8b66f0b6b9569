#ifndef BERICHTE_CONVERT_SCAN_RECORD_SINKS_H_
#define BERICHTE_CONVERT_SCAN_RECORD_SINKS_H_

// Where the scan writes an entry's record; included by a path's file only,
// with internal linkage.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "convert/report_writer.h"
#include "convert/scan/record_sizes.h"
#include "text/bytes/always_inline.h"

namespace {

// Where an entry's record goes: its fields one after the other, each with
// its line end. Two kinds, chosen when the scan is built, not while it runs.
// Each gives:
//   at                     where the record's next byte goes
//   make_room_for_record   before a record: room for kRecordRoom bytes
//                          from `at` on
//   hand_back_written      the writer learns where the whole records end
//                          (before a long field is cleaned, which may run
//                          out of memory, and once the page is done)
//   write_long_field       a field too long for the room, as it stands;
//                          answers the entry's view of it
//   view_of_short_field    the entry's view of a field written at `at`
//
// RecordToReport writes the record straight into the report's buffer, in
// room the writer hands out (take_room, which may first write what waits
// in the buffer to the file) and takes back (hand_back); the caller takes
// the first room. Only calls that stand out of line in report_writer.cpp
// touch the writer, as the rule of linkage in text/bytes/block.h asks.
struct RecordToReport {
  ReportWriter& report;
  ReportRoom room;  // from the writer's take_room
  char* at;         // where the record's next byte goes

  // The record begins at the first room's start, whatever order the
  // members stand in.
  BERICHTE_INLINE RecordToReport(ReportWriter& writer, ReportRoom first)
      : report(writer), room(first), at(first.at) {}

  BERICHTE_INLINE void make_room_for_record() {
    if (room.end - at >= static_cast<ptrdiff_t>(kRecordRoom)) return;
    hand_back(report, at);
    room = take_room(report, kRecordRoom);
    at = room.at;
  }
  BERICHTE_INLINE void hand_back_written() { hand_back(report, at); }
  BERICHTE_INLINE std::string_view write_long_field(std::string_view bytes) {
    hand_back(report, at);
    append_bytes(report, bytes);
    room = take_room(report, kRecordRoom);
    at = room.at;
    return {};
  }
  static std::string_view view_of_short_field(const char*, int64_t) { return {}; }
};

// RecordOfEntry writes it into the scan's own room of kRecordRoom bytes,
// for the tests that take an entry at a time, and keeps every field as a
// view: a short one into the record, a long one where it lies.
struct RecordOfEntry {
  char* const start;
  char* at;
  bool whole = true;

  // The record begins at the room's start, whatever order the members
  // stand in.
  BERICHTE_INLINE explicit RecordOfEntry(char* room) : start(room), at(room) {}

  BERICHTE_INLINE void make_room_for_record() {}
  BERICHTE_INLINE void hand_back_written() {}
  BERICHTE_INLINE std::string_view write_long_field(std::string_view bytes) {
    whole = false;
    return bytes;
  }
  static std::string_view view_of_short_field(const char* field, int64_t size) {
    return std::string_view(field, static_cast<size_t>(size));
  }
  // The whole record, when all its fields were short.
  BERICHTE_INLINE std::string_view record() const {
    return whole ? std::string_view(start, static_cast<size_t>(at - start)) : std::string_view();
  }
};

}  // namespace

#endif  // BERICHTE_CONVERT_SCAN_RECORD_SINKS_H_
