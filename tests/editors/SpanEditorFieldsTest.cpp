// The span editor's menu enabling, keys and shortcuts, the zone well and
// the colour drag.

#include "SpanEditorFixture.h"

#include "app/Menu.h"
#include "editors/Wtimezone.h"
#include "model/testwindow.h"
#include "platform/Clipboard.h"
#include "platform/MenuDispatcher.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMouseEvent>

using namespace RecordsModule;

namespace {

// Drives the span editor's inputs and checks which menu items, dialogs and colours result. Spans
// and dates go in through the fixture's addSpan and setDates; a test then calls a handler directly
// or sends a key, a shortcut or a mouse drag. The span count, the menu items, the clipboard and
// the scripted dialogs are shared program state, so a test that loops resets the ones it relies
// on.
class SpanEditorFields : public SpanEditorFixture {};

} // namespace

TEST_F(SpanEditorFields, MenuEnablingFollowsModeCountEraAndClipboard)
{
    const int first = addSpan("2000,01,01,00,00,00", "2001,01,01,00,00,00");
    editor->Show();
    for (bool edit : {false, true}) {
        for (int count : {1, 2}) {
            for (int bcBox : {0, 1, 2}) {
                for (bool clipText : {false, true}) {
                    // Only the count is put back. The second span's slot keeps its old data until
                    // addSpan raises the count to 2 again and writes over it, so the 24 passes
                    // never hold more than two spans.
                    Scount = 1;
                    if (count == 2)
                        addSpan("2002,01,01,00,00,00", "2003,01,01,00,00,00");
                    edit ? editor->setEditMode() : editor->setNewSpanMode();
                    // Set directly, without loading the span, so stepping has a current record
                    // while the dates come from setDates below.
                    editor->therecordtoedit = first;
                    // Box 1 puts the start in 5 BC, box 2 puts the end in 4 BC, and box 0 leaves
                    // both dates AD.
                    setDates(bcBox == 1 ? "-5,01,01,00,00,00" : "5,01,01,00,00,00",
                             bcBox == 2 ? "-4,01,01,00,00,00" : "6,01,01,00,00,00");
                    if (clipText)
                        Clipboard().setText(QStringLiteral("July 4, 1776"));
                    else
                        QGuiApplication::clipboard()->clear();
                    editor->runEnableMenuItems();
                    const std::string at = "edit " + std::to_string(edit) + " count " + std::to_string(count)
                                           + " bc box " + std::to_string(bcBox) + " text " + std::to_string(clipText);
                    EXPECT_EQ(RecordOptionsNextRecord()->Enabled(), edit && count == 2) << at;
                    EXPECT_EQ(RecordOptionsPreviousRecord()->Enabled(), edit && count == 2) << at;
                    // A BC year in either box is enough to turn the calendar item off, whatever
                    // the mode, count or clipboard.
                    EXPECT_EQ(Editcalendar()->Enabled(), bcBox == 0) << at;
                    EXPECT_EQ(EditDatePaste()->Enabled(), !edit && clipText) << at;
                    EXPECT_EQ(EditDatePasteSet()->Visible(), !edit && clipText) << at;
                    EXPECT_TRUE(MacDatestartdate()->Enabled() && MacDateenddate()->Enabled()) << at;
                    EXPECT_TRUE(AddIntervaltostart()->Enabled() && AddIntervalfromEnd()->Enabled()) << at;
                }
            }
        }
    }
    editor->cbquick = true;
    editor->runEnableMenuItems();
    EXPECT_TRUE(RecordOptionsTextInput()->Checked());
    EXPECT_FALSE(SpanCategoriesEditList()->Enabled());
}

