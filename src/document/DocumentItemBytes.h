#pragma once

// The smallest number of bytes each item of a timeline document takes,
// used to bound the counts a file claims by the bytes it has left. Both the
// document reader and the merge's reader bound with these, so a count one
// accepts the other accepts too.

#include <QtGlobal>

namespace DocumentItemBytes {

constexpr qint64 line = 1;          // its length byte
constexpr qint64 block = 2;         // a text block: "0" and its length byte
constexpr qint64 categoryLine = 7;  // ";r,g,b"
constexpr qint64 note = 3;          // its name line and text block
constexpr qint64 mediaGroup = 6;    // key, media string, terminator line and block
constexpr qint64 mediaEntry = 3;    // its key line and path block
constexpr qint64 view = 9 * line + 2 * block + 2 * 4; // nine lines, two blocks, two stamp counts
constexpr qint64 stamp = 11 * 4 + 2 + 2;              // eleven 4-byte numbers, two booleans, two lines

// The largest document there is: the writer refuses to make a larger one
// and the readers refuse a larger file unread. Far beyond any timeline a
// user keeps (millions of records take a few hundred megabytes), and the
// reader holds the whole file in memory.
constexpr qint64 maxDocument = qint64(4) << 30;

// An event or span line and its text block, and its zone line where the
// document has zones.
constexpr qint64 record(bool zones)
{
    return line + block + (zones ? line : 0);
}

} // namespace DocumentItemBytes
