// The NEON path's page scan: sixteen bytes at a time, with what every aarch64
// processor has.
#include "convert/scan/path_scan_members.h"
#include "text/bytes/arm/neon_block.h"

template struct PathScan<neon::Path>;
