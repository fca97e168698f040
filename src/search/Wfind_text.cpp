// The record text view: "text" shows the chosen match's header, dates and
// whole text with the first occurrence selected; Tab, "g" and "G" step to
// the next occurrence, wrapping round; "List" goes back to the list.

#include "search/Wfind.h"

#include "document/DocumentReader.h"
#include "model/RecordsModule.h"
#include "model/RecordsModule_dates.h"
#include "platform/Dialogs.h"
#include "platform/FolderItem.h"
#include "platform/Label.h"
#include "platform/ListBox.h"
#include "platform/RecordSet.h"
#include "platform/TextArea.h"
#include "search/FoundRows.h"

#include <QPushButton>
#include <QScrollBar>
#include <QTextCursor>

QStringList Wfind::rowCells(int row) const
{
    QStringList cells;
    for (int c = 0; c < FoundCells; ++c)
        cells << m_ListBox1->Cell(row, c);
    return cells;
}

void Wfind::ListBox2_Open()
{
    m_ListBox2->setColumnAlignment(1, ListBox::AlignCenter);
    m_ListBox2->setColumnAlignment(5, ListBox::AlignCenter);
}

// The record a file row names, read through the document walk: its line,
// text block and zone line at its index among the events or spans. It is
// used only while the document still holds the row's record line there.
Wfind::FileRecord Wfind::readFileRecord(const QStringList &row)
{
    FileRecord r;
    const std::optional<qint64> n = FoundRows::wholeNumber(row.value(CellSource));
    const FolderItemPtr f = n && *n >= 0 && std::size_t(*n) < thefilesStr.size()
                                ? FolderItem::FromSaveInfo(thefilesStr[std::size_t(*n)])
                                : nullptr;
    if (!f || !f->Exists())
        return r;
    r.found = true;
    const qint64 k = FoundRows::wholeNumber(row.value(CellIndex)).value_or(0);
    const bool event = row.value(CellKind) == QLatin1String("E");
    using Item = DocumentReader::RecordsItem;
    const Item::Kind first = event ? Item::Events : Item::Spans;
    bool inPart = false, gotLine = false;
    DocumentReader::WalkRecords(f, [&](const Item &item) {
        if (item.kind == Item::Events || item.kind == Item::Spans) {
            if (inPart)
                return false; // past the part of the record
            inPart = item.kind == first;
            return true;
        }
        if (!inPart || item.index != k)
            return true;
        const QString text = DocumentReader::documentText(item.bytes);
        const int step = int(item.kind) - int(first);
        if (step == 1) {
            r.line = text;
            gotLine = true;
        } else if (step == 3) {
            r.text = text;
        } else if (step == 4) {
            r.zone = text;
        }
        return true;
    });
    r.matches = gotLine && r.line == row.value(CellLine);
    return r;
}

void Wfind::PBTEXT_Action()
{
    if (m_PBTEXT->text() != QLatin1String("text")) {
        showControl(m_StaticText1, false);
        m_ListBox2->hide();
        showControl(m_ListBox1, true);
        showControl(m_EFTEXT, false);
        m_PBTEXT->setText(QStringLiteral("text"));
        return;
    }
    const int row = m_ListBox1->ListIndex();
    if (row < 0)
        return;
    const QStringList cells = rowCells(row);
    const QString source = cells[CellSource];
    const QString kind = cells[CellKind];
    QString text = m_EFTEXT->Text();
    QString prefix; // "E=" or "S=" for rows of the open timeline and the database
    if (source == QLatin1String("M")) {
        if (!memoryRowValid(row))
            return;
        const auto k = std::size_t(FoundRows::wholeNumber(cells[CellIndex]).value_or(0));
        if (kind == QLatin1String("E") || kind == QLatin1String("S")) {
            prefix = kind + QLatin1Char('=');
            text = kind == QLatin1String("E") ? RecordsModule::Etext.at(k) : RecordsModule::Stext.at(k);
            m_StaticText1->setText(rowDates(row));
        }
    } else if (source == QLatin1String("D")) {
        const std::shared_ptr<RecordSet> rs = databaseRecord(cells[CellIndex]);
        const bool found = rs && !rs->EOF_();
        text = found ? rs->Field(QStringLiteral("description")).StringValue() : QStringLiteral("Record not found!");
        if (rs)
            rs->Close();
        prefix = kind + QLatin1Char('=');
        m_StaticText1->setText(found ? rowDates(row) : QString());
    } else {
        const FileRecord r = readFileRecord(cells);
        if (r.found && !r.matches) {
            Dialogs::MsgBox(fileChangedText(), this);
            return;
        }
        text = r.found ? r.text : QStringLiteral("file not found!");
        if (r.found)
            m_StaticText1->setText(rowDates(row));
    }
    m_ListBox2->DeleteAllRows();
    m_ListBox2->AddRow(cells);
    m_ListBox2->setCell(0, CellName, prefix + cells[CellName]);
    m_ListBox2->setCell(0, CellFile, QStringLiteral("F=") + cells[CellFile]);
    showControl(m_ListBox1, false);
    m_ListBox2->show();
    showControl(m_EFTEXT, true);
    m_PBTEXT->setText(QStringLiteral("List"));
    showText(text);
}

void Wfind::showText(const QString &text)
{
    m_EFTEXT->setText(text);
    try {
        theRegMatch = theregex.Search(m_EFTEXT->Text());
    } catch (const RegExException &) {
        theRegMatch.reset();
    }
    selectMatch();
}

// Selects the typed text's length from where the match starts, puts its
// line at the top of the text and gives the text the focus.
void Wfind::selectMatch()
{
    if (!theRegMatch)
        return;
    const qsizetype start = theRegMatch->SubExpressionStart(0);
    const int length = m_EFTEXT->Text().size();
    QTextCursor c(m_EFTEXT->document());
    c.setPosition(int(std::min<qsizetype>(start, length)));
    const QRect line = m_EFTEXT->cursorRect(c);
    c.setPosition(int(std::min<qsizetype>(start + searchstrlength, length)), QTextCursor::KeepAnchor);
    m_EFTEXT->setTextCursor(c);
    QScrollBar *bar = m_EFTEXT->verticalScrollBar();
    bar->setValue(bar->value() + line.top());
    m_EFTEXT->setFocus();
    m_EFTEXT->update();
}

bool Wfind::EFTEXT_KeyDown(const QString &key)
{
    if (key != QLatin1String("\t") && key.compare(QLatin1String("g"), Qt::CaseInsensitive) != 0)
        return false;
    try {
        theRegMatch = theregex.Search();
        if (!theRegMatch)
            theRegMatch = theregex.Search(m_EFTEXT->Text());
    } catch (const RegExException &) {
        theRegMatch.reset();
    }
    selectMatch();
    return false;
}
