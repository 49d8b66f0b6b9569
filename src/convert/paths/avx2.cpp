// The AVX2 path's page scan: thirty-two bytes at a time. Compiled for AVX2,
// outside link-time optimisation; nothing here runs unless the processor
// has it, by the rule of linkage in text/bytes/block.h.
#include "convert/scan/path_scan_members.h"
#include "text/bytes/x86/avx2_block.h"

template struct PathScan<avx2::Path>;
