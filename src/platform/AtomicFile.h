#pragma once
// Saving that never leaves a half-written file in place of a document.
// Bytes go to a file without a name in the target's folder, which is named
// <name>.<random> and renamed over the target only when everything was
// written and is on the disk. A failure at any step leaves the old file as
// it was and nothing beside it. A kill, a crash or a power cut leaves the
// old file whole (or, once the rename is done, the new one), and beside it:
// - nothing while the bytes are written: the file has no name yet;
// - <name>.<random>, a whole copy of the new document already on the disk,
//   if it comes between the naming and the rename, two system calls in a
//   row (Linux has no call that names a file over another); the document
//   is then the old one. A name too long for the random ending is cut
//   short, between two characters, so that every name the file system
//   takes can be saved;
// - <name>.<random> with the bytes written so far where the file system
//   has no unnamed files: the temporary file is then named from the start,
//   as a last resort.
// The folder is flushed after the rename, so that the new name survives a
// power cut. The new file keeps the old one's mode, and its owner and group
// as far as the saver may give them; a symbolic link is followed to the
// file it names and stays a link. The streams that write files are built
// on AtomicWriter.
//
// How: a file the user may not write is not replaced, and the reason says
// so. Writes go out behind a 64 KiB buffer, each large piece handed to the
// disk's write-back as it is written. The file is linked under a temporary
// name (linkat through /proc/self/fd, else AT_EMPTY_PATH), renamed over the
// target, and the folder is fsynced, a failure of that flush failing the
// save; a folder the user may write in but not list (mode 0333) is opened
// as a path (O_PATH) and takes the save without that flush. Every call is
// made relative to one descriptor of the folder.

#include <QByteArray>
#include <QString>
#include <functional>

// Writes a file in pieces and puts it in place at commit(). Destroying a
// writer that was not committed throws the written bytes away. Every write
// error is seen before the rename: the writer holds its own small buffer
// and writes it without a second, hidden one, then checks that the
// temporary file holds exactly the bytes written and syncs it to the disk.
// It makes each system call itself, so that a failure's reason is the
// error number of the call that failed, never one an earlier call left.
class AtomicWriter {
public:
    explicit AtomicWriter(const QString &path);
    ~AtomicWriter();
    AtomicWriter(const AtomicWriter &) = delete;
    AtomicWriter &operator=(const AtomicWriter &) = delete;

    // Starts the temporary file; false (with errorText()) when the folder
    // is missing, is not a folder or cannot be written.
    bool open();
    // Appends at the current position; false once anything failed.
    bool write(const QByteArray &bytes);
    qint64 pos() const;
    qint64 size() const;
    bool seek(qint64 position);
    // Renames the temporary file over the target and flushes the folder;
    // false says why in errorText(). A flush that fails comes after the
    // rename: the target is then the new file, but may not survive a
    // power cut, so the save is not reported as done.
    bool commit();
    // Drops what was written; the target stays as it was.
    void discard();
    bool isOpen() const;
    // What failed, for the terminal: the path and the system's words.
    QString errorText() const { return m_error; }
    // Why it failed, for the user (FileFailureText); empty when nothing
    // the system reported explains it.
    QString reason() const { return m_reason; }

    // A stand-in for the file system's failures, for tests: before each write
    // to the temporary file the hook gets the number of bytes about to be
    // written and answers how many of them the disk takes; fewer fails the
    // write as a full disk would. None (the default) lets every write through.
    using WriteHook = std::function<qint64(qint64 wanted)>;
    static void setWriteHook(WriteHook hook);

    // A stand-in for a step that the file system refuses, for tests: the
    // hook answers the error number the step fails with, or 0 to let it run.
    // Refusing CreateUnnamed with EOPNOTSUPP makes the writer name its
    // temporary file from the start, as on a file system without unnamed
    // files; refusing Rename is a rename the file system refuses (the hook
    // is asked once the temporary file has its name, so a test may end the
    // process there); refusing SyncFolder is a disk that fails to store the
    // rename: the flush has run, and its success is turned into a failure.
    enum class Step { CreateUnnamed, Rename, SyncFolder };
    using StepHook = std::function<int(Step)>;
    static void setStepHook(StepHook hook);

private:
    // Writes the buffered bytes to the temporary file; false once anything failed.
    bool flushPending();
    // One write to the temporary file, which must take every byte.
    bool writeOut(const char *data, qint64 size);
    // Opens m_folder; false with errno set by the call that failed.
    bool openFolder(const QByteArray &folder);
    // The temporary file takes the replaced file's owner, group and mode
    // as far as the saver may give them.
    void keepOwnerAndMode(const struct stat &old);
    // The temporary file: unnamed where the file system allows it, else
    // named beside the target; -1 with errno set by the call that failed.
    int createTemporary(mode_t mode);
    // Gives the unnamed temporary file its name beside the target.
    bool nameTemporary();
    // Puts the temporary file in place of the target and flushes the folder.
    bool putInPlace();
    // systemError: the error number of the call that failed.
    bool failOpen(int systemError, const QString &reason = {});
    bool failWrite(const QString &detail, int systemError);
    // Asks the system to start storing size bytes written at from.
    void startWriteBack(qint64 from, qint64 size);
    // The temporary file holds exactly the bytes written and is on the disk.
    bool verifyAndSync();

    QString m_path;
    QByteArray m_final;   // the file replaced: m_path, a symbolic link followed
    QByteArray m_name;    // its name within its folder
    QByteArray m_temp;    // the temporary file's name in the folder, once it has one
    int m_folder = -1;    // the folder of m_final, open for the calls made in it
    bool m_folderFlushable = false; // m_folder was opened for reading, so it can be flushed
    int m_fd = -1;        // the temporary file, open for writing
    QByteArray m_pending; // written but not yet handed to the file
    qint64 m_pos = 0;     // where the next bytes go in the temporary file
    qint64 m_end = 0;     // the length the temporary file must have
    QString m_error;
    QString m_reason;
    bool m_writeFailed = false;
};

// Replaces the file at path by bytes as one step. On failure returns false,
// leaves any existing file whole and puts the reason into *error.
bool writeFileAtomically(const QString &path, const QByteArray &bytes, QString *error = nullptr);

// Reads the whole file at path into bytes in one read (the readers then take
// it a few bytes at a time). False, with the reason in error, when the file
// cannot be opened or read.
bool readWholeFile(const QString &path, QByteArray &bytes, QString *error = nullptr);
// Reads at most limit bytes from the start of the file at path, under
// RegularFileReader's rules: only a regular file is read, a symbolic link
// counting as what it names (a FIFO, a device or a folder is refused at
// once, never waited on or read without end), and the read stops at the
// length the file had when it was opened. readWholeFile is this without a
// limit.
bool readRegularFile(const QString &path, QByteArray &bytes, qint64 limit, QString *error = nullptr);
