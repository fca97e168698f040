// Hide All chosen in another window while the event editor's duplicate
// question is open, as a user meets it: the real dialogs under the X window
// system with a window manager (the editors_under_x test runs this program
// through tests/explorer/run_xcb.sh). The question leaves with the hidden
// editor unanswered: nothing is stored, the document is not changed, and the
// editor stays hidden. ZORV_SHOTS=<folder> keeps pictures of the screen at
// the moments the test looks at.

#include "EventEditorFixture.h"
#include "HideAllWhileAsked.h"

#include "app/App.h"
#include "lists/Window3.h"
#include "platform/QtDialogsBackend.h"

#include <QMessageBox>
#include <functional>
#include <memory>

namespace {

// Every event the store holds, by name, in the order stored.
std::vector<QString> storedNames()
{
    using namespace RecordsModule;
    return std::vector<QString>(Ename.begin() + 1, Ename.begin() + Ecount + 1);
}

} // namespace

class EventEditorHidden : public EventEditorFixture {
protected:
    // The user types name over the editor's name field.
    void typeName(const QString &name)
    {
        TextField *field = editor->EditField2();
        field->setFocus();
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, name);
        ASSERT_EQ(field->Text(), name);
    }

    // Presses button; while its question is open, Hide All is chosen in
    // from's menu bar. The question's text, or empty when none showed.
    QString pressAndHideAll(QPushButton *button, Window &from, const QString &shot)
    {
        std::unique_ptr<DialogsBackend> scripted = Dialogs::setBackend(std::make_unique<QtDialogsBackend>());
        QString asked;
        {
            // Left on screen, the question is answered No, as the user
            // who meets it over no window would, to see what it does.
            const HideAllWhileAsked<QMessageBox> hideAll(from, shot, [](QMessageBox &box) { box.reject(); });
            QTest::mouseClick(button, Qt::LeftButton);
            asked = hideAll.asked;
            EXPECT_TRUE(hideAll.chosen);
            EXPECT_FALSE(hideAll.stayed) << "the question stayed on screen over its hidden window";
            EXPECT_TRUE(hideAll.told.isEmpty()) << hideAll.told.join(QStringLiteral(" | ")).toStdString();
        }
        Dialogs::setBackend(std::move(scripted));
        // What the click left queued runs before anything is looked at.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        ScreenShots::keep(shot + QStringLiteral("-later"));
        return asked;
    }
};

// Save Edit on a renamed event whose date another event has, and Save New
// (record) of an event at the moment of another: "No" would store. Hide All
// comes from the events list or the main timeline window.
TEST_F(EventEditorHidden, HideAllLeavesTheDuplicateQuestionUnansweredAndTheEditorHidden)
{
    const struct {
        const char *name;
        bool saveEdit;
        bool fromList;
    } cases[] = {
        {"save edit, Hide All in the events list", true, true},
        {"save edit, Hide All in the timeline", true, false},
        {"save new, Hide All in the events list", false, true},
        {"save new, Hide All in the timeline", false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        editor = Window1::Instance();
        const int first = addEvent("2000,01,01,11,00,00", "first", zone(-5));
        const int second = addEvent("2001,01,01,00,00,00", "second", zone(-5));
        App::theFileIsChanged = false;
        Window *from = nullptr;
        if (c.fromList) {
            App::_WindowsEventList_Action();
            from = Window3::Find();
        } else {
            App::_ZORVwShow_Action(0);
            from = RecordsModule::w_timeline[0];
        }
        ASSERT_TRUE(from && from->Visible());

        if (c.saveEdit)
            RecordsModule::Edittheeventrecord(second);
        else
            editor->Show();
        // Its activation by the window system is over before the user
        // types (a new event's zone starts empty there).
        ASSERT_TRUE(QTest::qWaitForWindowActive(editor));
        setDate(RecordsModule::Estring[std::size_t(first)]);
        typeName(QStringLiteral("renamed"));
        editor->holdTZ = zone(-5);
        const std::vector<QString> before = storedNames();

        const QString shot = QString::fromLatin1(c.saveEdit ? "save-edit" : "save-new")
                             + QString::fromLatin1(c.fromList ? "-from-list" : "-from-timeline");
        const QString asked = pressAndHideAll(c.saveEdit ? editor->saveEdit() : editor->record(), *from, shot);
        EXPECT_TRUE(asked.startsWith(QStringLiteral("Duplicate date&time is first"))) << asked.toStdString();
        EXPECT_EQ(storedNames(), before) << "the question hidden with its editor stored the edit";
        EXPECT_FALSE(App::theFileIsChanged);
        EXPECT_FALSE(from->Visible());
        EXPECT_FALSE(editor->Visible()) << "the editor showed itself again after Hide All";
        EXPECT_FALSE(ScreenShots::openDialog<QMessageBox>());

        // Back in sight by the user's choice, the editor still holds the
        // unsaved edit.
        editor->Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(editor));
        EXPECT_EQ(editor->EditField2()->Text(), QStringLiteral("renamed"));
        ScreenShots::keep(shot + QStringLiteral("-editor-back"));
        editor->Close();
        if (Window3 *list = Window3::Find())
            list->Close();
        RecordsModule::w_timeline[0]->Hide();
        App::initializeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
