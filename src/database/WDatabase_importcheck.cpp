// The text import, steps 3 and 4: "Check (c)" reads the line range again
// into the import rows list (one row per line, one column per mapped record
// field, then "status", "1ZORV" and "2ZORV") and checks every row; "Check
// List (d)" checks the rows the list holds now, after the user's edits.

#include "database/ControlShowing.h"
#include "database/ImportRowCheck.h"
#include "database/TextLineReader.h"
#include "database/WDatabase.h"

#include "platform/CheckBox.h"
#include "platform/Dialogs.h"
#include "platform/Label.h"
#include "platform/ListBox.h"
#include "platform/PopupMenu.h"
#include "platform/TextField.h"

#include <QPushButton>

namespace {

const QString kLineTooLong = QStringLiteral("line too long");

// The line number and status are short; the result cells hold a whole
// date and time ("2004/07/04@15:30:00"); the m field columns share the rest.
// Parts of the list's width, so a narrow list keeps every column.
QString rowsListWidths(int m)
{
    QStringList widths{QStringLiteral("6%")};
    for (int c = 0; c < m; ++c)
        widths << QStringLiteral("*");
    widths << QStringLiteral("6%") << QStringLiteral("20%") << QStringLiteral("20%");
    return widths.join(QLatin1Char(','));
}

} // namespace

// ---- The rows list ---------------------------------------------------------------------

void WDatabase::filltextrecords()
{
    if (!thetextfile) {
        Dialogs::MsgBox(QStringLiteral("No text file referenced."), this);
        return;
    }
    TextLineReader reader(importEncoding());
    if (!openTextFile(reader, thetextfile->AbsolutePath()))
        return;
    std::vector<int> textColumn; // list column c (from 1) takes text field textColumn[c - 1]
    QString headings = QStringLiteral("Line");
    for (int k = 1; k <= 9; ++k) {
        if (Tabref[k] == -1)
            continue;
        textColumn.push_back(Tabref[k]);
        fielddic.SetValue(titles[k], int(textColumn.size()));
        headings += QLatin1Char('\t') + titles[k];
    }
    const int m = int(textColumn.size());
    ListBox *list = ListBox2();
    list->DeleteAllRows();
    list->setColumnCount(m + 4);
    list->setColumnWidths(rowsListWidths(m));
    for (int c = 0; c < m + 4; ++c) {
        list->setColumnEditable(c, c >= 1 && c <= m);
        // The line number, the status and the results (a whole instant or
        // what is wrong with the row) whole; of each field its beginning.
        list->setColumnShowsChars(c, c >= 1 && c <= m ? ListBox::NameChars : ListBox::WholeCells);
    }
    list->setHeadings(headings + QStringLiteral("\tstatus\t1ZORV\t2ZORV"));

    const int start = rangeValue(EFstartrecord()), wanted = rangeValue(Efnumberofrecords());
    for (int line = 1; line < start && reader.skipLine(); ++line) {
    }
    std::vector<QStringList> rows;
    std::vector<int> overLimit;
    for (int i = 0; i < wanted && !reader.atEnd(); ++i) {
        bool tooLong = false;
        const QStringList fields = TextLineReader::fields(reader.readLine(&tooLong));
        QStringList cells(m + 4);
        cells[0] = QStringLiteral("%1").arg(i + 1, 3, 10, QLatin1Char('0'));
        for (int c = 1; c <= m; ++c) {
            const int field = textColumn[std::size_t(c - 1)];
            if (field <= fields.size())
                cells[c] = fields[field - 1];
        }
        if (tooLong)
            overLimit.push_back(i);
        rows.push_back(std::move(cells));
    }
    list->AddRows(rows);
    for (int row : overLimit)
        list->setRowTag(row, kLineTooLong);
    if (reader.stopped())
        Dialogs::MsgBox(reader.errorString(), this);
}

// ---- The row check ------------------------------------------------------------------------

bool WDatabase::dodate(const QString &year, const QString &month, const QString &day, const QString &bcTag, bool fill,
                       QString &result) const
{
    ImportDateParser parser;
    parser.dashSeparator = PMisep()->ListIndex() == 1;
    parser.shortYear = CBshortYear()->Value();
    parser.twoDigit = PM2digit()->ListIndex();
    parser.yearinshort = yearinshort;
    return parser.dodate(year, month, day, bcTag, fill, result);
}

