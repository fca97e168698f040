// The Found window's drops as the window system brings them, and its drop
// question when Hide All hides the window: a drop during a run is refused at
// the pointer, and a question over a window the user hid leaves the screen
// with it and acts on nothing there.
//
// The drag test runs under the X window system only (the search_under_x test
// runs this program through tests/explorer/run_xcb.sh): its drag comes from
// another program through the window system's drag-and-drop exchange, which
// the offscreen platform does not have. ZORV_SHOTS=<folder> keeps pictures
// of the screen at the moments the tests look at.

#include "SearchFixture.h"
#include "DragFromOutside.h"
#include "HideAllWhileAsked.h"
#include "MenuClicks.h"

#include "app/App.h"
#include "lists/Window3.h"
#include "platform/QtDialogsBackend.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <memory>

namespace {

// Drags file from another program to the global point at (scale 1).
int dragFromOutside(const QString &file, QPoint at)
{
    return DragFromOutside::drag({QStringLiteral("--urls"), file}, at);
}

} // namespace

class FoundWindowHidden : public SearchFixture {
protected:
    void SetUp() override
    {
        SearchFixture::SetUp();
        addEvent(QStringLiteral("cat"), QStringLiteral("the cat."));
        addEvent(QStringLiteral("cats"));
    }
};

// The source and the user see the refusal while the run is under way; the
// same drag after the run is taken and asks its question.
TEST_F(FoundWindowHidden, ADocumentDraggedOnTheWindowDuringARunIsRefusedAtThePointer)
{
    if (const QString why = DragFromOutside::unavailable(); !why.isEmpty())
        GTEST_SKIP() << why.toStdString();
    Wfind *w = search(QStringLiteral("cat"));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    const QString doc = writeDocument(QStringLiteral("dropped.zorv"), {{QStringLiteral("cat")}});
    const QPoint onTop = w->surface()->mapToGlobal(QPoint(w->Width() / 2, 25));
    int duringRun = -2;
    EventPump::setHook([&] {
        if (duringRun == -2 && w->Running())
            duringRun = dragFromOutside(doc, onTop);
    });
    w->wakeup(false);
    EventPump::setHook(nullptr);
    EXPECT_EQ(duringRun, 0) << "the drag source was told the drop during the run was taken";
    EXPECT_TRUE(ScriptedDialogs::shown().isEmpty()) << "a drop refused during the run asked at once";

    // The next drag runs the event loop until its source has ended: a
    // question the refused drop queued would have asked by then, first.
    ScriptedDialogs::answerButton(MessageDialogButton::Cancel);
    EXPECT_NE(dragFromOutside(doc, onTop), 0) << "the idle window refused the drop";
    EXPECT_TRUE(QTest::qWaitFor([] { return !ScriptedDialogs::shown().isEmpty(); }, 3000));
    EXPECT_EQ(ScriptedDialogs::shown().size(), 1) << "a drop refused during the run asked afterwards";
    EXPECT_EQ(ScriptedDialogs::lastMessage(), QStringLiteral("Search file: New List or Add to List"));
}

// The drop's question is open as a sheet over the Found window when Hide
// All is chosen in the events list: the question leaves the screen with its
// window, reads as cancelled, and the hidden window searches nothing. The
// real dialogs show here, so that what stays on screen can be seen.
TEST_F(FoundWindowHidden, HideAllTakesTheDropsQuestionWithTheWindowAndSearchesNothing)
{
    Wfind *w = search(QStringLiteral("cat"));
    const QStringList rowsBefore = column(w, CellSource);
    App::_WindowsEventList_Action();
    QPointer<Window> list = Window3::Find();
    ASSERT_TRUE(list && list->Visible());
    const QString doc = writeDocument(QStringLiteral("dropped.zorv"), {{QStringLiteral("cat")}});
    std::unique_ptr<DialogsBackend> scripted = Dialogs::setBackend(std::make_unique<QtDialogsBackend>());

    QString asked;
    bool leftOnScreen = false;
    {
        // Left on screen, the question is answered "New", as a user would.
        const HideAllWhileAsked<QMessageBox> hideAll(*list, QStringLiteral("drop-question"), [](QMessageBox &box) {
            for (QPushButton *b : box.findChildren<QPushButton *>())
                if (b->text() == QLatin1String("New"))
                    QTest::mouseClick(b, Qt::LeftButton);
        });
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(doc)});
        w->Event_DropObject(&data, 10, 25);
        asked = hideAll.asked;
        leftOnScreen = hideAll.stayed;
        EXPECT_TRUE(hideAll.chosen);
    }
    Dialogs::setBackend(std::move(scripted));

    EXPECT_EQ(asked, QStringLiteral("Search file: New List or Add to List"));
    EXPECT_FALSE(w->Visible());
    EXPECT_FALSE(leftOnScreen) << "the question stayed on screen over its hidden window";
    EXPECT_EQ(column(w, CellSource), rowsBefore) << "the hidden window searched the dropped document";

    // Back in sight, the window shows its list as it was, with no question.
    w->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    QCoreApplication::processEvents();
    ScreenShots::keep(QStringLiteral("found-window-back"));
    EXPECT_TRUE(ScriptedDialogs::shown().isEmpty()) << "the cancelled question came back with its window";
    EXPECT_EQ(column(w, CellSource), rowsBefore);
}
