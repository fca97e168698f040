// The list box: headings, column widths, rows and cells, sorting by heading
// presses from the user and from code, selection, scrolling and the cell
// events. Most of it works on a list that is never shown, as the program's
// hidden sorters do.

#include "platform/Application.h"
#include "platform/ListBox.h"
#include "common/HeadingDrag.h"

#include <QApplication>
#include <QCoreApplication>
#include <QHeaderView>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QTreeView>
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

namespace {

// Reads through Cell from the top row down, so the result is the order the list holds now, after
// any sort or removal. Comparing it with a whole expected list checks the number of rows as well
// as their order; an empty list gives an empty result.
QStringList column(const ListBox &list, int c)
{
    QStringList texts;
    for (int r = 0; r < list.ListCount(); ++r)
        texts << list.Cell(r, c);
    return texts;
}

// Adds row by row rather than as a batch, so these tests go through AddRow; a row with fewer texts
// than the list has columns leaves the rest of its cells empty.
void fill(ListBox &list, const QList<QStringList> &rows)
{
    for (const QStringList &row : rows)
        list.AddRow(row);
}

// Shows the list on the offscreen screen so that Qt lays it out.
void showSized(ListBox &list, int width, int height)
{
    list.resize(width, height);
    list.show();
    // Layout and pending events must be done before anyone asks for section positions or cell
    // rectangles, which the click helpers below turn into mouse positions.
    QApplication::processEvents();
}

// The position is in target's own coordinates. sendEvent delivers at once, so whatever the press
// or release causes has happened by the time this returns.
void mouseAt(QWidget *target, QEvent::Type type, QPoint at)
{
    // On a release Qt reports the button as the cause of the event but no longer among those held,
    // hence the two different button arguments.
    QMouseEvent event(type, QPointF(at), target->mapToGlobal(QPointF(at)), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// A user's click on the heading of column c (the list must be shown).
void clickHeading(ListBox &list, int c)
{
    QHeaderView *header = list.view()->header();
    // The middle of the section keeps clear of its edges, where a press would start a resize
    // instead of a press on the heading.
    const QPoint at(header->sectionViewportPosition(c) + header->sectionSize(c) / 2, header->height() / 2);
    // A header is a scroll area, so its mouse events belong to its viewport; the section position
    // used above is in the viewport's coordinates too.
    mouseAt(header->viewport(), QEvent::MouseButtonPress, at);
    mouseAt(header->viewport(), QEvent::MouseButtonRelease, at);
}

// A user's click on a cell (the list must be shown).
void clickCell(ListBox &list, int row, int c)
{
    QTreeView *view = list.view();
    // visualRect gives the cell's place in the viewport as it is scrolled now, so the row has to
    // be in view for the click to land on it.
    const QPoint at = view->visualRect(view->model()->index(row, c)).center();
    mouseAt(view->viewport(), QEvent::MouseButtonPress, at);
    mouseAt(view->viewport(), QEvent::MouseButtonRelease, at);
}

} // namespace

using TestSupport::dragHeadingEdge;

TEST(ListBoxHeadings, TabJoinedTextSetsEveryHeadingInOrder)
{
    struct Case {
        int columns;
        QString text;
        QStringList expected;
    };
    // The cases are a leading tab (an empty first heading), fewer texts than columns (the rest
    // become empty) and more texts than columns (the surplus is dropped).
    const Case cases[] = {
        {4, QStringLiteral("\tname\tR-date\tF-date"), {"", "name", "R-date", "F-date"}},
        {4, QStringLiteral("name\tduration"), {"name", "duration", "", ""}},
        {2, QStringLiteral("a\tb\tc\td"), {"a", "b"}},
    };
    for (const Case &c : cases) {
        ListBox list;
        list.setColumnCount(c.columns);
        // Puts an older heading where it must be replaced: column 2 of four, or column 0 of two,
        // since 2 % 2 is 0. In the second case the text names only two headings, so column 2 must
        // end up empty rather than keep "old".
        list.setHeading(2 % c.columns, QStringLiteral("old"));
        list.setHeadings(c.text);
        QStringList got;
        for (int i = 0; i < c.columns; ++i)
            got << list.Heading(i);
        EXPECT_EQ(got, c.expected) << c.text.toStdString();
    }
}

TEST(ListBoxWidths, WidthTextGivesPercentPixelsSharesAndHidesZeroColumns)
{
    struct Case {
        int columns;
        QString widths;
        std::vector<int> expected; // pixels of a list whose inside is 400 wide
    };
    // In the mixed case 10 pixels and 50% of 400 take 210, and the 190 left are shared 2:1:0,
    // giving 126 and 63 after rounding down. Columns the text does not name share what is left, so
    // "100" gives 100, 150, 150; entries beyond the last column are ignored.
    const Case cases[] = {
        {4, QStringLiteral("50%, 50%, 0%, 0%"), {200, 200, 0, 0}},
        {4, QStringLiteral("0%, 34%, 33%, 33%"), {0, 136, 132, 132}},
        {2, QStringLiteral("0,100%"), {0, 400}},
        {4, QString(), {100, 100, 100, 100}},
        {3, QStringLiteral("100"), {100, 150, 150}},
        {5, QStringLiteral("10,50%,2*,*,0*"), {10, 200, 126, 63, 0}},
        {3, QStringLiteral("30%,70%, 0%, 0%"), {120, 280, 0}},
    };
    for (const Case &c : cases) {
        ListBox list;
        list.setColumnCount(c.columns);
        // The frame takes its width on both sides, so it is added twice to leave exactly 400
        // pixels inside, the number the expected widths are worked out from.
        list.resize(400 + 2 * list.view()->frameWidth(), 200);
        list.setColumnWidths(c.widths);
        std::vector<int> got;
        for (int i = 0; i < c.columns; ++i)
            got.push_back(list.ColumnWidthActual(i));
        EXPECT_EQ(got, c.expected) << c.widths.toStdString();
    }
}

TEST(ListBoxWidths, HiddenColumnKeepsItsTextAndFollowsResizing)
{
    ListBox list;
    list.setColumnCount(3);
    list.resize(200 + 2 * list.view()->frameWidth(), 100);
    list.setColumnWidths(QStringLiteral("0%, 50%, 50%"));
    list.AddRow(QStringList{"key", "shown", "also"});
    EXPECT_EQ(list.ColumnWidthActual(0), 0);
    EXPECT_EQ(list.Cell(0, 0), "key");
    // Half of the new 600 inside is 300. The hidden column takes no share, and no event loop runs
    // between the resize and the reading of the width.
    list.resize(600 + 2 * list.view()->frameWidth(), 100);
    EXPECT_EQ(list.ColumnWidthActual(1), 300);
}

// Three columns, 600 pixels between them, the middle one fitting its cells.
static void fitMiddleColumn(ListBox &list)
{
    list.setColumnCount(3);
    list.resize(600 + 2 * list.view()->frameWidth(), 200);
    // The 10% of the middle column gives way to the fit set below. The outer two keep their ratio
    // of 30 to 60 in whatever room the fitted column leaves.
    list.setColumnWidths(QStringLiteral("30%,10%,60%"));
    list.setColumnFitsCells(1, true);
}

// A column that fits its cells follows its widest cell, through every kind
// of change to its cells, bold ones measured bold; the percentages of the
// other columns divide what it leaves.
TEST(ListBoxWidths, AColumnFittingItsCellsFollowsItsWidestCell)
{
    ListBox list;
    fitMiddleColumn(list);
    // Held as the base class because sizeHintForColumn is public there and protected in QTreeView.
    const QAbstractItemView &view = *list.view();
    // Run after each change. The fitted column must match the view's own hint, and the others
    // divide the rest by their percentages out of 90: a fitted width of 150 leaves 450, so they
    // get 150 and 300. One pixel of tolerance covers rounding to whole pixels.
    auto check = [&](const char *step) {
        SCOPED_TRACE(step);
        QCoreApplication::processEvents();
        const int fitted = list.ColumnWidthActual(1);
        // Qt answers -1 when it has no hint to give, which as a width means 0.
        EXPECT_EQ(fitted, std::max(0, view.sizeHintForColumn(1)));
        EXPECT_NEAR(list.ColumnWidthActual(0), (600 - fitted) * 0.3 / 0.9, 1.0);
        EXPECT_NEAR(list.ColumnWidthActual(2), (600 - fitted) * 0.6 / 0.9, 1.0);
    };
    list.AddRow(QStringList{"a", "1450/Mar/01  00:00:00", "c"});
    list.AddRow(QStringList{"a", "short", "c"});
    check("rows added");
    // Kept for the removal step: once the long row is gone, the first row's date is the widest
    // cell again and must bring back this exact width.
    const int first = list.ColumnWidthActual(1);
    list.setCell(1, 1, QStringLiteral("-12345/Sep/30  23:59:59 and more"));
    check("a cell made longer");
    EXPECT_GT(list.ColumnWidthActual(1), first);
    const int longer = list.ColumnWidthActual(1);
    list.setCellBold(1, 1, true);
    check("the longest cell bold");
    EXPECT_GT(list.ColumnWidthActual(1), longer);
    // Takes away the long text and its bold style together, so neither may go on counting towards
    // the width.
    list.RemoveRow(1);
    check("the longest row removed");
    EXPECT_EQ(list.ColumnWidthActual(1), first);
    list.setTextSize(20);
    check("a larger font");
    EXPECT_GT(list.ColumnWidthActual(1), first);
}

// The widest cell of a fitted column is kept: a change that leaves it (a
// cell of another column, a narrower cell, one of two equally widest cells
// narrowed) applies no widths again, so a column the user dragged wider
// keeps its width; the last widest cell narrowed brings the widths back.
TEST(ListBoxWidths, ChangesThatLeaveTheWidestCellKeepTheUsersColumnWidths)
{
    ListBox list;
    fitMiddleColumn(list);
    const QString widest = QStringLiteral("1450/Mar/01  00:00:00");
    // Two rows share the widest text, so narrowing one of them leaves the column's needed width as
    // it was.
    list.AddRows(std::vector<QStringList>{{"a", widest, "c"}, {"b", widest, "d"}, {"c", "short", "e"}});
    QCoreApplication::processEvents();
    const int fitted = list.ColumnWidthActual(1);
    QTreeView &view = *list.view();
    // The widths text could never give 250 here: column 0 gets a third of what the fitted column
    // leaves, at most 200 of 600. A width of 250 afterwards therefore shows that the widths were
    // not applied again.
    view.header()->resizeSection(0, 250); // as the user's drag does
    list.setCell(0, 0, QStringLiteral("renamed"));
    list.setCellBold(1, 2, true);
    list.setCell(2, 1, QStringLiteral("shorter"));
    // Row 1 still holds the widest text, so this narrowing must not change the fitted width.
    list.setCell(0, 1, QStringLiteral("1450/Mar/01"));
    QCoreApplication::processEvents();
    EXPECT_EQ(view.columnWidth(0), 250) << "the user's width was replaced";
    EXPECT_EQ(list.ColumnWidthActual(1), fitted);

    // Now no cell has the widest text, so the column has to find its next widest and shrink.
    list.setCell(1, 1, QStringLiteral("short"));
    QCoreApplication::processEvents();
    EXPECT_LT(list.ColumnWidthActual(1), fitted);
    EXPECT_EQ(list.ColumnWidthActual(1), std::max(0, static_cast<const QAbstractItemView &>(view).sizeHintForColumn(1)));
}

// A list of a date column that fits its cells and a name column that shows
// its first 20 characters, rows short except one.
static void fitDatesAndNames(ListBox &list)
{
    // The small reference lists and the large list are all set up here, so their widths can be
    // compared for equality rather than within a tolerance.
    list.setColumnCount(2);
    list.resize(300, 200);
    list.setColumnWidths(QStringLiteral("50%,50%"));
    list.setColumnsFitHeadings(true);
    list.setColumnFitsCells(0, true);
    list.setColumnShowsChars(1, ListBox::NameChars);
}

// A fill of 100,000 rows shows its widest cells whole wherever they are:
// a wide date and a wide name at the ends, at rows no even spread of a
// sample reaches (1,000, 50,001, 60,001) and, after a sort by name, in the
// middle of the list when every date is set again cell by cell (as file
// time does), all open as a list of that row alone. Every cell edited alone
// counts wherever it is, and so does a whole column set cell by cell.
TEST(ListBoxWidths, AFillOfManyRowsShowsItsWidestCellsWhereverTheyAre)
{
    const QString wideDate = QStringLiteral("-123456789/Sep/30  23:59:59");
    const QString wideName = QStringLiteral("WWWWWWWWWWWWWWWWWWWWWWWW");
    const QString date = QStringLiteral("1450/Mar/01  00:00:00"), name = QStringLiteral("a name");
    // The reference: with only two rows, one of them wide, these are the widths the large list
    // must reach wherever its wide row stands.
    ListBox alone;
    fitDatesAndNames(alone);
    alone.AddRows(std::vector<QStringList>{{date, name}, {wideDate, wideName}});
    const int dateWidth = alone.ColumnWidthActual(0), readable = alone.ReadableWidth();
    ListBox narrow;
    fitDatesAndNames(narrow);
    narrow.AddRows(std::vector<QStringList>{{date, name}});
    // If the wide row made no difference to the widths, every comparison below would pass even
    // when that row was missed, so the test stops here in that case.
    ASSERT_LT(narrow.ColumnWidthActual(0), dateWidth);
    ASSERT_LT(narrow.ReadableWidth(), readable);

    constexpr int n = 100000;
    ListBox list;
    fitDatesAndNames(list);
    std::vector<std::vector<QString>> rows(n, std::vector<QString>{date, name});
    for (int at : {0, 1000, 50001, 60001, n - 1}) {
        SCOPED_TRACE(at);
        // A copy for each position, because AddRows takes the filled rows by move while the plain
        // rows are needed again.
        std::vector<std::vector<QString>> filled = rows;
        filled[std::size_t(at)] = {wideDate, wideName};
        list.DeleteAllRows();
        list.AddRows(std::move(filled));
        QCoreApplication::processEvents();
        EXPECT_EQ(list.ColumnWidthActual(0), dateWidth) << "added as a batch";
        EXPECT_EQ(list.ReadableWidth(), readable) << "added as a batch";

        list.DeleteAllRows();
        // The second way to fill: the list asks for each row by its index. The calls may run on
        // several threads, so the callback writes only the cells it is handed and otherwise just
        // reads values that stay unchanged during the fill.
        list.AddRows(n, [&](int i, std::vector<QString> &cells) {
            cells = i == at ? std::vector<QString>{wideDate, wideName} : std::vector<QString>{date, name};
        });
        QCoreApplication::processEvents();
        EXPECT_EQ(list.ColumnWidthActual(0), dateWidth) << "made on every core";
        EXPECT_EQ(list.ReadableWidth(), readable) << "made on every core";
    }

    // In time order the widest dates stand at the ends; sorted by name
    // ("a ..." before "m ..." before "z ..."), in the middle.
    {
        SCOPED_TRACE("sorted by name");
        std::vector<std::vector<QString>> filled = rows;
        // Rows 1 to 60000 keep "a name" and the later ones become "z name"; the first and last are
        // then overwritten. The sort puts the 60,000 "a" rows at 0 to 59999, so the two wide rows
        // land at 60000 and 60001, as asserted below.
        for (int r = 60001; r < n; ++r)
            filled[std::size_t(r)][1] = QStringLiteral("z name");
        filled.front() = {wideDate, QStringLiteral("m wide")};
        filled.back() = {wideDate, QStringLiteral("m wide")};
        list.DeleteAllRows();
        list.AddRows(std::move(filled));
        list.setSortedColumn(1);
        list.Sort();
        ASSERT_EQ(list.Cell(60000, 1), QStringLiteral("m wide"));
        ASSERT_EQ(list.Cell(60001, 1), QStringLiteral("m wide"));
        // Each date is set to the text it already has, so no width really changes; what is checked
        // is that a long run of single edits does not lose sight of the two wide rows in the
        // middle.
        for (int r = 0; r < n; ++r)
            list.setCell(r, 0, list.Cell(r, 0));
        QCoreApplication::processEvents();
        EXPECT_EQ(list.ColumnWidthActual(0), dateWidth);
    }

    list.DeleteAllRows();
    list.AddRows(std::vector<std::vector<QString>>(rows));
    QCoreApplication::processEvents();
    // The list was wide a moment ago. It must be back at the narrow width before the edits, or a
    // width left over from the earlier fill would make them seem to work.
    ASSERT_EQ(list.ReadableWidth(), narrow.ReadableWidth());
    // Rows 50001 and 50003: the date and the name are edited in different rows, so each column has
    // to notice its own single change.
    list.setCell(n / 2 + 1, 0, wideDate);
    list.setCell(n / 2 + 3, 1, wideName);
    QCoreApplication::processEvents();
    EXPECT_EQ(list.ColumnWidthActual(0), dateWidth) << "an edited date";
    EXPECT_EQ(list.ReadableWidth(), readable) << "an edited name";

    list.DeleteAllRows();
    list.AddRows(std::vector<std::vector<QString>>(rows));
    QCoreApplication::processEvents();
    // Both columns change in every row before any event is processed, so 200,000 edits are pending
    // when the widths are next brought up to date.
    for (int r = 0; r < n; ++r) {
        list.setCell(r, 0, wideDate);
        list.setCell(r, 1, wideName);
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(list.ColumnWidthActual(0), dateWidth) << "every date set";
    EXPECT_EQ(list.ReadableWidth(), readable) << "every name set";
}

// The width a list of one date column that fits its cells gives text.
static int fittedAlone(const QString &family, const QString &text)
{
    // With one row and one column nothing but the text and the font decides the width, which makes
    // this the measure the large lists are held to.
    ListBox alone;
    alone.setTextFont(family);
    alone.setColumnCount(1);
    alone.setColumnFitsCells(0, true);
    alone.AddRow(text);
    return alone.ColumnWidthActual(0);
}

// Cells alike but for their digits: in a font whose digits differ in
// width (EB Garamond) or kern beside a letter ("F" in Linux Biolinum
// Keyboard O) the widest is found all the same, among rows filled on every
// core, as a batch and cell by cell; and in a font where they are alike
// (DejaVu Sans) the widest letters still count. The widest stands at a row
// of its own in the middle, the narrowest everywhere else.
TEST(ListBoxWidths, CellsAlikeButForTheirDigitsFitWhateverTheFont)
{
    struct Case {
        const char *family;
        QString pattern; // '#' stands for each of the ten digits in turn
        bool digitsDiffer;
    };
    const Case cases[] = {
        {"EB Garamond", QStringLiteral("#/Mar/#  ##:##:##"), true},
        {"Linux Biolinum Keyboard O", QStringLiteral("F#"), true},
        {"DejaVu Sans", QStringLiteral("#/Mar/#  ##:##:##"), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.family);
        QFont font{QString::fromLatin1(c.family)};
        // QFontInfo tells which font is really used; another family name means Qt put a substitute
        // in place of the one asked for, whose digits would prove nothing about this case.
        if (QFontInfo(font).family() != QString::fromLatin1(c.family))
            GTEST_SKIP() << c.family << " is not installed";
        QString narrow, wide;
        int narrowWidth = 0, wideWidth = 0;
        // Fills the pattern with one digit at a time, so 7 gives "7/Mar/7  77:77:77", and keeps
        // the narrowest and widest results. On a tie the earlier digit stays.
        for (char16_t d = u'0'; d <= u'9'; ++d) {
            QString text = c.pattern;
            text.replace(QLatin1Char('#'), QChar(d));
            const int w = fittedAlone(QString::fromLatin1(c.family), text);
            if (narrow.isEmpty() || w < narrowWidth)
                narrow = text, narrowWidth = w;
            if (wide.isEmpty() || w > wideWidth)
                wide = text, wideWidth = w;
        }
        // Here all ten digits measure alike, so the wide text has to differ in a letter: "May"
        // instead of "Mar" in a text of the same length. A list that treated all dates of one
        // shape as equally wide would miss it.
        if (!c.digitsDiffer) {
            ASSERT_EQ(narrowWidth, wideWidth);
            wide = QStringLiteral("1/May/2  33:33:33");
            wideWidth = fittedAlone(QString::fromLatin1(c.family), wide);
        }
        ASSERT_LT(narrowWidth, wideWidth);

        // Only row 2777 of the 5000 gets the wide text, away from both ends and from the middle
        // row.
        constexpr int n = 5000, at = 2777;
        ListBox list;
        list.setTextFont(QString::fromLatin1(c.family));
        list.setColumnCount(1);
        list.setColumnFitsCells(0, true);
        list.AddRows(n, [&](int i, std::vector<QString> &cells) { cells = {i == at ? wide : narrow}; });
        EXPECT_EQ(list.ColumnWidthActual(0), wideWidth) << "made on every core";

        list.DeleteAllRows();
        std::vector<std::vector<QString>> rows(n, std::vector<QString>{narrow});
        rows[at] = {wide};
        list.AddRows(std::move(rows));
        EXPECT_EQ(list.ColumnWidthActual(0), wideWidth) << "added as a batch";

        list.DeleteAllRows();
        list.AddRows(n, [&](int, std::vector<QString> &cells) { cells = {narrow}; });
        // Confirms that the wide text of the previous fill no longer counts, so the width reached
        // below can only come from the cell edits.
        ASSERT_EQ(list.ColumnWidthActual(0), narrowWidth);
        // Every cell is set, but only the one at row 2777 gets a text different from what it had.
        for (int r = 0; r < n; ++r)
            list.setCell(r, 0, r == at ? wide : narrow);
        QCoreApplication::processEvents();
        EXPECT_EQ(list.ColumnWidthActual(0), wideWidth) << "set cell by cell";
    }
}

// A width the user drags a heading's edge to stays through refills,
// edits, sorts, new widths texts and resizing: a fitted column the user
// narrowed is not widened by a wider cell, one the user widened is not
// narrowed by narrower ones, and the column the user left alone still
// takes the room the others leave.
TEST(ListBoxWidths, AWidthTheUserDragsStaysThroughRefillsEditsAndSorts)
{
    ListBox list;
    list.setColumnCount(4);
    list.setColumnWidths(QStringLiteral("30%,20%,20%,30%"));
    list.setColumnsFitHeadings(true);
    list.setColumnShowsChars(0, ListBox::NameChars);
    list.setColumnFitsCells(1, true);
    list.setColumnFitsCells(2, true);
    const std::vector<QStringList> rows{{"a name", "1450/Mar/01  00:00:00", "1450/Mar/01", "x"},
                                        {"another name", "short", "short", "y"}};
    list.AddRows(rows);
    // The drags are real mouse events on the headings, so the list has to be shown and laid out
    // first.
    showSized(list, 700, 200);
    const QTreeView &view = *list.view();
    // Widths before the drags; all later expectations are these plus the distance dragged.
    const int name = view.columnWidth(0), date = view.columnWidth(1), other = view.columnWidth(2);
    dragHeadingEdge(list, 0, -40);
    dragHeadingEdge(list, 1, -30);
    dragHeadingEdge(list, 2, 50);
    // Asserted so that a drag that missed its edge is reported as such and not as a width that was
    // lost later.
    ASSERT_EQ(view.columnWidth(0), name - 40) << "the drag did not reach the heading";
    ASSERT_EQ(view.columnWidth(1), date - 30);
    ASSERT_EQ(view.columnWidth(2), other + 50);
    const auto kept = [&](const char *step) {
        SCOPED_TRACE(step);
        QCoreApplication::processEvents();
        EXPECT_EQ(list.ColumnWidthActual(0), name - 40);
        EXPECT_EQ(list.ColumnWidthActual(1), date - 30);
        EXPECT_EQ(list.ColumnWidthActual(2), other + 50);
    };
    list.DeleteAllRows();
    list.AddRows(rows);
    kept("refilled");
    // Each edit pulls against what the user did: a longer text in the narrowed date column, a
    // shorter one in the widened column, and a longer name in the name column, which was narrowed.
    list.setCell(1, 1, QStringLiteral("-12345/Sep/30  23:59:59 and more"));
    list.setCell(0, 2, QStringLiteral("1"));
    list.setCell(0, 0, QStringLiteral("a much longer name than any before"));
    kept("edited");
    clickHeading(list, 3);
    kept("sorted");
    // The new text gives every column 25%, yet only the column that was never dragged may follow
    // it.
    list.setColumnWidths(QStringLiteral("25%,25%,25%,25%"));
    list.resize(760, 200);
    kept("new widths and a wider list");
    // The inside of the list less the width of a vertical scroll bar, whose room is set aside even
    // though two rows need no scrolling. The last column must fill exactly what the three dragged
    // ones leave of it.
    const int room = 760 - 2 * view.frameWidth() - view.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &view);
    EXPECT_EQ(list.ColumnWidthActual(3), room - (name - 40) - (date - 30) - (other + 50));
}

TEST(ListBoxRows, CellsTagsAndCountsFollowAddInsertAndRemove)
{
    ListBox list;
    list.setColumnCount(3);
    EXPECT_EQ(list.LastIndex(), -1);
    list.AddRow(QStringLiteral("b"));
    // Set while "b" is still row 0; after the insertion above it the text has to be found at row
    // 1.
    list.setCell(0, 2, QStringLiteral("b2"));
    list.AddRow(QStringList{"c", "c1"});
    list.InsertRow(0, QStringLiteral("a"));
    // LastIndex is the row added or inserted most recently, here the one put in at the top, not
    // the last row of the list. It is -1 before the first row and again after DeleteAllRows.
    EXPECT_EQ(list.LastIndex(), 0);
    EXPECT_EQ(column(list, 0), QStringList({"a", "b", "c"}));
    EXPECT_EQ(list.Cell(1, 2), "b2");
    EXPECT_EQ(list.Cell(2, 1), "c1");
    EXPECT_EQ(list.Cell(0, 1), "");
    list.setCellTag(1, 0, 7);
    list.setRowTag(1, QStringLiteral("row b"));
    // Removing the row above moves "b" from 1 to 0, and its cell tag and row tag have to move with
    // it. The row of "c" was never tagged, so it must give an invalid value and not a neighbour's
    // tag.
    list.RemoveRow(0);
    EXPECT_EQ(list.ListCount(), 2);
    EXPECT_EQ(list.CellTag(0, 0).toInt(), 7);
    EXPECT_EQ(list.RowTag(0).toString(), "row b");
    EXPECT_FALSE(list.CellTag(1, 0).isValid());
    list.DeleteAllRows();
    EXPECT_EQ(list.ListCount(), 0);
    EXPECT_EQ(list.LastIndex(), -1);
}

// Rows removed together are closed up where they lie: what stays keeps its
// order, its tags and its selection, whichever rows go.
TEST(ListBoxRows, RowsRemovedTogetherLeaveTheRestInOrderWithTheirTagsAndSelection)
{
    const struct {
        std::vector<int> gone;
        QStringList left;
    } cases[] = {
        {{0}, {"b", "c", "d", "e", "f"}},
        {{5}, {"a", "b", "c", "d", "e"}},
        {{1, 3, 5}, {"a", "c", "e"}},
        {{4, 1, 2, 1}, {"a", "d", "f"}}, // in any order, a row named twice
        {{0, 1, 2, 3, 4}, {"f"}},
        {{0, 1, 2, 3, 4, 5}, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QStringList(c.left).join(QLatin1Char(',')).toStdString());
        ListBox list;
        list.setColumnCount(2);
        list.setMultipleSelection(true);
        fill(list, {{"a", "a1"}, {"b", "b1"}, {"c", "c1"}, {"d", "d1"}, {"e", "e1"}, {"f", "f1"}});
        // Every row carries marks that can be worked out from its letter: the letter as row tag,
        // the old index as cell tag, and selection on even indices. Any mix-up between rows then
        // shows, whichever rows are removed.
        for (int r = 0; r < 6; ++r) {
            list.setRowTag(r, QString(QChar(u'a' + r)));
            list.setCellTag(r, 1, r);
            list.setSelected(r, r % 2 == 0); // a, c, e
        }
        list.RemoveRows(c.gone);
        ASSERT_EQ(column(list, 0), c.left);
        for (int r = 0; r < list.ListCount(); ++r) {
            const QString name = list.Cell(r, 0);
            // The old index comes back from the letter, so "e" was row 4. It was selected and
            // carried tag 4, and must still do so at its new row.
            const int was = name.at(0).unicode() - u'a';
            EXPECT_EQ(list.Cell(r, 1), name + QLatin1Char('1'));
            EXPECT_EQ(list.RowTag(r).toString(), name);
            EXPECT_EQ(list.CellTag(r, 1).toInt(), was);
            EXPECT_EQ(list.Selected(r), was % 2 == 0) << "row " << r;
        }
    }
}

TEST(ListBoxRows, ColumnCountChangeKeepsTheColumnsThatRemain)
{
    ListBox list;
    list.setColumnCount(3);
    list.AddRow(QStringList{"a", "b", "c"});
    // Narrowing first and widening afterwards is the point: the text of column 2 is dropped by the
    // first call, and the second must make an empty column in its place.
    list.setColumnCount(2);
    list.setColumnCount(4);
    EXPECT_EQ(list.Cell(0, 1), "b");
    EXPECT_EQ(list.Cell(0, 2), "") << "a dropped column's text does not come back";
    EXPECT_EQ(list.Cell(0, 3), "");
}

TEST(ListBoxRows, IndicesOutsideTheListAreOutOfBounds)
{
    ListBox list;
    list.setColumnCount(2);
    list.AddRow(QStringLiteral("only"));
    // With one row and two columns only row 0 and columns 0 and 1 exist, so these calls try one
    // past the end, further out, and negative. For setListIndex only 3 is tried, because -1 is a
    // valid value there that clears the selection.
    EXPECT_THROW(list.Cell(1, 0), OutOfBoundsException);
    EXPECT_THROW(list.Cell(-1, 0), OutOfBoundsException);
    EXPECT_THROW(list.Cell(0, 2), OutOfBoundsException);
    EXPECT_THROW(list.setCell(0, -1, QString()), OutOfBoundsException);
    EXPECT_THROW(list.RemoveRow(1), OutOfBoundsException);
    EXPECT_THROW(list.setListIndex(3), OutOfBoundsException);
    EXPECT_THROW(list.setColumnSortDirection(5, 1), OutOfBoundsException);
    EXPECT_THROW(list.setHeadingIndex(2), OutOfBoundsException);
    EXPECT_THROW(list.InsertRow(3, QString()), OutOfBoundsException);
}

TEST(ListBoxRows, CellStylesReachTheDrawnFontAndAlignment)
{
    ListBox list;
    list.setColumnCount(2);
    list.AddRow(QStringList{"plain", "bold"});
    list.setCellBold(0, 1, true);
    list.setCellItalic(0, 1, true);
    list.setColumnAlignment(0, ListBox::AlignRight);
    list.setCellAlignment(0, 1, ListBox::AlignCenter);
    // Asks the model the view draws from instead of the list's own getters, so that a style which
    // is stored but never handed to the drawing would be caught.
    const QAbstractItemModel *model = list.view()->model();
    const QFont styled = model->index(0, 1).data(Qt::FontRole).value<QFont>();
    EXPECT_TRUE(styled.bold());
    EXPECT_TRUE(styled.italic());
    // A cell without a style gives no font at all, which leaves the view to draw it in its own
    // font.
    EXPECT_FALSE(model->index(0, 0).data(Qt::FontRole).isValid());
    EXPECT_TRUE(model->index(0, 0).data(Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignRight);
    EXPECT_TRUE(model->index(0, 1).data(Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignHCenter);
    EXPECT_TRUE(list.CellBold(0, 1));
    EXPECT_FALSE(list.CellBold(0, 0));
}

TEST(ListBoxSort, SortIgnoresLetterCaseAndKeepsTheOrderOfEqualTexts)
{
    ListBox list;
    list.setColumnCount(2);
    fill(list, {{"beta", "1"}, {"ALPHA", "2"}, {"gamma", "3"}, {"alpha", "4"}, {"Beta", "5"}, {"Alpha", "6"}});
    list.setSortedColumn(0);
    list.Sort();
    // The three spellings of "alpha" were filled as 2, 4 and 6 and keep that order, as do the two
    // of "beta", 1 and 5.
    EXPECT_EQ(column(list, 1), QStringList({"2", "4", "6", "1", "5", "3"}));
    list.setColumnSortDirection(0, ListBox::SortDescending);
    list.Sort();
    // Descending is not simply the ascending order turned round: equal texts still keep their
    // order among themselves, so "beta" stays before "Beta" and "ALPHA" before "alpha".
    EXPECT_EQ(column(list, 0), QStringList({"gamma", "beta", "Beta", "ALPHA", "alpha", "Alpha"}));
}

// Enough rows for the keys to be made on several threads; texts that agree
// in their first code units and differ later, in length only, by a NUL, in
// capitals, or outside ASCII (folding ß, the Kelvin sign, a surrogate pair)
// must come out as a plain stable sort on the folded texts puts them, both ways.
TEST(ListBoxSort, ManyTextsSortAsTheirFoldedTextsCompare)
{
    // The smiley's first UTF-16 unit is 0xD83D, which is below 0xFFFD, so it sorts before the
    // U+FFFD text although its code point is higher; comparing by code point would give a
    // different order.
    const QStringList stems{"Record 1234", "record 1234", "Record 12345", "Record 123", "RECORD",
                            "record",      "",            QString(QChar(0)), "a" + QString(QChar(0)) + "b",
                            "a",           "Straße",      "STRASSE",    QString(QChar(0x212A)) + "elvin",
                            "kelvin",      "\U0001F600x", "\uFFFDz",   "00001234",    "0000123",
                            "zz",          "ZZ top",      "Éclair",     "éclair",      "eclair"};
    QStringList texts;
    // The step of 7 shares no factor with the 23 stems, so all of them come up in every 23 rows.
    // Two rows in three also get a number from 0 to 10. The combinations repeat after 759 rows,
    // which gives many identical texts whose order must be kept.
    for (int i = 0; i < 12000; ++i)
        texts << stems[(i * 7) % stems.size()] + (i % 3 ? QString::number(i % 11) : QString());
    ListBox list;
    list.setColumnCount(2);
    for (const bool ascending : {true, false}) {
        std::vector<int> expected(std::size_t(texts.size()));
        std::iota(expected.begin(), expected.end(), 0);
        // The expected order is worked out on indices. For descending the comparison is turned
        // round rather than the result, so equal texts stay in fill order both ways.
        std::stable_sort(expected.begin(), expected.end(), [&](int a, int b) {
            const int cmp = QString::compare(texts[a].toCaseFolded(), texts[b].toCaseFolded(), Qt::CaseSensitive);
            return ascending ? cmp < 0 : cmp > 0;
        });
        std::vector<std::vector<QString>> rows; // from the fill order each time
        // The second column holds the fill index, which is what makes the order of identical texts
        // visible in the check.
        for (int i = 0; i < texts.size(); ++i)
            rows.push_back({texts[i], QString::number(i)});
        list.DeleteAllRows();
        list.AddRows(std::move(rows));
        list.setColumnSortDirection(0, ascending ? ListBox::SortAscending : ListBox::SortDescending);
        list.setSortedColumn(0);
        list.Sort();
        QStringList want;
        for (int i : expected)
            want << QString::number(i);
        ASSERT_EQ(column(list, 1), want) << (ascending ? "ascending" : "descending");
    }
}

TEST(ListBoxSort, TextsSortAsTextNotAsNumbers)
{
    ListBox list;
    fill(list, {{"1001"}, {"10000"}, {"0042"}, {"1000"}, {"9"}});
    list.setSortedColumn(0);
    list.Sort();
    // "10000" comes before "1001" because they first differ in the fourth character, 0 against 1,
    // while "1000" comes before "10000" as its beginning. By value the order would be different,
    // with "9" first.
    EXPECT_EQ(column(list, 0), QStringList({"0042", "1000", "10000", "1001", "9"}));
}

TEST(ListBoxSort, NoSortWithoutSortedColumnOrWithDirectionNone)
{
    ListBox list;
    fill(list, {{"b"}, {"a"}});
    // No column has been chosen to sort by yet, so this must leave the rows alone.
    list.Sort();
    EXPECT_EQ(column(list, 0), QStringList({"b", "a"}));
    list.setColumnSortDirection(0, ListBox::SortNone);
    // Makes column 0 both the pressed heading and the sorted column, but its direction is none, so
    // the rows stay as they were filled.
    list.setHeadingIndex(0);
    EXPECT_EQ(column(list, 0), QStringList({"b", "a"}));
    EXPECT_EQ(list.HeadingIndex(), 0);
    EXPECT_EQ(list.SortedColumn(), 0);
}

TEST(ListBoxSort, TagsStylesAndSelectionTravelWithTheirRows)
{
    ListBox list;
    list.setColumnCount(2);
    fill(list, {{"c", "third"}, {"a", "first"}, {"b", "second"}});
    list.setCellTag(0, 1, QStringLiteral("tag of c"));
    list.setRowTag(1, 1);
    list.setCellBold(2, 0, true);
    // Selects "c" while it is the first row. After the sort "a", "b" and "c" stand at 0, 1 and 2,
    // so the selection is expected at 2, and likewise the tags and the bold style at their rows'
    // new places.
    list.setListIndex(0);
    list.setSortedColumn(0);
    list.Sort();
    EXPECT_EQ(column(list, 1), QStringList({"first", "second", "third"}));
    EXPECT_EQ(list.CellTag(2, 1).toString(), "tag of c");
    EXPECT_EQ(list.RowTag(0).toInt(), 1);
    EXPECT_TRUE(list.CellBold(1, 0));
    EXPECT_EQ(list.ListIndex(), 2);
}

TEST(ListBoxSort, CodePressSortsInTheStoredDirectionAndNeverReverses)
{
    ListBox list;
    list.setColumnCount(2);
    fill(list, {{"b", "2"}, {"c", "1"}, {"a", "3"}});
    list.setHeadingIndex(1);
    EXPECT_EQ(column(list, 0), QStringList({"c", "b", "a"}));
    // The same heading pressed again from code keeps the order; only a user's second press turns
    // it round.
    list.PressHeader(1);
    EXPECT_EQ(column(list, 0), QStringList({"c", "b", "a"}));
    list.setColumnSortDirection(0, ListBox::SortDescending);
    list.PressHeader(0);
    EXPECT_EQ(column(list, 0), QStringList({"c", "b", "a"}));
    // The descending order by name happens to equal the order by value reached before, so the
    // sorted column and its direction are what show that this press took effect.
    EXPECT_EQ(list.SortedColumn(), 0);
    EXPECT_EQ(list.ColumnSortDirection(0), ListBox::SortDescending);
}

TEST(ListBoxSort, UserPressSortsAndASecondPressOnTheSameHeadingReverses)
{
    ListBox list;
    list.setColumnCount(2);
    list.setHeadings(QStringLiteral("name\tvalue"));
    fill(list, {{"b", "2"}, {"c", "1"}, {"a", "3"}});
    showSized(list, 300, 200);
    clickHeading(list, 0);
    EXPECT_EQ(column(list, 0), QStringList({"a", "b", "c"}));
    clickHeading(list, 0);
    EXPECT_EQ(column(list, 0), QStringList({"c", "b", "a"}));
    // The reversal is stored as the column's direction and not just applied to the rows, so a
    // later press from code would use it.
    EXPECT_EQ(list.ColumnSortDirection(0), ListBox::SortDescending);
    clickHeading(list, 1);
    EXPECT_EQ(column(list, 1), QStringList({"1", "2", "3"})) << "another heading sorts in its own direction";
    QHeaderView *header = list.view()->header();
    EXPECT_EQ(header->sortIndicatorSection(), 1);
    EXPECT_EQ(header->sortIndicatorOrder(), Qt::AscendingOrder);
}

TEST(ListBoxSort, HeaderPressedTrueStopsThePress)
{
    ListBox list;
    fill(list, {{"b"}, {"a"}});
    QList<int> pressed;
    list.HeaderPressed = [&](int c) {
        pressed << c;
        return true;
    };
    bool sortAsked = false;
    // Notes that it was asked and returns true in one expression. It must stay unasked here, since
    // HeaderPressed comes first and has taken the press.
    list.SortColumn = [&](int) { return sortAsked = true; };
    showSized(list, 200, 100);
    clickHeading(list, 0);
    EXPECT_EQ(pressed, QList<int>{0});
    EXPECT_FALSE(sortAsked);
    EXPECT_EQ(column(list, 0), QStringList({"b", "a"}));
    EXPECT_EQ(list.HeadingIndex(), -1);
}

TEST(ListBoxSort, SortColumnTrueLeavesTheOrderToTheHandler)
{
    ListBox list;
    list.setColumnCount(2);
    fill(list, {{"b", "x"}, {"a", "y"}});
    list.SortColumn = [](int) { return true; };
    list.PressHeader(0);
    EXPECT_EQ(column(list, 0), QStringList({"b", "a"}));
    EXPECT_EQ(list.HeadingIndex(), 0) << "the heading shows as pressed";
    EXPECT_EQ(list.SortedColumn(), -1);
}

// The pattern of a handler that sorts by a hidden key column but marks the
// visible one: its own presses must not call it again.
TEST(ListBoxSort, PressesFromCodeInsideAHandlerRaiseNoEventsAgain)
{
    ListBox list;
    list.setColumnCount(3);
    fill(list, {{"b", "late", "3"}, {"a", "early", "1"}, {"c", "middle", "2"}});
    int calls = 0;
    // The list's own sort is wanted for every column but 1, so the handler returns false for
    // those. For column 1 it sorts by the key in column 2 and returns true, so that the list does
    // not sort again by the text.
    list.SortColumn = [&](int c) {
        ++calls;
        if (c != 1)
            return false;
        list.setHeadingIndex(2);
        // Must come before the press on column 1 below: with direction none that press only marks
        // the heading, whereas any other direction would sort by the text and undo the order by
        // key.
        list.setColumnSortDirection(1, ListBox::SortNone);
        list.setHeadingIndex(1);
        // Gives the visible heading the direction of the key column, so that its mark agrees with
        // the order the rows are really in.
        list.setColumnSortDirection(1, list.ColumnSortDirection(2));
        return true;
    };
    list.PressHeader(1);
    EXPECT_EQ(calls, 1);
    // The keys 1, 2, 3 give early, middle, late. Sorting by the text itself would give early,
    // late, middle, so this order can only come from the hidden column.
    EXPECT_EQ(column(list, 1), QStringList({"early", "middle", "late"}));
    EXPECT_EQ(list.HeadingIndex(), 1);
    list.PressHeader(0);
    EXPECT_EQ(calls, 2) << "a press from code outside a handler asks the handler";
    EXPECT_EQ(column(list, 0), QStringList({"a", "b", "c"}));
}

TEST(ListBoxSort, FailureInAHandlerReachesTheUnhandledHandler)
{
    ListBox list;
    fill(list, {{"b"}, {"a"}});
    QString reported;
    Application::setUnhandledExceptionHandler([&](const RuntimeException &e) {
        reported = e.kindName();
        return true;
    });
    // The return type is written out because a body that only throws would be deduced as returning
    // nothing, which would not fit SortColumn.
    list.SortColumn = [](int) -> bool { throw NilObjectException(); };
    list.PressHeader(0);
    // The handler is set for the whole application and refers to a local string, so it has to be
    // removed before this test ends.
    Application::setUnhandledExceptionHandler(nullptr);
    EXPECT_EQ(reported, "NilObjectException");
    EXPECT_EQ(column(list, 0), QStringList({"a", "b"})) << "a failed handler took nothing";
}

TEST(ListBoxSelection, ListIndexSelectedAndSelCountAgree)
{
    ListBox list;
    fill(list, {{"a"}, {"b"}, {"c"}, {"d"}});
    int changes = 0;
    list.Change = [&] { ++changes; };
    EXPECT_EQ(list.ListIndex(), -1);
    list.setListIndex(2);
    EXPECT_EQ(list.ListIndex(), 2);
    EXPECT_TRUE(list.Selected(2));
    // In single selection this replaces row 2 by row 1, and that counts as one change, not as one
    // for each row.
    list.setSelected(1, true);
    EXPECT_EQ(list.SelCount(), 1) << "single selection keeps one row";
    EXPECT_EQ(list.ListIndex(), 1);
    list.setMultipleSelection(true);
    list.setSelected(3, true);
    EXPECT_EQ(list.SelCount(), 2);
    // With rows 1 and 3 both selected ListIndex stays at 1; once row 1 is deselected it moves to
    // 3.
    EXPECT_EQ(list.ListIndex(), 1);
    list.setSelected(1, false);
    EXPECT_EQ(list.ListIndex(), 3);
    list.setListIndex(-1);
    EXPECT_EQ(list.SelCount(), 0);
    // One for each of the five calls that altered the selection; switching to multiple selection
    // altered nothing and raised none.
    EXPECT_EQ(changes, 5);
}

TEST(ListBoxSelection, RemovingSelectedRowsIsAChange)
{
    ListBox list;
    list.setMultipleSelection(true);
    fill(list, {{"a"}, {"b"}, {"c"}});
    list.setSelected(0, true);
    list.setSelected(2, true);
    int changes = 0;
    // Set only after the rows are selected, so the count starts with the removals.
    list.Change = [&] { ++changes; };
    // Row 1 is not selected. The selected "c" moves up from 2 to 1, but the same rows remain
    // selected, so no change is raised.
    list.RemoveRow(1);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(list.SelCount(), 2);
    // This row was selected, so its removal is a change; "c" moves up to row 0 and is the only one
    // left selected.
    list.RemoveRow(0);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(list.ListIndex(), 0);
    list.DeleteAllRows();
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(list.ListIndex(), -1);
}

TEST(ListBoxSelection, ColumnCountChangeKeepsTheSelectionWithoutAChange)
{
    ListBox list;
    fill(list, {{"a"}, {"b"}});
    list.setListIndex(1);
    // Counted from after the selection was made, so a selection that was dropped and put back
    // while the columns change would show up here.
    int changes = 0;
    list.Change = [&] { ++changes; };
    list.setColumnCount(3);
    EXPECT_EQ(list.ListIndex(), 1);
    EXPECT_EQ(list.SelCount(), 1);
    EXPECT_EQ(changes, 0);
}

TEST(ListBoxScroll, ScrollPositionPutsTheRowAtTheTop)
{
    ListBox list;
    for (int i = 0; i < 100; ++i)
        list.AddRow(QString::number(i));
    showSized(list, 200, 150);
    list.setScrollPosition(40);
    EXPECT_EQ(list.ScrollPosition(), 40);
    // Asks the view which row lies just inside its top left corner, so the position is checked on
    // what is displayed and not only on the number that was set.
    EXPECT_EQ(list.view()->indexAt(QPoint(5, 2)).row(), 40);
    list.setScrollPosition(0);
    EXPECT_EQ(list.ScrollPosition(), 0);
}

TEST(ListBoxEvents, CellClickComesBeforeTheSelectionAndCanKeepIt)
{
    ListBox list;
    list.setColumnCount(2);
    fill(list, {{"a", "1"}, {"b", "2"}, {"c", "3"}});
    showSized(list, 300, 200);
    QList<QPair<int, int>> clicks;
    // Starts at -2, a value ListIndex does not give here, so a handler that was never called
    // cannot be mistaken for one that saw no selection, which is -1.
    int selectedDuringClick = -2;
    bool take = false;
    list.CellClick = [&](int row, int c, int, int) {
        clicks << qMakePair(row, c);
        selectedDuringClick = list.ListIndex();
        return take;
    };
    // The handler sees -1 because it runs before the list selects anything. It returns false, so
    // the click goes on and selects row 1.
    clickCell(list, 1, 1);
    EXPECT_EQ(clicks, (QList<QPair<int, int>>{{1, 1}}));
    EXPECT_EQ(selectedDuringClick, -1);
    EXPECT_EQ(list.ListIndex(), 1);
    take = true;
    clickCell(list, 2, 0);
    EXPECT_EQ(clicks.last(), qMakePair(2, 0));
    EXPECT_EQ(list.ListIndex(), 1) << "a taken click selects nothing";
}

TEST(ListBoxEvents, CellBackgroundPaintBandsRowsAndCanTakeTheHighlight)
{
    ListBox list;
    list.setColumnCount(2);
    // The cells are empty so that the pixel read from the middle of a cell is background and never
    // part of a letter.
    fill(list, {{"", ""}, {"", ""}, {"", ""}});
    const QColor bands[] = {QColor(200, 255, 255), QColor(255, 200, 255)};
    bool takeIt = false;
    list.CellBackgroundPaint = [&](QPainter &g, const QRect &cell, int row, int) {
        g.fillRect(cell, bands[row % 2]);
        return takeIt;
    };
    showSized(list, 300, 200);
    QTreeView *view = list.view();
    // Grabs the viewport anew at each call, so the handler runs again and the current selection
    // and takeIt are what the pixel shows.
    auto colourAt = [&](int row) {
        const QImage shot = view->viewport()->grab().toImage();
        const QRect cell = view->visualRect(view->model()->index(row, 1));
        return QColor(shot.pixel(cell.center()));
    };
    EXPECT_EQ(colourAt(0), bands[0]);
    EXPECT_EQ(colourAt(1), bands[1]);
    list.setListIndex(2);
    EXPECT_NE(colourAt(2), bands[0]) << "a selected row shows the highlight over the band";
    takeIt = true;
    // The selection has not changed since the check above; only the handler's answer has, so the
    // highlight is left out for that reason alone.
    EXPECT_EQ(colourAt(2), bands[0]) << "a handler that takes the cell keeps its colour";
}

TEST(ListBoxEvents, KeyDownSeesTheKeyFirstAndCanKeepItFromTheList)
{
    ListBox list;
    fill(list, {{"a"}, {"b"}, {"c"}});
    showSized(list, 200, 150);
    list.setListIndex(0);
    QStringList keys;
    bool take = true;
    list.KeyDown = [&](const QString &key) {
        keys << key;
        return take;
    };
    auto press = [&](int key) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        // Sent to the inner view, which is where the key would otherwise move the selection.
        QApplication::sendEvent(list.view(), &event);
    };
    press(Qt::Key_Down);
    EXPECT_EQ(list.ListIndex(), 0) << "a taken key does not move the selection";
    take = false;
    press(Qt::Key_Down);
    EXPECT_EQ(list.ListIndex(), 1);
    press(Qt::Key_Return);
    // The handler gets each key as a string of one character, 31 for Down and 13 for Return. The
    // first Down is in the list too, although it was taken and moved nothing.
    EXPECT_EQ(keys, QStringList({QString(QChar(31)), QString(QChar(31)), QString(QChar(13))}));
}
