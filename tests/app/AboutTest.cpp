// The About window: the figures it shows for the document as it is, the
// commands that hide it, and the maker's page its update button opens.

#include "AppStartFixture.h"
#include "NoWebBrowser.h"
#include "PrintedMessages.h"

#include "app/AboutZOR.h"
#include "app/MakerContact.h"
#include "model/ParametersModule.h"
#include "platform/Keyboard.h"
#include "platform/ScriptedDialogs.h"
#include "platform/WebBrowser.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSettings>

namespace {

// Opens the About window through its menu command and inspects it from inside the modal hook. The
// file name, the change flag and the range are program-wide, so they are reset before and after
// each test; the record counts are not among them.
class About : public AppStartFixture {
protected:
    void SetUp() override
    {
        AppStartFixture::SetUp();
        App::fname.clear();
        App::theFileIsChanged = false;
        ParametersModule::TLStart.clear();
        ParametersModule::TLEnd.clear();
        Keyboard::releaseAll();
    }
    void TearDown() override
    {
        // Hooks and openers set by a test may capture its local variables by reference, so they
        // must not outlast it.
        Window::setModalHook(nullptr);
        WebBrowser::setOpener(nullptr);
        // QSettings persists, so the maker's host and page would otherwise be found by later
        // tests. Removing the group name removes the keys below it too.
        QSettings().remove(QStringLiteral("maker"));
        Keyboard::releaseAll();
        App::fname.clear();
        App::theFileIsChanged = false;
        ParametersModule::TLStart.clear();
        ParametersModule::TLEnd.clear();
        AppStartFixture::TearDown();
    }

    // Chooses About from the menu; user runs while the window is shown modally.
    static void chooseAbout(const std::function<void(AboutZOR *)> &user)
    {
        // Set as soon as the hook runs. If the menu command showed no window, the checks inside
        // the hook would be skipped silently; the expectation at the end catches that.
        bool shown = false;
        Window::setModalHook([&](Window *w) {
            shown = true;
            auto *about = dynamic_cast<AboutZOR *>(w);
            // In a lambda this ends only the hook, not the test: user is then not run with a null
            // window, and chooseAbout goes on to its last check.
            ASSERT_TRUE(about);
            EXPECT_TRUE(about->Visible());
            user(about);
        });
        MenuDispatcher::choose(AppleAbout());
        // The hook refers to shown and user, which are gone once this method returns.
        Window::setModalHook(nullptr);
        EXPECT_TRUE(shown);
    }

    // A key typed at the window, with or without Command (Ctrl here) held;
    // true when the window took it.
    static bool typeKey(AboutZOR *w, Qt::Key key, const QString &text, bool command)
    {
        const Qt::KeyboardModifiers mods = command ? Qt::ControlModifier : Qt::NoModifier;
        QKeyEvent press(QEvent::KeyPress, key, mods, text);
        QApplication::sendEvent(w, &press);
        // Read before the release is sent, so the answer is about the press alone.
        const bool taken = press.isAccepted();
        QKeyEvent release(QEvent::KeyRelease, key, mods, text);
        QApplication::sendEvent(w, &release);
        Keyboard::releaseAll();
        return taken;
    }
};

} // namespace

TEST(AboutFigures, DatesShowGroupedYearMonthNameDayAndTime)
{
    // The cases cover a year below zero, grouping by thousands that starts only at four digits
    // (-44 stays as it is), a year too large for 32 bits, and an empty date, which has a text of
    // its own instead of failing.
    const std::pair<const char *, const char *> cases[] = {
        {"1999,12,31,23,59,05", "1999,Dec  31 ;   23:59:05"},
        {"-10000,01,01,00,00,00", "-10,000,Jan  01 ;   00:00:00"},
        {"2024,00,07,08,09,10", "2024,Jan  07 ;   08:09:10"}, // month 00 reads as January
        {"-44,03,15,12,00,00", "-44,Mar  15 ;   12:00:00"},
        {"2001,2x,03,00,00,00", "2001,Feb  03 ;   00:00:00"}, // the month's leading digits, as dates read everywhere
        {"13700000000,06,30,00,00,00", "13,700,000,000,Jun  30 ;   00:00:00"},
        {"", "not calculated"},
    };
    for (const auto &[date, shown] : cases)
        EXPECT_EQ(AboutZOR::dateText(QString::fromLatin1(date)), QString::fromLatin1(shown)) << date;
}

