// The SSE2 path's page scan: sixteen bytes at a time, with what every x86-64
// processor has.
#include "convert/scan/path_scan_members.h"
#include "text/bytes/x86/sse2_block.h"

template struct PathScan<sse2::Path>;
