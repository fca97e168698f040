// The detail texts, their sizes, Copy, the drag-out and Copy for Table.

#include "ListFixture.h"
#include "model/GraphicsModule.h"
#include "platform/Clipboard.h"
#include "platform/DragItem.h"
#include "platform/TextArea.h"
#include "platform/PrinterGraphics.h"
#include "platform/PrinterSetup.h"
#include "platform/RecordingPrinter.h"
#include "platform/ScriptedDialogs.h"
#include "printing/PrintingModule.h"

#include <QFile>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QMimeData>
#include <QPdfWriter>
#include <QTreeView>
#include <QTemporaryDir>
#include <QUrl>

using namespace ListTest;
using namespace RecordsModule;

namespace {

// Follows the text of a list's selected rows along its ways out: the clipboard, a drag with a text
// file, and printed pages, plus the tab-separated table copy. The tests set the window's option
// flags, select rows, then compare the text with an exact expectation. Copy, drag and print work
// through the window's edit field and must leave it empty. Page measures, print settings and the
// hooks for drags and printers are shared by the whole program, so a test that changes them can
// affect the next one.
const QChar CR(13);

class ListTexts : public Fixture {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        setEventCategories({"Work"});
        setEvents({{"A", "2010,03,05,09,07,02", 1}, {"B", "2011,01,01,00,00,00"}, {"C", "2012,01,01,00,00,00", 1}});
        // Entry 0 is the name shown for events without a category, such as B here.
        Ecategorys[0] = QStringLiteral("No Category");
    }
    void TearDown() override
    {
        // Some tests raise this shared resolution to 300, and print sizes and margins depend on
        // it.
        PrintingModule::theHRdpi = 72;
        Fixture::TearDown();
    }
};

TEST_F(ListTexts, EventDetailTextTakesExactlyTheSelectedRows)
{
    Window3 *w = openEvents();
    select(w, {0, 1});
    const QString expected = QStringLiteral("from x.zorv:  File Events\r\r1.\tA\t2010/Mar/05  09:07:02\tcategory (Work)\r"
                                            "2.\tB\t2011/Jan/01  00:00:00\tcategory (No Category)\r");
    EXPECT_EQ(w->detailText().text, expected);

    // Numbers count the entries written, not the rows: C stands in the third row but becomes "2."
    select(w, {0, 2}); // a gap: row 1 stays out
    EXPECT_EQ(w->detailText().text.count(QStringLiteral("category (")), 2);
    EXPECT_TRUE(w->detailText().text.contains(QStringLiteral("2.\tC\t")));

    // No selection: every row, no "from ", the texts embedded in the entries' colours.
    w->ListBox1()->setListIndex(-1);
    w->EmbedTextInNames = true;
    w->ExportUseColors = true;
    Ecolor[1] = RGB(0, 0, 200);
    Ecolor[3] = RGB(200, 0, 0); // B stays black: its run goes on from the title's colour
    const RecordList::DetailText d = w->detailText();
    EXPECT_TRUE(d.text.startsWith(QStringLiteral("x.zorv:  File Events\r\r1.\tA\t")));
    EXPECT_TRUE(d.text.endsWith(QStringLiteral("3.\tC\t2012/Jan/01  00:00:00\tcategory (Work)\r\tC text\r\r")));
    // Each pair holds a position in the text and the colour that starts there; the last one must
    // begin exactly at the "3." of C's entry.
    ASSERT_EQ(d.colours.size(), 4u);
    EXPECT_EQ(d.colours.back().second, RGB(200, 0, 0));
    EXPECT_EQ(d.text.mid(d.colours.back().first, 3), QStringLiteral("3.\t"));

    // The text section numbers again from 1; the zone text closes the entry.
    w->EmbedTextInNames = false;
    w->AddTextToExport = true;
    w->GMT_offset_showing = true;
    w->UpdatelistGMToffset();
    select(w, {2});
    EXPECT_EQ(w->detailText().text, QStringLiteral("from x.zorv:  File Events\r\r1.\tC\t2012/Jan/01  00:00:00\t"
                                                   "category (Work)\tTZ-R = ?\r\r1.\tC:\r\tC text\r"));
}

TEST_F(ListTexts, SpanDetailTextHasTwoLineEntriesAndOneBlankAfterTheFileName)
{
    // Start and end are equal, so the length line has to read "0Y" rather than stay empty.
    setSpans({{"S", "2010,01,01,00,00,00", "2010,01,01,00,00,00"}});
    SpanList *w = openSpans();
    select(w, {0});
    EXPECT_EQ(w->detailText().text,
              QStringLiteral("from x.zorv: File Spans\r\r1.\tS\t2010/Jan/01  00:00:00 THRU 2010/Jan/01  00:00:00\r"
                             "\tlength = 0Y\tcategory (No Category)\r"));
}

