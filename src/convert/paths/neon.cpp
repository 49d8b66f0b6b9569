// The NEON path: sixteen bytes at a time, with what every aarch64
// processor has.
#include "convert/scan/path_scan_members.h"
#include "text/bytes/arm/neon_block.h"
#include "text/bytes/block_loops.h"

template <>
struct BlockOf<neon::Path> {
  using type = neon::Block;
};

template struct PathScan<neon::Path>;
template struct PathLoops<neon::Path>;