bool WDatabase::doTime(QString &time, int clock) const
{
    return ImportDateParser::doTime(time, clock);
}

void WDatabase::checktextrecords()
{
    ListBox *list = ListBox2();
    const int columns = list->ColumnCount();
    if (columns < 4)
        return; // the field list has no rows to check
    ImportCheckOptions o;
    o.join = CBijoin()->Value();
    o.bcTag = CBibctag()->Value() ? efibctag()->Text() : QString();
    o.clock = PMclock()->ListIndex();
    o.fill = CBemptyfields()->Value();
    o.separator = PMisep()->ListIndex();
    o.dateFormat = PMdateformat()->ListIndex();
    o.dates.dashSeparator = o.separator == 1;
    o.dates.shortYear = CBshortYear()->Value();
    o.dates.twoDigit = PM2digit()->ListIndex();
    o.dates.yearinshort = yearinshort;
    auto column = [&](const char *name) { return fielddic.Lookup(QString::fromLatin1(name), -1); };
    o.datetime1 = column("datetime1");
    o.datetime2 = column("datetime2");
    o.date1 = column("date1");
    o.time1 = column("time1");
    o.date2 = column("date2");
    o.time2 = column("time2");
    ImportRowCheck check(o);
    const int status = columns - 3;
    for (int row = 0; row < list->ListCount(); ++row) {
        ImportRowVerdict v;
        if (list->RowTag(row).toString() == kLineTooLong)
            v = {QStringLiteral("XX"), kLineTooLong, QString()};
        else
            v = check.check([&](int c) { return c < status ? list->Cell(row, c) : QString(); });
        list->setCell(row, status, v.status);
        list->setCell(row, status + 1, v.start);
        list->setCell(row, status + 2, v.end);
    }
}

// ---- The check commands -------------------------------------------------------------------

// The tests shared by both commands; then the rows list is built anew
// (rebuild) or kept, and checked. False when a test stopped the command.
bool WDatabase::runChecks(bool rebuild)
{
    showControl(PBnextRecord(), false);
    stimport(5)->setVisible(false);
    const ListBox *list = ListBox2();
    QString refusal;
    if (list->ColumnCount() == 2 && list->ListCount() == 0) {
        refusal = QStringLiteral("Nothing to import. You must first...") + QChar(13)
            + QStringLiteral("Read (open) a text file, ") + QChar(13) + QStringLiteral("starting at a line number ")
            + QChar(13) + QStringLiteral("for so many lines.");
    } else if (CBijoin()->Value() && Tabref[3] == -1) {
        refusal = QStringLiteral("Need dateTime1 (for start date)");
    } else if (!CBijoin()->Value() && Tabref[5] == -1) {
        refusal = QStringLiteral("Need date1 (for start date)");
    } else if (Tabref[6] != -1 && Tabref[5] == -1) {
        refusal = QStringLiteral("need date1 for time1");
    } else if (Tabref[8] != -1 && Tabref[7] == -1) {
        refusal = QStringLiteral("need date2 for time2");
    } else if (CBibctag()->Value() && efibctag()->Text().simplified().isEmpty()) {
        refusal = QStringLiteral("bc tag checked, but no tag!");
    }
    if (!refusal.isEmpty()) {
        Dialogs::MsgBox(refusal, this);
        return false;
    }
    showControl(PMfieldlist(), false);
    showControl(stimport(4), false);
    if (rebuild) {
        // Made only now: a refused check leaves the rows and their columns as they were.
        fielddic.Clear();
        for (int k = 1; k <= 9; ++k)
            fielddic.SetValue(titles[k], -1);
        filltextrecords();
    }
    checktextrecords();
    widenToRead(ListBox2());
    showControl(PBcheckedits(), true);
    showControl(PBimport(), true);
    return true;
}

void WDatabase::PBchecktext_Action()
{
    runChecks(true);
}

void WDatabase::PBcheckedits_Action()
{
    runChecks(false);
}
