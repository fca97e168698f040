// The axis picker: what it shows at each activation, the dates tab's checks
// and step strings, the time zero and its sources, the colour rules and the
// label option, and what "save", "Make Default" and "cancel" write.

#include "TimelineFixture.h"

#include "app/WHelp.h"
#include "model/RecordsModule_dates.h"
#include "platform/CheckBox.h"
#include "platform/Date.h"
#include "platform/Line.h"
#include "platform/PopupMenu.h"
#include "platform/Slider.h"
#include "platform/TabPanel.h"
#include "platform/TextArea.h"
#include "timeline/WaxisPicker.h"
#include "timeline/stamp.h"

namespace {

// Keys typed into a control, each pressed and let go.
void type(QWidget *control, Qt::Key key, const QString &text = {})
{
    // The text is separate from the key code. Backspace, Left and Delete are sent with an empty
    // text, so the field has to recognise them by code.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(control, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(control, &release);
}

void typeText(QWidget *control, const QString &text)
{
    // Qt's key codes for these characters equal the upper-case character code, so "a" is sent as
    // Key_A, while the event's text keeps the character as typed.
    for (QChar c : text)
        type(control, Qt::Key(c.toUpper().unicode()), QString(c));
}

QStringList menuRows(const PopupMenu *menu)
{
    QStringList r;
    for (int i = 0; i < menu->ListCount(); ++i)
        r << menu->List(i);
    return r;
}

} // namespace

// Tests reach the picker in two ways. picker() builds one with known values, for checks on the
// sheet itself; openFromWindow() goes through the timeline window's command, for checks on what
// the buttons write back to that window.
class AxisPicker : public TimelineFixture {
protected:
    void SetUp() override
    {
        TimelineFixture::SetUp();
        // This default is global and adds a "File default" row to the time-zero menu when it is
        // set, so a value left by another test would shift the rows.
        GraphicsModule::AxisTimeZerodefault.clear();
        main().Show();
    }
    // The modal hook, the test clock and the scripted answers are shared by the whole process.
    // Clearing them here also covers a test that ended early on a failed ASSERT, since TearDown
    // still runs then.
    void TearDown() override
    {
        Window::setModalHook(nullptr);
        Date::setNowForTests(std::nullopt);
        ScriptedDialogs::clear();
        TimelineFixture::TearDown();
    }

    // A picker for a line of 600 pixels at an hour a pixel, unit days, from
    // 2001-01-01, hash width 60, nothing selected; activated once.
    WaxisPicker &picker(const std::function<void(WaxisPicker &)> &before = {})
    {
        WaxisPicker *p = Window::Make<WaxisPicker>(&main());
        p->time1 = p->time2 = QStringLiteral("NIL");
        p->LineLength = 600;
        // These values give the numbers used in many tests. 20 pixels are 20 hours, rounded up to
        // a smallest step of 1 day; a fifth of the line is 120 pixels or 120 hours, a largest step
        // of 5 days.
        p->SecPerpix = ExtFloat(3600);
        p->endpointatnearest = 3;
        p->ByNumbersStartStr = p->starttime = QStringLiteral("2001,01,01,00,00,00");
        p->endtime = QStringLiteral("2001,02,01,00,00,00");
        p->SaxisWidth->setValue(60);
        // The changes must come after the standard values and before the showing: the first
        // activation works out the menu, the bounds and the fields from what it finds then.
        if (before)
            before(*p);
        p->ShowWithin(&main()); // the first activation
        return *p;
    }

    // Another window comes forward, then the picker again: a new activation.
    static void activateAgain(WaxisPicker &p)
    {
        // The activation is called by hand while the other window is open, so a test does not
        // depend on the desktop really moving the focus.
        Window *other = Window::Make<Window>();
        other->Show();
        p.systemActivated();
        other->Close();
    }

    // The timeline window's own command, with act run on the shown picker
    // (which is closed afterwards unless act closed it).
    void openFromWindow(const std::function<void(WaxisPicker &)> &act)
    {
        // The picker is asked isClosed() after act may have closed it, so closing must not delete
        // it before the hook returns. The hook stays installed after the command; the next call
        // replaces it and TearDown removes it.
        Window::setModalHook([act](Window *modal) {
            auto *p = dynamic_cast<WaxisPicker *>(modal);
            ASSERT_NE(p, nullptr);
            act(*p);
            if (!p->isClosed())
                p->Close();
        });
        main()._zorvoptionsaxiscolor_Action();
    }

    static void setStart(WaxisPicker &p, const QStringList &fields)
    {
        // value() gives an empty string past the end of the list, so a short list clears the
        // remaining fields.
        for (int i = 0; i < 6; ++i)
            p.EFNumbStart(i)->setText(fields.value(i));
    }
    static void setTimeZero(WaxisPicker &p, const QStringList &fields, bool bc)
    {
        const std::vector<TextField *> f{p.efYear, p.efMonth, p.efDay, p.efHour, p.EFmin, p.efSec};
        for (int i = 0; i < 6; ++i)
            f[std::size_t(i)]->setText(fields.value(i));
        // A click on the era label flips it, so it is pressed just when the shown era differs from
        // the wanted one. An unconditional click would undo a correct label.
        if ((p.STad->Text() == QLatin1String("BC")) != bc)
            p.STad_MouseDown(1, 1);
    }
};

// ---- Loading ---------------------------------------------------------------------

