// The window settings sheet over document W: what it shows, which ranges
// "set" takes, shrink to fit, the range opened in a new sub-timeline
// window, and the small commands (clock, "main"/"revert", "0", Cancel).
//
// Document W: events 1990-01-01 00:00:00, 1995-06-15 12:00:00 and
// 2000-12-31 23:59:59; one span 1992-03-01 -> 1993-03-01; the computer's
// clock reads 2024-03-07 09:05:03.

#include "SheetShot.h"
#include "TimelineFixture.h"

#include "app/Menu.h"
#include "editors/DateInputCC.h"
#include "platform/CheckBox.h"
#include "platform/Date.h"
#include "platform/Label.h"
#include "platform/MenuItem.h"
#include "platform/PopupMenu.h"
#include "platform/RadioButton.h"
#include "platform/TimeControl.h"
#include "timeline/WSetEndPointsNew.h"

#include <QPushButton>

namespace {

// The extent runs from the first event to the last one, so its ends are also the earliest and
// latest records of document W.
const QString kExtentStart = QStringLiteral("1990,01,01,00,00,00");
const QString kExtentEnd = QStringLiteral("2000,12,31,23,59,59");

// What a date box shows: year, era, month and day (from 1), time.
QString dateShown(DateInputCC &b)
{
    // The list indexes count from 0, hence the + 1 for month and day. Numbers are not padded:
    // March 1 of 500 BC at midnight gives "500 BC 3/1 0:0:0".
    const TimeControl &t = *b.TC1();
    return QStringLiteral("%1 %2 %3/%4 %5:%6:%7")
        .arg(b.EFyear()->Text(), b.RBbc()->Value() ? QStringLiteral("BC") : QStringLiteral("AD"))
        .arg(b.PMmonths()->ListIndex() + 1)
        .arg(b.PMday()->ListIndex() + 1)
        .arg(t.Hours())
        .arg(t.Minutes())
        .arg(t.Seconds());
}

} // namespace

class WindowSettings : public TimelineFixture {
protected:
    void SetUp() override
    {
        TimelineFixture::SetUp();
        // The document has to be filled before the window is given its range, because
        // SetUpTimeline below lays out these records.
        fillDocumentW();
        NewTimelineW &w = main();
        w.setTitle(QStringLiteral("a window"));
        setRange(w, kExtentStart, kExtentEnd);
        w.AAAisSeeded = true; // its first activation keeps this range
        w.SetUpTimeline();
        // A fixed clock makes the date put in by the clock buttons predictable.
        Date::setNowForTests(Date(2024, 3, 7, 9, 5, 3));
    }
    void TearDown() override
    {
        Window::setModalHook(nullptr);
        // Taking the fixed date away gives later tests the real clock again; it is not part of the
        // window and would otherwise stay.
        Date::setNowForTests(std::nullopt);
        TimelineFixture::TearDown();
    }

    static void fillDocumentW()
    {
        using namespace RecordsModule;
        EventsRedimension(-1);
        SpansRedimension(-1);
        const char *events[] = {"1990,01,01,00,00,00", "1995,06,15,12,00,00", "2000,12,31,23,59,59"};
        Ecount = 3;
        // Records count from 1, hence events[i - 1]. The seconds must be worked out from the same
        // text that is stored, because the two are used side by side.
        for (int i = 1; i <= 3; ++i) {
            Ename[i] = QStringLiteral("E%1").arg(i);
            Estring[i] = QString::fromLatin1(events[i - 1]);
            ESeconds[i] = ParametersModule::GetSeconds(Estring[i]);
            // The events are listed in time order, so the sorted order is simply 1, 2, 3. An event
            // put in out of order would need a real sort here.
            Esorted[i] = i;
        }
        Scount = 0;
        addSpan("1992,03,01,00,00,00", "1993,03,01,00,00,00");
        // This is the document's own range, which "set" tests an entry against and which the
        // "main" button shows.
        ParametersModule::TLStart = kExtentStart;
        ParametersModule::TLEnd = kExtentEnd;
    }