TEST_F(SpanEditorFields, CommandWHidesTheEditorAndGivesTheMenusBack)
{
    editor->Show();
    EXPECT_TRUE(RecordOptions()->Visible());
    // The key is typed into the name field, so the shortcut has to work while a text field takes
    // the typing.
    EditorTest::typeKey(editor->EditField2(), Qt::Key_W, "W", Qt::ControlModifier);
    EXPECT_FALSE(editor->Visible());
    // Hidden is not closed: the same window object stays usable for the next Show.
    EXPECT_FALSE(editor->isClosed());
    EXPECT_TRUE(TimelineOptions()->Visible());
    for (MenuItem *item : {RecordOptions(), Editcalendar(), EditDatePaste(), EditDatePasteSet(), Editsep1()})
        EXPECT_FALSE(item->Visible()) << item->Name().toStdString();
}

TEST_F(SpanEditorFields, TheDurationShortcutsReachTheEditor)
{
    addSpans(2);
    editor->Show();
    QString shownTitle;
    // The hook stands in for the user: it notes the title of the modal window and hides it, so
    // that dispatchShortcut can return.
    Window::setModalHook([&shownTitle](Window *w) {
        shownTitle = w->Title();
        w->Hide();
    });
    EXPECT_TRUE(MenuDispatcher::dispatchShortcut(QKeyCombination(Qt::ControlModifier | Qt::MetaModifier, Qt::Key_S)));
    EXPECT_EQ(shownTitle, testwindow::addTitle);
    EXPECT_TRUE(MenuDispatcher::dispatchShortcut(QKeyCombination(Qt::ControlModifier | Qt::MetaModifier, Qt::Key_E)));
    // Both shortcuts open a window of the same kind, so the title tells adding from subtracting.
    // If the second opened nothing, the title noted for the first would still be here and the
    // check would fail.
    EXPECT_EQ(shownTitle, testwindow::subtractTitle);
}

TEST_F(SpanEditorFields, TheZoneWellNeedsAStartFromTenAd)
{
    // The limit lies between years 9 and 10, and an empty year is refused like a BC one. The last
    // row has a BC end and still opens, because only the start counts. It must stay last: the rows
    // before it expect no drawer to exist yet.
    const struct {
        const char *start;
        const char *end;
        bool opens;
    } cases[] = {
        {"9,01,01,00,00,00", "2000,01,01,00,00,00", false},
        {",01,01,00,00,00", "2000,01,01,00,00,00", false},
        {"-500,01,01,00,00,00", "2000,01,01,00,00,00", false},
        {"10,01,01,00,00,00", "-5,01,01,00,00,00", true},
    };
    editor->Show();
    for (const auto &c : cases) {
        setDates(c.start, c.end);
        // Empties the message log, so an opening row can expect no message at all.
        ScriptedDialogs::clear();
        // Only a refusal shows a message, so only then is a button press queued to answer it.
        if (!c.opens)
            ScriptedDialogs::answerButton(MessageDialogButton::Action);
        editor->IWtz_MouseDown(1, 1);
        EXPECT_EQ(bool(editor->TZW), c.opens) << c.start;
        EXPECT_EQ(ScriptedDialogs::lastMessage(), c.opens ? "" : "No timezones for year < 10 AD") << c.start;
    }
    editor->closeTimeZoneDrawer();
}

TEST_F(SpanEditorFields, DraggingTheCategorySwatchOntoTheSpanSwatchGivesItsColour)
{
    editor->Show();
    // The two swatches start with different colours, so a drag that does nothing can be told from
    // one that copies.
    editor->Rectangle1()->setFillColor(Color(1, 1, 1));
    editor->Rectangle2()->setFillColor(Color(200, 0, 0));
    const QRect category = editor->Rectangle2()->geometry();
    const QPoint span = editor->Rectangle1()->geometry().center();
    EditorTest::pressAndRelease(editor->surface(), category.topLeft(), span); // the edge is not inside
    EXPECT_EQ(editor->Rectangle1()->FillColor(), Color(1, 1, 1));
    EditorTest::pressAndRelease(editor->surface(), category.center(), span);
    EXPECT_EQ(editor->Rectangle1()->FillColor(), Color(200, 0, 0));
    EXPECT_EQ(editor->Rectangle3()->FillColor(), Color(200, 0, 0));
}
