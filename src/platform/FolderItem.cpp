/*
 * Turns one path into file system queries, edits and stream objects. The constructor normalises
 * the path, and every later method works from that stored string, so children are made by joining
 * a name to it. Lookups that can fail return an empty pointer, while Delete and CopyFileTo return
 * false and fill an optional error text. The folder listing is the only state that changes after
 * construction: Count writes it and Item reads it. Launch asks a process-wide replacement function
 * before it turns to the desktop.
 */
#include "platform/FolderItem.h"

#include "platform/AtomicFile.h"
#include "platform/BinaryStream.h"
#include "platform/FileType.h"
#include "platform/MessageFilter.h"
#include "platform/TextInputStream.h"
#include "platform/TextOutputStream.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

// The clean-up works on the text alone and does not resolve symbolic links: "/a/b/../c/" becomes
// "/a/c" even where b is a link. Equality compares this text, so two paths to one file through
// different links are unequal.
FolderItem::FolderItem(const QString &path) : m_path(QDir::cleanPath(QFileInfo(path).absoluteFilePath())) {}

FolderItemPtr FolderItem::GetFolderItem(const QString &absolutePath)
{
    // The constructor would resolve a relative path against the current folder; a stored reference
    // must not depend on that, so it is refused here.
    if (absolutePath.isEmpty() || QDir::isRelativePath(absolutePath))
        return nullptr;
    return std::make_shared<FolderItem>(absolutePath);
}

FolderItemPtr FolderItem::FromSaveInfo(const QString &saveInfo)
{
    FolderItemPtr item = GetFolderItem(saveInfo);
    if (!item || !item->Exists())
        return nullptr;
    return item;
}

QString FolderItem::Name() const
{
    // Empty for the root, whose path has nothing after its slash.
    return QFileInfo(m_path).fileName();
}

FolderItemPtr FolderItem::Parent() const
{
    // The root would otherwise be its own parent, and a loop climbing by Parent() would not end.
    if (QDir(m_path).isRoot())
        return nullptr;
    return std::make_shared<FolderItem>(QFileInfo(m_path).absolutePath());
}

FolderItemPtr FolderItem::Child(const QString &name) const
{
    // These tests keep the result directly inside this folder. A null character is refused too,
    // because system calls end a path there.
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") || name.contains(QLatin1Char('/'))
        || name.contains(QChar(0)) || !Directory())
        return nullptr;
    // For the root this joins to "//name", which the constructor reduces to "/name".
    return std::make_shared<FolderItem>(m_path + QLatin1Char('/') + name);
}

bool FolderItem::Exists() const
{
    // Follows symbolic links, so a link whose target is gone counts as missing. Delete tests for
    // links separately for that reason.
    return QFileInfo::exists(m_path);
}

bool FolderItem::Directory() const
{
    return QFileInfo(m_path).isDir();
}

bool FolderItem::IsRegularFile() const
{
    return QFileInfo(m_path).isFile(); // follows links; only S_ISREG counts as a file
}

bool FolderItem::IsWriteable() const
{
    return QFileInfo(m_path).isWritable();
}

qint64 FolderItem::Length() const
{
    const QFileInfo info(m_path);
    // A folder has a size of its own on some file systems, hence the test for a file first.
    return info.isFile() ? info.size() : 0;
}

int FolderItem::Count() const
{
    // An empty listing is stored, not just 0 returned, so that Item() does not go on serving names
    // from an earlier read.
    if (!Directory()) {
        m_listing = QStringList();
        return 0;
    }
    // The System flag brings in entries such as FIFOs, sockets and broken links, which would
    // otherwise be left out of the count.
    m_listing = QDir(m_path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                                       QDir::Name);
    return static_cast<int>(m_listing->size());
}

FolderItemPtr FolderItem::Item(int i) const
{
    // Only the first call without a listing reads the folder. Later calls keep the old names, so
    // an item may name something deleted since.
    if (!m_listing)
        Count();
    if (i < 1 || i > m_listing->size())
        return nullptr;
    // Callers count from 1 and the list from 0: item 1 is at(0).
    return std::make_shared<FolderItem>(m_path + QLatin1Char('/') + m_listing->at(i - 1));
}

bool FolderItem::Delete(QString *error) const
{
    const QFileInfo info(m_path);
    bool ok = false;
    QString reason;
    // isDir() follows links, so a link to a folder must be kept out of this branch: the next one
    // removes the link itself and leaves the folder alone. That branch also asks isSymLink()
    // because exists() is false for a link with no target.
    if (info.isDir() && !info.isSymLink()) {
        ok = QDir().rmdir(m_path);
        if (!ok)
            reason = QStringLiteral("the folder is not empty or cannot be removed");
    } else if (info.exists() || info.isSymLink()) {
        QFile file(m_path);
        ok = file.remove();
        if (!ok)
            reason = file.errorString();
    } else {
        reason = QStringLiteral("it does not exist");
    }
    if (!ok && error)
        *error = QStringLiteral("cannot delete \"%1\": %2").arg(m_path, reason);
    return ok;
}

bool FolderItem::CreateAsFolder() const
{
    // An existing folder is accepted first because mkdir() reports failure for one. It makes a
    // single level and fails when a file has the name.
    return Directory() || QDir().mkdir(m_path);
}