TEST_F(ListTexts, PrintSizesScaleByThePrintersResolution)
{
    Window3 *events = openEvents();
    SpanList *spans = openSpans();
    PrintingModule::theHRdpi = 300;
    GraphicsModule::fontEventsize = 9;
    GraphicsModule::FontSpanSize = 10;
    events->isprint = true;
    // Print sizes are points times resolution over 72: without the graph's size 12 * 300 / 72 =
    // 50, with it 9 * 300 / 72 = 37.5 for events and 10 * 300 / 72 = 41.67 for spans. Off the
    // printer the 9 stays unscaled.
    EXPECT_DOUBLE_EQ(events->detailTextSize(), 50);
    events->UseGraphSize = true;
    EXPECT_DOUBLE_EQ(events->detailTextSize(), 37.5);
    spans->isprint = true;
    spans->UseGraphSize = true;
    EXPECT_NEAR(spans->detailTextSize(), 41.67, 0.005);
    events->isprint = false;
    EXPECT_DOUBLE_EQ(events->detailTextSize(), 9);
}

TEST_F(ListTexts, CopyAndDragCarryTheDetailTextAndLeaveTheBufferEmpty)
{
    Window3 *w = openEvents();
    select(w, {1});
    const QString text = w->detailText().text;
    EXPECT_TRUE(w->_EditCopy_Action());
    // Without a carriage return in the text, the comparison below could not show that line ends
    // are converted for the clipboard.
    ASSERT_TRUE(text.contains(QChar(13)));
    EXPECT_EQ(Clipboard().Text(), QString(text).replace(QChar(13), QChar(10)));
    EXPECT_TRUE(w->EditField1()->toPlainText().isEmpty());
    EXPECT_EQ(w->EditField1()->size(), QSize(10, 10));

    QString dragged, fileText;
    DragItem::setRunHook([&](const QMimeData &data) {
        dragged = data.text();
        // A failed ASSERT leaves only this lambda, not the test; fileText then stays empty and the
        // comparison after the drag fails too.
        ASSERT_EQ(data.urls().size(), 1);
        QFile file(data.urls().front().toLocalFile());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(QFileInfo(file).fileName(), QStringLiteral("Events.txt"));
        fileText = QString::fromUtf8(file.readAll());
    });
    // The accented letter takes two bytes in UTF-8, so the file's encoding is tested along with
    // its text. The list is refilled because its rows were built with the old name.
    Ename[2] = QStringLiteral("Bé");
    w->fillthelist(-1);
    select(w, {1});
    w->Event_MouseDown(5, 5);
    // The first hook writes to local strings by reference, so it must be replaced before they go
    // out of scope.
    DragItem::setRunHook([](const QMimeData &) {});
    EXPECT_TRUE(dragged.contains(QStringLiteral("Bé")));
    EXPECT_EQ(fileText, dragged);
    EXPECT_TRUE(w->EditField1()->toPlainText().isEmpty());
}

TEST_F(ListTexts, PrintingGoesOnOverPagesAndEmptiesTheBuffer)
{
    std::vector<Ev> events;
    for (int i = 0; i < 60; ++i)
        events.push_back({QStringLiteral("event %1").arg(i), QStringLiteral("%1,01,01,00,00,00").arg(2000 + i)});
    setEvents(events);
    Window3 *w = openEvents();
    QTemporaryDir folder;
    QPdfWriter pdf(folder.filePath(QStringLiteral("list.pdf")));
    pdf.setResolution(300);
    // No page setup runs in this test, so the measures that printing reads are filled in by hand
    // from the PDF's own size.
    PrintingModule::theHRdpi = PrintingModule::theVRdpi = 300;
    PrintingModule::theWidth = pdf.width() - 1;
    PrintingModule::theHeight = pdf.height() - 1;
    int pages = 0;
    {
        PagedPrinterGraphics printer(pdf);
        pages = w->printDetailText(printer);
    }
    EXPECT_GT(pages, 1);
    // The upper bound rules out a page for each line, which would make more than 60.
    EXPECT_LT(pages, 10);
    EXPECT_TRUE(w->EditField1()->toPlainText().isEmpty());
    EXPECT_FALSE(w->isprint);

    // One inch of height is used up by the top margin, so no line fits. Printing must still move
    // on by a line per page: 60 events and the heading give more than 60 pages.
    PrintingModule::theHeight = PrintingModule::theVRdpi; // no room below the top margin
    QPdfWriter cramped(folder.filePath(QStringLiteral("cramped.pdf")));
    cramped.setResolution(300);
    PagedPrinterGraphics crampedPrinter(cramped);
    EXPECT_GT(w->printDetailText(crampedPrinter), 60) << "every line still goes on a page of its own";
}

