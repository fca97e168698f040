// Unexpected failures: a failure inside a menu command reaches the error
// window with its name and the last location codes, the report a drag
// carries, and OK's offer to save before the reset.

#include "AppStartFixture.h"

#include "app/MakerContact.h"
#include "app/myErrorWindow.h"
#include "model/ParametersModule.h"
#include "platform/Application.h"
#include "platform/Arrays.h"
#include "platform/ScriptedDialogs.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSettings>
#include <stdexcept>
#include <vector>

namespace {

// Checks how a failure travels to the error window and what the user then finds there. Failures
// enter in two ways: thrown inside a command chosen through MenuDispatcher, or handed straight to
// App::Event_UnhandledException; either way the tests fetch the window afterwards with
// myErrorWindow::Find(). The report and the OK button read static members of App, RecordsModule
// and ParametersModule, which outlive a single test. SetUp therefore puts them at known values
// after the base fixture has started, and the tests change them from there.
class ErrorWindow : public AppStartFixture {
protected:
    void SetUp() override
    {
        AppStartFixture::SetUp();
        // The tests that choose a menu command rely on this handler; those that call
        // App::Event_UnhandledException themselves do not.
        Application::setUnhandledExceptionHandler(&App::Event_UnhandledException);
        App::theErrorIsIt = false;
        App::theErrorTriedSavefile = false;
        App::theFileIsChanged = false;
        App::theerrorapp.clear();
        App::theErrorWindow.clear();
        App::theErrorMethod.clear();
        // These four counts form the report's fourth line, so a test that leaves them alone
        // expects 0&0&0&0.
        RecordsModule::Ecount = RecordsModule::Scount = 0;
        RecordsModule::ECategoryCount = RecordsModule::ScategoryCount = 0;
        ParametersModule::TLStart.clear();
        ParametersModule::TLEnd.clear();
    }
    void TearDown() override
    {
        // The handler is set for the whole process and would otherwise stay in place for later
        // tests.
        Application::setUnhandledExceptionHandler(nullptr);
        App::theErrorIsIt = false;
        App::theErrorTriedSavefile = false;
        AppStartFixture::TearDown();
    }
};

} // namespace

TEST_F(ErrorWindow, AFailureInsideACommandShowsTheWindowWithNameAndCodes)
{
    MenuDispatcher::addAppMenuHandler(QStringLiteral("FileRecords"), std::function<bool()>([] {
        // The location codes must be set before the failure, as the window joins them with "::":
        // A4 and m12 give "A4::m12".
        App::theerrorapp = QStringLiteral("A4");
        App::theErrorMethod = QStringLiteral("m12");
        NewTimelineW *none = nullptr;
        deref(none); // a nil object where a window was expected
        return true;
    }));
    MenuDispatcher::choose(FileRecords());
    myErrorWindow *w = myErrorWindow::Find();
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->Visible());
    EXPECT_EQ(w->Editfield1()->text(), "NilObject");
    EXPECT_EQ(w->EditField2()->toPlainText(), "A4::m12");
    EXPECT_TRUE(App::theErrorIsIt);
    // The report's parts are separated by carriage returns: title, failure name, codes, counts,
    // then the timeline's start and end, whose brackets stay when both are empty.
    EXPECT_EQ(w->ErrorReport(), QString("ZORV error report\rNilObject\rA4::m12\r0&0&0&0\r[], []; "));
}

