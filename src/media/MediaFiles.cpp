/*
 * Judges media files by what is on disk and in their bytes, and gives refusals as texts for the
 * user, where an empty text means no objection. Launching and copying both pass through
 * kindRefusal, which tests that the path exists, then that it is a regular file, then its sniffed
 * content. The state functions look up only path and size and do not test the content. No result
 * is kept between calls.
 */
#include "media/MediaFiles.h"

#include "media/MediaRefs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>

namespace MediaFiles {

namespace {

// True when the two files hold the same bytes.
bool sameContent(const QString &a, const QString &b)
{
    QFile fa(a);
    QFile fb(b);
    // A file that cannot be opened counts as different, which makes copyInto refuse instead of
    // reporting the copy as done.
    if (fa.size() != fb.size() || !fa.open(QIODevice::ReadOnly) || !fb.open(QIODevice::ReadOnly))
        return false;
    constexpr qint64 kChunk = 1 << 20;
    // The sizes are equal here, so the end of the first file is also the end of the second and one
    // test is enough.
    while (!fa.atEnd()) {
        if (fa.read(kChunk) != fb.read(kChunk))
            return false;
    }
    return true;
}

// Whether a content-sniffed MIME type fits an entry's kind.
bool mimeFitsKind(const QMimeType &mime, const QString &kind)
{
    const QString name = mime.name();
    switch (MediaRefs::slotOf(kind)) {
    case 0: return name.startsWith(QLatin1String("image/"));
    case 1: return name.startsWith(QLatin1String("audio/"));
    case 2: return name.startsWith(QLatin1String("video/"));
    case 3:
        // The slot is shared with "w", which is an address and not a file, so only "wF" can fit.
        return kind.compare(QLatin1String("wF"), Qt::CaseInsensitive) == 0
               && (mime.inherits(QStringLiteral("text/html")) || mime.inherits(QStringLiteral("application/xhtml+xml")));
    default: return false;
    }
}

bool isFound(const QString &path, const QFileInfo &info)
{
    // A relative path would be looked up from the process's working directory, so it counts as not
    // found even when such a file exists there.
    return !path.isEmpty() && !QDir::isRelativePath(path) && info.exists();
}

QMimeType sniffed(const QFileInfo &info)
{
    // The canonical path follows symbolic links to the real file, and MatchContent leaves the file
    // name's extension out of the decision.
    return QMimeDatabase().mimeTypeForFile(info.canonicalFilePath(), QMimeDatabase::MatchContent);
}

} // namespace

State foundState(const FolderItem &file)
{
    return {file.AbsolutePath(), QStringLiteral("OK"),
            MediaRefs::sizeText(file.Length() + qint64(file.ResourceForkLength()))};
}

State stateOf(const QString &kind, const QString &storedPath)
{
    // Answered before the lookup, so that an address is not tried as a path.
    if (kind.compare(QLatin1String("w"), Qt::CaseInsensitive) == 0)
        return {QString(), QStringLiteral("N/A"), QStringLiteral("N/A")};
    const FolderItemPtr item = FolderItem::GetFolderItem(storedPath);
    if (!item || !item->Exists())
        return {storedPath, QStringLiteral("Nil"), QStringLiteral("?")};
    return foundState(*item);
}

FolderItemPtr childNamed(const FolderItem &folder, const QString &name)
{
    if (!MediaRefs::isPlainName(name))
        return nullptr;
    const FolderItemPtr child = folder.Child(name);
    if (!child || !child->Exists())
        return nullptr;
    // The child must lie in the folder itself, whatever the name resolves to.
    const FolderItemPtr parent = child->Parent();
    // Both sides are made canonical, so a folder reached through a symbolic link still equals
    // itself.
    if (!parent || QFileInfo(parent->AbsolutePath()).canonicalFilePath()
                       != QFileInfo(folder.AbsolutePath()).canonicalFilePath())
        return nullptr;
    return child;
}

QString kindRefusal(const QString &kind, const QString &path)
{
    const QFileInfo info(path);
    if (!isFound(path, info))
        return QStringLiteral("it is not found");
    if (!info.isFile())
        return QStringLiteral("it is not a regular file");
    if (!mimeFitsKind(sniffed(info), kind))
        return QStringLiteral("its content is not the kind of media it is recorded as");
    return QString();
}

QString launchRefusal(const QString &kind, const QString &path)
{
    const QFileInfo info(path);
    if (!isFound(path, info))
        return QStringLiteral("File not found.");
    const QString notLaunched = QStringLiteral("This file is not opened: ");
    // A folder skips this block and is refused by kindRefusal as no regular file.
    if (info.isFile()) {
        // An executable is refused without sniffing it. Its empty QMimeType is not consulted,
        // because the isExecutable test below comes first and ends the condition.
        const QMimeType mime = info.isExecutable() ? QMimeType() : sniffed(info);
        if (info.isExecutable() || mime.inherits(QStringLiteral("application/x-desktop"))
            || mime.inherits(QStringLiteral("application/x-executable"))
            || mime.inherits(QStringLiteral("application/x-shellscript")))
            return notLaunched + QStringLiteral("it is a program or script.");
    }
    const QString why = kindRefusal(kind, path);
    return why.isEmpty() ? why : notLaunched + why + QLatin1Char('.');
}

QString launch(const QString &kind, const QString &path)
{
    if (QString refusal = launchRefusal(kind, path); !refusal.isEmpty())
        return refusal;
    if (!FolderItem(path).Launch())
        return QStringLiteral("This file is not opened: the system has no program that opens it.");
    return QString();
}

CopyResult copyInto(const FolderItem &file, const FolderItem &folder, const QString &kind)
{
    const QString name = file.Name();
    if (const QString why = kindRefusal(kind, file.AbsolutePath()); !why.isEmpty())
        return {false, QString(), QStringLiteral("\"%1\": %2").arg(name, why)};
    if (!MediaRefs::isPlainName(name) || !folder.Directory())
        return {false, QString(), QStringLiteral("cannot copy \"%1\"").arg(file.AbsolutePath())};
    const QString target = folder.AbsolutePath() + QLatin1Char('/') + name;
    const QFileInfo existing(target);
    if (existing.exists()) {
        // This also covers a file that already lies in the folder: the target is then the file
        // itself, the content matches, and its own path is returned.
        if (existing.isFile() && sameContent(file.AbsolutePath(), target))
            return {true, FolderItem(target).AbsolutePath(), QString()};
        return {false, QString(), QStringLiteral("\"%1\": another file of that name is in the folder").arg(name)};
    }
    QString error;
    if (!file.CopyFileTo(folder, &error))
        return {false, QString(), error};
    return {true, FolderItem(target).AbsolutePath(), QString()};
}

} // namespace MediaFiles
