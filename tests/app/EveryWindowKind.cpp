/*
 * Builds the list of functions that each make one window, or put one in a further state, with the
 * data its controls show. A function fills the program's global records or the window's own
 * fields, runs the handlers a user's menu choice or click would run, and returns the window. The
 * functions share that state: the event and span arrays with their counters, the windows reached
 * through Instance(), and the main timeline window at w_timeline[0], which has to exist first.
 * Several entries carry on from the one before them, so they are to be called in list order.
 */
#include "EveryWindowKind.h"

#include "TestSupport.h"
#include "app/App.h"
#include "model/RecordsModule.h"
#include "timeline/NewTimelineW.h"
#include "app/AboutZOR.h"
#include "app/WHelp.h"
#include "search/WSearch.h"
#include "search/Wfind.h"
#include "app/WMessage.h"
#include "app/WindowClass.h"
#include "app/myErrorWindow.h"
#include "platform/TextField.h"
#include "printing/PrintingModule.h"
#include "printing/Window4.h"
#include "database/DBEditRecs.h"
#include "database/WDatabase.h"
#include "database/wDbEdit.h"
#include "dialogs/Wglobalsettings.h"
#include "editors/WSpanPlacement.h"
#include "timeline/Werasestamp.h"
#include "timeline/Window7.h"
#include "dialogs/WAngleEventPicSize.h"
#include "dialogs/WbackgroundTransparency.h"
#include "dialogs/WeventStaggarSpacing.h"
#include "dialogs/Wpictextcolor.h"
#include "dialogs/Wrename.h"
#include "dialogs/Wsplash.h"
#include "dialogs/WsplashScreen.h"
#include "picture/NewGraph.h"
#include "editors/Wcalendar.h"
#include "editors/Wcategories.h"
#include "editors/Window1.h"
#include "editors/Window2.h"
#include "editors/Wupdate.h"
#include "lists/SpanList.h"
#include "lists/WListsDisplay.h"
#include "lists/WListsOutput.h"
#include "lists/WSpanCompare.h"
#include "lists/Window3.h"
#include "lists/WspcompairDisplay.h"
#include "model/GraphicsModule.h"
#include "model/ParametersModule.h"
#include "editors/Wmergedup.h"
#include "document/Wmerge.h"
#include "editors/addcategories.h"
#include "import/IcsReader.h"
#include "import/Wical1.h"
#include "editors/WrecordsDateParsing.h"
#include "editors/TimeZoneHost.h"
#include "editors/timezoneCC.h"
#include "media/WgetMedia.h"
#include "media/WmediaList.h"
#include "media/WshowMedia.h"
#include "model/RecordsModule_prompts.h"
#include "model/ZORVtimezone.h"
#include "model/RecordsModule_menus.h"
#include "model/testwindow.h"
#include "timeline/Wnotes.h"
#include "platform/CheckBox.h"
#include "platform/PopupMenu.h"
#include "platform/ScriptedDialogs.h"
#include "platform/Label.h"
#include "platform/ListBox.h"
#include "platform/TabPanel.h"
#include "platform/ShapeControl.h"
#include "platform/Slider.h"
#include "platform/TextField.h"
#include "timeline/WAxisParameters.h"
#include "timeline/WSetEndPointsNew.h"
#include "timeline/WaxisPicker.h"
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFontInfo>
#include <QLineEdit>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <functional>
#include <map>