    // A span after the others in start order.
    static void addSpan(const char *start, const char *end)
    {
        using namespace RecordsModule;
        // Each new span gets the next number and the same place in the sorted order. The caller
        // must therefore add spans with rising starts, or Ssorted would be wrong.
        const int s = ++Scount;
        Sname[s] = QStringLiteral("S%1").arg(s);
        // Element 0 is not used: the start is at 1 and the end at 2, as the two conversions below
        // read them.
        Sstring[s] = {QString(), QString::fromLatin1(start), QString::fromLatin1(end)};
        Sseconds1[s] = ParametersModule::GetSeconds(Sstring[s][1]);
        Sseconds2[s] = ParametersModule::GetSeconds(Sstring[s][2]);
        Ssorted[s] = s;
        SLUB[s] = s;
    }

    // Wakes the main window with a range and lets act answer its sheet.
    void wake(const QString &start, const QString &end, const std::function<void(WSetEndPointsNew &)> &act,
              bool allowNewWindow = true)
    {
        // Wakemeup shows the sheet and comes back when it is closed, so act has to close it with
        // one of the buttons. The cast to a reference throws if some other window is shown, which
        // makes the test fail there and then.
        Window::setModalHook([act](Window *win) { act(dynamic_cast<WSetEndPointsNew &>(*win)); });
        main().Wakemeup(start, end, allowNewWindow, QStringLiteral("a window"));
        Window::setModalHook(nullptr);
    }
    void wakeOverExtent(const std::function<void(WSetEndPointsNew &)> &act) { wake(kExtentStart, kExtentEnd, act); }

    // The boxes show start and end, as if typed.
    static void type(WSetEndPointsNew &s, const QString &start, const QString &end)
    {
        // This replaces the held range as well as the boxes. It does not work out the length
        // again: a test that needs that calls FINDHOWLONG itself.
        s.holdsstring1 = start;
        s.holdsstring2 = end;
        s.FillDataFields();
    }
};

// ---- What the sheet shows -------------------------------------------------------------

TEST_F(WindowSettings, TheBoxesAndTheLengthShowTheHeldRange)
{
    // Month and day 00 show as 1. In the damaged range month 13 is held to 12, day 40 to 31 and
    // the time 99:75:61 to 23:59:59; February 30 becomes 29 because 1996 is a leap year. The years
    // from 12000 BC to 2000 AD are simply added up to 14,000. A null length is not compared.
    const struct {
        const char *start, *end, *startBox, *endBox, *length;
    } cases[] = {
        {"1990,01,01,00,00,00", "2000,12,31,23,59,59", "1990 AD 1/1 0:0:0", "2000 AD 12/31 23:59:59",
         "10 years, 11 months, 30 days, 23 hours, 59 min, 59 sec"},
        {"-12000,01,01,00,00,00", "2000,01,01,00,00,00", "12000 BC 1/1 0:0:0", "2000 AD 1/1 0:0:0",
         "14,000 years, 00 months, 00 days, 00 hours, 00 min, 00 sec"},
        {"-500,03,01,00,00,00", "1990,12,31,23,59,59", "500 BC 3/1 0:0:0", "1990 AD 12/31 23:59:59", nullptr},
        {"1995,00,00,00,00,00", "1995,00,00,00,00,00", "1995 AD 1/1 0:0:0", "1995 AD 1/1 0:0:0",
         "0 years, 00 months, 00 days, 00 hours, 00 min, 00 sec"},
        // A damaged document's range is shown within what the boxes hold.
        {"1995,13,40,99,75,61", "1996,02,30,24,60,60", "1995 AD 12/31 23:59:59", "1996 AD 2/29 23:59:59", nullptr},
        {"", "1995,06,15,12,00,00", " AD 1/1 0:0:0", "1995 AD 6/15 12:0:0", "no data recorded"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.start);
        QString startBox, endBox, length;
        wake(QString::fromLatin1(c.start), QString::fromLatin1(c.end), [&](WSetEndPointsNew &s) {
            startBox = dateShown(*s.datebox1);
            endBox = dateShown(*s.datebox2);
            length = s.howlong->Text();
            // Cancel ends each showing, so the window takes nothing over from the odd ranges.
            s.PushButton2_Action();
        });
        EXPECT_EQ(startBox, QString::fromLatin1(c.startBox));
        EXPECT_EQ(endBox, QString::fromLatin1(c.endBox));
        if (c.length) {
            EXPECT_EQ(length, QString::fromLatin1(c.length));
        }
    }
    EXPECT_EQ(ScriptedDialogs::messages(), QStringList());
}

