// No question or run starts inside an event Qt is still delivering: a drop
// made through the window system's entry point returns before its
// question shows, the window may close while the question waits, and a
// show, activation or paint that would ask or pump leaves it for the event
// loop.

#include "platform/Canvas.h"
#include "platform/Dialogs.h"
#include "platform/EventDelivery.h"
#include "platform/EventPump.h"
#include "platform/Exceptions.h"
#include "platform/ScriptedDialogs.h"
#include "platform/TextField.h"
#include "platform/Window.h"

#include <QCoreApplication>
#include <QMimeData>
#include <QPainter>
#include <QPointer>
#include <QWindow>
#include <gtest/gtest.h>
#include <utility>
#include <qpa/qplatformdrag.h>
#include <qpa/qwindowsysteminterface.h>

namespace {

// A window whose drop asks, as the Found window and the editors do.
struct AskingDrop : Window {
    AskingDrop() { AcceptTextDrop(); }
    void Event_DropObject(const QMimeData *data, int, int) override
    {
        dropped = data->text();
        answer = Dialogs::YesNo(QStringLiteral("Search it?"), this);
    }
    QString dropped;
    bool answer = true;
};

// A window whose activation informs once, as a picture window warns of
// changed records.
struct WarnsOnActivation : Window {
    void Event_Activate() override
    {
        if (!std::exchange(warn, false))
            return;
        Dialogs::MsgBox(QStringLiteral("A record has been deleted or changed"), this);
        shownInside = !ScriptedDialogs::shown().isEmpty();
    }
    bool warn = false;
    bool shownInside = false; // the box showed before the activation returned
};

void settle()
{
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

class EventDeliveryTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        settle();
        ScriptedDialogs::clear();
    }
};

// The drop goes through QWindowSystemInterface as the xcb plugin sends it,
// so Qt's drop code runs before and after the window's handler.
TEST_F(EventDeliveryTest, ADropReturnsBeforeItsQuestionAndTheWindowMayCloseFromIt)
{
    QPointer<AskingDrop> w = Window::Make<AskingDrop>();
    w->Show();
    QWindow *native = w->windowHandle();
    ASSERT_NE(native, nullptr);
    const QPoint at = w->surface()->mapTo(w, QPoint(20, 20));
    QMimeData text;
    text.setText(QStringLiteral("no date in here"));
    QWindowSystemInterface::handleDrag(native, &text, at, Qt::CopyAction, Qt::LeftButton, {});
    ScriptedDialogs::whileOpen([&] { w->Close(); });
    ScriptedDialogs::answerYes(true);
    const QPlatformDropQtResponse response =
        QWindowSystemInterface::handleDrop(native, &text, at, Qt::CopyAction, Qt::LeftButton, {});
    EXPECT_TRUE(response.isAccepted());
    EXPECT_TRUE(ScriptedDialogs::shown().isEmpty()) << "the question showed inside the drop";
    ASSERT_FALSE(w.isNull());
    EXPECT_TRUE(w->dropped.isEmpty());

    QCoreApplication::processEvents();
    ASSERT_EQ(ScriptedDialogs::shown().size(), 1);
    ASSERT_FALSE(w.isNull()) << "held while its code runs";
    EXPECT_EQ(w->dropped, QStringLiteral("no date in here")) << "the text outlived the drop";
    EXPECT_FALSE(w->answer) << "closed while asking: read as cancelled";
    EXPECT_TRUE(w->isClosed());
    settle();
    EXPECT_TRUE(w.isNull());
}

// A window closed after its drop and before the event loop came back hears
// nothing of the drop (its question would read as cancelled unseen, but a
// drop that searches or files would still act in a window that is gone).
TEST_F(EventDeliveryTest, ADropOnAWindowClosedBeforeItsTurnIsNotHeard)
{
    struct CountsDrops : Window {
        explicit CountsDrops(int &drops) : m_drops(drops) { AcceptTextDrop(); }
        void Event_DropObject(const QMimeData *, int, int) override { ++m_drops; }
        int &m_drops;
    };
    int drops = 0;
    QPointer<Window> w = Window::Make<CountsDrops>(drops);
    w->Show();
    const QPoint at = w->surface()->mapTo(w, QPoint(20, 20));
    QMimeData text;
    text.setText(QStringLiteral("12 May 2001"));
    QWindowSystemInterface::handleDrag(w->windowHandle(), &text, at, Qt::CopyAction, Qt::LeftButton, {});
    QWindowSystemInterface::handleDrop(w->windowHandle(), &text, at, Qt::CopyAction, Qt::LeftButton, {});
    w->Close();
    settle();
    EXPECT_EQ(drops, 0);
    EXPECT_TRUE(ScriptedDialogs::shown().isEmpty());
}

