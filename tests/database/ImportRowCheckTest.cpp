// The check of one import row: each case gives the options, the cells of
// the mapped fields and the three result cells the user then sees.

#include "database/ImportRowCheck.h"

#include "TestSupport.h"
#include "model/ParametersModule.h"
#include "model/RecordsModule.h"
#include "model/RecordsModule_dateText.h"

#include <QMap>
#include <gtest/gtest.h>

using namespace RecordsModule;

namespace {

// Runs single import rows through ImportRowCheck and compares the three result cells: status,
// start and end. run turns a map of field names into numbered columns, writes those numbers into
// the options and gives the check a callback that returns a cell by its column. The options come
// from the options helper, and expectVerdict does the comparing. The date patterns are shared
// outside the fixture, so SetUp renews them before each test.
class ImportRowCheckTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ParametersModule::initTimeConstants();
        for (int i = 0; i <= 12; ++i) {
            R_months[i] = std::make_shared<RegEx>();
            R_english[i] = std::make_shared<RegEx>();
        }
        // The list holds addresses, so the loop replaces the shared pointers themselves and not
        // copies of them.
        for (auto *m : {&rx, &r_xs, &rxMON, &R_X, &r_x1, &rchop})
            *m = std::make_shared<RegEx>();
        InitializeR_months();
        parse_checkForeign = true;
    }

    // Cells by field name; the columns follow the order of the names given.
    static ImportRowVerdict run(ImportCheckOptions o, const QMap<QString, QString> &cells)
    {
        // Slot 0 is an empty cell, so the mapped fields are numbered from 1.
        QStringList columns{QString()};
        // QMap walks its keys in sorted order: with date1, time1 and date2 given, date1 gets
        // column 1, date2 gets 2 and time1 gets 3. The numbers need only agree with the options
        // set below.
        for (auto it = cells.begin(); it != cells.end(); ++it) {
            columns << it.value();
            // Taken after the append, so it is the index of the cell just added. The conditional
            // chain below picks the option field to receive it; a name that matches none of the
            // first five lands in time2, so a new field needs its own branch.
            const int c = int(columns.size()) - 1;
            const QString &n = it.key();
            (n == "datetime1" ? o.datetime1 : n == "datetime2" ? o.datetime2 : n == "date1" ? o.date1
             : n == "time1"   ? o.time1     : n == "date2"     ? o.date2     : o.time2) = c;
        }
        // QStringList::value gives an empty text for an index outside the list, so asking for a
        // column that was not filled is harmless. o is a copy, and the caller's options keep their
        // own column numbers.
        return ImportRowCheck(o).check([&](int c) { return columns.value(c); });
    }
};

// As the cases below show, format 0 reads year, month, day; 1 reads day, month, year; 2 reads
// month, day, year; and 3 takes a year only. Separator 4 goes with month names.
ImportCheckOptions options(int separator = 0, int format = 0, bool fill = true, int clock = 0, bool join = false)
{
    ImportCheckOptions o;
    o.separator = separator;
    o.dateFormat = format;
    o.fill = fill;
    o.clock = clock;
    o.join = join;
    // The date parser has a dash flag of its own, which must agree with the separator: it decides
    // whether a leading minus may mark a BC year.
    o.dates.dashSeparator = separator == 1;
    return o;
}

// When status is "XX" the message takes the place of the start or the end, whichever is at fault,
// so start and end are not always dates.
void expectVerdict(const ImportRowVerdict &v, const char *status, const char *start, const char *end)
{
    EXPECT_EQ(v.status, QString::fromUtf8(status));
    EXPECT_EQ(v.start, QString::fromUtf8(start));
    EXPECT_EQ(v.end, QString::fromUtf8(end));
}

} // namespace