TEST_F(WindowSettings, EachShowingStartsWithTheSpanOptionOnAndNewWindowOnlyWhenRoomIsLeft)
{
    // The window has the option off, yet the box must be on each time the sheet appears: it does
    // not start from the window's setting.
    main().overlapTrue = false;
    QStringList seen;
    const auto look = [&seen](WSetEndPointsNew &s) {
        seen << QStringLiteral("%1 %2 %3").arg(s.CBoverlap->Value()).arg(s.Cbnewwindow->isEnabled())
                    .arg(s.Cbnewwindow->Value());
        s.PushButton2_Action();
    };
    wake(kExtentStart, kExtentEnd, look, false);
    wake(kExtentStart, kExtentEnd, look, true);
    // Makes the list ten long with nine slots that hold no window. That is enough to switch the
    // new-window box off although the caller allows it. The slots are dropped again below, before
    // anything could use them as windows.
    RecordsModule::w_timeline.resize(10); // nine sub-timelines open
    wake(kExtentStart, kExtentEnd, look, true);
    RecordsModule::w_timeline.resize(1);
    // Each entry reads: span option, new-window box enabled, new-window box ticked.
    EXPECT_EQ(seen, QStringList({"1 0 0", "1 1 0", "1 0 0"}));
}

// ---- "set" ---------------------------------------------------------------------------