bool FolderItem::CopyFileTo(const FolderItem &folder, QString *error) const
{
    auto fail = [&](const QString &reason) {
        if (error)
            *error = QStringLiteral("cannot copy \"%1\": %2").arg(m_path, reason);
        return false;
    };
    // Also refuses a FIFO or a device, where reading might block or never end.
    if (!QFileInfo(m_path).isFile())
        return fail(QStringLiteral("it is not a file"));
    if (!folder.Directory())
        return fail(QStringLiteral("\"%1\" is not a folder").arg(folder.AbsolutePath()));
    const QString target = folder.AbsolutePath() + QLatin1Char('/') + Name();
    // Canonical paths have their links resolved, so this also catches one file reached in two
    // ways. With /b a link to /a, copying /a/x into /b gives the target /b/x, which resolves to
    // /a/x, and nothing is written.
    if (QFileInfo(target).exists() && QFileInfo(target).canonicalFilePath() == QFileInfo(m_path).canonicalFilePath())
        return true;
    QFile source(m_path);
    if (!source.open(QIODevice::ReadOnly))
        return fail(source.errorString());
    // Copied in pieces: media files can be far larger than memory wants.
    AtomicWriter writer(target);
    // Each failing exit from here on returns before commit(), which runs only once the whole
    // source has been read and written.
    if (!writer.open())
        return fail(writer.errorText());
    constexpr qint64 kChunk = 1 << 20;
    while (!source.atEnd()) {
        const QByteArray chunk = source.read(kChunk);
        // read() gives an empty array for a failure as well as for no data; the error state tells
        // the two apart.
        if (chunk.isEmpty() && source.error() != QFileDevice::NoError)
            return fail(source.errorString());
        if (!writer.write(chunk))
            return fail(writer.errorText());
    }
    if (!writer.commit())
        return fail(writer.errorText());
    return true;
}

namespace {
std::function<bool(const QString &)> &launcher()
{
    // Starts empty, which Launch() reads as no replacement.
    static std::function<bool(const QString &)> replacement;
    return replacement;
}

// What Qt prints when the machine has no program to open files with (no
// xdg-open, no desktop's own) or its platform plug-in opens none: the
// caller tells the user.
bool noLauncherNotice(QtMsgType type, const QString &message)
{
    return type == QtWarningMsg
        && (message.startsWith(QLatin1String("Unable to detect a launcher for"))
            || message.startsWith(QLatin1String("This plugin does not support QPlatformServices::openDocument()")));
}
} // namespace

bool FolderItem::Launch() const
{
    if (!Exists())
        return false;
    if (launcher())
        return launcher()(m_path);
    const MessageFilter quiet(&noLauncherNotice);
    // fromLocalFile() escapes characters that have a meaning in a URL, so a name such as "a#b.txt"
    // is not cut at the "#".
    return QDesktopServices::openUrl(QUrl::fromLocalFile(m_path));
}

void FolderItem::setLauncher(std::function<bool(const QString &path)> replacement)
{
    launcher() = std::move(replacement);
}

// The one look-up behind the name, Mac type and Mac creator; null when nothing matches, which each
// caller tests before reading a field.
const FileType *FolderItem::matchingType(const FileTypeSet &types) const
{
    return types.Match(m_path);
}

QString FolderItem::Type(const FileTypeSet &types) const
{
    const FileType *t = matchingType(types);
    return t ? t->Name : QString();
}

QString FolderItem::MacType(const FileTypeSet &types) const
{
    const FileType *t = matchingType(types);
    return t ? t->MacType : QString();
}

QString FolderItem::MacCreator(const FileTypeSet &types) const
{
    const FileType *t = matchingType(types);
    return t ? t->MacCreator : QString();
}

QString FolderItem::Type() const
{
    return Type(FileTypeSet::Registered());
}

QString FolderItem::MacType() const
{
    return MacType(FileTypeSet::Registered());
}

QString FolderItem::MacCreator() const
{
    return MacCreator(FileTypeSet::Registered());
}

std::shared_ptr<BinaryStream> FolderItem::OpenAsBinaryFile(QString *error) const
{
    return BinaryStream::Open(m_path, error);
}

std::shared_ptr<BinaryStream> FolderItem::CreateBinaryFile(QString *error, QString *reason) const
{
    return BinaryStream::Create(m_path, error, reason);
}

std::shared_ptr<TextInputStream> FolderItem::OpenAsTextFile(TextEncoding enc, QString *error) const
{
    return TextInputStream::Open(m_path, enc, error);
}

std::shared_ptr<TextOutputStream> FolderItem::CreateTextFile(TextEncoding enc, QString *error) const
{
    return TextOutputStream::Create(m_path, enc, error);
}

namespace {
FolderItemPtr standardFolder(QStandardPaths::StandardLocation location)
{
    const QString path = QStandardPaths::writableLocation(location);
    // The location may be empty when Qt knows none, or name a folder not made yet. mkpath() makes
    // missing parents too and succeeds when the folder is already there.
    if (path.isEmpty() || !QDir().mkpath(path))
        return nullptr;
    return std::make_shared<FolderItem>(path);
}
} // namespace

namespace SpecialFolder {
// The configuration folder shared by programs (~/.config), as preference
// files lie side by side in one folder on the desktop the files come from.
FolderItemPtr Preferences()
{
    return standardFolder(QStandardPaths::GenericConfigLocation);
}

FolderItemPtr Documents()
{
    return standardFolder(QStandardPaths::DocumentsLocation);
}

FolderItemPtr Desktop()
{
    return standardFolder(QStandardPaths::DesktopLocation);
}

FolderItemPtr Temporary()
{
    return standardFolder(QStandardPaths::TempLocation);
}
} // namespace SpecialFolder
