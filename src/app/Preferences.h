#pragma once
// The preferences file "ZORVpreferences" in the preferences folder: the
// recent-files list and its two options, the only settings kept between
// runs. Its items are length-prefixed lines (one length byte, then the
// bytes), and each entry's file reference is a raw run of bytes whose length
// the line before it gives:
//
//   "VERSION,1"  "RecentFilesStart"  maximum  "T"|"F" (merged documents entered)
//   count ("-1" for an empty list), then per entry: name, reference length,
//   the reference's bytes  ...  "RecentFilesEnd"
//
// The file is read with every count and length bounded, so a damaged file
// is refused as a whole and start-up keeps the defaults; it is written to a
// temporary file that replaces the old one only when complete.
//
// The writer writes only what the reader takes back (an entry whose reference
// grew past the limit in UTF-8 is left out), and a failed write is reported.

#include "platform/FolderItem.h"

#include <QString>
#include <optional>
#include <vector>

class BinaryStream;

namespace Preferences {

inline constexpr int MaxEntries = 100;          // more than any list a user keeps
inline constexpr int MaxReferenceBytes = 4096;  // a path is never longer

// What the file holds.
struct Contents {
    int max = 10;                   // RecentFilesMax
    bool includeMerge = true;       // RecentFilesIncludeMerge
    std::vector<QString> names;     // display names, most recent first
    std::vector<QString> references; // saved file references, parallel to names
};

// The preferences file; nil when the system has no preferences folder.
FolderItemPtr file();
// The contents of a preferences stream; nothing when it is not exactly the
// form above (a line that differs, a count or length that is not plain
// digits within bounds, the stream ending early or going on after the end
// mark).
std::optional<Contents> read(BinaryStream &in);
// Drops the entries whose reference names something that exists and is no
// regular file.
void dropSpecialFiles(Contents &c);
// Writes c into a new stream; false when the stream failed. What is
// written, read() takes back: names longer than a line holds are shortened
// at a character boundary, an entry whose reference is over
// MaxReferenceBytes in UTF-8 is left out, and so are entries beyond
// MaxEntries; the maximum is held to 0..MaxEntries.
bool write(BinaryStream &out, const Contents &c);

} // namespace Preferences