TEST_F(WindowSettings, SetTakesOnlyAForwardRangeThatSharesMoreThanAnInstantWithTheDocument)
{
    const QString later = QStringLiteral("1995,01,01,00,00,00");
    // Ranges that merely touch the document are refused: 1980 to 1990-01-01 00:00:00 shares one
    // instant with it. Ending one second later shares a second and is taken. A range that reaches
    // beyond the document on both sides is taken as well.
    const struct {
        const char *name, *start, *end;
        std::function<void(WSetEndPointsNew &)> edit;
        const char *message; // null: taken
    } cases[] = {
        {"start = end", "1995,01,01,00,00,00", "1995,01,01,00,00,00", nullptr, "High <= Low"},
        {"end before start", "1996,01,01,00,00,00", "1995,01,01,00,00,00", nullptr, "High <= Low"},
        {"hour 24", "1994,01,01,00,00,00", "1995,01,01,00,00,00",
         [](WSetEndPointsNew &s) { s.datebox2->TC1()->setHours(24); }, "Bad Data"},
        {"minute 60", "1994,01,01,00,00,00", "1995,01,01,00,00,00",
         [](WSetEndPointsNew &s) { s.datebox1->TC1()->setMinutes(60); }, "Bad Data"},
        {"ends at the document's start", "1980,01,01,00,00,00", "1990,01,01,00,00,00", nullptr, "out of range"},
        {"starts at the document's end", "2000,12,31,23,59,59", "2005,01,01,00,00,00", nullptr, "out of range"},
        {"empty year", "1994,01,01,00,00,00", "1995,01,01,00,00,00",
         [](WSetEndPointsNew &s) { s.datebox1->EFyear()->setText(QString()); }, "No data in field."},
        {"one second into the document", "1980,01,01,00,00,00", "1990,01,01,00,00,01", nullptr, nullptr},
        {"BC to AD across the document", "-500,01,01,00,00,00", "2010,01,01,00,00,00", nullptr, nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedDialogs::clear();
        // The window starts from a range that no case has as its own start and end, so a refused
        // entry can be told from an accepted one by W_tlstart.
        setRange(main(), later, QStringLiteral("1996,01,01,00,00,00"));
        bool closed = false;
        wake(main().W_tlstart, main().W_tlend, [&](WSetEndPointsNew &s) {
            type(s, QString::fromLatin1(c.start), QString::fromLatin1(c.end));
            // The edit comes after type, which fills the boxes. It sets the time control directly,
            // so that values such as hour 24 or minute 60 are there when "set" reads the box.
            if (c.edit)
                c.edit(s);
            s.PushButton1_Action();
            // Noted before the cancel below, which would close a refused sheet too. Without that
            // cancel the sheet would stay open and the wait would not end.
            closed = s.isClosed();
            if (!closed)
                s.PushButton2_Action();
        });
        EXPECT_EQ(ScriptedDialogs::messages(), c.message ? QStringList{QString::fromLatin1(c.message)} : QStringList());
        EXPECT_EQ(closed, c.message == nullptr);
        EXPECT_EQ(main().W_tlstart, c.message ? later : QString::fromLatin1(c.start));
        if (!c.message) {
            EXPECT_EQ(main().W_tlend, QString::fromLatin1(c.end));
        }
    }
}

TEST_F(WindowSettings, OnlyANewNameRenamesWithoutRebuilding)
{
    main().Show(); // its first showing lays it out
    // The address of the picture tells whether the window was built again: a rebuild makes a new
    // picture, while a mere change of name keeps this one. The window is shown before this because
    // its first showing makes a picture of its own.
    const Picture *built = main().PictureToGo.get();
    wakeOverExtent([](WSetEndPointsNew &s) {
        s.editfieldname->setText(QStringLiteral("renamed"));
        s.PushButton1_Action();
    });
    EXPECT_EQ(main().Title(), QStringLiteral("renamed"));
    EXPECT_EQ(main().W_Name, QStringLiteral("renamed"));
    EXPECT_EQ(main().PictureToGo.get(), built);

    // The span option alone is a change.
    wakeOverExtent([](WSetEndPointsNew &s) {
        // The range stays the same here, so the new picture can come from nothing but the span
        // option.
        s.CBoverlap->setValue(false);
        s.PushButton1_Action();
    });
    EXPECT_FALSE(main().overlapTrue);
    EXPECT_NE(main().PictureToGo.get(), built);
}

// ---- Shrink to fit ---------------------------------------------------------------------

struct ShrinkCase {
    // held1 and held2 are the range the sheet opens with, and events and spans say which kinds of
    // record count. start and end are the expected result and are either both given or both null.
    const char *held1, *held2;
    bool events, spans;
    const char *start, *end; // null: nothing inside, the boxes' range is taken
};

TEST_F(WindowSettings, ShrinkToFitPadsTheRecordsInsideTheHeldRange)
{
    const auto check = [this](std::initializer_list<ShrinkCase> cases) {
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(c.held1) + " " + c.held2);
            ScriptedDialogs::clear();
            wake(QString::fromLatin1(c.held1), QString::fromLatin1(c.held2), [&](WSetEndPointsNew &s) {
                s.CBSE->setValue(c.events);
                s.CBSS->setValue(c.spans);
                // Hour 24 would be refused as "Bad Data" if the boxes were read. It is left out of
                // the cases with no records, where the boxes' range is what is taken.
                if (c.start) // the boxes are not read: a bad time there does not matter
                    s.datebox1->TC1()->setHours(24);
                s.PushButton1_Action();
            });
            EXPECT_EQ(main().W_tlstart, QString::fromLatin1(c.start ? c.start : c.held1));
            EXPECT_EQ(main().W_tlend, QString::fromLatin1(c.end ? c.end : c.held2));
            EXPECT_EQ(ScriptedDialogs::messages(),
                      c.start ? QStringList() : QStringList{QStringLiteral("No records in the interval.")});
        }
    };
    // The start goes two years before the first record inside and the end one year after the last.
    // From 1994 to 2001 the events of 1995 and 2000 count, which gives 1993-06-15 to 2001-12-31.
    // The span 1992 to 1993 gives 1990-03-01 to 1994-03-01. With a single event both ends come
    // from it. Nothing lies between 1996 and 1999, so a message appears and the range stays as
    // held.
    check({
        {"1994,01,01,00,00,00", "2001,01,01,00,00,00", true, false, "1993,06,15,12,00,00", "2001,12,31,23,59,59"},
        {"1992,01,01,00,00,00", "1999,01,01,00,00,00", false, true, "1990,03,01,00,00,00", "1994,03,01,00,00,00"},
        {"1994,01,01,00,00,00", "1996,01,01,00,00,00", true, false, "1993,06,15,12,00,00", "1996,06,15,12,00,00"},
        {"1996,01,01,00,00,00", "1999,01,01,00,00,00", true, false, nullptr, nullptr},
    });
    // These are added after the first four cases, which count on there being one span. Their
    // starts, 1994 and 1995, keep the rising order addSpan needs.
    addSpan("1994,01,01,00,00,00", "1999,06,01,00,00,00");
    addSpan("1995,01,01,00,00,00", "1996,01,01,00,00,00");
    // In the first case the 1994 span ends in 1999, past the held end, so the 1995 to 1996 span
    // alone gives 1993 to 1997. In the second, the event of June 1995 is later than the first
    // span's end in 1993 and sets the end to June 1996. In the third, the span's end in January
    // 1996 is later than the event and gives 1997.
    check({
        // A span that reaches past the held end is passed over, not the end of the search.
        {"1993,06,01,00,00,00", "1997,01,01,00,00,00", false, true, "1993,01,01,00,00,00", "1997,01,01,00,00,00"},
        // One event inside and a span: the later of the two ends the range.
        {"1992,01,01,00,00,00", "1995,12,01,00,00,00", true, true, "1990,03,01,00,00,00", "1996,06,15,12,00,00"},
        {"1992,01,01,00,00,00", "1999,01,01,00,00,00", true, true, "1990,03,01,00,00,00", "1997,01,01,00,00,00"},
        // A span starting before the held start never counts.
        {"1992,06,01,00,00,00", "1993,06,01,00,00,00", false, true, nullptr, nullptr},
    });
}