TEST_F(ErrorWindow, EveryKnownFailureHasItsShortName)
{
    const std::pair<std::function<void()>, const char *> cases[] = {
        {[] { throw IllegalCastException(); }, "illegalCast"},
        {[] { throw NilObjectException(); }, "NilObject"},
        {[] { throw OutOfBoundsException(); }, "OutOfBounds"},
        {[] { throw OutOfMemoryException(); }, "OutOfMemory"},
        {[] { throw TypeMismatchException(); }, "TypeMisMatch"},
        {[] { throw UnsupportedFormatException(); }, "UnsupportedFormat"},
        {[] { throw StackOverflowException(); }, "StackOverFlow"},
        {[] { throw KeyNotFoundException(); }, "KeyNotFound"},
        {[] { throw RegExException(); }, "RegEx"},
        {[] { throw ShellNotRunningException(); }, "ShellNotRunning"},
    };
    for (const auto &[raise, name] : cases) {
        try {
            // Thrown and caught for real, by reference to the base class: the handler gets the
            // derived object and can still tell its kind, which a copy into RuntimeException would
            // lose.
            raise();
        } catch (const RuntimeException &e) {
            EXPECT_TRUE(App::Event_UnhandledException(e)) << name;
        }
        EXPECT_EQ(App::theErrorString, name);
        ASSERT_TRUE(myErrorWindow::Find()) << name;
        EXPECT_EQ(myErrorWindow::Find()->Editfield1()->text(), name); // refilled at activation
    }
}

// Exceptions from outside the program's own failure kinds (the standard
// library, Boost, Qt, anything thrown) must not end the process: they reach
// the error window by type name and message like the program's own.
TEST_F(ErrorWindow, AnyOtherExceptionInACommandReachesTheWindowByTypeAndMessage)
{
    struct NotAStandardException {};
    // Only the stable part of each text is expected. The message of vector::at differs between
    // standard libraries, so that case ends after the type name, and a thrown int has no message
    // at all.
    const std::pair<std::function<void()>, QString> cases[] = {
        {[] { (void)std::vector<int>().at(3); }, QStringLiteral("std::out_of_range: ")},
        {[] { throw std::length_error("vector too long"); }, QStringLiteral("std::length_error: vector too long")},
        {[] { throw NotAStandardException(); }, QStringLiteral("NotAStandardException")},
        {[] { throw 42; }, QStringLiteral("int")},
        {[] { throw RuntimeException(QStringLiteral("other")); }, QStringLiteral("RuntimeException: other")},
    };
    for (const auto &[raise, expected] : cases) {
        // Closes the window of the previous case, so that the one found below belongs to this
        // failure; the first pass may find none.
        if (myErrorWindow *old = myErrorWindow::Find())
            old->Close();
        // The init-capture gives the lambda a plain reference to the pair's function, where
        // capturing a structured binding by name is not accepted by every compiler. The reference
        // holds because the command is chosen within the same pass.
        MenuDispatcher::addAppMenuHandler(QStringLiteral("FileRecords"), std::function<bool()>([&raise = raise] {
            raise();
            return true;
        }));
        MenuDispatcher::choose(FileRecords());
        myErrorWindow *w = myErrorWindow::Find();
        ASSERT_TRUE(w) << expected.toStdString();
        EXPECT_TRUE(w->Visible());
        // A substring is enough, since a type local to a function may be printed with its
        // enclosing scope in front.
        EXPECT_TRUE(w->Editfield1()->text().contains(expected)) << w->Editfield1()->text().toStdString();
        EXPECT_TRUE(App::theErrorIsIt);
    }
}

TEST_F(ErrorWindow, ReportTakesTheFieldsAsEditedAndTheDocumentAsItIs)
{
    App::Event_UnhandledException(OutOfBoundsException());
    myErrorWindow *w = myErrorWindow::Find();
    ASSERT_TRUE(w);
    w->Editfield1()->setText(QStringLiteral("edited"));
    // Set after the window has opened, to show that the report reads the counts when it is asked
    // for. Their order there is Ecount, ECategoryCount, Scount, ScategoryCount: 3&1&12&0.
    RecordsModule::Ecount = 3;
    RecordsModule::ECategoryCount = 1;
    RecordsModule::Scount = 12;
    ParametersModule::TLStart = QStringLiteral("1999,12,31,23,59,05");
    ParametersModule::TLEnd = QStringLiteral("2000,01,01,00,00,00");
    // No codes were set, so their line is a bare "::".
    EXPECT_EQ(w->ErrorReport(), QString("ZORV error report\redited\r::\r3&1&12&0\r"
                                        "[1999,12,31,23,59,05], [2000,01,01,00,00,00]; "));
    RecordsModule::Ecount = RecordsModule::Scount = RecordsModule::ECategoryCount = 0;
}

