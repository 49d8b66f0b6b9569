// The portable path's page scan: eight bytes at a time in one word, in
// plain C++, for every processor of either byte order.
#include "convert/scan/path_scan_members.h"
#include "text/bytes/portable/word_block.h"

template struct PathScan<portable::Path>;