// Two years before a record of the first two years of the era or before it
// is still a date: the year goes down by two and the rest stays, as for
// every later record (not a month of -1, which no date has).
TEST_F(WindowSettings, ShrinkToFitPadsRecordsBeforeTheYearTwo)
{
    // Two is taken from the year as a plain number, and year 0 counts: 1 becomes -1 and 0 becomes
    // -2. The last case shows that month and day are carried over untouched even when they are 00.
    const struct {
        const char *first, *start;
    } cases[] = {
        {"-1903,12,01,00,00,00", "-1905,12,01,00,00,00"},
        {"1,06,01,00,00,00", "-1,06,01,00,00,00"},
        {"0,01,01,00,00,00", "-2,01,01,00,00,00"},
        {"2,00,00,00,00,00", "0,00,00,00,00,00"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.first);
        ScriptedDialogs::clear();
        RecordsModule::Estring[1] = QString::fromLatin1(c.first);
        // The seconds have to change with the text, since it is by time that a record is found to
        // lie inside the range. All four dates are earlier than the 1995 event, so the sorted
        // order still holds.
        RecordsModule::ESeconds[1] = ParametersModule::GetSeconds(RecordsModule::Estring[1]);
        wake(QStringLiteral("-2000,01,01,00,00,00"), QStringLiteral("1996,01,01,00,00,00"), [](WSetEndPointsNew &s) {
            s.CBSE->setValue(true);
            s.CBSS->setValue(false);
            s.PushButton1_Action();
        });
        EXPECT_EQ(main().W_tlstart, QString::fromLatin1(c.start));
        // The held range stops in early 1996, so the event of 1995 is the last one inside, and one
        // year is added to it.
        EXPECT_EQ(main().W_tlend, QStringLiteral("1996,06,15,12,00,00"));
        EXPECT_EQ(ScriptedDialogs::messages(), QStringList());
    }
}

TEST_F(WindowSettings, AShrunkRangeWaitsForTheYearsToBeFilledIn)
{
    wake(QStringLiteral("1994,01,01,00,00,00"), QStringLiteral("2001,01,01,00,00,00"), [](WSetEndPointsNew &s) {
        s.CBSE->setValue(true);
        // The shrink itself succeeds, but the missing year stops the "set" with a message and the
        // sheet stays open with the shrunk range remembered.
        s.datebox2->EFyear()->setText(QString());
        s.PushButton1_Action();
        EXPECT_FALSE(s.isClosed());
        s.CBSE->setValue(false);
        // The year 1800 would put the end before the start. That no "High <= Low" message follows
        // proves the second press does not read the boxes, even though the shrink box is now off.
        s.datebox2->EFyear()->setText(QStringLiteral("1800"));
        s.PushButton1_Action(); // takes the shrunk range, not the boxes
    });
    EXPECT_EQ(ScriptedDialogs::messages(), QStringList{QStringLiteral("No data in field.")});
    EXPECT_EQ(main().W_tlstart, QStringLiteral("1993,06,15,12,00,00"));
    EXPECT_EQ(main().W_tlend, QStringLiteral("2001,12,31,23,59,59"));
}

// ---- A new window ----------------------------------------------------------------------

