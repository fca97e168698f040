// A question stays open while the user acts in another window, and that
// window's command closes or deletes the window that asked: the dialog is
// ended, the answer reads as cancelled, and the window outlives the code
// after the question. Qt's own dialogs run their loops here; the scripted
// dialogs play the same through whileOpen.

#include "platform/Dialogs.h"
#include "platform/PrinterGraphics.h"
#include "platform/PrinterSetup.h"
#include "platform/QtDialogsBackend.h"
#include "platform/QuestionScope.h"
#include "platform/ScriptedDialogs.h"
#include "platform/TextField.h"
#include "platform/Window.h"

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QMenu>
#include <QPointer>
#include <QPrinter>
#include <QTimer>
#include <functional>
#include <utility>
#include <gtest/gtest.h>

namespace {

// Each kind of question, asked over parent; true when the answer is not
// the cancelled one.
struct Question {
    const char *name;
    std::function<bool(QWidget *parent)> ask;
};

const std::vector<Question> &questions()
{
    static const std::vector<Question> all = {
        {"message dialog",
         [](QWidget *p) {
             MessageDialog d;
             d.Message = QStringLiteral("File time zone has changed");
             d.ActionButton = {QStringLiteral("do"), true};
             d.CancelButton.Visible = true;
             return Dialogs::ShowMessageDialog(d, p) != MessageDialogButton::Cancel;
         }},
        {"message dialog without cancel",
         [](QWidget *p) {
             MessageDialog d;
             d.Message = QStringLiteral("Original or copies?");
             d.AlternateActionButton = {QStringLiteral("Copies"), true};
             return Dialogs::ShowMessageDialog(d, p) != MessageDialogButton::Cancel;
         }},
        {"yes/no", [](QWidget *p) { return Dialogs::YesNo(QStringLiteral("Delete?"), p); }},
        {"OK/cancel", [](QWidget *p) { return Dialogs::OkCancel(QStringLiteral("Go on?"), p); }},
        {"message box",
         [](QWidget *p) {
             Dialogs::MsgBox(QStringLiteral("Saved."), p);
             return false;
         }},
        {"open", [](QWidget *p) { return !Dialogs::GetOpenFile(FileDialog{}, p).isEmpty(); }},
        {"save", [](QWidget *p) { return !Dialogs::GetSaveFile(FileDialog{}, p).isEmpty(); }},
        {"select folder", [](QWidget *p) { return !Dialogs::SelectFolder(QStringLiteral("Folder"), {}, p).isEmpty(); }},
        {"colour",
         [](QWidget *p) {
             Color c(1, 2, 3);
             return Dialogs::SelectColor(c, QStringLiteral("Colour"), p);
         }},
        {"page setup",
         [](QWidget *p) {
             PrinterSetup setup;
             setup.setSetupString(QStringLiteral("format=pdf"));
             return Dialogs::PageSetup(setup, p);
         }},
        {"print",
         [](QWidget *p) {
             PrinterSetup setup;
             setup.setSetupString(QStringLiteral("format=pdf"));
             return Dialogs::OpenPrinterDialog(setup, p) != nullptr;
         }},
    };
    return all;
}

// How another window's command takes the asking window away: the asking
// window is a drawer of a host, so the host's going takes it too.
struct Closer {
    const char *name;
    std::function<void(Window *asker, Window *host)> act;
    bool asksEnd = true; // the window closes for the program (not only hides)
};

const std::vector<Closer> &closers()
{
    static const std::vector<Closer> all = {
        {"its window closed (the window manager's close)", [](Window *asker, Window *) { asker->close(); }},
        {"its window closed by code", [](Window *asker, Window *) { asker->Close(); }},
        {"its host closed", [](Window *, Window *host) { host->Close(); }},
        {"its window deleted later (a replaced window)", [](Window *asker, Window *) { asker->deleteLater(); }},
        {"its host deleted later", [](Window *, Window *host) { host->deleteLater(); }},
    };
    return all;
}

// The window a question is asked in, held as a drawer of host.
struct Asking {
    QPointer<Window> host = Window::Make<Window>();
    QPointer<Window> asker = Window::Make<Window>();
    Asking()
    {
        host->Show();
        asker->ShowWithin(host, Window::EdgeRight);
    }
    ~Asking()
    {
        for (Window *w : {asker.data(), host.data()})
            if (w)
                delete w;
    }
};

void deleteWhatWasLeft()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class QuestionWindowGone : public ::testing::Test {
protected:
    void TearDown() override
    {
        deleteWhatWasLeft();
        ScriptedDialogs::clear();
    }
};

// Qt's dialogs: the closer runs from the dialog's own loop once the dialog
// shows. Before, the window went under exec() and took the dialog with it.
TEST_F(QuestionWindowGone, QtDialogsEndAndReadAsCancelled)
{
    auto scripted = Dialogs::setBackend(std::make_unique<QtDialogsBackend>());
    for (const Question &q : questions()) {
        for (const Closer &c : closers()) {
            SCOPED_TRACE(std::string(q.name) + ", " + c.name);
            Asking at;
            bool acted = false, aliveAfter = false;
            int leftOpen = 0;
            QTimer closer;
            QObject::connect(&closer, &QTimer::timeout, [&] {
                QWidget *dialog = QApplication::activeModalWidget();
                if (!dialog || !dialog->isVisible())
                    return;
                if (!acted) {
                    acted = true;
                    c.act(at.asker, at.host);
                } else if (++leftOpen > 20) { // the test's own way out
                    static_cast<QDialog *>(dialog)->reject();
                }
            });
            closer.start(5);
            const bool answered = q.ask(at.asker);
            aliveAfter = !at.asker.isNull();
            closer.stop();
            EXPECT_TRUE(acted);
            EXPECT_FALSE(answered) << "read as cancelled";
            EXPECT_EQ(leftOpen, 0) << "the dialog stayed open over a window that went";
            EXPECT_TRUE(aliveAfter) << "the window went under the code after its question";
            EXPECT_TRUE(at.asker->isClosed());
            deleteWhatWasLeft();
            EXPECT_TRUE(at.asker.isNull()) << "deleted once the question returned";
        }
    }
    Dialogs::setBackend(std::move(scripted));
}

// The scripted dialogs play the same: the answer queued is never read.
TEST_F(QuestionWindowGone, ScriptedQuestionsReadAsCancelled)
{
    for (const Closer &c : closers()) {
        SCOPED_TRACE(c.name);
        Asking at;
        ScriptedDialogs::whileOpen([&] { c.act(at.asker, at.host); });
        ScriptedDialogs::answerYes(true);
        EXPECT_FALSE(Dialogs::YesNo(QStringLiteral("Delete?"), at.asker->surface()));
        ASSERT_FALSE(at.asker.isNull());
        EXPECT_TRUE(at.asker->isClosed());
        EXPECT_FALSE(at.asker->isVisible());
        deleteWhatWasLeft();
        EXPECT_TRUE(at.asker.isNull());
    }
}

// Code after a question may ask again over its window, which closed in the
// meantime: nothing is shown over a window that has gone, and every kind
// of question reads as cancelled at once.
TEST_F(QuestionWindowGone, NoQuestionIsShownOverAWindowThatHasGone)
{
    for (const Question &q : questions()) {
        SCOPED_TRACE(q.name);
        Asking at;
        const QuestionScope first(at.asker); // the question whose code runs on
        at.asker->Close();
        EXPECT_FALSE(q.ask(at.asker));
        EXPECT_FALSE(q.ask(at.asker->surface())) << "nor over a control of it";
        for (const ShownDialog &d : ScriptedDialogs::shown())
            ADD_FAILURE() << "shown: " << d.text().toStdString();
        ScriptedDialogs::clear();
    }
}

// A window that refused to close asked a question that stands: the answer
// is the user's. A window that hid took its question out of sight: the
// answer reads as cancelled, as nothing acts in a window the user no longer
// sees; the window itself stays.
TEST_F(QuestionWindowGone, AnswersStandWhenTheWindowStaysInSight)
{
    struct Refusing : Window {
        bool Event_Close() override { return true; }
    };
    const struct {
        const char *name;
        std::function<void(Window *)> act;
        bool stands;
    } stays[] = {
        {"hidden", [](Window *w) { w->Hide(); }, false},
        {"a close refused", [](Window *w) { w->close(); }, true},
        {"another window closed", [](Window *) { Window::Make<Window>()->Close(); }, true},
    };
    for (const auto &s : stays) {
        SCOPED_TRACE(s.name);
        QPointer<Window> w = Window::Make<Refusing>();
        w->Show();
        ScriptedDialogs::whileOpen([&] { s.act(w); });
        ScriptedDialogs::answerYes(true);
        EXPECT_EQ(Dialogs::YesNo(QStringLiteral("Delete?"), w), s.stands);
        ASSERT_FALSE(w.isNull());
        EXPECT_FALSE(w->isClosed());
        delete w.data();
    }
}

// Where No is the answer that acts (it stores), the caller has a question
// that ends unanswered read as Yes; the user's own No still stands.
TEST_F(QuestionWindowGone, AYesNoThatEndsUnansweredReadsAsTheCallerSays)
{
    const struct {
        const char *name;
        std::function<void(Window *)> act;
        bool answered;
    } ends[] = {
        {"hidden", [](Window *w) { w->Hide(); }, false},
        {"closed", [](Window *w) { w->Close(); }, false},
        {"the document replaced", [](Window *) { QuestionScope::documentReplaced(); }, false},
        {"answered", [](Window *) {}, true},
    };
    for (const auto &e : ends) {
        SCOPED_TRACE(e.name);
        QPointer<Window> w = Window::Make<Window>();
        w->Show();
        ScriptedDialogs::whileOpen([&] { e.act(w); });
        ScriptedDialogs::answerYes(false);
        EXPECT_EQ(Dialogs::YesNo(QStringLiteral("Shift the date?"), w, true), !e.answered);
        delete w.data();
    }
}

// A window may ask before it first shows (the database window asks for its
// file as it opens). Hidden meanwhile (Hide All), it takes Qt's dialog out
// of sight as a shown window does, and the answer reads as cancelled.
TEST_F(QuestionWindowGone, AWindowHiddenWhileStillOpeningEndsItsQuestion)
{
    auto scripted = Dialogs::setBackend(std::make_unique<QtDialogsBackend>());
    for (const Question &q : questions()) {
        SCOPED_TRACE(q.name);
        QPointer<Window> opening = Window::Make<Window>();
        bool hidden = false;
        int leftOpen = 0;
        QTimer hider;
        QObject::connect(&hider, &QTimer::timeout, [&] {
            QWidget *dialog = QApplication::activeModalWidget();
            if (!dialog || !dialog->isVisible())
                return;
            if (!std::exchange(hidden, true))
                opening->Hide();
            else if (++leftOpen > 20) // the test's own way out
                static_cast<QDialog *>(dialog)->reject();
        });
        hider.start(5);
        const bool answered = q.ask(opening);
        hider.stop();
        EXPECT_TRUE(hidden);
        EXPECT_FALSE(answered) << "read as answered";
        EXPECT_EQ(leftOpen, 0) << "the dialog stayed on screen over no window";
        delete opening.data();
        deleteWhatWasLeft();
    }
    Dialogs::setBackend(std::move(scripted));
}

// A replaced document ends the questions open about it, in any window.
TEST_F(QuestionWindowGone, ADocumentReplacedMeanwhileReadsAsCancelled)
{
    QPointer<Window> w = Window::Make<Window>();
    w->Show();
    ScriptedDialogs::whileOpen([] { QuestionScope::documentReplaced(); });
    ScriptedDialogs::answerButton(MessageDialogButton::Action);
    MessageDialog d;
    d.CancelButton.Visible = true;
    EXPECT_EQ(Dialogs::ShowMessageDialog(d, w), MessageDialogButton::Cancel);
    ScriptedDialogs::whileOpen([] { QuestionScope::documentReplaced(); });
    ScriptedDialogs::answerPath(QStringLiteral("/tmp/x"));
    EXPECT_EQ(Dialogs::GetOpenFile(FileDialog{}), QString()) << "a question over no window as well";
    ScriptedDialogs::answerYes(true);
    EXPECT_TRUE(Dialogs::YesNo(QStringLiteral("Delete?"), w)) << "a question asked afterwards is answered";
    delete w.data();
}

// A window shown modally within another is a question of its own: the
// window it serves outlives the loop, and so does the modal window.
TEST_F(QuestionWindowGone, AModalWindowsOwnerOutlivesItsLoop)
{
    QPointer<Window> owner = Window::Make<Window>();
    owner->Show();
    QPointer<Window> sheet = Window::Make<Window>();
    bool ownerAliveAfter = false, sheetAliveAfter = false;
    QTimer::singleShot(0, [&] {
        owner->Close(); // a command of another window
    });
    sheet->ShowModalWithin(owner);
    ownerAliveAfter = !owner.isNull();
    sheetAliveAfter = !sheet.isNull();
    EXPECT_TRUE(ownerAliveAfter);
    EXPECT_TRUE(sheetAliveAfter);
    EXPECT_TRUE(owner->isClosed());
    EXPECT_TRUE(sheet->isClosed()) << "a sheet goes with its window";
    deleteWhatWasLeft();
    EXPECT_TRUE(owner.isNull());
    EXPECT_TRUE(sheet.isNull());
}

// Qt hands the focus from one window to another in one routine: it runs the
// program's activation code and the focus handlers of the controls, and
// uses the window it hands from once they have returned. A text field of
// the window activated may ask a question as it takes the focus; the window
// handed from, closed in that question's loop (a crash once, after a
// document opened over a help window's question), goes only after the
// hand-over; also when the focus leaves a menu of it (one just chosen from
// keeps the focus offscreen).
TEST_F(QuestionWindowGone, TheWindowTheFocusLeavesOutlivesAQuestionAskedInTheHandOver)
{
    const auto settle = [] {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    };
    for (const bool fromItsMenu : {false, true}) {
        SCOPED_TRACE(fromItsMenu ? "the focus leaves a menu of the window" : "the focus leaves the window");
        QPointer<Window> to = Window::Make<Window>();
        auto *field = new TextField(to->surface());
        field->setGeometry(10, 10, 200, 24);
        to->Show();
        field->setFocus();
        QPointer<Window> from = Window::Make<Window>();
        from->Show();
        settle();
        QWindow *leaving = from->windowHandle();
        if (fromItsMenu) {
            auto *menu = new QMenu(from);
            menu->addAction(QStringLiteral("Open..."));
            menu->popup(from->mapToGlobal(QPoint(10, 10)));
            settle();
            leaving = menu->windowHandle();
            menu->hide();
            settle();
        }
        ASSERT_EQ(QGuiApplication::focusWindow(), leaving);
        bool armed = true, asked = false;
        field->GotFocus = [&] {
            if (!std::exchange(armed, false))
                return;
            asked = true;
            ScriptedDialogs::whileOpen([&] { from->Close(); }); // the window manager's close of it, say
            ScriptedDialogs::answerYes(true);
            Dialogs::YesNo(QStringLiteral("Keep the changes?"), to);
            EXPECT_FALSE(from.isNull()) << "deleted while the focus was handed from it";
        };
        to->activateWindow(); // a click on it: the system activates it
        settle();
        ASSERT_TRUE(asked) << "the field took the focus";
        EXPECT_EQ(QGuiApplication::focusWindow(), to->windowHandle());
        deleteWhatWasLeft();
        EXPECT_TRUE(from.isNull()) << "deleted once the hand-over has ended";
        delete to.data();
    }
}

// The widget layer keeps an active window of its own, which may be another
// than the window the focus leaves (a window hidden while a message box
// had the focus stays active there). Qt deactivates that one last, after
// the program's activation code, by a pointer taken before: a window
// closed by that code, whose deletion ran meanwhile, was freed under the
// hand-over (a crash after the media list was closed over an axis window's
// colour question). No question or pump runs there any more; the
// deletions a loop would run, run here directly, wait for the activation.
TEST_F(QuestionWindowGone, TheWidgetLayersActiveWindowOutlivesTheActivationCode)
{
    struct ClosesOnActivate : Window {
        std::function<void()> act;
        void Event_Activate() override
        {
            if (const auto f = std::exchange(act, nullptr))
                f();
        }
    };
    const auto settle = [] {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    };
    QPointer<ClosesOnActivate> to = Window::Make<ClosesOnActivate>();
    to->Show();
    QPointer<Window> active = Window::Make<Window>();
    active->Show();
    QPointer<Window> from = Window::Make<Window>();
    from->Show();
    settle();
    QApplication::setActiveWindow(active);
    ASSERT_EQ(QGuiApplication::focusWindow(), from->windowHandle());
    ASSERT_EQ(QApplication::activeWindow(), active.data());
    bool acted = false;
    to->act = [&] {
        acted = true;
        active->Close();
        deleteWhatWasLeft();
        EXPECT_FALSE(active.isNull()) << "deleted while the widget layer still deactivated it";
    };
    to->activateWindow();
    settle();
    ASSERT_TRUE(acted) << "the activation ran";
    deleteWhatWasLeft();
    EXPECT_TRUE(active.isNull()) << "deleted once the hand-over has ended";
    delete from.data();
    delete to.data();
}

} // namespace
