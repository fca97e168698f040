/*
 * Holds the declared file types in a list and finds the one a path belongs to. Match tries the
 * name first, then the file's first bytes, and asks the MIME database last. The pointers handed
 * out point into the list itself, so they must not be kept across a call that adds, removes or
 * clears types.
 */
#include "platform/FileType.h"

#include "platform/AtomicFile.h"

#include <QFileInfo>
#include <QMimeDatabase>

namespace {
const QString kFolderMime = QStringLiteral("inode/directory");
// Enough of a file's start for every sniff.
constexpr qint64 kSniffBytes = 512;

QByteArray fileHead(const QString &path)
{
    QByteArray head;
    readRegularFile(path, head, kSniffBytes);
    return head;
}
} // namespace

QStringList FileType::ExtensionList() const
{
    QStringList list;
    // ".JPG; .jpeg;;jpg" gives "jpg" and "jpeg": blanks go before the dots so that the dots stand
    // first, and duplicates are looked for after lowering the case.
    for (const QString &part : Extensions.split(QLatin1Char(';'))) {
        QString ext = part.trimmed().toLower();
        while (ext.startsWith(QLatin1Char('.')))
            ext.remove(0, 1);
        if (!ext.isEmpty() && !list.contains(ext))
            list.append(ext);
    }
    return list;
}

bool FileType::IsFolderType() const
{
    return MimeType.compare(kFolderMime, Qt::CaseInsensitive) == 0;
}

void FileTypeSet::Add(FileType type)
{
    for (FileType &t : m_types) {
        // Replacing in place keeps the type's position, and with it its precedence in matching.
        if (t.Name.compare(type.Name, Qt::CaseInsensitive) == 0) {
            t = std::move(type);
            return;
        }
    }
    m_types.push_back(std::move(type));
}

bool FileTypeSet::Remove(const QString &name)
{
    for (auto it = m_types.begin(); it != m_types.end(); ++it) {
        if (it->Name.compare(name, Qt::CaseInsensitive) == 0) {
            m_types.erase(it);
            return true;
        }
    }
    return false;
}

const FileType *FileTypeSet::Find(const QString &name) const
{
    for (const FileType &t : m_types)
        if (t.Name.compare(name, Qt::CaseInsensitive) == 0)
            return &t;
    return nullptr;
}

const FileType *FileTypeSet::matchByExtension(const QString &suffix) const
{
    if (suffix.isEmpty())
        return nullptr;
    // The declared extensions come in lower case and contains() minds the case.
    const QString ext = suffix.toLower();
    for (const FileType &t : m_types)
        if (!t.IsFolderType() && t.ExtensionList().contains(ext))
            return &t;
    return nullptr;
}

const FileType *FileTypeSet::matchBySniff(const QByteArray &head) const
{
    // A sniff function is thus never called without bytes.
    if (head.isEmpty())
        return nullptr;
    for (const FileType &t : m_types)
        if (t.Sniff && !t.IsFolderType() && t.Sniff(head))
            return &t;
    return nullptr;
}

const FileType *FileTypeSet::matchByMime(const QString &path) const
{
    const QMimeType mime = QMimeDatabase().mimeTypeForFile(path);
    // The default type only says that the content is unknown, so it must not select a declared
    // type.
    if (!mime.isValid() || mime.isDefault())
        return nullptr;
    for (const FileType &t : m_types) {
        if (t.MimeType.isEmpty() || t.IsFolderType())
            continue;
        if (mime.name().compare(t.MimeType, Qt::CaseInsensitive) == 0 || mime.aliases().contains(t.MimeType))
            return &t;
    }
    // A second pass, so that an exact match anywhere in the list beats a derived one: a type for
    // text/plain declared before one for text/html does not take an HTML file.
    for (const FileType &t : m_types)
        if (!t.MimeType.isEmpty() && !t.IsFolderType() && mime.inherits(t.MimeType))
            return &t;
    return nullptr;
}

const FileType *FileTypeSet::Match(const QString &path) const
{
    const QFileInfo info(path);
    // A folder never reaches the later rules, even when it is named "x.jpg".
    if (info.isDir()) {
        for (const FileType &t : m_types)
            if (t.IsFolderType())
                return &t;
        return nullptr;
    }
    // Needs no file on disk, so a name not yet saved can match. The suffix is what follows the
    // last dot: "gz" for "a.tar.gz".
    if (const FileType *t = matchByExtension(info.suffix()))
        return t;
    if (info.isFile()) {
        if (const FileType *t = matchBySniff(fileHead(path)))
            return t;
    }
    return matchByMime(path);
}

QStringList FileTypeSet::Filters(const QString &names) const
{
    QStringList filters;
    for (const QString &name : names.split(QLatin1Char(';'))) {
        const FileType *t = Find(name.trimmed());
        // Unknown names are skipped, so there may be fewer filters than names.
        if (!t)
            continue;
        QStringList patterns;
        for (const QString &ext : t->ExtensionList())
            patterns.append(QStringLiteral("*.") + ext);
        if (patterns.isEmpty())
            patterns.append(QStringLiteral("*"));
        // Both texts go in with one arg() call, so a "%2" inside a type's name is not taken for a
        // place to fill.
        filters.append(QStringLiteral("%1 (%2)").arg(t->Name, patterns.join(QLatin1Char(' '))));
    }
    return filters;
}

FileTypeSet &FileTypeSet::Registered()
{
    // Built on the first call and shared by all callers.
    static FileTypeSet registered;
    return registered;
}

bool FileTypeSet::SniffSQLite(const QByteArray &head)
{
    // The length is given so that the closing zero byte is compared too; a head shorter than 16
    // bytes never matches.
    static const QByteArray header("SQLite format 3\0", 16);
    return head.startsWith(header);
}