TEST_F(AxisPicker, ActivationShowsTheSampleSourcesAndDateBounds)
{
    WaxisPicker &p = picker();
    EXPECT_EQ(p.SaxisWidth->Maximum(), 200);
    // The sample line is centred on x = 178: a width of 60 runs from 148 to 208, and the width of
    // 20 set below starts at 168.
    EXPECT_EQ(std::pair(p.Line1->X1(), p.Line1->X2()), std::pair(148, 208));
    EXPECT_EQ(p.Sthashwidth->Text(), QStringLiteral("HashWidth = 60"));
    EXPECT_EQ(menuRows(p.PMtime), (QStringList{"Now (Computer)", "Line Start", "Line End", ""}));
    EXPECT_EQ(p.PMtime->ListIndex(), -1);
    EXPECT_EQ(p.StaticText2(1)->Text(), QStringLiteral("Add (Days):"));
    EXPECT_EQ(p.EFadd->width(), 25);
    EXPECT_EQ(p.EFadd->LimitText(), 2);
    EXPECT_EQ(p.StAdd(0)->Text(), QStringLiteral("1"));
    EXPECT_EQ(p.StAdd(1)->Text(), QStringLiteral("5"));
    EXPECT_EQ(p.EFadd->Text(), QStringLiteral("3"));
    EXPECT_EQ(p.StaticText2(6)->Text(), QStringLiteral("3"));
    // The latest start allowed is the line's start plus the largest step: 1 January and 5 days
    // give 6 January.
    EXPECT_EQ(p.ByNumbersStartMaxStr, QStringLiteral("2001,01,06,00,00,00"));
    EXPECT_EQ(p.StStart(0)->Text(), RecordsModule::makedatestring(QStringLiteral("2001,01,01,00,00,00"), false, true));
    EXPECT_EQ(p.EFNumbStart(0)->Text(), QStringLiteral("2001"));
    EXPECT_EQ(p.EFNumbStart(1)->Text(), QStringLiteral("01"));
    EXPECT_TRUE(p.STNumbError->isHidden()) << "filling the fields hides the mark";
    EXPECT_EQ(p.TabPanel1->Value(), 0);

    p.SaxisWidth->setValue(20);
    EXPECT_EQ(p.Line1->X1(), 168);
    EXPECT_EQ(p.Sthashwidth->Text(), QStringLiteral("HashWidth = 20"));
}

// The step's unit gives the caption and the field's size; the bounds come
// from 20 pixels and a fifth of the line.
TEST_F(AxisPicker, TheSheetNamesItselfAndItsWindow)
{
    main().setTitle(QStringLiteral("main: f.zorv"));
    WaxisPicker &p = picker();
    EXPECT_EQ(p.Title(), QStringLiteral("Axis Display: main: f.zorv"));
    p.Close();
}

TEST_F(AxisPicker, StepBoundsFollowTheUnitAndTheLine)
{
    // The smallest step is the time in 20 pixels rounded up to whole units, the largest a fifth of
    // the line rounded down. For 2000 pixels at an hour each, a fifth is 400 hours or 16.7 days,
    // giving 16. Years get a wider field and a longer typing limit than the other units.
    struct Case {
        int unit;
        double secondsPerPixel;
        int lineLength;
        const char *caption, *smallest, *largest;
        int width, limit;
    };
    // Years here have 365 days, but the largest step is counted in blocks of 1461. In the second
    // case 120 pixels hold 4380 days: two blocks make 8 years, and the remaining 1458 days hold 3
    // more, so 11. In the third, 4920 days are three blocks and 537 days, so 13.
    const double year = 365 * 86400.0;
    const Case cases[] = {
        {3, 3600, 600, "Add (Days):", "1", "5", 25, 2},
        {1, year / 10, 600, "Add (Years):", "2", "11", 110, 11}, // 20 px: exactly 2 years; 4-year blocks count 11 in 120 px
        {1, (2 * year + 90 * 86400.0) / 20, 600, "Add (Years):", "3", "13", 110, 11}, // 2 years 3 months: up to 3
        {6, 1, 600, "Add (Seconds):", "20", "120", 25, 2},
        {3, 3600, 50, "Add (Days):", "1", "1", 25, 2}, // a fifth of a short line is below 20 px: raised
        {3, 3600, 2000, "Add (Days):", "1", "16", 25, 2}, // a long line still uses a fifth
    };
    for (const Case &c : cases) {
        WaxisPicker &p = picker([&](WaxisPicker &p) {
            p.endpointatnearest = c.unit;
            p.SecPerpix = ExtFloat(c.secondsPerPixel);
            p.LineLength = c.lineLength;
        });
        const std::string at = c.caption + std::to_string(c.lineLength);
        EXPECT_EQ(p.StaticText2(1)->Text(), QString::fromLatin1(c.caption)) << at;
        EXPECT_EQ(p.StAdd(0)->Text(), QString::fromLatin1(c.smallest)) << at;
        EXPECT_EQ(p.StAdd(1)->Text(), QString::fromLatin1(c.largest)) << at;
        // The bound is kept as a number beside its label. checkByDates compares with this number,
        // not with the label's text.
        EXPECT_EQ(p.ByNumbersAddStartExt, ExtFloat(QString::fromLatin1(c.smallest))) << at;
        EXPECT_EQ(std::pair(p.EFadd->width(), p.EFadd->LimitText()), std::pair(c.width, c.limit)) << at;
        p.Close();
    }
}

// A stored duration is read back as one count of the tick unit. A month counts as 30 days, so 1
// month 14 days gives 44, and 2 hours 30 minutes give 150 minutes. With nothing in the larger
// field the text comes back as it was, "09" with its zero; fields smaller than the unit are
// dropped, so 3 years 5 months stay 3.
TEST_F(AxisPicker, CheckThisAddEndStrCountsTheUnitAndTheNextLargerField)
{
    WaxisPicker &p = picker();
    const struct {
        int unit;
        const char *duration, *count;
    } cases[] = {
        {3, "0,01,14,00,00,00", "44"},
        {3, "0,00,09,05,00,00", "09"},
        {5, "0,00,01,02,30,00", "150"}, // the day is not folded in
        {1, "3,05,00,00,00,00", "3"},
    };
    for (const auto &c : cases) {
        p.endpointatnearest = c.unit;
        EXPECT_EQ(p.CheckThisAddEndStr(QString::fromLatin1(c.duration)), QString::fromLatin1(c.count)) << c.duration;
    }
}

