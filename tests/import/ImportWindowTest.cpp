// The import window on small calendar files: the File menu command, the
// staging list and its commands, and the timeline built from the list.

#include "../app/AppStartFixture.h"

#include "app/WindowClass.h"
#include "editors/Wmergedup.h"
#include "import/IcsTimeOrder.h"
#include "import/Wical1.h"
#include "lists/Window3.h"
#include "model/ParametersModule.h"
#include "model/ZORVtimezone.h"
#include "platform/Arrays.h"
#include "platform/CheckBox.h"
#include "platform/Elision.h"
#include "platform/GroupBox.h"
#include "platform/MenuDispatcher.h"
#include "model/RecordsModule_menus.h"
#include "app/Menu.h"
#include "platform/Label.h"
#include "platform/ListBox.h"
#include "platform/PopupMenu.h"
#include "platform/ScriptedDialogs.h"
#include "platform/ShapeControl.h"
#include "platform/TextArea.h"
#include "platform/TextField.h"
#include "platform/TimeControl.h"
#include "timeline/NewTimelineW.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QHeaderView>
#include <QStyle>
#include <QTest>
#include <QTreeView>
#include <sys/stat.h>
#include <random>

using namespace RecordsModule;

namespace {

// One event: summary, start, end (iCalendar date-times) and any other lines.
QString vevent(const QString &name, const QString &start, const QString &end, const QString &more = {})
{
    // Start and end are whatever follows the property name, with the separator: ":20080101T100000"
    // or ";TZID=NY:20080312T100000". Additional lines must each end in a newline, or END:VEVENT
    // would join the last one.
    return QStringLiteral("BEGIN:VEVENT\nSUMMARY:%1\nDTSTART%2\nDTEND%3\n%4END:VEVENT\n").arg(name, start, end, more);
}

// A zone with a fixed offset.
QString vtimezone(const QString &id, const QString &offset, const QString &name)
{
    // With a STANDARD block alone the zone has no daylight time, so the shifts expected in the
    // tests are the same in every season.
    return QStringLiteral("BEGIN:VTIMEZONE\nTZID:%1\nBEGIN:STANDARD\nDTSTART:19700101T000000\nTZOFFSETTO:%2\n"
                          "TZNAME:%3\nEND:STANDARD\nEND:VTIMEZONE\n")
        .arg(id, offset, name);
}

// Events whose durations are the given seconds, from 2008-03-12 10:00 on,
// one day apart.
QString eventsLasting(const std::vector<int> &seconds)
{
    QString body;
    for (std::size_t i = 0; i < seconds.size(); ++i) {
        // Day 12 + i must stay within March, so at most 20 durations can be given (12 + 19 = 31).
        const Date start(2008, 3, int(12 + i), 10, 0, 0);
        Date end = start;
        // The end is computed in seconds so that it can pass midnight: the fourth event with 90061
        // seconds runs from 15 March 10:00:00 to 16 March 11:01:01.
        end.SetTotalSeconds(start.TotalSeconds() + seconds[i]);
        // Begins with the colon that vevent expects. Each field is padded with zeros, so 12 March
        // 2008 at 10:00 becomes ":20080312T100000".
        const auto ics = [](const Date &d) {
            return QStringLiteral(":%1%2%3T%4%5%6")
                .arg(d.Year(), 4, 10, QLatin1Char('0')).arg(d.Month(), 2, 10, QLatin1Char('0'))
                .arg(d.Day(), 2, 10, QLatin1Char('0')).arg(d.Hour(), 2, 10, QLatin1Char('0'))
                .arg(d.Minute(), 2, 10, QLatin1Char('0')).arg(d.Second(), 2, 10, QLatin1Char('0'));
        };
        body += vevent(QStringLiteral("E%1").arg(i + 1), ics(start), ics(end));
    }
    return body;
}

// Runs the application's own import command with scripted answers in place of the dialogs. A test
// calls import(), works on the staging window it returns, and then checks the global record arrays
// that the window's import button fills.
class ImportWindow : public AppStartFixture {
protected:
    void SetUp() override
    {
        AppStartFixture::SetUp();
        App::Event_Open();
        // Modal windows shown on the way (the duplicates notice, the
        // category dialog) are counted and put away.
        Window::setModalHook([this](Window *w) {
            // The name is noted before onModal runs, so a test's own action on the window still
            // finds it counted. onModal is empty unless a test sets it.
            modal << windowClassName(w);
            if (onModal)
                onModal(w);
            w->Hide();
        });
    }
    void TearDown() override
    {
        // The hook holds a pointer to this test object, so it is removed before the object goes.
        // Scripted answers left over would otherwise reply to dialogs of the next test.
        Window::setModalHook(nullptr);
        ScriptedDialogs::clear();
        AppStartFixture::TearDown();
    }