TEST_F(ErrorWindow, FailedSaveNoticeAppearsAtTheNextActivation)
{
    App::Event_UnhandledException(NilObjectException());
    myErrorWindow *w = myErrorWindow::Find();
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->StaticText4()->text().isEmpty());
    App::theErrorTriedSavefile = true;
    // Setting the flag does not touch the text by itself; hiding and showing brings the new
    // activation that does.
    w->Hide();
    w->Show();
    EXPECT_EQ(w->StaticText4()->text(), "Save file attempted already, maybe bad file, will not save again!");
}

TEST_F(ErrorWindow, OkOffersToSaveUnderANewNameBeforeTheReset)
{
    App::Event_Open(); // the reset needs a started program
    App::Event_UnhandledException(NilObjectException());
    myErrorWindow *w = myErrorWindow::Find();
    ASSERT_TRUE(w);
    App::fname = QStringLiteral("diary.zorv");
    App::theFileIsChanged = true;

    // First round: Cancel in the question leaves both name and unsaved changes alone.
    ScriptedDialogs::answerButton(MessageDialogButton::Cancel);
    w->PushButton1_Action();
    EXPECT_EQ(App::fname, "diary.zorv"); // no reset
    EXPECT_TRUE(App::theFileIsChanged);

    // Starts the record of shown dialogs again, so that the count of 2 below covers this round
    // alone.
    ScriptedDialogs::clear();
    ScriptedDialogs::answerButton(MessageDialogButton::Action);
    // Answers the second dialog, the one for the file name, after Action has chosen to save.
    ScriptedDialogs::answerCancel();
    w->PushButton1_Action();
    // Must stop the test on a mismatch, as the next line reads the second entry.
    ASSERT_EQ(ScriptedDialogs::shown().size(), 2);
    EXPECT_EQ(ScriptedDialogs::shown()[1].suggestedName, "diary recovered.zorv");
    EXPECT_EQ(App::fname, "diary.zorv"); // the dialog was cancelled: no reset

    ScriptedDialogs::clear();
    // Third round: Alternate goes on to the reset without saving, which empties the name and drops
    // the changed mark.
    ScriptedDialogs::answerButton(MessageDialogButton::Alternate);
    w->PushButton1_Action();
    EXPECT_TRUE(App::fname.isEmpty());
    EXPECT_FALSE(App::theFileIsChanged);
}

// The recovery's file is one File > Open lists, also for a merged document.
TEST_F(ErrorWindow, TheRecoveryNameIsADocumentFileName)
{
    // The extension is taken out wherever it stands and put back at the end, so
    // "diary.zorv(merged)" keeps its mark but ends in .zorv. An empty name gives no leading space.
    const struct {
        const char *name;
        const char *recovery;
    } cases[] = {
        {"diary.zorv", "diary recovered.zorv"},
        {"diary.zorv(merged)", "diary(merged) recovered.zorv"},
        {"diary", "diary recovered.zorv"},
        {"", "recovered.zorv"},
    };
    for (const auto &c : cases) {
        // recoveryName() takes no argument and works from App::fname.
        App::fname = QString::fromUtf8(c.name);
        EXPECT_EQ(myErrorWindow::recoveryName(), QString::fromUtf8(c.recovery)) << c.name;
    }
}

TEST_F(ErrorWindow, ExplanationNamesTheReportAddressSetting)
{
    EXPECT_TRUE(myErrorWindow::explanation().contains("to   " + MakerContact::reportAddress()));
    EXPECT_TRUE(MakerContact::reportAddress().endsWith("example.org"));
    // A stored address replaces the default at the next call, without a restart.
    QSettings().setValue("maker/reportAddress", "bugs@maker.test");
    EXPECT_TRUE(myErrorWindow::explanation().contains("to   bugs@maker.test"));
    // QSettings outlives the test, so the entry is removed; the checks above are EXPECTs, which
    // let this line run even when they fail.
    QSettings().remove("maker/reportAddress");
}
