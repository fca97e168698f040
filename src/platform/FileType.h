#pragma once
// Declared file types: a type name tied to file-name extensions, a MIME
// type and the Mac type and creator codes. Files on this system carry no
// such codes, so a file's codes are those of the declared type it matches.
//
// Matching a file, first rule that finds a type wins, types in declaration
// order within a rule:
// 1. a folder matches only the type whose MIME type is "inode/directory";
// 2. by extension, without regard to letter case, leading dots or blanks;
// 3. by content, through a type's sniff function (how a type with no
//    extension, such as a database file, is known);
// 4. by the MIME type the system's MIME database gives for the file: first
//    the exact name (or an alias of it), then a type it derives from.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

struct FileType {
    QString Name;       // the name the program refers to the type by
    QString Extensions; // ";"-separated, e.g. ".jpg;.jpeg"; "" for none
    QString MimeType;   // "" for none
    QString MacType;    // four characters, "" for none
    QString MacCreator; // four characters, "????" any, "" for none
    // Recognises the type from a file's first bytes; empty for none.
    std::function<bool(const QByteArray &head)> Sniff;

    // Extensions without dots and blanks, lower case, each once.
    QStringList ExtensionList() const;
    bool IsFolderType() const;
};

class FileTypeSet {
public:
    // Adds a type, or replaces the one of the same name.
    void Add(FileType type);
    bool Remove(const QString &name);
    void Clear() { m_types.clear(); }
    int Count() const { return static_cast<int>(m_types.size()); }
    const std::vector<FileType> &Types() const { return m_types; }

    // The type of that name (letter case ignored), or null.
    const FileType *Find(const QString &name) const;
    // The declared type the file or folder at path matches, or null.
    const FileType *Match(const QString &path) const;

    // A dialog filter for the named type, "Name (*.a *.b)", or "Name (*)"
    // for a type with no extension; empty for an unknown name. Several
    // names may be given separated by ";": one filter each.
    QStringList Filters(const QString &names) const;

    // The types the program has declared, for every file query.
    static FileTypeSet &Registered();

    // Recognises an SQLite database file by its header.
    static bool SniffSQLite(const QByteArray &head);

private:
    const FileType *matchByExtension(const QString &suffix) const;
    const FileType *matchBySniff(const QByteArray &head) const;
    const FileType *matchByMime(const QString &path) const;

    std::vector<FileType> m_types;
};