TEST(AboutFigures, LengthIsTheDifferenceOnTwoLines)
{
    // The second case differs in every field: 2001,03,02,04,05,06 less 2000,01,01,00,00,00 leaves
    // 1 year, 2 months, 1 day, 4 hours, 5 minutes and 6 seconds. The third crosses year 0: 2000
    // less -10000 is 12,000. Years are grouped and unpadded, while the other parts have two
    // digits.
    struct {
        const char *end, *start, *shown;
    } cases[] = {
        {"2010,05,05,10,10,10", "2010,05,05,10,10,10", "0 years, 00 months, 00 days, \r00 hours, 00 min., 00 sec."},
        {"2001,03,02,04,05,06", "2000,01,01,00,00,00", "1 years, 02 months, 01 days, \r04 hours, 05 min., 06 sec."},
        {"2000,01,01,00,00,00", "-10000,01,01,00,00,00", "12,000 years, 00 months, 00 days, \r00 hours, 00 min., 00 sec."},
    };
    for (const auto &c : cases)
        EXPECT_EQ(AboutZOR::lengthText(QString::fromLatin1(c.end), QString::fromLatin1(c.start)),
                  QString::fromLatin1(c.shown))
            << c.end << " - " << c.start;
}

TEST(AboutFigures, AMonthBeyondDecemberIsAFailureNotAGuess)
{
    // Month 00 is accepted as January, but 13 has no name to show and must raise the exception.
    EXPECT_THROW(AboutZOR::dateText(QStringLiteral("2000,13,01,00,00,00")), OutOfBoundsException);
}

TEST_F(About, EmptyDocumentAfterNewShowsNothingCalculatedAndTheDefaultNote)
{
    // The name, range, notes and media count are filled first, so the empty figures below prove
    // that initializeAll cleared them. Four notes have to become one, not none.
    App::Event_Open();
    App::fname = QStringLiteral("old.zorv");
    ParametersModule::TLStart = QStringLiteral("1999,12,31,23,59,05");
    ParametersModule::TLEnd = QStringLiteral("2001,03,02,04,05,06");
    RecordsModule::filenotes.assign(4, QStringLiteral("note"));
    RecordsModule::notenames.assign(4, QStringLiteral("name"));
    RecordsModule::MediaCount = 2;
    App::initializeAll();
    chooseAbout([](AboutZOR *w) {
        EXPECT_EQ(AboutZOR::figure(w->STfilename()), "no file open");
        for (QLabel *l : {w->STstartdate(), w->STenddate(), w->STlength()})
            EXPECT_EQ(AboutZOR::figure(l), "not calculated");
        for (QLabel *l : {w->STevents(), w->STspans(), w->STecat(), w->STscat(), w->STmedia()})
            EXPECT_EQ(AboutZOR::figure(l), "0");
        EXPECT_EQ(AboutZOR::figure(w->STnotes()), "1");
    });
    EXPECT_EQ(App::theErrorWindow, "9");
}

TEST_F(About, FiguresFollowTheDocumentEveryTimeTheWindowIsShown)
{
    // The file name is still empty here; the change flag alone turns "no file open" into "no file
    // saved".
    App::theFileIsChanged = true;
    chooseAbout([](AboutZOR *w) {
        EXPECT_EQ(AboutZOR::figure(w->STfilename()), "no file saved");
        w->PushButton1()->click();
        EXPECT_FALSE(w->Visible());
    });
    AboutZOR *first = AboutZOR::Find();
    ASSERT_TRUE(first);

    // Changes the document while the window is hidden. The same window object has to show the new
    // values, so the figures must be read at each showing and not just when it is made.
    App::fname = QStringLiteral("history.zorv");
    ParametersModule::TLStart = QStringLiteral("1999,12,31,23,59,05");
    ParametersModule::TLEnd = QStringLiteral("2001,03,02,04,05,06");
    RecordsModule::Ecount = 12;
    RecordsModule::Scount = 3;
    RecordsModule::ECategoryCount = 4;
    RecordsModule::ScategoryCount = 2;
    RecordsModule::filenotes.assign(5, QString());
    RecordsModule::MediaCount = 7;
    chooseAbout([first](AboutZOR *w) {
        EXPECT_EQ(w, first); // hidden, not closed: the same window again
        EXPECT_EQ(AboutZOR::figure(w->STfilename()), "history.zorv");
        EXPECT_EQ(AboutZOR::figure(w->STstartdate()), "1999,Dec  31 ;   23:59:05");
        EXPECT_EQ(AboutZOR::figure(w->STenddate()), "2001,Mar  02 ;   04:05:06");
        EXPECT_EQ(AboutZOR::figure(w->STlength()), AboutZOR::lengthText(ParametersModule::TLEnd, ParametersModule::TLStart));
        // lengthText separates its lines by a carriage return, but the label holds a line feed.
        // The comparison above still matches because figure gives the text back in lengthText's
        // form.
        EXPECT_EQ(w->STlength()->text().count(QLatin1Char('\n')), 1); // shown on two lines
        // The six numbers all differ, so a figure written into the wrong label fails.
        const std::pair<QLabel *, const char *> counts[] = {{w->STevents(), "12"}, {w->STspans(), "3"},
                                                            {w->STecat(), "4"},    {w->STscat(), "2"},
                                                            {w->STnotes(), "5"},   {w->STmedia(), "7"}};
        for (const auto &[label, n] : counts)
            EXPECT_EQ(AboutZOR::figure(label), n) << label->objectName().toStdString();
    });
    // The fixture's own TearDown does not touch these counts, so the test puts them back itself.
    RecordsModule::Ecount = RecordsModule::Scount = RecordsModule::ECategoryCount = RecordsModule::ScategoryCount = 0;
    RecordsModule::filenotes.assign(1, QString());
    RecordsModule::MediaCount = 0;
}