TEST_F(WindowSettings, NewWindowOpensTheRangeAndLeavesTheAskingWindowAsItWas)
{
    NewTimelineW &w = main();
    w.Show();
    const QString title = w.Title();
    // The picture's address is kept to show that the asking window is not laid out again.
    const Picture *built = w.PictureToGo.get();
    wakeOverExtent([](WSetEndPointsNew &s) {
        s.Cbnewwindow->setValue(true);
        s.editfieldname->setText(QStringLiteral("zoom"));
        type(s, QStringLiteral("1994,01,01,00,00,00"), QStringLiteral("1996,01,01,00,00,00"));
        // Switched off so that there is a change which could wrongly reach the new window; the
        // check on sub.overlapTrue below looks for it.
        s.CBoverlap->setValue(false);
        s.PushButton1_Action();
    });
    EXPECT_EQ(w.W_tlstart, kExtentStart);
    EXPECT_EQ(w.Title(), title);
    EXPECT_EQ(w.PictureToGo.get(), built);
    EXPECT_FALSE(w.iscanceled);
    ASSERT_EQ(RecordsModule::w_timeline.size(), 2u);
    NewTimelineW &sub = *RecordsModule::w_timeline[1];
    EXPECT_EQ(sub.index, 1);
    // The name typed in the sheet gets "sub: " in front, while the menu item further down is named
    // after the window's index.
    EXPECT_EQ(sub.Title(), QStringLiteral("sub: zoom"));
    EXPECT_EQ(sub.W_tlstart, QStringLiteral("1994,01,01,00,00,00"));
    EXPECT_EQ(sub.W_tlend, QStringLiteral("1996,01,01,00,00,00"));
    EXPECT_TRUE(sub.overlapTrue) << "the span option stays with the sheet's own window";
    EXPECT_EQ(sub.Width(), w.Width());
    EXPECT_EQ(sub.Height(), w.Height());
    MenuItem *item = ZORVwShow(1);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->Text(), QStringLiteral("sub 1"));
    EXPECT_EQ(item->shortcutKey(), QKeySequence(Qt::ALT | Qt::Key_1));
    sub.Close();
}

// ---- The small commands ----------------------------------------------------------------

TEST_F(WindowSettings, TheClockFillsABoxAsADate)
{
    QString end, start, length;
    wake(QStringLiteral("-500,03,01,00,00,00"), QStringLiteral("-100,01,01,00,00,00"), [&](WSetEndPointsNew &s) {
        length = s.howlong->Text();
        // PushButton3 fills the end box from the clock and PushButton4 the start box. Each leaves
        // the other box alone, so start is read before the second press.
        s.PushButton3_Action();
        end = dateShown(*s.datebox2);
        start = dateShown(*s.datebox1);
        EXPECT_EQ(s.holdsstring2, QStringLiteral("-100,01,01,00,00,00")) << "the held range stays";
        // The length still belongs to the held range and not to the date just filled in.
        EXPECT_EQ(s.howlong->Text(), length);
        s.PushButton4_Action();
        // The start box showed a BC year, so the clock has to set the era back to AD along with
        // the date.
        EXPECT_EQ(dateShown(*s.datebox1), QStringLiteral("2024 AD 3/7 9:5:3"));
        s.PushButton2_Action();
    });
    EXPECT_EQ(end, QStringLiteral("2024 AD 3/7 9:5:3"));
    EXPECT_EQ(start, QStringLiteral("500 BC 3/1 0:0:0"));
}

TEST_F(WindowSettings, ZeroTwiceRestoresTheSixTimes)
{
    wake(QStringLiteral("1994,02,03,04,05,06"), QStringLiteral("1995,07,08,09,10,11"), [](WSetEndPointsNew &s) {
        s.PushButton6_Action();
        EXPECT_EQ(dateShown(*s.datebox1), QStringLiteral("1994 AD 2/3 0:0:0"));
        EXPECT_EQ(dateShown(*s.datebox2), QStringLiteral("1995 AD 7/8 0:0:0"));
        // The times are kept in pairs, start before end: hours 4 and 9, minutes 5 and 10, seconds
        // 6 and 11. The second press reads them back in the same order.
        EXPECT_EQ(s.reverttime, QStringLiteral("4,9,5,10,6,11"));
        s.PushButton6_Action();
        EXPECT_EQ(dateShown(*s.datebox1), QStringLiteral("1994 AD 2/3 4:5:6"));
        EXPECT_EQ(dateShown(*s.datebox2), QStringLiteral("1995 AD 7/8 9:10:11"));
        EXPECT_EQ(s.PushButton6->text(), QStringLiteral("0"));
        s.PushButton2_Action();
    });
}

