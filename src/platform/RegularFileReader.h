#pragma once
// A file read from outside, with the rules every reader follows: only a
// regular file is read (a symbolic link counting as what it names); a FIFO,
// a device or a folder is refused at once, never waited on or read without
// end; and the length the file had when it was opened bounds every read, so
// a file growing meanwhile is not followed.

#include <QByteArray>
#include <QString>

class RegularFileReader {
public:
    RegularFileReader() = default;
    ~RegularFileReader();
    RegularFileReader(const RegularFileReader &) = delete;
    RegularFileReader &operator=(const RegularFileReader &) = delete;

    // False, with the reason in errorText(), when path names no regular
    // file that can be read.
    bool open(const QString &path);
    void close();
    bool isOpen() const { return m_fd >= 0; }
    // The file's length when it was opened.
    qint64 length() const { return m_length; }
    qint64 position() const { return m_position; }
    // Up to n bytes into to; 0 at the length taken at the open (or where the
    // file shrank since), -1 on an error (errorText() says which).
    qint64 read(char *to, qint64 n);
    // Appends what follows to bytes until it holds upTo bytes or the file
    // ends; false on an error or when there is no memory for them.
    bool readUpTo(QByteArray &bytes, qint64 upTo);
    // "cannot read "path": reason"
    QString errorText() const { return m_error; }
    // Why, in the user's words (FileFailureText).
    QString reason() const { return m_reason; }

private:
    // detail for errorText(), reason for reason().
    bool fail(const QString &detail, const QString &reason);
    bool failWithError(int systemError);

    QString m_path;
    int m_fd = -1;
    qint64 m_length = 0;
    qint64 m_position = 0;
    QString m_error;
    QString m_reason;
};