// The window's stored ticks by dates, the era kept at every activation;
// a step in days loads back as the days it was stored as.
TEST_F(AxisPicker, StoredTicksByDatesOpenTheDatesTab)
{
    // A step of 1 year 6 months shows as 12 + 6 = 18 months, and 1 month 2 days as 30 + 2 = 32
    // days.
    const struct {
        int unit;
        const char *step, *shown;
    } cases[] = {{2, "1,06,00,00,00,00", "18"}, {3, "0,01,02,00,00,00", "32"}, {3, "0,00,45,00,00,00", "45"}};
    for (const auto &c : cases) {
        WaxisPicker &p = picker([&](WaxisPicker &p) {
            p.isbyDates = true;
            p.endpointatnearest = c.unit;
            // The minus sign of the stored year becomes the BC label and the year field shows 500
            // without it.
            p.startbydate = QStringLiteral("-500,3,0,0,0,0");
            p.addbydate = QString::fromLatin1(c.step);
        });
        EXPECT_EQ(p.EFadd->Text(), QString::fromLatin1(c.shown)) << c.step;
        EXPECT_EQ(p.TabPanel1->Value(), 1);
        // The second round reads the sheet after another activation. An era label that was flipped
        // instead of set would read AD there.
        for (int round = 0; round < 2; ++round) {
            EXPECT_EQ(p.STnumbersAD->Text(), QStringLiteral("BC")) << round;
            EXPECT_EQ(p.EFNumbStart(0)->Text(), QStringLiteral("500")) << round;
            EXPECT_EQ(p.EFNumbStart(2)->Text(), QStringLiteral("1")) << "day 0 shows 1";
            activateAgain(p);
        }
        p.Close();
    }
}

// Coming back from another window refills what loading fills and keeps
// what it only reads.
TEST_F(AxisPicker, AnotherActivationRefillsTheDatesTabAndTheSources)
{
    // A recorded time zero adds its own row at the end of the menu, and loading selects that row
    // and fills the fields from it.
    WaxisPicker &p = picker([](WaxisPicker &p) { p.AxisZeroTime = QStringLiteral("1985,07,20,20,17,40"); });
    EXPECT_EQ(menuRows(p.PMtime).last(), QStringLiteral("Recorded value"));
    EXPECT_EQ(p.PMtime->ListIndex(), p.PMtime->ListCount() - 1);
    EXPECT_EQ(p.getAxisZeroTime(), QStringLiteral("1985,07,20,20,17,40"));
    // The values set here differ from the loaded ones, so what follows tells refilled from kept.
    // The step returns to 3 and the time zero to the recorded date, while the hash width and the
    // label option stay as chosen.
    p.EFadd->setText(QStringLiteral("4"));
    p.PMtime->setListIndex(1); // "Line Start"
    p.PMTextOptions->setListIndex(1);
    p.SaxisWidth->setValue(90);
    activateAgain(p);
    EXPECT_EQ(p.EFadd->Text(), QStringLiteral("3"));
    EXPECT_EQ(p.getAxisZeroTime(), QStringLiteral("1985,07,20,20,17,40"));
    EXPECT_EQ(p.SaxisWidth->Value(), 90);
    EXPECT_EQ(p.PMTextOptions->ListIndex(), 1);
    EXPECT_TRUE(p.istwoLines);
}

// ---- Ticks by dates ----------------------------------------------------------------

