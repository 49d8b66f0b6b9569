#include "convert/convert_archive.h"

// Arguments are ignored: the site, the years and the report are fixed.
int main() { return convert_archive(); }