TEST_F(ImportRowCheckTest, SeparatorsFormatsAndClocks)
{
    expectVerdict(run(options(0, 0), {{"date1", "1998/5/7"}}), "OK", "1998/05/07@00:00:00", "");
    expectVerdict(run(options(2, 1), {{"date1", "7.5.1998"}}), "OK", "1998/05/07@00:00:00", "");
    // Month first: 12-25-2001 is 25 December, and 11:30 pm on clock 1 is 11 + 12 = 23 hours.
    expectVerdict(run(options(1, 2, true, 1), {{"date1", "12-25-2001"}, {"time1", "11:30 pm"}}), "OK",
                  "2001/12/25@23:30:00", "");
    expectVerdict(run(options(3, 0), {{"date1", "1998/5/7 AD"}}), "OK", "1998/05/07@00:00:00", "");
    // A joined cell carries the 12-hour marker before its time, as the export writes it.
    expectVerdict(run(options(0, 0, true, 1, true), {{"datetime1", "2001/05/07 PM 01:05:00"},
                                                     {"datetime2", "2001/05/08 AM 12:05:09"}}),
                  "OK", "2001/05/07@13:05:00", "2001/05/08@00:05:09");
    // Clock 2 counts its hours from 0, so half past noon is written pm 00:30 and becomes 0 + 12 =
    // 12:30.
    expectVerdict(run(options(1, 1, true, 2, true), {{"datetime1", "07-05-2001 pm 00:30:00"}}), "OK",
                  "2001/05/07@12:30:00", "");
    expectVerdict(run(options(0, 0, true, 1, true), {{"datetime1", "2001/05/07 01:05:00 PM"}}), "OK",
                  "2001/05/07@13:05:00", "");
    // Year Only turns the fill on, whatever the option says.
    expectVerdict(run(options(0, 3, false), {{"date1", "1998"}, {"time1", ""}}), "OK", "1998/01/01@00:00:00", "");
    // The end date is valid, yet its cell stays empty: a bad start is reported alone.
    expectVerdict(run(options(0, 0), {{"date1", "1998/13/7"}, {"date2", "1999/1/1"}}), "XX", "invalid date", "");
}

TEST_F(ImportRowCheckTest, JoinedCells)
{
    expectVerdict(run(options(0, 0, true, 0, true), {{"datetime1", "1998/05/07 13:05"}}), "OK",
                  "1998/05/07@13:05:00", "");
    // With fill off, a joined cell must hold a time as well; with fill on, a missing time becomes
    // 00:00:00, as in the date1 cases above.
    expectVerdict(run(options(0, 0, false, 0, true), {{"datetime1", "1998/05/07"}}), "XX", "No time1", "");
    expectVerdict(run(options(0, 0, true, 1, true),
                      {{"datetime1", "2004/07/04 3:30 pm"}, {"datetime2", "2004/07/10 8:00 am"}}),
                  "OK", "2004/07/04@15:30:00", "2004/07/10@08:00:00");
}

TEST_F(ImportRowCheckTest, MonthNames)
{
    expectVerdict(run(options(4, 1), {{"date1", "6 January 2001"}}), "OK", "2001/01/06@00:00:00", "");
    expectVerdict(run(options(4, 1), {{"date1", "15 Mar 44 BC"}}), "OK", "-44/03/15@00:00:00", "");
    // The year alone is enough here, and month and day are filled with 1. The BC mark becomes a
    // minus sign before the year.
    expectVerdict(run(options(4, 3), {{"date1", "500 BC"}}), "OK", "-500/01/01@00:00:00", "");
    // Only the status is checked, so the wording for an unknown month name is left open.
    EXPECT_EQ(run(options(4, 1), {{"date1", "6 Foo 2001"}}).status, QStringLiteral("XX"));
    // The tag is plain text: "(" is no broken pattern, and "B.C." does not match "BxCx".
    ImportCheckOptions tagged = options(4, 1);
    tagged.bcTag = QStringLiteral("(");
    expectVerdict(run(tagged, {{"date1", "15 Mar 44 ("}}), "OK", "-44/03/15@00:00:00", "");
    // An empty end cell is an event, also after the month-name normalisation.
    expectVerdict(run(options(4, 1), {{"date1", "6 Jan 2001"}, {"date2", ""}}), "OK", "2001/01/06@00:00:00", "");
}

