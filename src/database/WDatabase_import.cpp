// The text import, steps 1 and 2: "Read" chooses a tab-separated text file,
// counts the lines of the range "From" / "For" and lists the fields of the
// range's first line in ListBox2 (the field list); the mapping then says
// which record field each text field feeds, and "Next Record (n)" steps the
// field list through the range keeping the mapping.

#include "database/ControlShowing.h"
#include "database/TextLineReader.h"
#include "database/WDatabase.h"

#include "model/RecordsModule.h"
#include "platform/Dialogs.h"
#include "platform/FileType.h"
#include "platform/CheckBox.h"
#include "platform/Label.h"
#include "platform/ListBox.h"
#include "platform/MenuItem.h"
#include "platform/Placard.h"
#include "platform/PopupMenu.h"
#include "platform/RadioButton.h"
#include "platform/TextField.h"

#include <QPainter>
#include <QPushButton>

namespace {

// The message in showFieldsOf() spells this number out, so the two change together.
constexpr int kMostFields = 25;

// The field list: the fields of one record and the field each is marked
// as, in equal halves (the rows list of a check leaves its own widths).
void makeFieldList(ListBox &list)
{
    // The column count doubles as the state of ListBox2: isFieldList() takes exactly two columns
    // to mean the field list, while the rows list of a check has at least four.
    list.setColumnCount(2);
    list.setColumnWidths(QString());
    for (int c : {0, 1})
        list.setColumnShowsChars(c, 0);
    list.setHeadings(QStringLiteral("record fields\tZORV fields"));
}

} // namespace

// ---- Values of the panel ---------------------------------------------------------

TextEncoding WDatabase::importEncoding() const
{
    // With neither of the first two buttons set, the system encoding applies.
    if (RB1(0)->Value())
        return TextEncoding::MacRoman;
    if (RB1(1)->Value())
        return TextEncoding::UTF8;
    return TextEncoding::System;
}

// The number the field's text starts with, 0 when it starts with no digit;
// held to the largest int32.
int WDatabase::rangeValue(const TextField *field)
{
    // Held in 64 bits so that one more digit cannot overflow before the cut to the int range.
    // "12a" gives 12; "-5" and an empty field give 0.
    long long value = 0;
    for (QChar c : field->Text()) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            break;
        value = std::min<long long>(value * 10 + (c.unicode() - '0'), std::numeric_limits<int>::max());
    }
    return int(value);
}

// Filters keys through the read-only flag, since the result is false for every key. The flag
// outlasts the key press, so it is lifted first each time; otherwise a digit typed after a refused
// letter would be refused too.
bool WDatabase::rangeField_KeyDown(TextField *field, const QString &key)
{
    field->setReadOnly(false);
    const QChar c = key.isEmpty() ? QChar() : key.at(0);
    if (key.size() != 1 || c < QLatin1Char('0') || c > QLatin1Char('9'))
        field->setReadOnly(true);
    return false;
}

// On failure the user has already been told why, so callers just return.
bool WDatabase::openTextFile(TextLineReader &reader, const QString &path)
{
    if (reader.open(path))
        return true;
    Dialogs::MsgBox(QStringLiteral("The text file cannot be read.") + QChar(13) + reader.errorString(), this);
    return false;
}

bool WDatabase::isFieldList() const
{
    return ListBox2()->ColumnCount() == 2;
}

// ---- Step 1: Read -------------------------------------------------------------------

void WDatabase::PBopentextfile_Action()
{
    ImportLoadTextFile();
}

