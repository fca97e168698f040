/*
 * Finds the longest file name a folder takes and shortens names to a byte count.
 */
#include "platform/FileNameRoom.h"

#include <QFile>

#include <limits.h>
#include <unistd.h>

#include <algorithm>

namespace FileNameRoom {

namespace {

long orNameMax(long longest)
{
    // The system calls return -1 both on failure and for no fixed limit.
    return longest > 0 ? longest : NAME_MAX;
}

} // namespace

long longestIn(const QString &folder)
{
    return orNameMax(::pathconf(QFile::encodeName(folder).constData(), _PC_NAME_MAX));
}

long longestIn(int folder)
{
    return orNameMax(::fpathconf(folder, _PC_NAME_MAX));
}

QByteArray cut(const QByteArray &name, qsizetype room)
{
    qsizetype keep = std::clamp<qsizetype>(room, 0, name.size());
    // "aé" is 3 bytes: with room for 2, the cut falls inside the é, so only "a" is kept.
    while (keep > 0 && keep < name.size() && (uchar(name.at(keep)) & 0xC0) == 0x80)
        --keep; // inside a UTF-8 sequence
    return name.left(keep);
}

} // namespace FileNameRoom