TEST_F(AxisPicker, CheckByDatesRefusesWithAMarkOverTheRowAtFault)
{
    WaxisPicker &p = picker();
    // The bounds are those of the standard picker, and both ends are included: a start from 1 to 6
    // January 2001 and a step from 1 to 5 days. One second past midnight on 6 January is already
    // "Too High". The mark's top of 46 stands for the start row and 110 for the step row.
    const struct {
        QStringList start;
        const char *step;
        bool bc;
        const char *message; // null: passes
        int top;
    } cases[] = {
        {{"2001", "1", "6", "0", "0", "0"}, "3", false, nullptr, 0},
        {{"2001", "01", "01", "00", "00", "00"}, "1", false, nullptr, 0},
        {{"2001", "1", "6", "0", "0", "1"}, "3", false, "Too High", 46},
        {{"2000", "12", "31", "0", "0", "0"}, "3", false, "Too Low", 46},
        {{"2001", "1", "6", "0", "0", "0"}, "3", true, "Too Low", 46},
        {{"2001", "13", "1", "0", "0", "0"}, "3", false, "Bad Date", 46},
        {{"2001", "2", "29", "0", "0", "0"}, "3", false, "Bad Date", 46},
        {{"2001", "1", "1", "24", "0", "0"}, "3", false, "Bad Date", 46},
        {{"20x1", "1", "1", "0", "0", "0"}, "3", false, "Bad Date", 46}, // pasted
        {{"", "1", "1", "0", "0", "0"}, "3", false, "Bad Date", 46},
        {{"2001", "1", "6", "0", "0", "0"}, "5", false, nullptr, 0},
        {{"2001", "1", "6", "0", "0", "0"}, "6", false, "Too High", 110},
        {{"2001", "1", "6", "0", "0", "0"}, "0", false, "Too Low", 110},
        {{"2001", "1", "6", "0", "0", "0"}, "nan", false, "Too Low", 110},
        {{"2001", "1", "6", "0", "0", "0"}, "", false, "Too Low", 110},
        {{"2001", "1", "6", "0", "0", "0"}, "1e9", false, nullptr, 0}, // read as 1
    };
    for (const auto &c : cases) {
        const std::string at = c.start.join(',').toStdString() + " step " + c.step;
        setStart(p, c.start);
        p.EFadd->setText(QString::fromLatin1(c.step));
        // The era belongs to the start date: 6 January 2001 passes as AD, but the same fields read
        // as BC lie far before the line and are "Too Low".
        if ((p.STnumbersAD->Text() == QLatin1String("BC")) != c.bc)
            p.STnumbersAD_MouseDown(1, 1);
        // Setting the fields must have cleared any earlier mark, otherwise a leftover from the
        // previous case could pass for this one's result.
        ASSERT_TRUE(p.STNumbError->isHidden()) << at;
        EXPECT_EQ(p.checkByDates(), c.message == nullptr) << at;
        if (c.message) {
            EXPECT_FALSE(p.STNumbError->isHidden()) << at;
            EXPECT_EQ(p.STNumbError->Text(), QString::fromLatin1(c.message)) << at;
            EXPECT_EQ(p.STNumbError->y(), c.top) << at;
            p.STNumbError_MouseDown(1, 1);
        }
    }
    setStart(p, {"2001", "1", "6", "0", "0", "0"});
    p.EFadd->setText(QStringLiteral("5"));
    ASSERT_TRUE(p.checkByDates());
    EXPECT_EQ(p.BydatesReturnStart, QStringLiteral("2001,1,6,0,0,0")) << "fields as typed";
    // The count is padded to two digits, 5 to "05", whereas the start above goes back without
    // padding.
    EXPECT_EQ(p.BydatesReturnAdd, QStringLiteral("0,00,05,00,00,00"));

    // With a lower bound of 0 a step of 0 is inside the range, so it takes a check of its own to
    // refuse it.
    p.ByNumbersAddStartExt = ExtFloat(0); // a line so fine that 20 pixels hold no whole unit
    p.EFadd->setText(QStringLiteral("0"));
    EXPECT_FALSE(p.checkByDates()) << "a step of 0 would never reach the next tick";
    EXPECT_EQ(p.STNumbError->Text(), QStringLiteral("Too Low"));
}

// 18 months are stored as 1 year 6 months, 36 hours as 1 day 12 hours and 75 seconds as 1 minute
// 15. Days are not turned into months, so 45 stays 45. A count of years has no larger unit to go
// to and is kept as typed, "007" included.
TEST_F(AxisPicker, StepStringsCarryIntoTheNextLargerUnitButDaysStayDays)
{
    WaxisPicker &p = picker();
    const struct {
        int unit;
        const char *count, *step;
    } cases[] = {
        {1, "5", "5,00,00,00,00,00"},  {1, "007", "007,00,00,00,00,00"}, {2, "11", "0,11,00,00,00,00"},
        {2, "12", "1,00,00,00,00,00"}, {2, "18", "1,06,00,00,00,00"},    {3, "31", "0,00,31,00,00,00"},
        {3, "45", "0,00,45,00,00,00"}, {4, "36", "0,00,01,12,00,00"},    {5, "90", "0,00,00,01,30,00"},
        {6, "75", "0,00,00,00,01,15"},
    };
    for (const auto &c : cases) {
        p.endpointatnearest = c.unit;
        // The loaded bounds end at 5 days and would refuse most of these counts. They are widened
        // by hand, because changing the unit alone does not work them out again.
        p.ByNumbersAddStartExt = ExtFloat(1);
        p.ByNumbersAddEndExt = ExtFloat(1000);
        p.EFadd->setText(QString::fromLatin1(c.count));
        // checkByDates also builds the step string, so it has to pass before BydatesReturnAdd can
        // be read.
        ASSERT_TRUE(p.checkByDates()) << c.count;
        EXPECT_EQ(p.BydatesReturnAdd, QString::fromLatin1(c.step)) << c.unit << " " << c.count;
    }
}

// Only digits and the editing keys change the number fields; the typing
// limit binds typing, not a bound label's click.
TEST_F(AxisPicker, NumberFieldsTakeDigitsAndEditingKeysOnly)
{
    WaxisPicker &p = picker();
    // Without this choice the month field is hidden and disabled, and Qt drops key presses sent to
    // a disabled widget.
    p.PMTextOptions->setListIndex(2); // the time-zero fields take keys
    for (TextField *field : {static_cast<TextField *>(p.EFadd), static_cast<TextField *>(p.EFNumbStart(3)),
                             p.efMonth}) {
        field->setText(QStringLiteral("1"));
        // The caret is put behind the "1", so that accepted characters are added at the end and
        // Backspace has something to remove.
        field->setSelStart(1);
        typeText(field, QStringLiteral("-a,."));
        EXPECT_EQ(field->Text(), QStringLiteral("1"));
        typeText(field, QStringLiteral("2"));
        EXPECT_EQ(field->Text(), QStringLiteral("12")) << "a digit right after a refused key is taken";
        typeText(field, QStringLiteral("3"));
        EXPECT_EQ(field->Text(), QStringLiteral("12")) << "two characters";
        type(field, Qt::Key_Backspace);
        EXPECT_EQ(field->Text(), QStringLiteral("1"));
        // Delete removes the character to the right of the caret, so the caret first has to move
        // in front of the "1".
        type(field, Qt::Key_Left);
        type(field, Qt::Key_Delete);
        EXPECT_EQ(field->Text(), QString());
    }
    // The click copies the label's number without its comma, four digits into a field that accepts
    // two when typed, while the caption beside it keeps the comma.
    p.StAdd(1)->setText(QStringLiteral("1,200"));
    p.StAdd_MouseDown(1, 1, 1);
    EXPECT_EQ(p.EFadd->Text(), QStringLiteral("1200"));
    EXPECT_EQ(p.StaticText2(6)->Text(), QStringLiteral("1,200"));
}