    // Writes the calendar file and imports it through the File menu; a
    // broken file's report is acknowledged.
    Wical1 *import(const QString &body, const QString &head = {}, bool broken = false)
    {
        // Each import in a test writes the same path again. Truncate matters there: a shorter
        // second calendar would otherwise keep the tail of the first.
        const QString path = QDir(TestSupport::scratchFolder()).filePath(QStringLiteral("cal.ics"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QString text = QStringLiteral("BEGIN:VCALENDAR\n") + head + body + QStringLiteral("END:VCALENDAR\n");
        file.write(text.replace(QLatin1Char('\n'), QStringLiteral("\r\n")).toUtf8());
        file.close();
        // Answers are queued before the command runs and used in the order of the dialogs: first
        // the file, then the button that closes the report of a broken file. If the open document
        // is changed, its save question comes earlier still, so the test must queue that answer
        // before calling import().
        ScriptedDialogs::answerPath(path);
        if (broken)
            ScriptedDialogs::answerButton(MessageDialogButton::Action);
        App::_Fileimporticalfile_Action();
        // Null when the file was refused, because no window is opened then.
        return Wical1::Find();
    }

    // Reads the cells from top to bottom as listed now, so after a header click the result shows
    // the new order.
    static QStringList column(ListBox *list, int c)
    {
        QStringList cells;
        for (int row = 0; row < list->ListCount(); ++row)
            cells << list->Cell(row, c);
        return cells;
    }

    // An import category, as the category dialog adds one.
    static void addCategory(Wical1 *w, const QString &name, const Color &color)
    {
        // Both vectors, the counter and the popup row must change together. Entry 0 is "No
        // Category", so after the first call icatcount is 1 and index 1 means the same category in
        // all of them.
        w->icategorys.push_back(name);
        w->icatcolors.push_back(color);
        ++w->icatcount;
        w->PopupMenu1()->AddRow(name);
    }

    static void select(ListBox *list, std::initializer_list<int> rows)
    {
        // Goes through all rows, so rows not named lose their selection. Calls replace the
        // selection and never add to it.
        for (int row = 0; row < list->ListCount(); ++row)
            list->setSelected(row, std::find(rows.begin(), rows.end(), row) != rows.end());
    }

    QStringList modal;
    std::function<void(Window *)> onModal;
};

} // namespace

TEST_F(ImportWindow, TheFileMenuCommandListsTheEntriesWithTypesDurationsAndKeys)
{
    // The lengths lie around the first limit between the two types: 3600 seconds still makes an
    // Event, 3660 a Span. 90061 and 172800 exercise the texts with days.
    Wical1 *w = import(eventsLasting({3600, 3660, 0, 90061, 172800}), QStringLiteral("X-WR-CALNAME:Team\n"));
    ASSERT_TRUE(w);
    const ShownDialog &open = ScriptedDialogs::shown().back();
    EXPECT_EQ(open.title, QStringLiteral("Import iCal file"));
    EXPECT_TRUE(w->Visible());
    EXPECT_EQ(w->Title(), QStringLiteral("import iCal file: cal.ics")) << "the title names the file";
    // The flag marks an import in progress. Building the timeline clears it, and a refused file
    // never sets it for good, as later tests check.
    EXPECT_TRUE(icalGlobalisImporting);
    ListBox *list = w->iLB();
    EXPECT_EQ(column(list, Wical1::ColType), (QStringList{"Event", "Span", "Event", "Span", "Span"}));
    EXPECT_EQ(column(list, Wical1::ColDuration),
              (QStringList{"01:00:00", "01:01:00", "00:00:00", "1 d + 01:01:01", "2 d + 00:00:00"}));
    EXPECT_EQ(column(list, Wical1::ColStart).first(), QStringLiteral("2008-03-12 10:00:00"));
    EXPECT_EQ(column(list, Wical1::ColNumber), (QStringList{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(column(list, Wical1::ColKey), (QStringList{"0001", "0002", "0003", "0004", "0005"}));
    // The rank numbers the rows by length from 0, so the entry of 0 seconds has 00000. It is
    // padded because the list compares text, and by text alone "10 d" would come before "2 d".
    EXPECT_EQ(column(list, Wical1::ColDurationRank), (QStringList{"00001", "00002", "00000", "00003", "00004"}));
    EXPECT_EQ(column(list, Wical1::ColCategory), QStringList(5, QStringLiteral("No Category")));
    EXPECT_EQ(w->calname, QStringLiteral("Team"));

    // "Duration" orders by length through its hidden rank, "TimeZone" by start.
    list->PressHeader(Wical1::ColDuration);
    // By length: 0 s, 1 h, 1 h 1 min, then the two with days. The number column keeps the order of
    // the file and so shows how rows moved.
    EXPECT_EQ(column(list, Wical1::ColNumber), (QStringList{"3", "1", "2", "4", "5"}));
    list->PressHeader(Wical1::ColZone);
    EXPECT_EQ(column(list, Wical1::ColNumber), (QStringList{"1", "2", "3", "4", "5"}));
}

TEST_F(ImportWindow, SelectionClicksAndTypeCommandsFollowTheRowsRecords)
{
    // Rows 0 to 3 are records 1 to 4, because record 0 is the placeholder. Row 3 has equal start
    // and end, which makes it the one that cannot become a span.
    Wical1 *w = import(eventsLasting({86400, 86401, 0}) + vevent("Same", ":20080101T100000", ":20080101T100000"));
    ListBox *list = w->iLB();
    EXPECT_FALSE(w->PB(Wical1::PBspan)->isEnabled());

    w->iLB_CellClick(1, 0);
    select(list, {1});
    // With one row selected the field shows that record; the headings stay even when location and
    // description are empty.
    EXPECT_EQ(w->EditField1()->Text(), QStringLiteral("Name:  E2\nLocation: \n\nDescription:\n"));
    EXPECT_EQ(w->StaticText1()->Text(), QStringLiteral("Make record a\u2026"));
    for (int index : {Wical1::PBspan, Wical1::PBevent, Wical1::PBcolor, Wical1::PBapply})
        EXPECT_TRUE(w->PB(index)->isEnabled()) << index;
    // With more than one row the captions change to the plural, and the text field is emptied
    // because it can show one record only.
    select(list, {0, 3});
    EXPECT_EQ(w->StaticText1()->Text(), QStringLiteral("Make records a\u2026"));
    EXPECT_EQ(w->StaticText3()->Text(), QStringLiteral("records category\u2026"));
    EXPECT_TRUE(w->EditField1()->Text().isEmpty());

    w->PB_Action(Wical1::PBspan);
    // Row 0 turns into "SPAN": capitals mark a type set by command, ordinary spelling one derived
    // from the length. Row 3 was selected too but starts and ends at the same moment, so it stays
    // an Event.
    EXPECT_EQ(column(list, Wical1::ColType), (QStringList{"SPAN", "Span", "Event", "Event"})) << "equal ends stay";
    select(list, {1});
    w->PB_Action(Wical1::PBevent);
    EXPECT_EQ(list->Cell(1, Wical1::ColType), QStringLiteral("EVENT"));

    // "do" with one day types every row again.
    w->EditField2()->setText(QStringLiteral("1"));
    w->TimeControl1()->setHours(0);
    w->PB_Action(Wical1::PBdo);
    // One day and no hours make 86400. The limit itself still counts as Event, so row 0 with
    // exactly 86400 is one and row 1 with 86401 is a Span; the types set by hand above are
    // overwritten.
    EXPECT_EQ(w->eventCutOffDuration, 86400);
    EXPECT_EQ(column(list, Wical1::ColType), (QStringList{"Event", "Span", "Event", "Event"}));

    // Colours: cancelled changes nothing; chosen colours the selection.
    select(list, {0, 2});
    // Cancelling must leave the default colour. Rows 0 and 2 are records 1 and 3, so record 2
    // between them must keep it as well after the second try.
    ScriptedDialogs::answerCancel();
    w->PB_Action(Wical1::PBcolor);
    EXPECT_EQ(w->icsRecords[1].thecolor, RGB(20, 20, 20));
    ScriptedDialogs::answerColor(RGB(200, 0, 0));
    w->PB_Action(Wical1::PBcolor);
    EXPECT_EQ(w->icsRecords[1].thecolor, RGB(200, 0, 0));
    EXPECT_EQ(w->icsRecords[2].thecolor, RGB(20, 20, 20));
    EXPECT_EQ(w->icsRecords[3].thecolor, RGB(200, 0, 0));

    // A category with its colour when "use" is ticked.
    addCategory(w, QStringLiteral("Trip"), RGB(0, 0, 200));
    w->PopupMenu1()->setListIndex(1);
    // Popup row 1 is the category just added, and the sample rectangle follows the popup.
    EXPECT_EQ(w->Rectangle1()->FillColor(), RGB(0, 0, 200));
    w->CheckBox1()->setValue(true);
    select(list, {2});
    w->PB_Action(Wical1::PBapply);
    EXPECT_EQ(list->Cell(2, Wical1::ColCategory), QStringLiteral("Trip"));
    EXPECT_EQ(w->icsRecords[3].category, QStringLiteral("Trip"));
    // Record 3 was red from the colour command; with the box ticked, applying the category
    // replaces that colour as well.
    EXPECT_EQ(w->icsRecords[3].thecolor, RGB(0, 0, 200));
}

TEST_F(ImportWindow, ANewImportStartsTheCategoriesAndCalendarAfresh)
{
    // The first calendar has a name and a zone and the second has neither, so values left from the
    // first would show up in the checks.
    Wical1 *w = import(eventsLasting({60}), QStringLiteral("X-WR-CALNAME:Old\nX-WR-TIMEZONE:Old/Zone\n"));
    addCategory(w, QStringLiteral("Work"), RGB(1, 2, 3));
    w->PopupMenu1()->setListIndex(1);
    EXPECT_EQ(import(eventsLasting({60, 60})), w) << "the same window";
    // The first entry, "No Category", has to survive the reset, because index 0 stands for it. It
    // is not counted, so icatcount goes back to 0.
    EXPECT_EQ(w->icategorys, std::vector<QString>{QStringLiteral("No Category")});
    EXPECT_EQ(w->icatcolors, std::vector<Color>{RGB(25, 25, 25)});
    EXPECT_EQ(w->icatcount, 0);
    EXPECT_EQ(w->PopupMenu1()->ListCount(), 1);
    // The popup stood on row 1, a row the new list does not have.
    EXPECT_EQ(w->PopupMenu1()->ListIndex(), 0);
    EXPECT_TRUE(w->calname.isEmpty());
    EXPECT_TRUE(w->calFileTimezone.isEmpty());
    EXPECT_EQ(w->iLB()->ListCount(), 2);
}

TEST_F(ImportWindow, ABrokenFileIsReportedWithWhatIsWrongAndOpensNothing)
{
    Wical1 *w = import(QStringLiteral("BEGIN:VEVENT\nSUMMARY:cut\nDTSTART:20080101T100000\n")
                           + QStringLiteral("BEGIN:VEVENT\n"),
                       {}, true);
    EXPECT_EQ(w, nullptr);
    const ShownDialog &d = ScriptedDialogs::shown().back();
    EXPECT_EQ(d.message, QStringLiteral("\"cal.ics\" cannot be imported."));
    EXPECT_EQ(d.icon, MessageDialog::Stop);
    // The reader's reason, made into a sentence with a capital and a full stop.
    EXPECT_EQ(d.explanation, QStringLiteral("The file ends inside the event that begins on line 2."));
}

// The file is read and checked before the open document is given up: a
// user who answered "don't save" keeps the document and its window when
// the calendar turns out unusable.
TEST_F(ImportWindow, AFileThatCannotBeImportedLeavesTheOpenDocumentAndItsWindow)
{
    ScriptedDialogs::answerPath(TestSupport::dataPath(QStringLiteral("writer_full.zorv")));
    App::_FileOpen_Action();
    // The document must hold events, or the later comparison of counts would prove nothing.
    ASSERT_GT(Ecount, 0);
    const int events = Ecount;
    const int spans = Scount;
    const QString name = App::fname;
    // A QPointer becomes null when its window is deleted, so the checks below can tell a closed
    // window from one still open without touching freed memory.
    const QPointer<Window> window = w_timeline[0];
    ASSERT_TRUE(window);
    const QDir dir(TestSupport::scratchFolder());
    const auto write = [&](const char *file, const QByteArray &bytes) {
        QFile f(dir.filePath(QLatin1String(file)));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        return f.fileName();
    };
    const QByteArray real = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nSUMMARY:Planning\r\n"
                            "DTSTART:20240612T090000Z\r\nDURATION:PT1H\r\nEND:VEVENT\r\nBEGIN:VEVENT\r\nSUMMARY:Rev";
    const QString fifo = dir.filePath(QStringLiteral("pipe.ics"));
    QFile::remove(fifo);
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const struct {
        QString path;
        QString explanation; // or its start
    } cases[] = {
        {write("cut.ics", real), "The file ends inside the event that begins on line 8."},
        {write("closed.ics", real.left(real.indexOf("BEGIN:VEVENT\r\nSUMMARY:Rev"))),
         "The file ends at line 7 without END:VCALENDAR: it was cut short."},
        {write("empty.ics", "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nEND:VCALENDAR\r\n"), "It holds no event to import."},
        {write("page.ics", "<html><body>calendar</body></html>\n"),
         "It is no iCalendar file: it does not begin with BEGIN:VCALENDAR."},
        {fifo, "Cannot read \"" + fifo + "\": "}, // then the platform's reason
    };
    for (const auto &c : cases) {
        // The changed flag brings up the save question, so the three answers below are used in
        // order: don't save, the path, closing the report.
        App::theFileIsChanged = true;
        ScriptedDialogs::clear();
        ScriptedDialogs::answerButton(MessageDialogButton::Alternate); // "don't save"
        ScriptedDialogs::answerPath(c.path);
        ScriptedDialogs::answerButton(MessageDialogButton::Action);
        App::_Fileimporticalfile_Action();
        const ShownDialog &d = ScriptedDialogs::shown().back();
        EXPECT_EQ(d.message, "\"" + QFileInfo(c.path).fileName() + "\" cannot be imported.");
        EXPECT_TRUE(d.explanation.startsWith(c.explanation)) << d.explanation.toStdString();
        EXPECT_EQ(Ecount, events) << c.path.toStdString();
        EXPECT_EQ(Scount, spans);
        EXPECT_EQ(App::fname, name);
        // Answering "don't save" must not clear the flag by itself. The document stays open, and
        // its changes are still unsaved.
        EXPECT_TRUE(App::theFileIsChanged);
        EXPECT_TRUE(window && window->Visible());
        // The window must be the same one, not a new window opened in its place.
        EXPECT_EQ(w_timeline[0], window.data());
        EXPECT_EQ(Wical1::Find(), nullptr);
        EXPECT_FALSE(icalGlobalisImporting);
    }
}

TEST_F(ImportWindow, ImportBuildsCategoriesByListOrderAndNamesTheUntitledTimeline)
{
    // The calendar name contains dots and slashes; the timeline name built from it drops them,
    // giving "Family". By length the third entry is a Span and the other three are Events.
    Wical1 *w = import(eventsLasting({60, 60, 7200, 60}), QStringLiteral("X-WR-CALNAME:../Fam/ily\n"));
    addCategory(w, QStringLiteral("Work"), RGB(1, 0, 0));
    addCategory(w, QStringLiteral("Home"), RGB(0, 1, 0));
    addCategory(w, QStringLiteral("Trip"), RGB(0, 0, 1));
    ListBox *list = w->iLB();
    // Written straight into the cells, one per row. "work" is in lower case and must still count
    // as the category "Work".
    const char *categories[] = {"Trip", "work", "Home", "No Category"};
    for (int row = 0; row < 4; ++row)
        list->setCell(row, Wical1::ColCategory, QLatin1String(categories[row]));
    // Set so that the later null check means something: an import must not stay tied to the file
    // opened before.
    App::f = FolderItem::GetFolderItem(QDir(TestSupport::scratchFolder()).filePath(QStringLiteral("old.zorv")));

    w->PB_Action(Wical1::PBimport);
    EXPECT_EQ(Ecount, 3);
    EXPECT_EQ(Scount, 1);
    // Only categories in use are taken over, separately for events and spans. Home is used by the
    // span alone, so events have two, Work as 1 and Trip as 2, and the span list numbers Home from
    // 1 again.
    EXPECT_EQ(ECategoryCount, 2);
    EXPECT_EQ(Ecategorys[1], QStringLiteral("Work")) << "numbered in list order, not order of use";
    EXPECT_EQ(Ecategorys[2], QStringLiteral("Trip"));
    EXPECT_EQ(EcategoryColor[2], RGB(0, 0, 1));
    // Trip, work and "No Category" in row order; 0 means no category.
    EXPECT_EQ((std::vector<int>{Ecategory[1], Ecategory[2], Ecategory[3]}), (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(ScategoryCount, 1);
    EXPECT_EQ(SCategorys[1], QStringLiteral("Home"));
    EXPECT_EQ(Scategory[1], 1);
    EXPECT_EQ(Etext[1], QStringLiteral("E1\rLocation: \rDuration = 00:01:00\r"));
    EXPECT_EQ(App::fname, QStringLiteral("Family(imported)"));
    EXPECT_TRUE(App::theFileIsChanged);
    EXPECT_EQ(App::f, nullptr) << "the new timeline is untitled";
    EXPECT_EQ(w_timeline[0]->Title(), QStringLiteral("main: Family(imported)"));
    EXPECT_TRUE(Wical1::Find()) << "the window stays";
    EXPECT_FALSE(icalGlobalisImporting) << "the reset clears the flag";

    // Again: the built timeline is changed, so the question comes; a
    // cancelled save dialog cancels the command.
    ScriptedDialogs::answerButton(MessageDialogButton::Action);
    ScriptedDialogs::answerCancel();
    w->PB_Action(Wical1::PBimport);
    // The save dialog was reached and offered a name built from the calendar's; cancelling it
    // stops the import before anything is cleared.
    EXPECT_EQ(ScriptedDialogs::shown().back().suggestedName, QStringLiteral("Family(ZORVimport)"));
    EXPECT_EQ(Ecount, 3) << "nothing was reset";
    EXPECT_EQ(App::fname, QStringLiteral("Family(imported)"));

    w->PB_Action(Wical1::PBendimport);
    EXPECT_FALSE(Wical1::Find());
}

TEST_F(ImportWindow, RecordsAreShiftedIntoTheDocumentZoneAndDuplicatesNoticedOnce)
{
    // The zones are one hour ahead, five behind and three and a half behind UTC. The last checks
    // that half hours survive the conversion.
    const QString zones = vtimezone("Doc", "+0100", "DOC") + vtimezone("NY", "-0500", "EST") + vtimezone("NF", "-0330", "NST");
    Wical1 *w = import(zones + vevent("a", ";TZID=NY:20080312T100000", ";TZID=NY:20080312T100000")
                           + vevent("b", ";TZID=NF:20080313T100000", ";TZID=NF:20080313T100000")
                           + vevent("c", ":20080314T080000Z", ":20080314T080000Z")
                           + vevent("d", ":20080314T090000", ":20080314T090000")
                           + vevent("e", ":20080314T090000", ":20080314T090000"),
                       QStringLiteral("X-WR-TIMEZONE:Doc\n"));
    EXPECT_EQ(w->iLB()->Cell(0, Wical1::ColZone), QStringLiteral("EST = -05"));
    EXPECT_EQ(w->iLB()->Cell(2, Wical1::ColZone), QStringLiteral("UTC"));
    w->PB_Action(Wical1::PBimport);
    ASSERT_TRUE(App::File_tz);
    EXPECT_FLOAT_EQ(App::File_tz->zone, 1.0f);
    // The shift is the document's offset minus the record's: 1 - (-5) = 6 and 1 - (-3.5) = 4.5
    // hours, or 21600 and 16200 seconds. Entries d and e name no zone, take the calendar's and are
    // not shifted.
    const float shifts[] = {6.0f, 4.5f, 1.0f, 0.0f, 0.0f};
    const double fromString[] = {21600, 16200, 3600, 0, 0};
    for (int i = 1; i <= 5; ++i) {
        ASSERT_TRUE(E_tz[std::size_t(i)]) << i;
        EXPECT_FLOAT_EQ(E_tz[std::size_t(i)]->shift, shifts[i - 1]) << i;
        // Estring keeps the time as the calendar wrote it, while ESeconds holds the shifted
        // moment; the difference is exactly the shift.
        EXPECT_EQ(ESeconds[std::size_t(i)], ParametersModule::GetSeconds(Estring[std::size_t(i)]) + fromString[i - 1]) << i;
    }
    EXPECT_EQ(E_tz[3]->code, QStringLiteral("UTC"));
    EXPECT_EQ(ESeconds[3], ESeconds[4]) << "08:00 UTC is 09:00 in the document";
    // Entries c, d and e fall on the same instant and make two neighbouring pairs, yet the user is
    // asked once.
    EXPECT_EQ(modal.count(QStringLiteral("Wmergedup")), 1) << "one notice for two pairs";
    EXPECT_EQ(Wmergedup::Find()->StaticText1()->Text(), QStringLiteral("There are event date duplicates."));
    EXPECT_TRUE(Wmergedup::Find()->PushButton1()->isEnabled()) << "the answers come back";
    EXPECT_EQ((std::vector<int>{Esorted[1], Esorted[2], Esorted[3], Esorted[4], Esorted[5]}),
              (std::vector<int>{1, 2, 5, 4, 3})) << "equal instants: the higher index first";
}

TEST_F(ImportWindow, FiftyOneEventsGrowTheArraysOnceAndOneEventIsNotEnough)
{
    // One half-hour meeting: no timeline, but the record stays, the event
    // list shows it and the message tells how a timeline comes.
    Wical1 *w = import(eventsLasting({1800}));
    w->PB_Action(Wical1::PBimport);
    // Other messages may have come earlier in the test, so the last two are looked at.
    const QStringList said = ScriptedDialogs::messages().mid(ScriptedDialogs::messages().size() - 2);
    ASSERT_EQ(said.size(), 2);
    EXPECT_EQ(said[0], QStringLiteral("All events on one Point"));
    EXPECT_TRUE(said[1].contains(QStringLiteral("event list")) && said[1].contains(QStringLiteral("EventRecord")))
        << said[1].toStdString();
    EXPECT_EQ(Ecount, 1);
    EXPECT_EQ(Ename[1], QStringLiteral("E1"));
    // The one-event import leaves a changed document, which is why the next import is asked about
    // saving first.
    EXPECT_TRUE(App::theFileIsChanged) << "the imported record is the user's to save";
    Window3 *list = Window3::Find();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->Visible());
    EXPECT_EQ(list->ListBox1()->ListCount(), 1);

    QString body;
    // The number is month and day as MMDD: i = 0 gives 0101, i = 27 gives 0128, i = 28 gives 0201
    // and i = 50 gives 0223. Days stop at 28 so that each date exists, and all 51 differ, so no
    // duplicates notice comes.
    for (int i = 0; i < 51; ++i)
        body += vevent(QStringLiteral("n%1").arg(i), QStringLiteral(":2008%1T100000").arg(101 + i % 28 + (i / 28) * 100, 4, 10, QLatin1Char('0')),
                       QStringLiteral(":2008%1T100000").arg(101 + i % 28 + (i / 28) * 100, 4, 10, QLatin1Char('0')));
    ScriptedDialogs::answerButton(MessageDialogButton::Alternate); // the built timeline is not saved
    w = import(body);
    w->PB_Action(Wical1::PBimport);
    EXPECT_EQ(Ecount, 51);
    // ubound is the last index, not the size. 76 leaves 25 free places above record 51.
    EXPECT_EQ(ubound(Ename), 76);
}

TEST_F(ImportWindow, ResizingKeepsTheBottomPanelAtTheBottom)
{
    Wical1 *w = import(eventsLasting({60}));
    // The checks are fixed pixel positions for this size. The list ends at 175 above its text
    // field at 177, and the lowest label sits 28 above the bottom edge of 400.
    w->setSize(913, 400);
    EXPECT_EQ(w->iLB()->height(), 175);
    EXPECT_EQ(w->EditField1()->y(), 177);
    for (GroupBox *box : {w->GroupBox1(), w->GroupBox2(), w->GroupBox3()})
        EXPECT_EQ(box->y(), 294);
    EXPECT_EQ(w->PB(Wical1::PBimport)->y(), 307);
    EXPECT_EQ(w->StaticText4()->y(), 372);
}

// With the calendar's zone as the document's: the timeline built, its view
// saved and shown in a new window, then Ctrl+L typed to that window opens
// the Events list with every heading whole and the first 20 characters of
// every name and category.
TEST_F(ImportWindow, TheEventsListOfAViewsWindowOpensReadable)
{
    ScriptedDialogs::answerPath(TestSupport::dataPath(QStringLiteral("calendar.ics")));
    MenuDispatcher::choose(Fileimporticalfile());
    Wical1 *w = Wical1::Find();
    ASSERT_TRUE(w);
    // Clicks the button itself instead of calling PB_Action, so its connection to the command is
    // tested too.
    w->PB(Wical1::PBimport)->click();
    ASSERT_TRUE(App::File_tz) << "the calendar's zone is the document's";
    ASSERT_FALSE(w_timeline.empty());
    // Refers to the window and not to its place in the vector, so it stays valid when the view's
    // window is added later.
    NewTimelineW &built = *w_timeline.back();
    built.Show();
    // Lets the pending show events run, so the window is on screen before a key is sent to it.
    QCoreApplication::processEvents();
    QTest::keyClick(built.windowHandle(), Qt::Key_L, Qt::ControlModifier);
    QCoreApplication::processEvents();
    ASSERT_TRUE(Window3::Find());
    Window3::Find()->runEnableMenuItems();
    MenuDispatcher::choose(OptionsshowGMTOffSet());
    QCoreApplication::processEvents();
    built.Show();
    built.Event_EnableMenuItems();
    MenuDispatcher::choose(SaveView());
    // Stops here unless exactly one view was saved, because view 0 is opened next.
    ASSERT_EQ(wviewpointscount, 1);
    built.Event_EnableMenuItems();
    App::Event_EnableMenuItems();
    MenuDispatcher::choose(Wview(0));
    NewTimelineW &shown = *w_timeline.back();
    // The newest window must be another one, or the key press below would test the main window
    // again.
    ASSERT_NE(&shown, &built) << "Show View opened no window";
    shown.Show();
    QCoreApplication::processEvents();
    QTest::keyClick(shown.windowHandle(), Qt::Key_L, Qt::ControlModifier);
    QCoreApplication::processEvents();
    Window3 *list = Window3::Find();
    ASSERT_TRUE(list && list->Visible()) << "Ctrl+L opened no Events list";
    const ListBox &box = *list->ListBox1();
    ASSERT_GT(box.ListCount(), 0);
    // Saves a picture only when ZORV_SHOTS names a folder; the checks do not depend on it.
    if (const QString shots = qEnvironmentVariable("ZORV_SHOTS"); !shots.isEmpty())
        list->grab().save(shots + QStringLiteral("/events-list-of-a-views-window.png"));
    const QTreeView &view = *box.view();
    // The space a cell loses at each side to the style's frame, plus one pixel. It is taken off
    // twice below to get the width left for text.
    const int margin = view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1;
    for (int c = 0; c < box.ColumnCount(); ++c) {
        if (view.isColumnHidden(c))
            continue;
        EXPECT_GE(view.columnWidth(c), view.header()->sectionSizeHint(c)) << "heading cut: " << box.Heading(c).toStdString();
        // The column test stands in the loop condition, so columns other than 1 and 2 have their
        // heading checked and no rows.
        for (int row = 0; row < box.ListCount() && (c == 1 || c == 2); ++row) {
            const QString drawn = Elision::shown(box.font(), box.Cell(row, c), view.columnWidth(c) - 2 * margin);
            // The drawn text may end in an ellipsis, but not before the first NameChars
            // characters. A shorter cell has to appear whole, since left() then returns all of it.
            EXPECT_TRUE(drawn.startsWith(box.Cell(row, c).left(ListBox::NameChars))) << drawn.toStdString();
        }
    }
}

TEST(IcsTimeOrder, SortingGivesTheOrderOfOneByOneInsertionOnRandomTies)
{
    // A fixed seed gives the same 50 rounds in each run, so a failing round can be repeated.
    std::mt19937 random(7);
    for (int round = 0; round < 50; ++round) {
        const int count = 1 + int(random() % 40);
        // One place more than records, because records count from 1 and place 0 is unused. Up to
        // 40 records share six possible times, so most rounds are full of ties.
        std::vector<ExtFloat> seconds(std::size_t(count) + 1);
        for (int i = 1; i <= count; ++i)
            seconds[std::size_t(i)] = ExtFloat(double(random() % 6));
        // Each record goes before the first placed one that is not earlier.
        std::vector<int> inserted{0, 1};
        for (int i = 2; i <= count; ++i) {
            auto k = inserted.begin() + 1;
            // The strict comparison stops at the first equal time, so a later record goes in front
            // of its equals: two records at the same time come out as 2, 1. The import test sees
            // the same rule as 5, 4, 3.
            while (k != inserted.end() && seconds[std::size_t(i)] > seconds[std::size_t(*k)])
                ++k;
            inserted.insert(k, i);
        }
        std::vector<int> sorted(std::size_t(count) + 1);
        IcsTimeOrder::timeOrder(seconds, count, sorted);
        // Place 0 holds no record; it is set to match so that the whole vectors can be compared.
        sorted[0] = 0;
        EXPECT_EQ(sorted, inserted) << "round " << round;
    }
    // Places 1 to 4 hold 5, 9, 9 and 3. The latest end, 9, occurs at 2 and 3, and the higher index
    // is returned.
    EXPECT_EQ(IcsTimeOrder::latestEnd({0, 5, 9, 9, 3}, 4), 3);
    // With no records the answer is 0, which is not a record number.
    EXPECT_EQ(IcsTimeOrder::latestEnd({0}, 0), 0);
}