TEST_F(WindowSettings, MainShowsTheWholeDocumentAndRevertBringsBackTheEntry)
{
    App::fname = QStringLiteral("w.zorv");
    wake(QStringLiteral("1994,01,01,00,00,00"), QStringLiteral("1996,01,01,00,00,00"), [this](WSetEndPointsNew &s) {
        type(s, QStringLiteral("-1994,05,01,13,20,00"), QStringLiteral("1995,05,01,00,00,00"));
        // type does not refresh the length, so it is worked out here for the picture of the sheet
        // that is taken next.
        s.FINDHOWLONG();
        s.editfieldname->setText(QStringLiteral("typed"));
        keepSheetShot(s, main(), QStringLiteral("WSetEndPointsNew-over-timeline"));
        type(s, QStringLiteral("1994,05,01,00,00,00"), QStringLiteral("1995,05,01,00,00,00"));
        // The first press keeps the boxes and the name as they are at that moment, puts in the
        // document's range and title, and turns the button into "revert".
        s.PushButton5_Action();
        EXPECT_EQ(s.PushButton5->text(), QStringLiteral("revert"));
        EXPECT_EQ(s.editfieldname->Text(), QStringLiteral("main: w.zorv"));
        EXPECT_EQ(dateShown(*s.datebox2), QStringLiteral("2000 AD 12/31 23:59:59"));
        EXPECT_EQ(s.howlong->Text(), QStringLiteral("10 years, 11 months, 30 days, 23 hours, 59 min, 59 sec"));
        s.PushButton5_Action();
        EXPECT_EQ(s.PushButton5->text(), QStringLiteral("main"));
        EXPECT_EQ(s.editfieldname->Text(), QStringLiteral("typed"));
        // What comes back is the entry typed before the press, May 1, 1994, and not the range the
        // sheet was opened with, which starts on January 1.
        EXPECT_EQ(dateShown(*s.datebox1), QStringLiteral("1994 AD 5/1 0:0:0"));
        // The length is worked out again on the way back. The last one computed for typed dates
        // was for a start in 1994 BC, and this one is for the single year between the two dates.
        EXPECT_EQ(s.howlong->Text(), QStringLiteral("1 years, 00 months, 00 days, 00 hours, 00 min, 00 sec"));
        s.PushButton2_Action();
    });
}

// Cancel, Command-W and Quit all close the sheet and leave the window's range.
TEST_F(WindowSettings, CancelCommandWAndQuitKeepTheWindowAsItWas)
{
    const std::pair<const char *, std::function<void(WSetEndPointsNew &)>> closers[] = {
        {"Cancel", [](WSetEndPointsNew &s) { s.PushButton2_Action(); }},
        {"Command-W",
         [](WSetEndPointsNew &s) {
             QKeyEvent key(QEvent::KeyPress, Qt::Key_W, Qt::ControlModifier, QStringLiteral("w"));
             // sendEvent delivers the key at once, so the sheet has already dealt with it when
             // closed is read below. In Qt the control modifier stands for the Command key on a
             // Mac.
             QApplication::sendEvent(&s, &key);
         }},
        {"Quit", [](WSetEndPointsNew &s) { EXPECT_FALSE(s.menuHandler(QStringLiteral("filequit"))(0)); }},
    };
    NewTimelineW &w = main();
    for (const auto &[name, close] : closers) {
        SCOPED_TRACE(name);
        bool closed = false;
        // A name from a structured binding cannot be captured by plain [&] in every C++ standard,
        // so close is captured through a reference of its own.
        wakeOverExtent([&, &close = close](WSetEndPointsNew &s) {
            // The boxes get a range other than the window's, so that a closing which took them
            // over would show in W_tlstart.
            type(s, QStringLiteral("1994,01,01,00,00,00"), QStringLiteral("1996,01,01,00,00,00"));
            close(s);
            closed = s.isClosed();
        });
        // The key press above has no release to follow it, so the keys are let go before the next
        // way of closing is tried.
        Keyboard::releaseAll();
        EXPECT_TRUE(closed);
        EXPECT_EQ(w.W_tlstart, kExtentStart);
        EXPECT_FALSE(w.iscanceled);
    }
}