TEST_F(AxisPicker, AShownErrorMarkGoesWithAnyChangeOfTheTab)
{
    WaxisPicker &p = picker();
    const std::vector<std::function<void()>> changes = {
        [&] { p.EFNumbStart(4)->setText(QStringLiteral("7")); },
        [&] { p.EFadd->setText(QStringLiteral("2")); },
        [&] { p.STnumbersAD_MouseDown(1, 1); },
        [&] { p.StAdd_MouseDown(0, 1, 1); },
        [&] { p.STNumbError_MouseDown(1, 1); },
    };
    for (std::size_t i = 0; i < changes.size(); ++i) {
        // A step of 9 lies above the largest step of 5, so the check refuses in each round. The
        // era flipped by the third change stays BC for the later rounds, where the start is out of
        // range as well.
        p.EFadd->setText(QStringLiteral("9"));
        ASSERT_FALSE(p.checkByDates());
        ASSERT_FALSE(p.STNumbError->isHidden());
        changes[i]();
        EXPECT_TRUE(p.STNumbError->isHidden()) << i;
    }
}

// ---- Time zero ---------------------------------------------------------------------

TEST_F(AxisPicker, TimeZeroSourcesFillTheFields)
{
    // The clock has to be fixed before the picker is used, so that "Now (Computer)" gives a date
    // the test can compare.
    Date::setNowForTests(Date(2024, 3, 7, 9, 5, 3));
    GraphicsModule::AxisTimeZerodefault = QStringLiteral("-753,04,21,00,00,00");
    WaxisPicker &p = picker([](WaxisPicker &p) {
        p.time1 = QStringLiteral("2001,01,02,00,00,00");
        p.time2 = QStringLiteral("2001,01,20,12,00,00");
    });
    EXPECT_EQ(menuRows(p.PMtime), (QStringList{"Now (Computer)", "File default", "Line Start", "Line End", "Span Start",
                                           "Span End", ""}));
    // The current time arrives without leading zeros, "2024,3,7,9,5,3", while the other sources
    // keep the zeros they were stored with. The era comes from the sign of the year: -753 shows as
    // 753 with BC.
    const struct {
        const char *row, *zero, *era, *year;
    } cases[] = {
        {"Now (Computer)", "2024,3,7,9,5,3", "AD", "2024"},
        {"File default", "-753,04,21,00,00,00", "BC", "753"},
        {"Line Start", "2001,01,01,00,00,00", "AD", "2001"},
        {"Line End", "2001,02,01,00,00,00", "AD", "2001"},
        {"Span Start", "2001,01,02,00,00,00", "AD", "2001"},
        {"Span End", "2001,01,20,12,00,00", "AD", "2001"},
    };
    for (const auto &c : cases) {
        // Rows are looked up by their text, because optional rows such as "File default" change
        // the positions of those below them.
        p.PMtime->setListIndex(menuRows(p.PMtime).indexOf(QString::fromLatin1(c.row)));
        EXPECT_EQ(p.getAxisZeroTime(), QString::fromLatin1(c.zero)) << c.row;
        EXPECT_EQ(p.STad->Text(), QString::fromLatin1(c.era)) << c.row;
        EXPECT_EQ(p.efYear->Text(), QString::fromLatin1(c.year)) << c.row;
    }
    // The last row is a separator. Choosing it leaves the fields alone, so they still hold the
    // "Span End" date from the last case.
    p.PMtime->setListIndex(p.PMtime->ListCount() - 1); // the separator
    EXPECT_EQ(p.getAxisZeroTime(), QStringLiteral("2001,01,20,12,00,00"));

    // An absent day is treated like a day of 0 and shows 01, but empty minutes and seconds stay
    // empty. An empty date therefore still gives 01 for month and day.
    p.fillDateFields(QStringLiteral("1990,00,,7,,"));
    EXPECT_EQ(p.getAxisZeroTime(), QStringLiteral("1990,01,01,7,,")) << "month and day 0 show 01";
    p.fillDateFields(QString());
    EXPECT_EQ(p.getAxisZeroTime(), QStringLiteral(",01,01,,,"));
}

// An event offers "Event"; a stamp's empty dates offer no record row.
TEST_F(AxisPicker, RecordRowsOnlyForARecordsDates)
{
    // One date with "NIL" beside it stands for an event and adds one row. Two empty or two "NIL"
    // dates add none, and the separator stays last in all three cases.
    const struct {
        const char *time1, *time2;
        QStringList extra;
    } cases[] = {
        {"2001,02,15,09,00,00", "NIL", {"Event"}},
        {"", "", {}},
        {"NIL", "NIL", {}},
    };
    for (const auto &c : cases) {
        WaxisPicker &p = picker([&](WaxisPicker &p) {
            p.time1 = QString::fromLatin1(c.time1);
            p.time2 = QString::fromLatin1(c.time2);
        });
        EXPECT_EQ(menuRows(p.PMtime), QStringList({"Now (Computer)", "Line Start", "Line End"}) + c.extra + QStringList{""})
            << c.time1;
        p.Close();
    }
}

// ---- Colours and label option ------------------------------------------------------

