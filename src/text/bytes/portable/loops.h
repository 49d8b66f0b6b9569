#ifndef BERICHTE_TEXT_BYTES_PORTABLE_LOOPS_H_
#define BERICHTE_TEXT_BYTES_PORTABLE_LOOPS_H_

#include <cstddef>

// The byte loops of the portable path, eight bytes at a time in plain C++
// for every processor. Each answers as the plain loop its comment
// describes, and reads no byte outside those it is given unless said.
namespace portable {

// The first `byte` in [begin, end), or null: the first bytes eight at a
// time, the rest with memchr.
const char* first_byte(const char* begin, const char* end, char byte);

// How many bytes from `at` on the cleaning rule keeps as they stand, in
// whole words of eight (see words.h), when a space was kept last just if
// `after_space`; copies them to `out` unless that is null.
size_t kept_run(const char* at, const char* to, bool after_space, bool drop_tags, char* out);

}  // namespace portable

#endif  // BERICHTE_TEXT_BYTES_PORTABLE_LOOPS_H_