// Bring All to Front shows windows in turn; the first one's activation
// warns, and the warning's user closes a window still to be shown.
TEST_F(EventDeliveryTest, AShowWhoseActivationInformsLeavesTheBoxForAfterTheShow)
{
    QPointer<Window> asker = Window::Make<WarnsOnActivation>();
    QPointer<Window> other = Window::Make<Window>();
    asker->Show();
    other->Show();
    settle();
    static_cast<WarnsOnActivation *>(asker.data())->warn = true;
    ScriptedDialogs::whileOpen([&] {
        other->Close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    });
    const std::vector<QPointer<Window>> inTurn{asker, other};
    for (const QPointer<Window> &w : inTurn) {
        if (w && !w->isClosed())
            w->Show();
        EXPECT_TRUE(ScriptedDialogs::shown().isEmpty()) << "the box showed inside the show";
    }
    settle();
    ASSERT_EQ(ScriptedDialogs::shown().size(), 1);
    EXPECT_TRUE(other.isNull());
    ASSERT_FALSE(asker.isNull());
    delete asker.data();
}

// A click on a window behind: the window system activates it (the platform
// plugin reports it as xcb does), and the box its activation code shows
// waits for Qt's activation to return.
TEST_F(EventDeliveryTest, AnActivationByTheWindowSystemLeavesItsBoxForAfterIt)
{
    QPointer<WarnsOnActivation> behind = Window::Make<WarnsOnActivation>();
    QPointer<Window> front = Window::Make<Window>();
    behind->Show();
    front->Show();
    settle();
    ASSERT_NE(Window::ActiveWindow(), behind.data());
    behind->warn = true;
    behind->activateWindow();
    settle();
    ASSERT_FALSE(behind->warn) << "the activation ran";
    EXPECT_FALSE(behind->shownInside) << "the box showed inside the activation";
    EXPECT_EQ(ScriptedDialogs::messages(), QStringList{QStringLiteral("A record has been deleted or changed")});
    delete front.data();
    delete behind.data();
}

// A drop on a text field: the field's change event runs inside the drop,
// and its box waits for the drop to return (a crash once: the box's user
// closed the time zone drawer, and Qt's field went on freed).
TEST_F(EventDeliveryTest, ADropOnATextFieldLeavesItsChangeBoxForAfterTheDrop)
{
    QPointer<Window> w = Window::Make<Window>();
    auto *field = new TextField(w->surface());
    field->setGeometry(10, 10, 200, 24);
    field->TextChange = [&] { Dialogs::MsgBox(QStringLiteral("set timezone first"), w); };
    w->Show();
    const QPoint at = field->mapTo(w, QPoint(20, 10));
    QMimeData text;
    text.setText(QStringLiteral("+1"));
    ScriptedDialogs::whileOpen([&] { w->Close(); });
    QWindowSystemInterface::handleDrag(w->windowHandle(), &text, at, Qt::CopyAction, Qt::LeftButton, {});
    QWindowSystemInterface::handleDrop(w->windowHandle(), &text, at, Qt::CopyAction, Qt::LeftButton, {});
    EXPECT_TRUE(ScriptedDialogs::shown().isEmpty()) << "the box showed inside the drop";
    settle();
    EXPECT_EQ(ScriptedDialogs::messages(), QStringList{QStringLiteral("set timezone first")});
    EXPECT_TRUE(w.isNull());
}

// A drag source that quit offers addresses it no longer serves: the list
// it offers reads empty, and the drop is refused, not read past its end.
TEST_F(EventDeliveryTest, AnOfferedButEmptyListOfAddressesIsRefused)
{
    struct TakesDocuments : Window {
        TakesDocuments() { AcceptFileDrop(QStringLiteral("ZORVdocument")); }
    };
    struct Gone : QMimeData {
        bool hasFormat(const QString &type) const override { return type == QLatin1String("text/uri-list"); }
        QStringList formats() const override { return {QStringLiteral("text/uri-list")}; }
    };
    QPointer<Window> w = Window::Make<TakesDocuments>();
    Gone gone;
    ASSERT_TRUE(gone.hasUrls());
    ASSERT_TRUE(gone.urls().isEmpty());
    EXPECT_FALSE(w->acceptsDrop(&gone));
    delete w.data();
}

