#ifndef BERICHTE_CONVERT_CONVERT_ARCHIVE_H_
#define BERICHTE_CONVERT_CONVERT_ARCHIVE_H_

// Turns the yearly news pages of the site, 2003 to 2013, into the report
// "berichte.txt" in the working directory, replacing an earlier one.
// Missing pages are passed over in silence. A report that cannot be
// created or written, a page that exists but cannot be read, or a page
// whose entries need more memory than there is, is told on stderr in one
// line each. Answers the exit status: 0, or 1 after any such
// failure.
int convert_archive();

#endif  // BERICHTE_CONVERT_CONVERT_ARCHIVE_H_