void WDatabase::ImportLoadTextFile()
{
    FileDialog d;
    d.Title = QStringLiteral("Open Text File for import");
    d.Filters = FileTypeSet::Registered().Filters(QStringLiteral("text/plain"));
    const QString path = Dialogs::GetOpenFile(d, this);
    // A cancelled dialog leaves the file, the mapping and the list as they were.
    if (path.isEmpty())
        return;
    thetextfile = FolderItem::GetFolderItem(path);
    const QString absolute = thetextfile->AbsolutePath();
    // The mapping survives reading the same file again, for instance with another range, and is
    // dropped for a different file. Entries 1 to 9 of Tabref run parallel to titles; each holds
    // the number of a text field, counted from 1, or -1 when unmapped.
    if (absolute.compare(RecordsModule::theheldtextfile, Qt::CaseInsensitive) != 0)
        std::fill(Tabref.begin() + 1, Tabref.end(), -1);
    RecordsModule::theheldtextfile = absolute;

    showControl(PBcheckedits(), false);
    showControl(PBnextRecord(), true);
    stimport(5)->setVisible(true);
    showControl(PBimport(), false);
    ListBox *list = ListBox2();
    list->DeleteAllRows();
    makeFieldList(*list);

    // An empty or zero "From" means the first line.
    const int start = std::max(1, rangeValue(EFstartrecord()));
    // TextstreamLinenumber is the position in the file, thelinecount the position within the
    // range; PBnextRecord_Action() advances both.
    TextstreamLinenumber = start;
    TextLineReader reader(importEncoding());
    if (!openTextFile(reader, path))
        return;
    for (int skipped = 0; skipped < start - 1 && reader.skipLine(); ++skipped) {
    }
    // Tested before the end of the file, so that a read that broke off gets its own message and
    // not the one about too few lines.
    if (reader.stopped()) {
        Dialogs::MsgBox(reader.errorString(), this);
        return;
    }
    if (reader.atEnd()) {
        Dialogs::MsgBox(QStringLiteral("Less than ") + EFstartrecord()->Text() + QStringLiteral(" lines in file."), this);
        return;
    }
    bool tooLong = false;
    const QString line = reader.readLine(&tooLong);
    const int wanted = rangeValue(Efnumberofrecords());
    int count = wanted > 0 ? 1 : 0;
    while (count < wanted && reader.skipLine())
        ++count;
    atextrecordstr = QStringLiteral(" of %1 records").arg(count);
    stimport(5)->setText(QStringLiteral("1") + atextrecordstr);

    // A line over the limit in the range ended the read there.
    if (reader.stopped())
        Dialogs::MsgBox(reader.errorString(), this);
    if (!tooLong)
        showFieldsOf(line);
    // Puts the marks of a kept mapping back, as showFieldsOf() leaves the second column empty.
    // Tabref counts from 1 and rows from 0, so an entry of 3 marks row 2. An entry beyond the
    // fields of this line stays in Tabref without a mark.
    for (int j = 1; j <= 9; ++j) {
        if (Tabref[j] != -1 && Tabref[j] <= list->ListCount())
            list->setCell(Tabref[j] - 1, 1, titles[j]);
    }
    thelinecount = 1;
    PMfieldlist()->setVisible(true);
    showControl(stimport(4), true);
}

// Replaces the rows with the line's fields and leaves their marks blank; both callers write the
// marks back afterwards.
void WDatabase::showFieldsOf(const QString &line)
{
    QStringList fields = TextLineReader::fields(line);
    if (fields.size() > kMostFields) {
        Dialogs::MsgBox(QStringLiteral("Will only read the first 25 fields of %1 fields.").arg(fields.size()), this);
        fields = fields.mid(0, kMostFields);
    }
    ListBox *list = ListBox2();
    list->DeleteAllRows();
    std::vector<QStringList> rows;
    rows.reserve(std::size_t(fields.size()));
    for (const QString &field : fields)
        rows.push_back({field, QString()});
    list->AddRows(rows);
}

// ---- Step 2: the mapping ---------------------------------------------------------------

