// The NEON path's byte loops: sixteen bytes at a time, with what every
// aarch64 processor has.
#include "text/bytes/arm/neon_block.h"
#include "text/bytes/block_loops.h"

template struct PathLoops<neon::Path>;