TEST_F(AxisPicker, ColoursAreRefusedWhenTooLightOrTooCloseToTheOtherDateColour)
{
    WaxisPicker &p = picker([](WaxisPicker &p) {
        p.Sbc->setTextColor(RGB(180, 100, 100));
        p.sad->setTextColor(RGB(100, 100, 180));
    });
    enum Target { Axis, Bc, Ad };
    // The rows run in order on one picker, so a colour taken in one row is what later rows compare
    // with. For white, 240,240,241 is refused and 240,240,240 taken. Against the date colour
    // 100,100,180, red 178 differs by 78 and blue by 80, which is refused; red 179 is taken. The
    // axis colour may even equal a date colour.
    const struct {
        Target target;
        Color chosen;
        const char *message; // null: taken
    } cases[] = {
        {Axis, RGB(240, 240, 241), "color to white"}, {Axis, RGB(240, 240, 240), nullptr},
        {Axis, RGB(100, 100, 180), nullptr},          {Bc, RGB(178, 100, 100), "to close to ad color"},
        {Bc, RGB(255, 255, 255), "color to white"},   {Bc, RGB(179, 100, 100), nullptr},
        {Ad, RGB(179, 100, 100), "to close to bc color"}, {Ad, RGB(10, 10, 250), nullptr},
    };
    auto colour = [&](Target t) {
        return t == Axis ? p.Line1->BorderColor : t == Bc ? p.Sbc->TextColor() : p.sad->TextColor();
    };
    for (const auto &c : cases) {
        ScriptedDialogs::clear();
        const Color before = colour(c.target);
        // The answer is queued before the click, because the colour dialog takes it as soon as it
        // opens.
        ScriptedDialogs::answerColor(c.chosen);
        if (c.target == Axis)
            p.Line1_MouseDown(1, 1);
        else if (c.target == Bc)
            p.Sbc_MouseDown(1, 1);
        else
            p.sad_MouseDown(1, 1);
        // The first entry shown is the colour dialog, which starts from the current colour; a
        // second entry exists just when a message followed. The ASSERT guards the indexing below.
        ASSERT_GE(ScriptedDialogs::shown().size(), 1);
        EXPECT_EQ(ScriptedDialogs::shown()[0].message, QStringLiteral("Stamp Color"));
        EXPECT_EQ(ScriptedDialogs::shown()[0].color, before);
        const QString said = ScriptedDialogs::shown().size() > 1 ? ScriptedDialogs::lastMessage() : QString();
        EXPECT_EQ(said, c.message ? QString::fromLatin1(c.message) : QString()) << c.chosen.name().toStdString();
        EXPECT_EQ(colour(c.target), c.message ? before : c.chosen) << c.chosen.name().toStdString();
    }
    ScriptedDialogs::clear();
    ScriptedDialogs::answerCancel();
    p.PushButton4_Action();
    EXPECT_EQ(ScriptedDialogs::shown().size(), 1) << "a cancelled picker says nothing";
    // This is the axis colour taken in the third row above, so cancelling has left it untouched.
    EXPECT_EQ(p.Line1->BorderColor, RGB(100, 100, 180));
}

TEST_F(AxisPicker, PlusMinusTimeShowsTheTimeZeroGroup)
{
    WaxisPicker &p = picker();
    const std::vector<QWidget *> group{p.Sttime, p.PMtime, p.efYear, p.efSec, p.STad, p.STinput(0), p.STinput(5)};
    for (QWidget *w : group)
        EXPECT_TRUE(w->isHidden());
    EXPECT_EQ(menuRows(p.PMTextOptions), (QStringList{"Default", "Stagger", QString::fromUtf8("± Time")}));
    p.PMTextOptions->setListIndex(2);
    for (QWidget *w : group)
        EXPECT_TRUE(!w->isHidden() && w->isEnabled());
    // The error mark is shown by hand, so that its disappearance can be put down to the new choice
    // in the menu.
    p.stbaddata->show();
    p.PMTextOptions->setListIndex(1);
    EXPECT_TRUE(p.stbaddata->isHidden());
    for (QWidget *w : group)
        EXPECT_TRUE(w->isHidden() && !w->isEnabled());
}

// ---- The buttons -------------------------------------------------------------------

TEST_F(AxisPicker, SaveOnTheHashTabKeepsTheTicksByDates)
{
    NewTimelineW &w = main();
    // The tab in front at the time of saving decides how the window ticks. Saving on the hash tab
    // turns ticking by dates off, yet the stored start and step must survive for a later return to
    // it.
    w.AxisbyDateStart = QStringLiteral("2001,1,2,0,0,0");
    w.AxisByDateAdd = QStringLiteral("0,00,07,00,00,00");
    w.AxisIsByDate = true;
    openFromWindow([](WaxisPicker &p) {
        ASSERT_EQ(p.TabPanel1->Value(), 1) << "a window ticking by dates opens the dates tab";
        p.TabPanel1->setValue(0);
        p.SaxisWidth->setValue(60);
        p.CBcentered->setValue(true);
        p.PushButton1_Action();
        EXPECT_TRUE(p.isClosed());
    });
    EXPECT_FALSE(w.AxisIsByDate);
    EXPECT_EQ(w.AxisHashWidth, 60);
    EXPECT_TRUE(w.AxisIsCentered);
    EXPECT_EQ(w.AxisbyDateStart, QStringLiteral("2001,1,2,0,0,0"));
    EXPECT_EQ(w.AxisByDateAdd, QStringLiteral("0,00,07,00,00,00"));
}