void WDatabase::PBnextRecord_Action()
{
    const int wanted = rangeValue(Efnumberofrecords());
    ++TextstreamLinenumber;
    // With "For" at 3, two presses reach records 2 and 3, and the third ends here because 2 < 3.
    if (wanted - 1 < thelinecount) {
        Dialogs::MsgBox(QStringLiteral("end of lines to read"), this);
        return;
    }
    ListBox *list = ListBox2();
    // The marks are saved before showFieldsOf() wipes them.
    QStringList labels;
    for (int r = 0; r < list->ListCount(); ++r)
        labels << list->Cell(r, 1);
    if (!thetextfile) {
        Dialogs::MsgBox(QStringLiteral("No text file selected"), this);
        return;
    }
    TextLineReader reader(importEncoding());
    if (!openTextFile(reader, thetextfile->AbsolutePath()))
        return;
    for (int skipped = 0; skipped < TextstreamLinenumber - 1 && reader.skipLine(); ++skipped) {
    }
    ++thelinecount;
    if (reader.atEnd() && !reader.stopped()) {
        Dialogs::MsgBox(QStringLiteral("end of file"), this);
        return;
    }
    const QString line = reader.stopped() ? QString() : reader.readLine();
    stimport(5)->setText(QString::number(thelinecount) + atextrecordstr);
    // Catches a stop during the skipping as well as one in readLine(). The list is emptied so that
    // the fields of the previous record do not pass for this one's.
    if (reader.stopped()) {
        list->DeleteAllRows();
        Dialogs::MsgBox(reader.errorString(), this);
        return;
    }
    showFieldsOf(line);
    // Marks go back by row number. Tabref needs no change, since a text field keeps its number
    // from line to line.
    for (int i = 0; i < list->ListCount() && i < labels.size(); ++i)
        list->setCell(i, 1, labels[i]);
}

// Keeps the marks in the list and the entries of Tabref in step: a record field is fed by one text
// field at most, and a row carries one mark. The popup and the contextual menu both end here,
// their two clear commands included.
void WDatabase::MarkField(const QString &name)
{
    ListBox *list = ListBox2();
    const int r = list->ListIndex();
    if (r < 0 || !isFieldList())
        return; // the mapping needs a current row of the field list
    // Gives the index in titles, or 0 for a label that is not there; 0 is free for this because
    // the mapping starts at 1.
    auto entryOf = [&](const QString &label) {
        for (int k = 1; k <= 9; ++k) {
            if (label.compare(titles[k], Qt::CaseInsensitive) == 0)
                return k;
        }
        return 0;
    };
    auto unmap = [&](const QString &label) {
        if (const int k = entryOf(label))
            Tabref[k] = -1;
    };
    if (name.compare(QLatin1String("clear"), Qt::CaseInsensitive) == 0) {
        unmap(list->Cell(r, 1));
        list->setCell(r, 1, QString());
        return;
    }
    if (name.compare(QLatin1String("clear all"), Qt::CaseInsensitive) == 0) {
        for (int row = 0; row < list->ListCount(); ++row)
            list->setCell(row, 1, QString());
        std::fill(Tabref.begin() + 1, Tabref.end(), -1);
        return;
    }
    // A name already given to another row moves to the current one, so its old mark goes first.
    // Its Tabref entry is simply overwritten below.
    for (int row = 0; row < list->ListCount(); ++row) {
        if (list->Cell(row, 1).compare(name, Qt::CaseInsensitive) == 0) {
            list->setCell(row, 1, QString());
            break;
        }
    }
    // Must run while the cell still holds the old mark; otherwise the record field it named would
    // go on reading this text field.
    unmap(list->Cell(r, 1));
    list->setCell(r, 1, name);
    // Marking row 2 as "date1" sets Tabref[5] to 3.
    if (const int k = entryOf(name))
        Tabref[k] = r + 1;
}

// ---- ListBox2 -----------------------------------------------------------------------------

void WDatabase::ListBox2_Open()
{
    ListBox *list = ListBox2();
    makeFieldList(*list);
    // Its headings whole; narrower than what its columns show, it scrolls sideways.
    list->setColumnsFitHeadings(true);
    list->setColumnsScrollWhenNarrow(true);
    list->move(0, PlacardImport()->height());
    list->resize(Width(), PlacardImport()->height());
}

void WDatabase::ListBox2_Change()
{
    if (!isFieldList())
        return; // the mapping controls are gone while the list shows the rows
    const bool selected = ListBox2()->SelCount() > 0;
    PMfieldlist()->setEnabled(selected);
    // Index -1 is ignored by PMfieldlist_Change(), so this reset marks nothing.
    PMfieldlist()->setListIndex(-1);
    stimport(4)->setVisible(selected);
}

// A click on a selected row takes the selection away; clicks on other rows are left to the list.
bool WDatabase::ListBox2_CellClick(int row, int, int, int)
{
    ListBox *list = ListBox2();
    if (!list->Selected(row))
        return false;
    list->setListIndex(-1);
    list->Refresh();
    return true;
}