namespace {

// An event editor as the time-zone drawer sees it.
class ZoneHost : public Window, public TimeZoneHost {
public:
    // The same kind that zoneDrawer passes to openTimeZoneDrawer; the two have to agree.
    int zoneHostKind() const override { return 1; }
};

// The drawer at its host with a zone held and its place marked.
Window *zoneDrawer()
{
    auto *host = Window::Make<ZoneHost>();
    // The zone is complete before the drawer opens, so the drawer finds an offset, a code, a place
    // and a map position to show. The offset of 5.5 is a fractional one, which needs a longer
    // caption than a whole hour.
    host->holdTZ = std::make_shared<ZORVtimezone>();
    host->holdTZ->zone = 5.5f;
    host->holdTZ->code = QStringLiteral("+5.5 = E'");
    host->holdTZ->place = QStringLiteral("Chennai");
    host->holdTZ->dst = true;
    host->holdTZ->mapX = 405;
    host->holdTZ->mapY = 195;
    // The host goes on the screen first, because the drawer is shown on it.
    host->Show();
    host->openTimeZoneDrawer(1);
    // An unset variable and an empty one both give an empty string here, so a picture is written
    // only when a folder is named. The result of save is not looked at: a picture that can't be
    // written leaves the run as it was.
    if (const QString shots = qEnvironmentVariable("ZORV_SHOTS"); !shots.isEmpty())
        host->TZW->tz->grab().save(shots + QStringLiteral("/timezoneCC.png"));
    // The drawer is returned, not its host, as it is the window to be checked.
    return host->TZW;
}

// A sheet shown on the window it serves.
Window *sheetOn(Window *sheet, Window *owner)
{
    // Handing the sheet back lets an entry make, show and return it in one expression. Unlike most
    // entries' windows, a sheet is therefore already showing when the caller gets it.
    sheet->ShowWithin(owner);
    return sheet;
}

// The axis picker of the main timeline window: a line of 600 pixels, unit
// days, a span selected and a recorded time zero; page 0 or 1 in front, or
// the time-zero group shown.
Window *axisPicker(int page, bool timeZero)
{
    // The picker's fields are filled by hand here, before it is shown. The times are texts of
    // year, month, day, hour, minute and second, separated by commas.
    auto *w = new WaxisPicker(RecordsModule::w_timeline[0]);
    w->time1 = QStringLiteral("2001,01,02,00,00,00");
    w->time2 = QStringLiteral("2001,01,20,00,00,00");
    w->LineLength = 600;
    // With 3600 seconds to a pixel, a day takes 24 pixels and the line of 600 pixels covers 25
    // days. The selected span from January 2 to January 20 is 18 days, or 432 pixels.
    w->SecPerpix = ExtFloat(3600);
    w->endpointatnearest = 3;
    w->ByNumbersStartStr = w->starttime = QStringLiteral("2001,01,01,00,00,00");
    w->endtime = QStringLiteral("2001,02,01,00,00,00");
    // A negative year is a year BC, so time zero lies far outside the line's own dates.
    w->AxisZeroTime = QStringLiteral("-753,04,21,00,00,00");
    w->SaxisWidth->setValue(60);
    // Row 2 of the menu brings up the time-zero group. The page is set apart from it, and the
    // entry that asks for the group uses page 0.
    w->PMTextOptions->setListIndex(timeZero ? 2 : 0);
    w->TabPanel1->setValue(page);
    return sheetOn(w, RecordsModule::w_timeline[0]);
}

// The span-size window over spans whose labels go inside, split about and
// beside their bars, and one too short for a bar.
WSpanCompare *spanSizesWindow()
{
    using namespace RecordsModule;
    struct S {
        const char *name, *start, *end;
        Color colour;
    };
    // The lengths differ widely on purpose of the layout: the Roman Republic runs for 482 years,
    // the Moon walk for 2 hours 15 minutes, or 8100 seconds. The Han dynasty also crosses from BC
    // to AD.
    const S spans[] = {
        {"Roman Republic", "-509,01,01,00,00,00", "-27,01,16,00,00,00", RGB(160, 30, 40)},
        {"Han dynasty", "-206,01,01,00,00,00", "220,12,11,00,00,00", RGB(200, 150, 40)},
        {"Tang dynasty", "618,06,18,00,00,00", "907,06,01,00,00,00", RGB(40, 120, 60)},
        {"Hundred Years' War", "1337,05,24,00,00,00", "1453,10,19,00,00,00", RGB(60, 60, 160)},
        {"Inca empire", "1438,01,01,00,00,00", "1533,07,26,00,00,00", RGB(120, 40, 120)},
        {"Apollo program", "1961,05,25,00,00,00", "1972,12,19,00,00,00", RGB(90, 90, 90)},
        {"Moon walk", "1969,07,21,02,56,00", "1969,07,21,05,11,00", RGB(150, 60, 150)},
    };
    // Entry 0 is held for the count, which is known only after the loop, so the span numbers start
    // at entry 1.
    std::vector<int> drawn{0};
    for (const S &s : spans) {
        // Room is asked for before Scount rises, since the writes below use the new Scount as
        // their index.
        SpansRedimension(Scount + 1);
        ++Scount;
        const std::size_t i = std::size_t(Scount);
        Sname[i] = QLatin1String(s.name);
        // The start goes to entry 1 and the end to entry 2, with entry 0 left empty. The two
        // GetSeconds calls read the same entries, so the seconds always match the texts.
        Sstring[i] = {QString(), QLatin1String(s.start), QLatin1String(s.end)};
        Sseconds1[i] = ParametersModule::GetSeconds(Sstring[i][1]);
        Sseconds2[i] = ParametersModule::GetSeconds(Sstring[i][2]);
        Scolor[i] = s.colour;
        scolorinv[i] = getinvertcolor(s.colour);
        drawn.push_back(Scount);
    }
    // The seven spans make eight entries, so entry 0 becomes 7. Spans made by earlier entries keep
    // their lower numbers and are left out of this list.
    drawn[0] = int(drawn.size()) - 1; // the line view's count of drawn spans
    // The drawn spans are handed to the timeline window before wakeup, once the arrays hold every
    // span that the list names.
    w_timeline[0]->printedspans = drawn;
    WSpanCompare *w = WSpanCompare::Instance();
    w->wakeup(0);
    w->Canvas1_MouseDown(5, 45); // the third bar framed
    return w;
}

// The list display options over window, made anew.
Window *listsDisplayOn(Window *owner)
{
    // Find gives null when there is no such window. Two entries call this with different owners,
    // the event list and the database window; without the Close, the second would get the window
    // that was made for the first.
    if (WListsDisplay *old = WListsDisplay::Find())
        old->Close();
    return sheetOn(WListsDisplay::Instance(), owner);
}

// A picture window held for the rest of the run, as the picture command holds it.
Window *pictureWindow()
{
    // The vector's smart pointer keeps the picture alive, so the plain pointer returned stays good
    // while that entry remains. Each call adds a further picture: the two sheets that use this
    // have one each.
    RecordsModule::w_LinePics.push_back(NewGraph::Make());
    return RecordsModule::w_LinePics.back().get();
}
} // namespace

