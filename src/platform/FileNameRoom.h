#pragma once
// Names made beside a file from its own name (a temporary file, a copy):
// how long a name the file system holding a folder takes, and a name cut
// short to fit, between two characters, so that what is left still reads as
// the name it came from.

#include <QByteArray>
#include <QString>

namespace FileNameRoom {

// The longest file name, in bytes, the file system of the folder takes,
// given by path or by an open descriptor; NAME_MAX when it does not say.
long longestIn(const QString &folder);
long longestIn(int folder);
// The first bytes of name (its UTF-8 bytes) that fit in room bytes, cut
// between two characters; the whole name when it fits.
QByteArray cut(const QByteArray &name, qsizetype room);

} // namespace FileNameRoom
