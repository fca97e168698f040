#include "app/Preferences.h"

#include "app/App.h"
#include "app/Menu.h"
#include "platform/Arrays.h"
#include "platform/AtomicFile.h"
#include "platform/BinaryStream.h"
#include "platform/Dialogs.h"
#include "platform/MenuBar.h"
#include "platform/TextHelpers.h"

#include <algorithm>

namespace Preferences {

namespace {

const QString kFileName = QStringLiteral("ZORVpreferences");

// The number a line holds when it is plain decimal digits within
// low..high; nothing otherwise ("1e1", "inf", " 5" and "+5" are no counts).
std::optional<int> boundedNumber(const QByteArray &line, int low, int high)
{
    if (line.isEmpty() || line.size() > 9
        || !std::all_of(line.begin(), line.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    const int v = line.toInt();
    if (v < low || v > high)
        return std::nullopt;
    return v;
}

// The UTF-8 form of text cut to what one line holds, never inside a character.
QByteArray lineBytes(const QString &text)
{
    QByteArray bytes = text.toUtf8();
    if (bytes.size() <= 255)
        return bytes;
    int end = 255;
    while (end > 0 && (static_cast<unsigned char>(bytes[end]) & 0xC0) == 0x80)
        --end;
    return bytes.left(end);
}

// One entry: name, reference length, reference bytes.
bool readEntry(BinaryStream &in, Contents &c)
{
    const QString name = in.ReadPString();
    const std::optional<int> length = boundedNumber(in.ReadPStringBytes(), 0, MaxReferenceBytes);
    if (!length || in.ReadPastEnd() || in.Length() - in.Position() < *length)
        return false;
    c.names.push_back(name);
    c.references.push_back(QString::fromUtf8(in.Read(*length)));
    return true;
}

} // namespace

FolderItemPtr file()
{
    const FolderItemPtr folder = SpecialFolder::Preferences();
    return folder ? folder->Child(kFileName) : nullptr;
}

std::optional<Contents> read(BinaryStream &in)
{
    Contents c;
    if (in.ReadPStringBytes() != "VERSION,1" || in.ReadPStringBytes() != "RecentFilesStart")
        return std::nullopt;
    const std::optional<int> max = boundedNumber(in.ReadPStringBytes(), 0, MaxEntries);
    if (!max)
        return std::nullopt;
    c.max = *max;
    const QByteArray merge = in.ReadPStringBytes().toUpper();
    if (merge != "T" && merge != "F")
        return std::nullopt;
    c.includeMerge = merge == "T";
    const QByteArray countLine = in.ReadPStringBytes();
    const std::optional<int> count = countLine == "-1" ? 0 : boundedNumber(countLine, 0, MaxEntries);
    if (!count)
        return std::nullopt;
    for (int i = 0; i < *count; ++i) {
        if (!readEntry(in, c))
            return std::nullopt;
    }
    // The end mark closes the file: anything missing or after it is damage.
    if (in.ReadPStringBytes() != "RecentFilesEnd" || in.ReadPastEnd() || !in.Eof())
        return std::nullopt;
    return c;
}

// Entries naming what is no regular file (a FIFO, a device, a folder) are
// dropped; a missing file stays listed, and opening it says it is gone.
void dropSpecialFiles(Contents &c)
{
    for (std::size_t i = c.references.size(); i-- > 0;) {
        const FolderItem item(c.references[i]);
        if (!c.references[i].isEmpty() && item.Exists() && !item.IsRegularFile()) {
            c.references.erase(c.references.begin() + static_cast<std::ptrdiff_t>(i));
            c.names.erase(c.names.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

// The largest file write() makes: the fixed lines and MaxEntries entries.
constexpr qint64 kMaxFileBytes = 6 * 256 + MaxEntries * (2 * 256 + MaxReferenceBytes);

bool write(BinaryStream &out, const Contents &c)
{
    // Only what read() takes back is written: an entry whose reference
    // grew past the limit in UTF-8 (a byte that was no UTF-8 when it was
    // read comes back as three) is left out, or the next start would refuse
    // the whole file and lose every entry.
    std::vector<std::pair<QByteArray, QByteArray>> entries; // name line, reference
    const std::size_t listed = std::min(c.names.size(), c.references.size());
    for (std::size_t i = 0; i < listed && entries.size() < std::size_t(MaxEntries); ++i) {
        QByteArray reference = c.references[i].toUtf8();
        if (reference.size() <= MaxReferenceBytes)
            entries.emplace_back(lineBytes(c.names[i]), std::move(reference));
    }
    const qsizetype n = qsizetype(entries.size());
    bool ok = out.WritePString(QStringLiteral("VERSION,1"));
    ok = out.WritePString(QStringLiteral("RecentFilesStart")) && ok;
    ok = out.WritePString(QString::number(std::clamp(c.max, 0, MaxEntries))) && ok;
    ok = out.WritePString(c.includeMerge ? QStringLiteral("T") : QStringLiteral("F")) && ok;
    ok = out.WritePString(n > 0 ? QString::number(n) : QStringLiteral("-1")) && ok;
    for (const auto &[name, reference] : entries) {
        ok = out.WritePStringBytes(name) && ok;
        ok = out.WritePString(QString::number(reference.size())) && ok;
        out.Write(reference);
    }
    return out.WritePString(QStringLiteral("RecentFilesEnd")) && ok;
}

} // namespace Preferences

// An empty list keeps one empty element in each array, which is no entry.
void App::RecentFilesTrim(int keep)
{
    RecentFilesCount = std::clamp(RecentFilesCount, 0, std::max(keep, 0));
    RecentFilesCount = std::min<int>(RecentFilesCount, static_cast<int>(RecentFilesNAMES.size()));
    RecentFilesCount = std::min<int>(RecentFilesCount, static_cast<int>(RecentFilesSTRINGS.size()));
    if (RecentFilesCount == 0) {
        RecentFilesNAMES = std::vector<QString>(1);
        RecentFilesSTRINGS = std::vector<QString>(1);
        return;
    }
    RecentFilesNAMES.resize(static_cast<std::size_t>(RecentFilesCount));
    RecentFilesSTRINGS.resize(static_cast<std::size_t>(RecentFilesCount));
}

void App::RecentFilesRemove(int i)
{
    RecentFilesTrim(RecentFilesCount);
    if (i < 0 || i >= RecentFilesCount)
        return;
    RecentFilesNAMES.erase(RecentFilesNAMES.begin() + i);
    RecentFilesSTRINGS.erase(RecentFilesSTRINGS.begin() + i);
    --RecentFilesCount;
    RecentFilesTrim(RecentFilesCount);
}

namespace {

void insertAtHead(const QString &name, const QString &key)
{
    if (App::RecentFilesCount == 0) {
        App::RecentFilesNAMES = {name};
        App::RecentFilesSTRINGS = {key};
    } else {
        App::RecentFilesNAMES.insert(App::RecentFilesNAMES.begin(), name);
        App::RecentFilesSTRINGS.insert(App::RecentFilesSTRINGS.begin(), key);
    }
    ++App::RecentFilesCount;
}

// The position of key in the list (letter case ignored), or -1.
int findRecentFile(const QString &key)
{
    for (int i = 0; i < App::RecentFilesCount; ++i) {
        if (App::RecentFilesSTRINGS[i].compare(key, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

} // namespace

// A missing, unreadable or damaged file leaves the defaults and the menu as they are.
void App::LoadPreferences()
{
    const FolderItemPtr prefs = Preferences::file();
    if (!prefs)
        return;
    PreferenceFolderExists = prefs->Exists();
    if (!PreferenceFolderExists)
        return;
    // A file longer than any the program writes is refused unread.
    QByteArray bytes;
    if (!readRegularFile(prefs->AbsolutePath(), bytes, Preferences::kMaxFileBytes + 1)
        || bytes.size() > Preferences::kMaxFileBytes)
        return;
    BinaryStream in(std::move(bytes));
    std::optional<Preferences::Contents> c = Preferences::read(in);
    if (!c)
        return;
    Preferences::dropSpecialFiles(*c);
    RecentFilesMax = c->max;
    RecentFilesIncludeMerge = c->includeMerge;
    if (c->names.empty())
        return;
    RecentFilesNAMES = c->names;
    RecentFilesSTRINGS = c->references;
    RecentFilesCount = static_cast<int>(c->names.size());
    RecentFilesTrim(RecentFilesMax);
    RecentFilesFillMenu();
}

// Failing to write loses only this run's changes to the list; the old file
// stays, and the user is told.
void App::savepreferences()
{
    const FolderItemPtr prefs = Preferences::file();
    if (!prefs)
        return;
    const auto failed = [](const QString &reason) {
        Dialogs::MsgBox(QStringLiteral("The list of recent files could not be saved.") + QChar(13) + reason);
    };
    QString error;
    const std::shared_ptr<BinaryStream> out = BinaryStream::Create(prefs->AbsolutePath(), &error);
    if (!out)
        return failed(error);
    Preferences::Contents c;
    c.max = RecentFilesMax;
    c.includeMerge = RecentFilesIncludeMerge;
    if (RecentFilesCount > 0) {
        RecentFilesTrim(RecentFilesCount);
        c.names = RecentFilesNAMES;
        c.references = RecentFilesSTRINGS;
    }
    Preferences::write(*out, c);
    if (!out->Close())
        failed(out->ErrorText());
}

void App::RecentFilesUpdate(const FolderItem &file)
{
    if (RecentFilesMax <= 0)
        return;
    const QString key = file.GetSaveInfo();
    RecentFilesTrim(RecentFilesCount);
    const int found = findRecentFile(key);
    if (found > 0) {
        RecentFilesNAMES.erase(RecentFilesNAMES.begin() + found);
        RecentFilesSTRINGS.erase(RecentFilesSTRINGS.begin() + found);
        --RecentFilesCount;
        insertAtHead(file.Name(), key);
    } else if (found < 0) {
        // A maximum lowered below the count shrinks the list here.
        RecentFilesTrim(RecentFilesMax - 1);
        insertAtHead(file.Name(), key);
    }
    RecentFilesFillMenu();
}

// Element 0 comes with the menu bar and stays; each element's tag is its
// entry's position, which the Open Recent command reads.
void App::RecentFilesFillMenu()
{
    MenuItem *first = &deref(OpenRecentFiles(0)); // NilObjectException without a bar or an item 0
    std::vector<MenuItem *> items = MenuBar()->LookupAll(QStringLiteral("OpenRecentFiles"));
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        if ((*it)->Index() != 0)
            (*it)->Close();
    }
    if (RecentFilesMax == 0 || RecentFilesCount == 0) {
        first->setText(QStringLiteral("No Files"));
        return;
    }
    first->setText(RecentFilesNAMES[0]);
    first->setTag(QStringLiteral("0"));
    for (int i = 1; i < RecentFilesCount; ++i) {
        MenuItem *item = new MenuGroups::OpenRecentFiles;
        item->setText(RecentFilesNAMES[i]);
        item->setTag(QString::number(i));
    }
}

// Opens the entry the chosen element's tag names (the save question comes
// first); a reference whose file is gone ends in "File not found.".
bool App::_OpenRecentFiles_Action(int index)
{
    const MenuItem *item = OpenRecentFiles(index);
    if (!item)
        return false;
    const int k = Int32(Val(item->Tag().toString()));
    if (k < 0 || k >= RecentFilesCount || k > static_cast<int>(ubound(RecentFilesSTRINGS)))
        return false;
    prefileopen(1, RecentFilesSTRINGS[k]);
    return false;
}