// Inside a delivery a question that needs its answer, a modal window or a
// pump is the handler's fault: refused before any loop runs. The modal hook
// stands in for the modal window's loop, so a loop let through fails here
// at once instead of waiting for a user.
TEST_F(EventDeliveryTest, AQuestionOrPumpInsideADeliveryIsRefused)
{
    QPointer<Window> w = Window::Make<Window>();
    bool modalLoopRan = false;
    Window::setModalHook([&](Window *modal) {
        modalLoopRan = true;
        modal->Hide();
    });
    {
        const EventDelivery delivery("a drop");
        EXPECT_THROW(Dialogs::YesNo(QStringLiteral("Delete?")), RuntimeException);
        EXPECT_THROW(EventPump::DoEvents(), RuntimeException);
        EXPECT_THROW(w->ShowModal(), RuntimeException);
        Dialogs::MsgBox(QStringLiteral("Only informs")); // queued, not refused
        EXPECT_TRUE(ScriptedDialogs::shown().isEmpty());
    }
    Window::setModalHook(nullptr);
    EXPECT_FALSE(modalLoopRan);
    delete w.data();
}

// The paints that run the program's code, a window surface's and a
// canvas's (the line, clock and picture windows draw on canvases), are
// deliveries: a question there is refused, a box that informs waits.
TEST_F(EventDeliveryTest, APaintRefusesAQuestionAndLeavesItsBoxForAfterIt)
{
    struct PaintsOnce : Window {
        std::function<void()> onPaint;
        void Event_Paint(QPainter &) override
        {
            if (const auto f = std::exchange(onPaint, nullptr))
                f();
        }
    };
    QPointer<PaintsOnce> w = Window::Make<PaintsOnce>();
    auto *canvas = new Canvas(w->surface());
    canvas->setGeometry(10, 10, 120, 80);
    std::function<void()> onCanvasPaint;
    canvas->Paint = [&](Graphics &) {
        if (const auto f = std::exchange(onCanvasPaint, nullptr))
            f();
    };
    w->Show();
    settle();
    const struct {
        const char *name;
        std::function<void(std::function<void()>)> paintWith;
    } paints[] = {
        {"a window surface's paint",
         [&](std::function<void()> f) {
             w->onPaint = std::move(f);
             w->surface()->repaint();
         }},
        {"a canvas's paint",
         [&](std::function<void()> f) {
             onCanvasPaint = std::move(f);
             canvas->repaint();
         }},
    };
    for (const auto &p : paints) {
        SCOPED_TRACE(p.name);
        bool ran = false, refused = false, shownInside = false;
        p.paintWith([&] {
            ran = true;
            try {
                Dialogs::YesNo(QStringLiteral("Redraw?"), w);
            } catch (const RuntimeException &) {
                refused = true;
            }
            Dialogs::MsgBox(QStringLiteral("The picture is too large to show"), w);
            shownInside = !ScriptedDialogs::shown().isEmpty();
        });
        ASSERT_TRUE(ran) << "painted";
        EXPECT_TRUE(refused);
        EXPECT_FALSE(shownInside) << "the box showed inside the paint";
        settle();
        EXPECT_EQ(ScriptedDialogs::messages(), QStringList{QStringLiteral("The picture is too large to show")});
        ScriptedDialogs::clear();
    }
    delete w.data();
}

TEST_F(EventDeliveryTest, AnInformingBoxQueuedInADeliveryShowsAfterIt)
{
    {
        const EventDelivery delivery("a show");
        MessageDialog d;
        d.Message = QStringLiteral("No date could be found.");
        EXPECT_EQ(Dialogs::ShowMessageDialog(d), MessageDialogButton::Action);
    }
    EXPECT_TRUE(ScriptedDialogs::shown().isEmpty());
    ScriptedDialogs::answerButton(MessageDialogButton::Action);
    settle();
    EXPECT_EQ(ScriptedDialogs::messages(), QStringList{QStringLiteral("No date could be found.")});
}

} // namespace
