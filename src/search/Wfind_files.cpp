// Documents on disk: the recent-files search, the search of one document
// (also for dropped documents) and the drops of documents and folders.
//
// Documents are read through the document reader's read-only walk, which
// skips silently a file that is missing, is no timeline document, is cut
// short or claims counts beyond its bytes.

#include "search/Wfind.h"

#include "document/DocumentReader.h"
#include "platform/AtomicFile.h"
#include "platform/Dialogs.h"
#include "platform/FolderItem.h"
#include "platform/Label.h"
#include "platform/ListBox.h"
#include "platform/ProgressWheel.h"
#include "platform/QuestionScope.h"
#include "platform/TextArea.h"
#include "platform/TextHelpers.h"
#include "search/FoundRows.h"

#include <QDir>
#include <QFileInfo>
#include <QMimeData>
#include <QPushButton>
#include <QUrl>

#include <algorithm>

namespace {

using Item = DocumentReader::RecordsItem;

// References compare as canonical absolute paths, exactly (two files that
// differ only in letter case are two files here).
QString canonical(const QString &reference)
{
    const QString c = QFileInfo(reference).canonicalFilePath();
    return c.isEmpty() ? reference : c;
}

bool listed(const std::vector<QString> &files, std::size_t count, const QString &reference)
{
    const QString wanted = canonical(reference);
    return std::any_of(files.begin(), files.begin() + std::ptrdiff_t(std::min(count, files.size())),
                       [&wanted](const QString &f) { return !f.isEmpty() && canonical(f) == wanted; });
}

} // namespace

void Wfind::SearchRecentFiles()
{
    for (std::size_t k = 0; k < thefilesStr.size(); ++k) {
        EventPump::DoEvents();
        if (StopSearch)
            return;
        SearchThisRecentFile(int(k));
    }
}

// Rows of one document: event name matches, event text matches, then the
// same for spans, each in file order. TextPosition(k) gets where the event
// texts begin, then ";" and where the span texts begin.
void Wfind::SearchThisRecentFile(int k)
{
    if (k < 0 || std::size_t(k) >= thefilesStr.size())
        return;
    const FolderItemPtr f = FolderItem::FromSaveInfo(thefilesStr[std::size_t(k)]);
    if (!f || !f->Exists())
        return;
    if (TextPosition.size() < thefilesStr.size())
        TextPosition.resize(thefilesStr.size());
    QString &position = TextPosition[std::size_t(k)];
    const QString fileName = f->Name();
    std::vector<QString> lines; // the pass's record lines by record index
    QString kind;
    int nameField = 3;
    const auto visit = [&](const Item &item) {
        switch (item.kind) {
        case Item::Events:
        case Item::Spans: {
            const bool spans = item.kind == Item::Spans;
            kind = spans ? QStringLiteral("S") : QStringLiteral("E");
            nameField = spans ? 4 : 3;
            lines.assign(std::size_t(item.index) + 1, QString());
            EventPump::DoEvents();
            return !StopSearch;
        }
        case Item::EventLine:
        case Item::SpanLine: {
            const QString line = DocumentReader::documentText(item.bytes);
            lines[std::size_t(item.index)] = line;
            if (wSearchName) {
                const QString name = NthField(line, QStringLiteral(";"), nameField);
                if (const int c = FindSearchStrCount(name); c > 0)
                    FillListboxFile(name, QStringLiteral("N"), kind, c, fileName, item.index, k, item.offset, line);
            }
            return !pump();
        }
        case Item::EventTexts:
            position = QString::number(item.offset);
            return true;
        case Item::SpanTexts:
            position += QLatin1Char(';') + QString::number(item.offset);
            return true;
        case Item::EventText:
        case Item::SpanText:
            if (wsearchDescription) {
                if (const int c = FindSearchStrCount(DocumentReader::documentText(item.bytes)); c > 0) {
                    const QString &line = lines[std::size_t(item.index)];
                    FillListboxFile(NthField(line, QStringLiteral(";"), nameField), QStringLiteral("D"), kind, c,
                                    fileName, item.index, k, item.offset, line);
                }
            }
            return !pump();
        default:
            return true;
        }
    };
    DocumentReader::WalkRecords(f, visit);
}

void Wfind::FillListboxFile(const QString &name, const QString &field, const QString &kind, int count,
                            const QString &fileName, int index, int fileIndex, qint64 offset, const QString &line)
{
    addFoundRow({QString(), name, field, kind, FoundRows::count(count), fileName, QString::number(index),
                 QString::number(fileIndex), QString::number(offset), line});
}