TEST_F(AxisPicker, SaveOnTheDatesTabTicksByDatesOrChangesNothing)
{
    NewTimelineW &w = main();
    openFromWindow([](WaxisPicker &p) {
        p.TabPanel1->setValue(1);
        // The dates are checked before the time zero: this start stops the save, so the month of
        // 13 is never reported. Nothing may be written by halves, which is why the label option is
        // checked to be still 0.
        p.EFNumbStart(0)->setText(QStringLiteral("2000")); // before the line
        p.PMTextOptions->setListIndex(2);
        p.efMonth->setText(QStringLiteral("13")); // not looked at
        p.SaxisWidth->setValue(90);
        p.PushButton1_Action();
        EXPECT_FALSE(p.isClosed());
        EXPECT_EQ(p.STNumbError->Text(), QStringLiteral("Too Low"));
        EXPECT_TRUE(p.stbaddata->isHidden());
    });
    EXPECT_FALSE(w.AxisIsByDate);
    EXPECT_EQ(w.AxisTextOption, 0);

    QString suggested;
    openFromWindow([&](WaxisPicker &p) {
        // The suggested step follows from the scale of the real window, so it is read from the
        // sheet instead of being written into the test.
        suggested = p.EFadd->Text();
        p.TabPanel1->setValue(1);
        p.EFNumbStart(2)->setText(QStringLiteral("8"));
        p.SaxisWidth->setValue(90);
        p.PushButton1_Action();
        EXPECT_TRUE(p.isClosed());
    });
    // The expected step below has its count in the day field, which is right just when the
    // window's unit is days.
    ASSERT_EQ(w.z1lineEndPointsAtNearest, 3);
    EXPECT_TRUE(w.AxisIsByDate);
    EXPECT_EQ(w.AxisbyDateStart, QStringLiteral("2001,01,8,00,00,00"));
    EXPECT_EQ(w.AxisByDateAdd, QStringLiteral("0,00,%1,00,00,00").arg(suggested.toInt(), 2, 10, QLatin1Char('0')));
    EXPECT_EQ(w.AxisHashWidth, 30) << "the hash width stays";
}

TEST_F(AxisPicker, SaveWithPlusMinusTimeNeedsADateWithAYear)
{
    NewTimelineW &w = main();
    w.AxisZeroTime = QStringLiteral("1990,1,1,0,0,0");
    const struct {
        QStringList fields;
        bool bc;
        const char *stored; // null: refused
    } cases[] = {
        {{"2024", "13", "1", "0", "0", "0"}, false, nullptr},
        {{"", "3", "15", "0", "0", "0"}, false, nullptr},
        {{"44", "2", "29", "0", "0", "0"}, true, nullptr},
        {{"2024", "1e", "1", "0", "0", "0"}, false, nullptr},
        {{"2024", "2", "29", "", "30", ""}, false, "2024,2,29,,30,"},
        {{"44", "3", "15", "0", "0", "0"}, true, "-44,3,15,0,0,0"},
    };
    for (const auto &c : cases) {
        const std::string at = c.fields.join(',').toStdString();
        openFromWindow([&](WaxisPicker &p) {
            p.PMTextOptions->setListIndex(2);
            setTimeZero(p, c.fields, c.bc);
            p.PushButton1_Action();
            EXPECT_EQ(p.isClosed(), c.stored != nullptr) << at;
            if (!c.stored) {
                EXPECT_FALSE(p.stbaddata->isHidden()) << at;
                EXPECT_EQ(p.stbaddata->Text(), QString::fromUtf8("BadData—>"));
                p.efMonth->setText(QStringLiteral("4")); // any change of a field
                EXPECT_TRUE(p.stbaddata->isHidden()) << at;
            }
        });
        EXPECT_EQ(w.AxisZeroTime, c.stored ? QString::fromLatin1(c.stored) : QStringLiteral("1990,1,1,0,0,0")) << at;
        EXPECT_EQ(w.AxisTextOption, c.stored ? 2 : 0) << at;
        // The window keeps what a case has saved, so its time zero and label option are put back
        // and the axis redone. Otherwise a refused case could not be told from one that stored
        // something.
        w.AxisZeroTime = QStringLiteral("1990,1,1,0,0,0");
        w.AxisTextOption = 0;
        w.AxisTwoLines = false;
        w.redoAxis();
    }
    w.AxisTextOption = 2;
    openFromWindow([](WaxisPicker &p) {
        EXPECT_FALSE(p.Sttime->isHidden()) << "the window's \"± Time\" opens with the group shown";
        EXPECT_EQ(p.PMtime->Text(), QStringLiteral("Recorded value"));
        EXPECT_EQ(p.getAxisZeroTime(), QStringLiteral("1990,1,1,0,0,0"));
    });
}

// Two label lines make the strip 34 high and move low stamps down once,
// also when the picker was activated again after the choice.
TEST_F(AxisPicker, StaggerMakesTheStripTallerAndMovesLowStampsOnce)
{
    NewTimelineW &w = main();
    w.stampAdd(true, std::make_shared<stamp>(100, w.Eventheight + 10, 160, w.Eventheight + 40, -1, -1, false,
                                             QStringLiteral("s"), false, QString(), 12, 1, 60, 30, RGB(0, 0, 0),
                                             false, 1));
    // The position is noted before the first save, and the later checks measure from it: one move
    // of 16 pixels in total, however often the choice is applied.
    const double top = w.StampsL[0]->box.top;
    openFromWindow([](WaxisPicker &p) {
        p.PMTextOptions->setListIndex(1);
        // The picker is activated between choice and save, so that loading again neither loses the
        // new choice nor makes the save count the move twice.
        activateAgain(p);
        p.PushButton1_Action();
    });
    EXPECT_EQ(w.axisheight, 34);
    EXPECT_TRUE(w.AxisTwoLines);
    EXPECT_EQ(w.StampsL[0]->box.top, top + 16);
    w.AxisparametersReset(4, 3, 36, 4, 4); // the window's thresholds set again
    EXPECT_EQ(w.StampsL[0]->box.top, top + 16);
    // Saving with "Stagger" already in force is no change of height, so the stamp must stay where
    // the first save put it.
    openFromWindow([](WaxisPicker &p) { p.PushButton1_Action(); }); // still "Stagger"
    EXPECT_EQ(w.StampsL[0]->box.top, top + 16);
    EXPECT_EQ(w.axisheight, 34);
}