TEST_F(ImportRowCheckTest, EndsOrderAndMissingParts)
{
    // The order is judged on date and time together: the days are equal, but 10:00 comes after
    // 09:00. The message replaces the start, and the end still shows its own value.
    expectVerdict(run(options(), {{"date1", "2001/1/1"}, {"time1", "10:00"}, {"date2", "2001/1/1"}, {"time2", "09:00"}}),
                  "XX", "date1 > date2", "2001/01/01@09:00:00");
    // An end equal to the start is no span: the row is accepted and the end cell left empty, as
    // for an event.
    expectVerdict(run(options(), {{"date1", "2001/1/1"}, {"time1", "10:00"}, {"date2", "2001/1/1"}, {"time2", "10:00"}}),
                  "OK", "2001/01/01@10:00:00", "");
    // The same cells are given twice, and only fill differs. With it off, a time2 without a date2
    // is an error; with it on, the row becomes an event and the 2:00 is dropped.
    expectVerdict(run(options(0, 0, false), {{"date1", "2001/1/1"}, {"time1", "1:00"}, {"date2", ""}, {"time2", "2:00"}}),
                  "XX", "2001/01/01@01:00:00", "No date2");
    expectVerdict(run(options(0, 0, true), {{"date1", "2001/1/1"}, {"time1", "1:00"}, {"date2", ""}, {"time2", "2:00"}}),
                  "OK", "2001/01/01@01:00:00", "");
    expectVerdict(run(options(), {{"date1", "2001/1/1"}, {"date2", "2001/2/1"}}), "OK", "2001/01/01@00:00:00",
                  "2001/02/01@00:00:00");
    expectVerdict(run(options(0, 0, false), {{"date1", "2001/1/1"}, {"time1", "1:00"}, {"date2", "2001/2/1"}, {"time2", ""}}),
                  "XX", "2001/01/01@01:00:00", "No time2");
    // The start was read without fault and keeps its value, while the end cell carries the
    // message, since February 2001 has 28 days.
    expectVerdict(run(options(), {{"date1", "2001/1/1"}, {"date2", "2001/2/30"}}), "XX", "2001/01/01@00:00:00",
                  "day too high");
}

// One check made for an import serves all its rows: each row gets the
// verdict it gets checked alone, whatever rows came before it.
TEST_F(ImportRowCheckTest, OneCheckServesEveryRow)
{
    // Rows with BC, AD, a time or a bad month stand between plain ones, so anything a row left
    // behind in the check would change a later verdict. The first list ends with the row it began
    // with.
    const struct {
        ImportCheckOptions options;
        QStringList rows;
    } imports[] = {
        {options(4, 1), {"6 January 2001", "15 Mar 44 BC", "C 12 Feb 1999", "the 3rd of June 1700 A.D.", "6 Foo 2001",
                         "1 Mai 1990, 10:30 pm", "6 January 2001"}},
        {options(0, 0), {"1998/5/7 AD", "A.D. 1998/5/8", "1998/5/9", "1998/13/7 ad"}},
    };
    for (const auto &import : imports) {
        ImportCheckOptions o = import.options;
        // Only date1 is mapped, to column 1; the callback answers any other column with an empty
        // text.
        o.date1 = 1;
        ImportRowCheck check(o);
        for (const QString &row : import.rows) {
            const auto cell = [&row](int c) { return c == 1 ? row : QString(); };
            // A check made for this row alone gives the verdict to compare with, while check lives
            // on through the whole list. No fixed values are expected here, so a mistake common to
            // both would not show; the tests above pin the values.
            const ImportRowVerdict alone = ImportRowCheck(o).check(cell);
            const ImportRowVerdict v = check.check(cell);
            EXPECT_EQ(v.status, alone.status) << row.toStdString();
            EXPECT_EQ(v.start, alone.start) << row.toStdString();
            EXPECT_EQ(v.end, alone.end) << row.toStdString();
        }
    }
}
