#ifndef BERICHTE_TEXT_BYTES_X86_BYTE_SPLATS_H_
#define BERICHTE_TEXT_BYTES_X86_BYTE_SPLATS_H_

// Thirty-two copies of every byte, for the AVX2 block: GCC builds a block
// of a constant byte anew at each use, as three instructions, where one
// read from this table is an operand of the comparison itself. Defined in
// a file compiled for every processor, outside the AVX2 file, so that no
// compiler folds the reads back into constants.
struct alignas(32) ByteSplat {
  unsigned char bytes[32];
};
struct ByteSplats {
  ByteSplat of[256];
};
extern const ByteSplats kByteSplats;

#endif  // BERICHTE_TEXT_BYTES_X86_BYTE_SPLATS_H_
