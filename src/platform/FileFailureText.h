#pragma once
// Why a file could not be written or read, in the user's words: one short
// sentence from the system's error number, shown under the program's own
// "could not ..." message. The technical text (path and the system's own
// wording) is kept apart, for where no such sentence applies.

#include <QString>

#include <cerrno>
#include <cstring>

namespace FileFailureText {

namespace detail {

struct Words {
    int error;
    const char *writing;
    const char *reading;
};

// The failures a user can do something about, in plain words; any other
// is given in the system's own words.
inline constexpr Words kWords[] = {
    {ENOSPC, "There is no space left on the disk.", nullptr},
    {EDQUOT, "There is no space left on the disk.", nullptr},
    {EFBIG, "The file is too large for the disk.", nullptr},
    {EACCES, "You do not have permission to write in that folder.", "You do not have permission to read the file."},
    {EPERM, "You do not have permission to write in that folder.", "You do not have permission to read the file."},
    {EROFS, "The disk is read-only.", nullptr},
    {ENOENT, "The folder does not exist.", "The file does not exist."},
    {ENOTDIR, "The folder does not exist.", "The file does not exist."},
    {EISDIR, "A folder of that name is in the way.", "It is a folder, not a file."},
    {ENAMETOOLONG, "The name is too long.", "The name is too long."},
    {EIO, "The disk reported an error.", "The disk reported an error."},
    {ENOMEM, "There is not enough memory.", "There is not enough memory."},
    {EMFILE, "Too many files are open.", "Too many files are open."},
    {ENFILE, "Too many files are open.", "Too many files are open."},
};

inline QString inWords(int systemError, bool writing)
{
    if (systemError == 0)
        return {};
    for (const Words &w : kWords) {
        const char *words = writing ? w.writing : w.reading;
        if (w.error == systemError && words)
            return QString::fromLatin1(words);
    }
    return QStringLiteral("The system reports: %1.").arg(QString::fromLocal8Bit(std::strerror(systemError)));
}

} // namespace detail

// Why a file could not be written into its folder; empty for 0.
inline QString ofWriting(int systemError)
{
    return detail::inWords(systemError, true);
}

// Why a file that is there could not be written over: the user may write in
// its folder but not over the file itself.
inline QString ofReplacing(int systemError)
{
    if (systemError == EACCES || systemError == EPERM)
        return QStringLiteral("You do not have permission to change the file.");
    return ofWriting(systemError);
}

// Why a file could not be read; empty for 0.
inline QString ofReading(int systemError)
{
    return detail::inWords(systemError, false);
}

// A FIFO or a device in place of the file that was to be read.
inline QString notAFile()
{
    return QStringLiteral("It is not an ordinary file.");
}

} // namespace FileFailureText
