#ifndef BERICHTE_CONVERT_REPORT_RUN_FILE_NAME_H_
#define BERICHTE_CONVERT_REPORT_RUN_FILE_NAME_H_

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A run writes its report into a file of its own beside the earlier one,
// named after the report, the process and a count, as in
//   .berichte.txt.4711-0.tmp
// so that no run takes it for a report, two runs never share one, and a
// later run can tell a leftover of a run that was killed by its name.

// The name of the `count`th file that process `process` tries for the
// report whose file name (no folder) is `report`.
std::string run_file_name(std::string_view report, uint64_t process, uint32_t count);

// The process whose run file for `report` `name` is, or nothing where
// `name` is no such file.
std::optional<uint64_t> run_file_process(std::string_view name, std::string_view report);

#endif  // BERICHTE_CONVERT_REPORT_RUN_FILE_NAME_H_
