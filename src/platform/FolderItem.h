#pragma once
// A file or folder of the file system, named by its absolute path. The
// item is a plain value: it holds the path only, and every query asks the
// file system afresh, so an item may name something that does not exist
// (yet). Where the program needs "no item", it holds an empty FolderItemPtr.
//
// Stored file references (recent files, the search's file list) are the
// item's absolute path: GetSaveInfo() gives it, FromSaveInfo() turns it
// back into an item.
//
// The special folders come from QStandardPaths.

#include "platform/TextEncoding.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class BinaryStream;
class FileTypeSet;
class TextInputStream;
class TextOutputStream;
struct FileType;

class FolderItem;
using FolderItemPtr = std::shared_ptr<FolderItem>;

class FolderItem {
public:
    // A relative path is taken from the current folder; "." and ".." and
    // doubled separators are resolved.
    explicit FolderItem(const QString &path);

    // The item at an absolute path; nothing for an empty or relative path.
    static FolderItemPtr GetFolderItem(const QString &absolutePath);
    // The stored reference of this item.
    QString GetSaveInfo() const { return m_path; }
    // The item a stored reference names (an absolute path serves as well);
    // nothing when the text is empty or nothing exists there any more.
    static FolderItemPtr FromSaveInfo(const QString &saveInfo);

    QString AbsolutePath() const { return m_path; }
    QString Name() const;
    // The folder holding this item; nothing for the root.
    FolderItemPtr Parent() const;
    // The item of that name inside this folder, whether it exists or not;
    // nothing when this is not an existing folder or the name is not a
    // plain name (empty, ".", "..", or holding a "/").
    FolderItemPtr Child(const QString &name) const;

    bool Exists() const;
    // True for a folder.
    bool Directory() const;
    // True for a regular file, or a symbolic link to one; false for a
    // folder, a FIFO, a device or a socket.
    bool IsRegularFile() const;
    bool IsWriteable() const;
    // The file's length in bytes; 0 for a folder or a missing file.
    qint64 Length() const;
    // Files here have no resource fork.
    qint32 ResourceForkLength() const { return 0; }

    // Number of items in the folder (0 for a file), counting hidden ones.
    // Items are in name order; Count() reads the folder afresh, and Item()
    // uses what the last Count() read, so a loop over 1..Count() sees one
    // consistent listing.
    int Count() const;
    // Item i, from 1; nothing outside 1..Count().
    FolderItemPtr Item(int i) const;

    // Deletes a file, or a folder that is empty. False (with the reason in
    // *error) when nothing was deleted.
    bool Delete(QString *error = nullptr) const;
    // Makes this item as a folder (its parent must exist); true when it is
    // a folder afterwards.
    bool CreateAsFolder() const;
    // Copies this file into folder under the same name, replacing a file of
    // that name there as one step. Copying a file onto itself does nothing
    // and succeeds. False (with the reason in *error) for a missing file, a
    // folder, or a target folder that is missing or not writable.
    bool CopyFileTo(const FolderItem &folder, QString *error = nullptr) const;
    // Opens the file with the desktop's application for it. Nothing is
    // waited for; false when the item does not exist or the desktop
    // refused at once.
    bool Launch() const;
    // Called instead of the desktop by Launch while set, with the item's
    // absolute path, so that tests see what would have opened; an empty
    // function restores the desktop.
    static void setLauncher(std::function<bool(const QString &path)> launcher);

    // The declared type the item matches (FileTypeSet::Registered() unless
    // another set is given): its name, Mac type and Mac creator, each empty
    // when no declared type matches.
    QString Type() const;
    QString MacType() const;
    QString MacCreator() const;
    QString Type(const FileTypeSet &types) const;
    QString MacType(const FileTypeSet &types) const;
    QString MacCreator(const FileTypeSet &types) const;

    // Streams on the file; nothing when it cannot be opened or made.
    std::shared_ptr<BinaryStream> OpenAsBinaryFile(QString *error = nullptr) const;
    std::shared_ptr<BinaryStream> CreateBinaryFile(QString *error = nullptr, QString *reason = nullptr) const;
    std::shared_ptr<TextInputStream> OpenAsTextFile(TextEncoding enc = TextEncoding::UTF8,
                                                    QString *error = nullptr) const;
    std::shared_ptr<TextOutputStream> CreateTextFile(TextEncoding enc = TextEncoding::UTF8,
                                                     QString *error = nullptr) const;

    bool operator==(const FolderItem &other) const { return m_path == other.m_path; }

private:
    const FileType *matchingType(const FileTypeSet &types) const;

    QString m_path;
    mutable std::optional<QStringList> m_listing; // names read by Count()
};

// The system's folders, each made when missing; nothing when it can be
// neither found nor made.
namespace SpecialFolder {
// Where preference files live: the user's configuration folder.
FolderItemPtr Preferences();
FolderItemPtr Documents();
FolderItemPtr Desktop();
FolderItemPtr Temporary();
} // namespace SpecialFolder