TEST_F(About, CommandWHidesLikeOkAndOtherKeysGoOn)
{
    chooseAbout([](AboutZOR *w) {
        // W without Command and Command with another key are both left untaken, and the window
        // stays. Only the two together hide it, here with a capital W as the key's text.
        EXPECT_FALSE(typeKey(w, Qt::Key_W, "w", false));
        EXPECT_FALSE(typeKey(w, Qt::Key_J, "j", true));
        EXPECT_TRUE(w->Visible());
        EXPECT_TRUE(typeKey(w, Qt::Key_W, "W", true));
        EXPECT_FALSE(w->Visible());
        // Hidden but not closed, which lets the next About command show the same window again.
        EXPECT_FALSE(w->isClosed());
    });
}

TEST_F(About, UpdatesButtonOpensTheMakersPageAndOnlyAWebPage)
{
    QStringList opened;
    // Stands in for the system's browser: it records each address and reports success, so no page
    // opens during the test.
    WebBrowser::setOpener([&](const QString &url) {
        opened << url;
        return true;
    });
    QSettings().setValue(QStringLiteral("maker/host"), QStringLiteral("timelines.example.net"));
    QSettings().setValue(QStringLiteral("maker/page"), QStringLiteral("https://timelines.example.net/updates"));
    chooseAbout([](AboutZOR *w) {
        EXPECT_EQ(AboutZOR::figure(w->StaticText1(3)), "timelines.example.net");
        w->PushButton2()->click();
        EXPECT_TRUE(w->Visible());
    });
    EXPECT_EQ(opened, QStringList{"https://timelines.example.net/updates"});

    opened.clear();
    for (const char *url : {"file:///etc/passwd", "javascript:alert(1)", "/usr/bin/xterm", "https://", ""})
        EXPECT_FALSE(WebBrowser::ShowURL(QString::fromLatin1(url))) << url;
    EXPECT_TRUE(opened.isEmpty());
}

// Where nothing opens web addresses the window says so, and the desktop
// services' own notice stays off the terminal.
TEST_F(About, AMakersPageNothingOpensIsToldNotPrinted)
{
    const QStringList noProgram = {"This web address is not opened: the system has no program that opens web addresses."};
    // An opener that returns false reports that nothing could open the address, which leads to the
    // message without using the desktop.
    WebBrowser::setOpener([](const QString &) { return false; });
    ScriptedDialogs::clear();
    chooseAbout([](AboutZOR *w) { w->PushButton2()->click(); });
    EXPECT_EQ(ScriptedDialogs::messages(), noProgram);

    // The second half uses the real desktop services and makes sense only where no browser is
    // found. Skipping here still keeps the first half's checks, which have already run.
    if (const QString browser = TestSupport::webBrowserHere(); !browser.isEmpty())
        GTEST_SKIP() << "this machine has " << browser.toStdString() << ": the page would open in a browser";
    WebBrowser::setOpener(nullptr);
    // Empties the record of messages, so the comparison below sees one message from this half and
    // not also the earlier one.
    ScriptedDialogs::clear();
    QString printed;
    {
        // Lives only for this block, so its text is copied to printed before the block ends.
        const PrintedMessages terminal;
        chooseAbout([](AboutZOR *w) { w->PushButton2()->click(); });
        printed = terminal.text();
    }
    EXPECT_EQ(ScriptedDialogs::messages(), noProgram);
    EXPECT_EQ(printed, QString());
}

TEST_F(About, WindowCarriesItsTitleSizeAndFixedTexts)
{
    // Instance gives the window without showing it, so the fixed texts can be read with no modal
    // hook in place.
    AboutZOR *w = AboutZOR::Instance();
    EXPECT_FALSE(w->Visible());
    EXPECT_EQ(w->Title(), "About ZORV");
    EXPECT_EQ(w->Width(), 298);
    EXPECT_EQ(w->Height(), 455);
    EXPECT_FALSE(w->Resizable());
    EXPECT_EQ(AboutZOR::figure(w->StaticText1(1)), "v.    0.9.7.2.1.0.0");
    EXPECT_EQ(AboutZOR::figure(w->StaticText1(8)), "number of Events: ");
    // A control looked up by name and index has to be the very object its accessor returns.
    EXPECT_EQ(w->Control(QStringLiteral("StaticText1"), 13), w->StaticText1(13));
    EXPECT_EQ(w->PushButton1()->text(), "ok");
    EXPECT_TRUE(w->PushButton1()->isDefault());
    EXPECT_EQ(w->STscat()->font().pointSize(), 9);
    // 13 is the last label index, so 14 must raise the exception and not return a null label.
    EXPECT_THROW(w->StaticText1(14), OutOfBoundsException);
}
