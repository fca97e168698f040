// Launching the selected row's medium and showing its file information.
// Both act only on a file that was found (not a web address, not "Nil").

#include "media/WmediaList.h"

#include "app/WHelp.h"
#include "media/MediaFiles.h"
#include "model/RecordsModule.h"
#include "platform/Dialogs.h"
#include "platform/ListBox.h"

#include <QPushButton>
#include <QTextEdit>

namespace {

// The file information's first line, by kind; empty for any other kind.
QString mediaTypeLine(const QString &kind)
{
    const std::pair<const char *, const char *> lines[] = {
        {"p", "Picture"}, {"v", "Movie"}, {"s", "Sound"}, {"wF", "Web File"}};
    for (const auto &[k, type] : lines)
        if (kind.compare(QLatin1String(k), Qt::CaseInsensitive) == 0)
            return QStringLiteral("ZORV media type = ") + QLatin1String(type) + QLatin1Char('.');
    return QString();
}

} // namespace

FolderItemPtr WmediaList::fileAtPress(int row)
{
    const FolderItemPtr item = FolderItem::GetFolderItem(m_ListBox1->Cell(row, ColPath));
    if (item && item->Exists())
        return item;
    Dialogs::MsgBox(QStringLiteral("File not found."));
    setFileColumns(row, m_ListBox1->Cell(row, ColPath), QStringLiteral("Nil"), QStringLiteral("?"));
    ++numberNils;
    m_PBfindFiles->setEnabled(true);
    m_PBfindFiles->setVisible(true);
    showStatus();
    ListBox1_Change();
    return nullptr;
}

// Only an existing regular file whose content fits the entry's kind is
// opened, never a program, script or launcher, and only through the
// desktop's application for it.
// The file of the selected row when it was found and still is; nothing else.
FolderItemPtr WmediaList::selectedFoundFile(int &row)
{
    row = selectedRow();
    if (row < 0 || !isFoundFileRow(row))
        return nullptr;
    return fileAtPress(row);
}

void WmediaList::PBlaunch_Action()
{
    int row = -1;
    const FolderItemPtr item = selectedFoundFile(row);
    if (!item)
        return;
    if (const QString why = MediaFiles::launch(m_ListBox1->Cell(row, ColKind), item->AbsolutePath()); !why.isEmpty())
        Dialogs::MsgBox(why);
}

void WmediaList::PBfileinfo_Action()
{
    int row = -1;
    const FolderItemPtr item = selectedFoundFile(row);
    if (!item)
        return;
    QStringList lines;
    if (const QString type = mediaTypeLine(m_ListBox1->Cell(row, ColKind)); !type.isEmpty())
        lines << type;
    lines << QStringLiteral("Media File Creator = ") + item->MacCreator()
          << QStringLiteral("Media File Mac Type = ") + item->MacType()
          << QStringLiteral("Media File Code Type = ") + item->Type() << QString()
          << QStringLiteral("Path = ") + item->AbsolutePath() << QString()
          << QStringLiteral("If you have problems using this media file in ZORV,")
          << QStringLiteral("please send this file information to the makers of ZORV: it may help them solve the "
                            "problem.");
    WHelp *help = WHelp::Instance();
    help->setTitle(QStringLiteral("File info for ") + item->Name());
    help->EditField1()->setPlainText(lines.join(QLatin1Char('\n')) + QLatin1Char('\n'));
    help->Show();
}