bool WDatabase::ListBox2_CellBackgroundPaint(QPainter &g, const QRect &cell, int row, int column)
{
    const ListBox *list = ListBox2();
    // Only the status column, third from the end, is painted: column 5 of 8 when four fields are
    // mapped. The row test keeps Cell() from being asked for a row past the last.
    if (list->ColumnCount() <= 2 || row >= list->ListCount() || column != list->ColumnCount() - 3)
        return false;
    if (list->Cell(row, column) == QLatin1String("XX"))
        g.fillRect(QRect(cell.x() + 1, cell.y() + 1, cell.width() - 3, cell.height() - 3), QColor(255, 50, 50));
    return false;
}

// Feeds both the popup and the contextual menu, so the two follow the join option alike.
QStringList WDatabase::fieldListItems() const
{
    QStringList items{QStringLiteral("name"), QStringLiteral("category")};
    if (CBijoin()->Value())
        items << QStringLiteral("datetime1") << QStringLiteral("datetime2");
    else
        items << QStringLiteral("date1") << QStringLiteral("time1") << QStringLiteral("date2") << QStringLiteral("time2");
    return items << QStringLiteral("text");
}

QStringList WDatabase::ListBox2_ContextualItems() const
{
    if (!isFieldList())
        return {};
    QStringList items = fieldListItems();
    // Index 2 falls right after "category" and relies on the first two items of fieldListItems().
    // The popup does not offer "file".
    items.insert(2, QStringLiteral("file"));
    return items << QStringLiteral("-") << QStringLiteral("clear") << QStringLiteral("clear all");
}

bool WDatabase::ListBox2_ContextualMenuAction(const QString &item)
{
    if (!isFieldList() || ListBox2()->ListIndex() < 0)
        return true;
    // The popup is made to show the item picked in the menu, or nothing for the clear commands.
    // "file" is not among its rows, so then it is left alone.
    PopupMenu *popup = PMfieldlist();
    if (item.compare(QLatin1String("file"), Qt::CaseInsensitive) != 0) {
        int shown = -1;
        for (int i = 0; i < popup->ListCount(); ++i) {
            if (popup->List(i) == item && item != QLatin1String("clear") && item != QLatin1String("clear all"))
                shown = i;
        }
        const auto change = std::exchange(popup->Change, nullptr); // the mark is made once, below
        popup->setListIndex(shown);
        popup->Change = change;
    }
    MarkField(item);
    return true;
}

bool WDatabase::Event_ConstructContextualMenu(MenuItem *base, int x, int y)
{
    // The point is compared with the list's geometry, so x and y are in the coordinates of the
    // list's parent.
    ListBox *list = ListBox2();
    if (!list->isVisible() || !list->geometry().contains(x, y))
        return false;
    for (const QString &item : ListBox2_ContextualItems())
        base->Append(new MenuItem(item));
    return base->Count() > 0;
}

bool WDatabase::Event_ContextualMenuAction(MenuItem *hitItem)
{
    return hitItem && ListBox2_ContextualMenuAction(hitItem->Text());
}

void WDatabase::fillFieldPopup()
{
    PopupMenu *popup = PMfieldlist();
    // The handler is taken off while the rows are replaced, so that refilling cannot reach
    // MarkField() and alter the mapping.
    const auto change = std::exchange(popup->Change, nullptr);
    popup->DeleteAllRows();
    popup->AddRows(fieldListItems());
    popup->AddSeparator();
    popup->AddRow(QStringLiteral("clear"));
    popup->AddRow(QStringLiteral("clear all"));
    popup->setListIndex(-1);
    popup->Change = change;
}

void WDatabase::PMfieldlist_Open()
{
    fillFieldPopup();
    PopupMenu *popup = PMfieldlist();
    // Sets the same state that ListBox2_Change() keeps up later, as no selection change has
    // happened yet when the panel is bound.
    const bool selected = ListBox2()->SelCount() > 0;
    popup->setEnabled(selected);
    stimport(4)->setVisible(selected);
}

void WDatabase::PMfieldlist_Change()
{
    PopupMenu *popup = PMfieldlist();
    // Below 0 nothing is chosen, as after the resets made when the selection changes or the popup
    // is refilled.
    if (popup->ListIndex() >= 0)
        MarkField(popup->List(popup->ListIndex()));
}