// Returns functions instead of windows, so a window is made only when its turn comes and the
// caller can finish with one before it asks for the next. Lambdas without captures and plain
// functions such as zoneDrawer fit the same element type. Calling this again gives a new vector,
// but its functions work on the same global records and shared windows.
std::vector<std::function<Window *()>> everyWindowKind()
{
    return {
        [] {
            AboutZOR *w = AboutZOR::Instance();
            return w;
        },
        [] {
            // The text goes into the global first, as Instance takes no argument that could carry
            // it.
            App::theErrorString = QStringLiteral("OutOfBounds");
            return myErrorWindow::Instance();
        },
        [] {
            WHelp *w = WHelp::Instance();
            return w;
        },
        [] {
            WMessage *w = WMessage::Instance();
            w->wakeup();
            return w;
        },
        [] { return testwindow::Instance(); },
        [] { return Wcalendar::Instance(); },
        [] { return Window::Make<WrecordsDateParsing>(); },
        [] {
            // The folder must exist before the database path inside it is given as the answer;
            // mkpath does nothing where it already exists. The answer waits before Instance runs,
            // so a dialog asking for the path gets it without a user. The clear afterwards keeps
            // an unused answer from reaching a later window's dialog.
            const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
            QDir().mkpath(docs);
            ScriptedDialogs::answerPath(QDir(docs).filePath(QStringLiteral("ZORVdatabase")));
            WDatabase *w = WDatabase::Instance();
            ScriptedDialogs::clear();
            return w;
        },
        [] {
            // The export panel with every option shown: the BC box under " - ".
            WDatabase *w = WDatabase::Instance();
            // Instance hands back the database window of the entry before, made while the scripted
            // path was waiting. Called first, this entry would make that window with no answer
            // ready.
            w->_DatabaseExport_Action();
            // The separator is chosen before the box is ticked, because the BC box shows only
            // under this one.
            w->PMeseperator()->setListIndex(1);
            w->CBeBC()->setValue(true);
            w->CBetag()->setValue(true);
            return w;
        },
        [] {
            DBEditRecs *w = DBEditRecs::Instance();
            w->cue = 1;
            return w;
        },
        [] { return wDbEdit::Instance(); },
        [] { return WgetMedia::Instance(); },
        [] {
            WmediaList *w = WmediaList::Instance();
            w->setmeup();
            return w;
        },
        [] { return WshowMedia::Instance(); },
        [] { return Wcategories::Instance(); },
        [] {
            addcategories *w = addcategories::Instance();
            w->STcue()->setText(QStringLiteral("add ical import category"));
            return w;
        },
        [] { return Window::Make<WSpanPlacement>(); },
        zoneDrawer,
        [] { return Window::Make<Window7>(); }, // the main timeline window's event margin
        [] { return Window::Make<Werasestamp>(RecordsModule::w_timeline[0]); },
        [] { return sheetOn(new WbackgroundTransparency, RecordsModule::w_timeline[0]); },
        [] { return sheetOn(new Wrename, RecordsModule::w_timeline[0]); },
        [] { return sheetOn(new WAngleEventPicSize, RecordsModule::w_timeline[0]); },
        [] { return sheetOn(new WeventStaggarSpacing, pictureWindow()); },
        [] { return sheetOn(new Wpictextcolor, pictureWindow()); },
        [] { return WsplashScreen::Instance(); },
        [] { return Wsplash::Instance(); },
        [] { return Wglobalsettings::Instance(); },
        [] {
            Wglobalsettings *w = Wglobalsettings::Instance();
            w->Hide(); // shown again, it activates on its "Records" page
            // Set while the window is hidden: the page is picked on activation, so the flag has to
            // be in place before the next showing.
            w->isRecords = true;
            return w;
        },
        [] { return Wnotes::Instance(); },
        [] {
            Window4 *w = Window4::Instance();
            PrintingModule::theVRdpi = 300;
            w->EFtitle->setText(QStringLiteral("Trip to the coast"));
            sheetOn(w, RecordsModule::w_timeline[0]);
            // Called directly, so that the work done on activation is finished on return and does
            // not wait for the window system to activate the sheet.
            w->Event_Activate();
            return w;
        },
        [] { return RecordsModule::w_timeline.empty() ? nullptr : RecordsModule::w_timeline[0]; },
        [] {
            // A zoned event in edit mode, with quick entry on and the zone drawer open.
            using namespace RecordsModule;
            // The editor's fields are the source of the record: they are filled, MakeRecord stores
            // them at the new index, and Edittheeventrecord then opens that stored record in the
            // editor. Quick entry and the drawer come last, on top of the loaded record.
            Window1 *w = Window1::Instance();
            auto tz = std::make_shared<ZORVtimezone>();
            tz->zone = -5;
            tz->code = QStringLiteral("EST+");
            tz->dst = true;
            tz->place = QStringLiteral("New York");
            w->HoldEstring = QStringLiteral("1969,07,20,20,17,40");
            w->thename = QStringLiteral("Moon landing");
            w->thetext = QStringLiteral("Apollo 11 lands in the Sea of Tranquility.");
            w->thecolor = Color(30, 90, 200);
            w->holdTZ = tz;
            // The order is room, then count, then record: MakeRecord is given the raised Ecount as
            // the index to write.
            EventsRedimension(0);
            ++Ecount;
            w->MakeRecord(Ecount);
            Edittheeventrecord(Ecount);
            w->_RecordOptionsTextInput_Action();
            // The same minute as the held time, in the form a user types: 20,17 there is 8:17 pm
            // here.
            w->EFQ1()->setText(QStringLiteral("7/20/1969 8:17 pm"));
            // The press on the globe, made through its handler, opens the drawer for the zone set
            // above.
            w->IWtz_MouseDown(1, 1);
            return w;
        },
        [] {
            // A zoned span from BC to AD in edit mode, flagged for auto update.
            using namespace RecordsModule;
            Window2 *w = Window2::Instance();
            auto tz = std::make_shared<ZORVtimezone>();
            tz->zone = 1;
            tz->code = QStringLiteral("CET");
            w->HoldSstring1 = QStringLiteral("-753,04,21,06,00,00");
            w->HoldSstring2 = QStringLiteral("476,09,04,18,00,00");
            w->thename = QStringLiteral("Rome");
            w->thetext = QStringLiteral("From the founding of the city to the last emperor in the West.");
            w->thecolor = Color(160, 30, 40);
            SpansRedimension(0);
            ++Scount;
            w->MakeTheSpanRecord(Scount);
            // The zone is put straight into the record's slot, after the span is made and before
            // Editthespanrecord loads it. The event entry above gives its zone to the editor
            // instead.
            S_tz[std::size_t(Scount)] = tz;
            // The update flag is kept twice, as text and as a table entry, and both must name the
            // same span. With Scount at 4, the string becomes "0,4" and D_update holds 4 under
            // "4".
            D_updateString = QStringLiteral("0,") + QString::number(Scount);
            D_update.SetValue(QString::number(Scount), Scount);
            Editthespanrecord(Scount);
            return w;
        },
        [] {
            // Quick entry on, with the duration list in front of it.
            Window2 *w = Window2::Instance();
            w->Show();
            // The action switches quick entry over, so it runs only when quick entry is off; a
            // second run would turn it off again.
            if (!w->cbquick)
                w->_RecordOptionsTextInput_Action();
            // These are the held times of the Rome span as typed text: -753,04,21,06 is written
            // with "b" for BC, and 18 hours as 6:00 pm.
            w->EFQ1()->setText(QStringLiteral("4/21/753 b 6:00"));
            w->EFQ2()->setText(QStringLiteral("9/4/476 6:00 pm"));
            return w;
        },
        [] {
            testwindow *w = testwindow::Instance();
            // The title is set before the span editor runs dothedurations. The editor still has
            // the quick dates from the entry before, while the window returned is the list.
            w->setTitle(testwindow::addTitle);
            Window2::Instance()->dothedurations();
            return w;
        },
        [] {
            // The report of a span that starts after the present.
            using namespace RecordsModule;
            Window2 *editor = Window2::Instance();
            editor->HoldSstring1 = QStringLiteral("2100,01,01,00,00,00");
            editor->HoldSstring2 = QStringLiteral("2200,01,01,00,00,00");
            editor->thename = QStringLiteral("Next century");
            SpansRedimension(0);
            ++Scount;
            editor->MakeTheSpanRecord(Scount);
            // Appends to the list begun by the Rome entry, so that one has to run first: "0,4"
            // becomes "0,4,5" when this span is number 5.
            D_updateString += QStringLiteral(",") + QString::number(Scount);
            D_update.SetValue(QString::number(Scount), Scount);
            // Runs the update over the flagged spans, so both D_updateString and D_update are
            // filled before it. The click below runs its handler before it returns, so the report
            // is there when the window is handed back.
            App::_FileUpdatespans_Action();
            Wupdate *w = Wupdate::Instance();
            w->PushButton1()->click();
            return w;
        },
        [] {
            Wmerge *w = Wmerge::Instance();
            w->setTitle(QStringLiteral("event category duplicate name"));
            w->StaticText1()->setText(QStringLiteral("b.zorv"));
            // The two names differ only in case, and the two colours tell the files' categories
            // apart.
            w->EditField1()->setText(QStringLiteral("Work"));
            w->Rectangle1()->setFillColor(RGB(200, 40, 40));
            w->StaticText2()->setText(QStringLiteral("a.zorv"));
            w->EditField2()->setText(QStringLiteral("work"));
            w->Rectangle2()->setFillColor(RGB(40, 40, 200));
            return w;
        },
        [] {
            Wmergedup *w = Wmergedup::Instance();
            w->StaticText1()->setText(QStringLiteral("There are 3 date duplicates."));
            return w;
        },
        [] {
            auto *w = Window::Make<WSetEndPointsNew>(RecordsModule::w_timeline[0]);
            w->AllowNewWindow = true;
            w->editfieldname->setText(QStringLiteral("main: centuries.zorv"));
            return w;
        },
        [] { return Window::Make<WAxisParameters>(RecordsModule::w_timeline[0]); },
        [] {
            // The import window with a staged calendar.
            const QString path = QDir(TestSupport::scratchFolder()).filePath(QStringLiteral("staged.ics"));
            QFile file(path);
            file.open(QIODevice::WriteOnly | QIODevice::Truncate);
            // The five events cover different ways to give a time. Berlin is at +0200 from the
            // last Sunday of March to the last Sunday of October, so the keynote at 09:00 in June
            // is 07:00 UTC, while the December meeting at 14:00 is under +0100 and is 13:00 UTC.
            // The call is given in UTC by its Z. The all-day event ends on the 15th, which
            // iCalendar leaves out, so it covers June 12 to 14. Some events give a duration and
            // others an end, and "\\," is an escaped comma.
            file.write("BEGIN:VCALENDAR\r\nX-WR-CALNAME:Conference\r\nX-WR-TIMEZONE:Europe/Berlin\r\n"
                       "BEGIN:VTIMEZONE\r\nTZID:Europe/Berlin\r\nBEGIN:DAYLIGHT\r\nTZOFFSETTO:+0200\r\n"
                       "TZNAME:CEST\r\nDTSTART:19700329T020000\r\nRRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=-1SU\r\n"
                       "END:DAYLIGHT\r\nBEGIN:STANDARD\r\nTZOFFSETTO:+0100\r\nTZNAME:CET\r\n"
                       "DTSTART:19701025T030000\r\nRRULE:FREQ=YEARLY;BYMONTH=10;BYDAY=-1SU\r\nEND:STANDARD\r\n"
                       "END:VTIMEZONE\r\n"
                       "BEGIN:VEVENT\r\nSUMMARY:Opening keynote\r\nLOCATION:Hall A\r\n"
                       "DTSTART;TZID=Europe/Berlin:20240612T090000\r\nDURATION:PT1H\r\nEND:VEVENT\r\n"
                       "BEGIN:VEVENT\r\nSUMMARY:Workshop: timelines\r\nDESCRIPTION:Bring a laptop\\, please.\r\n"
                       "DTSTART;TZID=Europe/Berlin:20240612T103000\r\nDTEND;TZID=Europe/Berlin:20240612T170000\r\n"
                       "END:VEVENT\r\n"
                       "BEGIN:VEVENT\r\nSUMMARY:Call with New York\r\nDTSTART:20240613T150000Z\r\n"
                       "DURATION:PT30M\r\nEND:VEVENT\r\n"
                       "BEGIN:VEVENT\r\nSUMMARY:Conference days\r\nDTSTART;VALUE=DATE:20240612\r\n"
                       "DTEND;VALUE=DATE:20240615\r\nEND:VEVENT\r\n"
                       "BEGIN:VEVENT\r\nSUMMARY:Winter planning\r\nDTSTART;TZID=Europe/Berlin:20241203T140000\r\n"
                       "DTEND;TZID=Europe/Berlin:20241203T150000\r\nEND:VEVENT\r\n"
                       "END:VCALENDAR\r\n");
            // Closing writes out what is still buffered, so the reader below gets the whole
            // calendar.
            file.close();
            IcsReader calendar;
            const FolderItemPtr staged = FolderItem::GetFolderItem(path);
            // EXPECT is needed here, as ASSERT returns without a value and this lambda must return
            // a window.
            EXPECT_TRUE(Wical1::readCalendar(staged, calendar));
            Wical1 *w = Wical1::Instance();
            // The read calendar moves into the window, so the local one is not to be used after
            // this.
            w->WakeUp(staged, std::move(calendar));
            // Selecting the row and telling the window about it are two steps: the handler is
            // called with the same row, the second one, as rows count from 0.
            w->iLB()->setSelected(1, true);
            w->iLB_CellClick(1, 0);
            return w;
        },
        [] { return Window::Make<WSearch>(); },
        [] {
            // The Found window with rows of the open timeline, one chosen.
            using namespace RecordsModule;
            const char *names[] = {"Ides of March", "Caesar crosses the Rubicon", "Battle of Actium"};
            for (const char *name : names) {
                ++Ecount;
                Ename[std::size_t(Ecount)] = QLatin1String(name);
                Etext[std::size_t(Ecount)] = QStringLiteral("Caesar and the senate of Rome, in the year of the consuls.");
                Estring[std::size_t(Ecount)] = QStringLiteral("-44,03,15,12,00,00");
            }
            // The typed text and the pattern made from it are set together, before wakeup. The
            // text of each of the three events holds the word, though only one of the names does.
            searchstringtext = QStringLiteral("Caesar");
            searchString = WSearch::pattern(searchstringtext);
            Wfind *w = Wfind::Instance();
            w->wakeup(false);
            w->setSize(420, 320);
            // Called directly, so that the layout for 420 by 320 is done before a row is chosen.
            w->Event_Resized();
            w->ListBox1()->setListIndex(1);
            return w;
        },
        [] {
            // The same window in its record text view.
            Wfind *w = Wfind::Instance();
            // Uses the rows and the chosen row that the entry before left in the window.
            w->PBTEXT_Action();
            return w;
        },
        [] { return axisPicker(0, false); },
        [] { return axisPicker(1, false); },
        [] { return axisPicker(0, true); },
        spanSizesWindow,
        [] {
            WSpanCompare *w = WSpanCompare::Instance();
            // The order is reversed before the click, because the bar found at a given height
            // depends on it. The record information is then asked for the bar framed at the top.
            w->_SPreversesort_Action();
            w->Canvas1_MouseDown(5, 5);
            w->_SPRecordInfo_Action();
            return w;
        },
        [] {
            WSpanCompare *w = WSpanCompare::Instance();
            WspcompairDisplay *sheet = WspcompairDisplay::Instance();
            // The sheet starts from the settings now in use in the span-size window, so it needs
            // the window that spanSizesWindow woke.
            sheet->wakeup(w->textfont, w->textheight, w->textcolor, w->rectcolor, w->DoNotUseRecColor);
            return sheetOn(sheet, w);
        },
        [] {
            // Find only looks up a window that is already open, so the menu action that opens the
            // event list has to come first.
            App::_WindowsEventList_Action();
            return listsDisplayOn(Window3::Find());
        },
        [] { return listsDisplayOn(WDatabase::Instance()); },
        [] {
            App::_WindowsSpansList_Action();
            SpanList *list = SpanList::Find();
            // The options are set on the list before the output sheet is made and shown over it.
            list->UseGraphSize = true;
            list->AddTextToExport = true;
            list->EmbedTextInNames = true;
            return sheetOn(WListsOutput::Instance(), list);
        },
        [] {
            // A sub-timeline with its unit legend shown.
            NewTimelineW *w = RecordsModule::appendSubTimeline();
            // The legend is turned on in the new sub-timeline, not in the main window.
            w->_showlegendmenuitem_Action();
            return w;
        },
    };
}
