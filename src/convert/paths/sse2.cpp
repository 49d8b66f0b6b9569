// The SSE2 path: sixteen bytes at a time, with what every x86-64 processor
// has.
#include "convert/scan/path_scan_members.h"
#include "text/bytes/block_loops.h"
#include "text/bytes/x86/sse2_block.h"

template <>
struct BlockOf<sse2::Path> {
  using type = sse2::Block;
};

template struct PathScan<sse2::Path>;
template struct PathLoops<sse2::Path>;
