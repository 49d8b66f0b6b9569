// The AVX2 path's byte loops: thirty-two bytes at a time. Compiled for
// AVX2, outside link-time optimisation; nothing here runs unless the
// processor has it, by the rule of linkage in text/bytes/block.h.
#include "text/bytes/block_loops.h"
#include "text/bytes/x86/avx2_block.h"

template struct PathLoops<avx2::Path>;