TEST_F(ListTexts, PrintAsksForAPageSetupThenPrintsAnInchIn)
{
    Window3 *w = openEvents();
    auto log = std::make_shared<PrintLog>();
    // The log is captured by value as a shared pointer, so the hook and the test read and write
    // the same entries.
    PrinterSetup::setGraphicsHook([log](PrinterSetup &s) -> std::unique_ptr<PrinterGraphics> {
        return std::make_unique<RecordingPrinter>(s.Width(), s.Height(), s.HorizontalResolution(), log);
    });
    // With no setup kept from before, printing has to ask for one first.
    PrintingModule::theps.reset();
    PrintingModule::thePrintSettings.clear();
    ScriptedDialogs::answerYes(false); // page setup cancelled: nothing more
    EXPECT_FALSE(w->_FilePrint_Action());
    EXPECT_TRUE(log->entries.empty());
    // Answers are used up in the order they are queued, so both must be in place before the print
    // action runs its two dialogs.
    ScriptedDialogs::answerYes(true); // page setup
    ScriptedDialogs::answerYes(true); // printer
    w->_FilePrint_Action();
    const auto blocks = log->of(PrintLogEntry::Kind::Block);
    ASSERT_FALSE(blocks.empty());
    EXPECT_EQ(blocks[0].x, 72);
    EXPECT_EQ(blocks[0].y, 72);
    EXPECT_EQ(blocks[0].width, PrintingModule::theWidth - 2 * 72);
    EXPECT_TRUE(blocks[0].text.contains(Ename[1]));
    EXPECT_TRUE(w->EditField1()->toPlainText().isEmpty());
    PrinterSetup::setGraphicsHook(nullptr);
    PrintingModule::theps.reset();
    PrintingModule::thePrintSettings.clear();
}

TEST_F(ListTexts, CopyForTableCopiesTheVisibleDataColumnsOfTheSelectedRows)
{
    Window3 *w = openEvents();
    w->GMT_offset_showing = true;
    w->UpdatelistGMToffset();
    select(w, {0, 1});
    // These options and the zone shown above change the detail text; the expected table has none
    // of it, just name, category and date.
    w->UseGraphFont = w->AddTextToExport = w->ExportUseColors = true;
    EXPECT_FALSE(w->_OptionsCopyforTable_Action());
    EXPECT_EQ(Clipboard().Text(), QStringLiteral("A\tWork\t2010/Mar/05  09:07:02\nB\tNo Category\t2011/Jan/01  00:00:00\n"))
        << "lines end as this platform's programs expect";

    // The tab inside the second name is copied as it stands, so that line has one tab more than
    // its columns need.
    setSpans({{"S", "2010,01,01,00,00,00", "2010,01,02,00,00,00"}, {"T\tab", "2011,01,01,00,00,00", "2011,01,01,01,00,00"}});
    SpanList *s = openSpans();
    select(s, {1});
    EXPECT_EQ(s->copyForTableText(),
              QStringLiteral("T\tab\tNo Category\t2011/Jan/01  00:00:00\t2011/Jan/01  01:00:00\t0/00/00.01h\r"));
}

// Enough rows to be written on several cores: the lines keep the list's
// order, sorted by name and with gaps in the selection.
TEST_F(ListTexts, CopyForTableOfManyRowsKeepsTheListOrder)
{
    std::vector<Ev> events;
    for (int i = 0; i < 12000; ++i)
        events.push_back({QStringLiteral("e%1").arg(i), QStringLiteral("%1,01,01,00,00,00").arg(1000 + i)});
    setEvents(events);
    Window3 *w = openEvents();
    // Sorting by name makes row order differ from record order: "e10" comes before "e2".
    w->ListBox1()->PressHeader(1);
    ListBox &list = *w->ListBox1();
    // Every row but each seventh, selected in one change as a shift-click makes it.
    QAbstractItemModel *model = list.view()->model();
    QItemSelection selection;
    std::vector<int> chosen;
    for (int r = 0; r < list.ListCount(); ++r) {
        if (r % 7 == 3)
            continue;
        selection.select(model->index(r, 0), model->index(r, model->columnCount() - 1));
        chosen.push_back(r);
    }
    list.view()->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    // Each line ends with a carriage return, so the split yields one empty piece after the last
    // line.
    const QStringList lines = w->copyForTableText().split(QChar(13));
    ASSERT_EQ(lines.size(), qsizetype(chosen.size()) + 1);
    EXPECT_TRUE(lines.back().isEmpty());
    for (std::size_t k = 0; k < chosen.size(); ++k)
        ASSERT_EQ(lines[qsizetype(k)], list.Cell(chosen[k], 1) + u'\t' + list.Cell(chosen[k], 2) + u'\t' +
                                           list.Cell(chosen[k], 3))
            << "line " << k;
}

} // namespace