TEST_F(AxisPicker, CancelAfterColourPicksLeavesTheWindowAsItWas)
{
    NewTimelineW &w = main();
    const Color axis = w.myaxiscolor, bc = w.mybccolor, ad = w.myadcolor;
    openFromWindow([](WaxisPicker &p) {
        // Picked colours live in the sheet's own controls until a save. Closing with PushButton3
        // drops them, and the second opening shows the window's values again.
        ScriptedDialogs::answerColor(RGB(10, 200, 10));
        p.PushButton4_Action();
        ScriptedDialogs::answerColor(RGB(0, 0, 0));
        p.Sbc_MouseDown(1, 1);
        p.SaxisWidth->setValue(100);
        p.PushButton3_Action();
        EXPECT_TRUE(p.isClosed());
    });
    EXPECT_EQ(std::tuple(w.myaxiscolor, w.mybccolor, w.myadcolor), std::tuple(axis, bc, ad));
    EXPECT_EQ(w.AxisHashWidth, 30);
    openFromWindow([&](WaxisPicker &p) {
        EXPECT_EQ(p.Line1->BorderColor, axis) << "a new opening starts from the window";
        EXPECT_EQ(p.SaxisWidth->Value(), 30);
    });
}

TEST_F(AxisPicker, MakeDefaultWritesTheDocumentsAxisDefaults)
{
    using namespace GraphicsModule;
    // A known earlier default is set, so that the refused first press can be seen to leave it
    // alone.
    AxisTimeZerodefault = QStringLiteral("1900,1,1,0,0,0");
    App::theFileIsChanged = false;
    WaxisPicker &p = picker();
    // The colours are set directly on the controls, without the colour dialog and its checks for
    // lightness and closeness.
    p.Line1->BorderColor = RGB(1, 2, 3);
    p.sad->setTextColor(RGB(4, 5, 6));
    p.Sbc->setTextColor(RGB(200, 5, 6));
    p.PMTextOptions->setListIndex(2);
    // Month 13 makes the time zero invalid. The first press then writes the three colours and
    // marks the file as changed, but leaves the label option, the hash width and the time zero at
    // their old defaults.
    setTimeZero(p, {"2024", "13", "1", "0", "0", "0"}, false);
    p.SaxisWidth->setValue(77);
    p.PushButton2_Action();
    EXPECT_EQ(std::tuple(AxisColor, ADColor, BCColor), std::tuple(RGB(1, 2, 3), RGB(4, 5, 6), RGB(200, 5, 6)));
    EXPECT_EQ(std::tuple(AxisTextOptionsDefault, AxisHashWidthDefault, AxisTimeZerodefault),
              std::tuple(0, 30, QStringLiteral("1900,1,1,0,0,0")));
    EXPECT_FALSE(p.stbaddata->isHidden());
    EXPECT_TRUE(App::theFileIsChanged);

    // With "Stagger" chosen the invalid month no longer matters: the option, the width of 77 and
    // the centring are written, and the old time zero default stays.
    p.PMTextOptions->setListIndex(1); // "Stagger": the time zero is not looked at
    p.CBcentered->setValue(true);
    p.TabPanel1->setValue(1);
    p.EFNumbStart(1)->setText(QStringLiteral("13")); // the dates tab is not looked at
    p.PushButton2_Action();
    EXPECT_EQ(std::tuple(AxisTextOptionsDefault, AxisHashWidthDefault, AxisIsCentereddefault, AxisTimeZerodefault),
              std::tuple(1, 77, true, QStringLiteral("1900,1,1,0,0,0")));
    EXPECT_TRUE(p.STNumbError->isHidden());
    // Unlike "save", this button leaves the sheet open, so the same picker can be pressed a third
    // time below.
    EXPECT_FALSE(p.isClosed());

    p.PMTextOptions->setListIndex(2);
    setTimeZero(p, {"44", "3", "15", "0", "0", "0"}, true);
    p.PushButton2_Action();
    EXPECT_EQ(AxisTimeZerodefault, QStringLiteral("-44,3,15,0,0,0"));
    EXPECT_EQ(AxisTextOptionsDefault, 2);
    // The defaults are global and outlive the test. SetUp clears just the time zero, so the others
    // are put back here for the tests that follow.
    AxisColor = RGB(100, 100, 100);
    BCColor = RGB(180, 100, 100);
    ADColor = RGB(100, 100, 180);
    AxisTextOptionsDefault = 0;
    AxisHashWidthDefault = 30;
    AxisIsCentereddefault = false;
    AxisTimeZerodefault.clear();
}

TEST_F(AxisPicker, HelpAndQuit)
{
    WaxisPicker &p = picker();
    // In this test both commands are expected to return false, and quitting is expected to close
    // the sheet. The help window is a shared instance and is closed by hand, so it does not stay
    // open for later tests.
    EXPECT_FALSE(p._ZORVHelpWindow_Action());
    EXPECT_EQ(WHelp::Instance()->Title(), QStringLiteral("Axis Display Help"));
    EXPECT_TRUE(WHelp::Instance()->EditField1()->toPlainText().startsWith(QStringLiteral("Axis Display Help")));
    WHelp::Instance()->Close();
    EXPECT_FALSE(p._filequit_Action());
    EXPECT_TRUE(p.isClosed());
}