std::vector<QString> Wfind::folderDocuments(const QString &folder)
{
    std::vector<QString> found;
    const QDir dir(folder);
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString &name : names) {
        const QString path = dir.absoluteFilePath(name);
        const QFileInfo info(path);
        if (!info.isFile() || info.suffix().compare(QLatin1String("zorv"), Qt::CaseInsensitive) != 0)
            continue;
        // Files here carry no type and creator codes: the name and the
        // header line stand for them. Only regular files are read.
        QByteArray head;
        if (readRegularFile(path, head, 64) && head.size() > 1 && head.mid(1).startsWith("ZORVversion,"))
            found.push_back(path);
    }
    return found;
}

// A drop asks whether its documents start a new list or are added to the
// list; only the first dropped item counts. Nothing is taken during a run.
void Wfind::Event_DropObject(const QMimeData *data, int, int)
{
    if (m_running || !data)
        return;
    QString path;
    for (const QUrl &url : data->urls()) {
        if (url.isLocalFile()) {
            path = QFileInfo(url.toLocalFile()).absoluteFilePath();
            break;
        }
    }
    if (path.isEmpty())
        return;
    const bool isFolder = QFileInfo(path).isDir();
    MessageDialog d;
    d.icon = MessageDialog::Question;
    d.ActionButton = {QStringLiteral("New"), true};
    d.AlternateActionButton = {QStringLiteral("Add"), true};
    d.CancelButton = {QStringLiteral("cancel"), true};
    if (!isFolder) {
        d.Message = QStringLiteral("Search file: New List or Add to List");
    } else if (const std::size_t n = folderDocuments(path).size(); n > 0) {
        d.Message = QStringLiteral("Search folder's %1 ZORV files:\rNew List or Add to List").arg(n);
    } else {
        d.Message = QStringLiteral("No ZORV files in this folder");
        d.ActionButton = {QStringLiteral("OK"), true};
        d.AlternateActionButton.Visible = false;
        d.CancelButton.Visible = false;
        Dialogs::ShowMessageDialog(d, this);
        return;
    }
    const MessageDialogButton answer = Dialogs::ShowMessageDialog(d, this);
    if (answer == MessageDialogButton::Action)
        DragSearch(true, isFolder, path);
    else if (answer == MessageDialogButton::Alternate)
        DragSearch(false, isFolder, path);
}

// Searches the dropped document, or each timeline document directly inside
// the dropped folder, with the last search's expression and fields. "New"
// starts a new file list and empties the list; "Add" appends and skips
// documents listed before the drop.
void Wfind::DragSearch(bool newList, bool isFolder, const QString &path)
{
    if (m_running)
        return;
    const QuestionScope run(this); // as a run's: the window outlives the search
    setRunning(true);
    showControl(m_ListBox2, false);
    showControl(m_ListBox1, true);
    showControl(m_EFTEXT, false);
    m_PBTEXT->setText(QStringLiteral("text"));
    StopSearch = false;
    interrupted = false;
    showControl(m_StaticText1, false);
    showControl(m_PushButton1, true);
    showControl(m_ProgressWheel1, true);
    m_pump = EventPump();
    if (newList) {
        thefilesStr.assign(1, QString());
        TextPosition.assign(1, QString());
        m_ListBox1->DeleteAllRows();
        m_bandsValid = 0;
    }
    const std::size_t before = thefilesStr.empty() || thefilesStr[0].isEmpty() ? 0 : thefilesStr.size();
    const auto place = [this](const QString &reference) {
        if (thefilesStr.empty() || thefilesStr[0].isEmpty()) {
            thefilesStr.assign(1, reference);
            TextPosition.assign(1, QString());
        } else {
            thefilesStr.push_back(reference);
            TextPosition.resize(thefilesStr.size());
        }
        SearchThisRecentFile(int(thefilesStr.size()) - 1);
    };
    const std::vector<QString> documents = isFolder ? folderDocuments(path) : std::vector<QString>{path};
    for (const QString &doc : documents) {
        const QString reference = canonical(doc);
        if (!newList && listed(thefilesStr, before, reference))
            continue;
        place(reference);
        EventPump::DoEvents();
        if (StopSearch)
            break;
    }
    flushRows(true);
    showControl(m_ProgressWheel1, false);
    setRunning(false);
    if (m_closeAfterRun) {
        closeAfterRun();
    }
}
