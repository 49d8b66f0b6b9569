// The SSE2 path's byte loops: sixteen bytes at a time, with what every
// x86-64 processor has.
#include "text/bytes/block_loops.h"
#include "text/bytes/x86/sse2_block.h"

template struct PathLoops<sse2::Path>;
