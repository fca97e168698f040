// The event editor as a window: its fresh state, resizing, placement,
// loading an event or a date, activation, the menu enabling, keys, the
// colour drag, help, find and the document's "RE," line.

#include "EventEditorFixture.h"

#include "app/App.h"
#include "app/Menu.h"
#include "app/WHelp.h"
#include "app/WindowPrefs.h"
#include "editors/addcategories.h"
#include "platform/Clipboard.h"
#include "platform/FolderItem.h"
#include "platform/ImageWell.h"
#include "platform/Separator.h"
#include "search/WSearch.h"
#include "search/Wfind.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QTextEdit>

using namespace RecordsModule;

namespace {

// Each test drives one editor, supplied by the fixture, and reads the outcome from its widgets and
// public fields. The records and categories behind it are shared arrays and counters such as E_tz,
// Ecount and Ecategorys, so a test fills these first and then shows or reactivates the window to
// make it take them in. Loading an event is a request plus an activation: messagefrom and
// holdstring carry the request, and messagefrom falls back to "no body" once it is used. Dialog
// answers and modal hooks have to be in place before the call that opens the dialog.
class EventEditorWindow : public EventEditorFixture {};

bool shown(QWidget *w)
{
    // isHidden() rather than isVisible(): a child of a window not yet on screen is never visible,
    // but it counts as hidden only when it was hidden itself. The tests can so ask about the
    // mode's buttons before the editor is shown.
    return !w->isHidden();
}

} // namespace

TEST_F(EventEditorWindow, AFreshEditorIsInNewEventModeWithItsLaidOutTexts)
{
    EXPECT_FALSE(editor->Visible());
    for (QPushButton *b : {editor->record(), editor->done(), editor->cancel()})
        EXPECT_TRUE(shown(b) && b->isEnabled()) << b->text().toStdString();
    // The casts give the braced list one element type; without them the differing pointer types
    // would not compile.
    for (QWidget *w : {static_cast<QWidget *>(editor->saveEdit()), static_cast<QWidget *>(editor->delete_()),
                       static_cast<QWidget *>(editor->EFQ1()), static_cast<QWidget *>(editor->StaticText10())})
        EXPECT_FALSE(shown(w));
    EXPECT_EQ(editor->EditField3()->Text(), "*******");
    EXPECT_EQ(editor->STtz()->Text(), "?");
    EXPECT_EQ(editor->StaticText10()->Text(), "y/m/d h:m:s");
    EXPECT_EQ(editor->IWtz()->HelpTag(), "Earth TimeZones");
    EXPECT_FALSE(editor->holdTZ);
    EXPECT_FALSE(editor->TZW);
    EXPECT_FALSE(editor->parsedDate());
    EXPECT_EQ(editor->messagefrom, "no body"); // the reset says so
    EXPECT_EQ(editor->StaticText1(6)->Text(), "NAME:");
    EXPECT_EQ(editor->StaticText1(7)->Text(), "color");
    EXPECT_EQ(editor->StaticText1(8)->Text(), "Category");
    // The number is an index the control carries, not a position in a row: 6, 7 and 8 exist and 5
    // gives nullptr. The separators have a gap too, with 0 and 4 present and 1 absent, so a loop
    // over these indexes has to check for null.
    EXPECT_EQ(editor->StaticText1(5), nullptr);
    EXPECT_NE(editor->Separator1(0), nullptr);
    EXPECT_NE(editor->Separator1(4), nullptr);
    EXPECT_EQ(editor->Separator1(1), nullptr);
    EXPECT_EQ(editor->Width(), 619);
    EXPECT_EQ(editor->Height(), 430);
    EXPECT_EQ(editor->PopupMenu6()->List(0), "No Category");
    // "New Category" is found from the end because its row moves down as categories are added,
    // while "No Category" stays at row 0.
    EXPECT_EQ(editor->PopupMenu6()->List(editor->PopupMenu6()->ListCount() - 1), "New Category");
}

TEST_F(EventEditorWindow, ResizingMovesTheButtonsAndStretchesTheTextOnly)
{
    // The width asked for, 700, is refused and stays 619, while the height grows by 170 from 430.
    // The buttons keep 37 pixels from the bottom edge (600 - 37 = 563), and the text takes up the
    // new height at the full window width.
    editor->setSize(700, 600);
    EXPECT_EQ(editor->Width(), 619);
    EXPECT_EQ(editor->Height(), 600);
    for (QPushButton *b : {editor->record(), editor->done(), editor->cancel(), editor->saveEdit(), editor->delete_()})
        EXPECT_EQ(b->y(), 563) << b->text().toStdString();
    EXPECT_EQ(editor->EditField3()->height(), 403);
    EXPECT_EQ(editor->EditField3()->width(), 619);
}

TEST_F(EventEditorWindow, APlacementRowAppliesOncePerLoadedDocument)
{
    expectAPlacementRowAppliesOncePerLoadedDocument(WindowPrefs::EventEditor, App::window1isnewfile);
}

TEST_F(EventEditorWindow, EditingAnEventLoadsItAtTheNextActivation)
{
    // A first record that is not the one edited: if the wrong index were loaded, the date would
    // show the year 1000 instead of 44 BC.
    addEvent("1000,01,01,00,00,00");
    const int n = addEvent("-44,03,15,12,30,00", "Ides", nullptr, 0);
    Edittheeventrecord(n);
    // The sign of the year turns into the era with no shift by one, so -44 is 44 BC, and the
    // leading zeros of the other parts are dropped: 03 becomes 3 and 00 becomes 0.
    EXPECT_EQ(shownDate(), "44 BC 3/15 12:30:0");
    EXPECT_EQ(editor->Title(), "event record: Ides");
    EXPECT_EQ(editor->EditField2()->Text(), "Ides");
    EXPECT_TRUE(shown(editor->saveEdit()) && shown(editor->delete_()));
    EXPECT_FALSE(shown(editor->record()) || shown(editor->done()));
    EXPECT_FALSE(editor->isanedit);
    // Back at this text, the request has been used up.
    EXPECT_EQ(editor->messagefrom, "no body");
    EXPECT_EQ(editor->STtz()->Text(), "?");
}

TEST_F(EventEditorWindow, NewEventAfterAnEditStartsEmptyInNewEventMode)
{
    const int n = addEvent("2000,01,01,00,00,00", "old");
    Edittheeventrecord(n);
    // The command turns the same window over to the other mode instead of making a second editor,
    // so the editor pointer stays good after it.
    App::_newevent_Action();
    EXPECT_TRUE(editor->Visible());
    EXPECT_TRUE(shown(editor->record()) && shown(editor->done()));
    EXPECT_FALSE(shown(editor->saveEdit()) || shown(editor->delete_()));
    EXPECT_EQ(editor->EditField2()->Text(), "");
    EXPECT_EQ(editor->EditField3()->Text(), "");
    EXPECT_EQ(shownDate(), "2000 AD 1/1 0:0:0"); // the date is left as it was
}

TEST_F(EventEditorWindow, FillingADateFollowsTheRecordString)
{
    // The string runs year, month, day, hour, minute, second. A month or day of 00 is read as 1,
    // year 0 counts as AD, and hour 24 is kept as it stands. The eleven-digit year does not fit in
    // 32 bits, so the year must not pass through an int on its way to the box.
    const struct {
        const char *date;
        const char *shown;
    } cases[] = {
        {"2001,00,00,07,05,09", "2001 AD 1/1 7:5:9"},
        {"1999,12,31,23,59,59", "1999 AD 12/31 23:59:59"},
        {"0,01,01,00,00,00", "0 AD 1/1 0:0:0"},
        {"2001,04,31,00,00,00", "2001 AD 4/30 0:0:0"}, // a day beyond the month: its last day
        {"2001,02,30,00,00,00", "2001 AD 2/28 0:0:0"},
        {"99999999999,07,04,24,00,00", "99999999999 AD 7/4 24:0:0"},
    };
    for (const auto &c : cases) {
        // Both fields are set again in each round, because filling resets messagefrom and the next
        // string would otherwise come without a request.
        editor->messagefrom = "EditList";
        editor->holdstring = c.date;
        editor->Filldatafields();
        EXPECT_EQ(shownDate(), c.shown) << c.date;
        EXPECT_EQ(editor->messagefrom, "no body");
    }
}

TEST_F(EventEditorWindow, ALoadedZoneIsACopyShownByItsCode)
{
    const int n = addEvent("2000,01,01,00,00,00", "z", zone(-5, "EST"));
    Edittheeventrecord(n);
    ASSERT_TRUE(editor->holdTZ);
    EXPECT_NE(editor->holdTZ, E_tz[std::size_t(n)]);
    EXPECT_EQ(editor->STtz()->Text(), "EST");
    // Writing through the editor's pointer shows the two objects are separate: an edit abandoned
    // in the window must not reach the stored zone.
    editor->holdTZ->code = "changed";
    EXPECT_EQ(E_tz[std::size_t(n)]->code, "EST");
}

TEST_F(EventEditorWindow, ACategoryDialogOnScreenHidesWhenAnEventIsLoaded)
{
    const int n = addEvent("2000,01,01,00,00,00");
    addcategories *dialog = addcategories::Instance();
    Edittheeventrecord(n);
    EXPECT_FALSE(dialog->shouldiclose); // not on screen: nothing to hide
    // The same record is loaded a second time, so the dialog being on screen is the one thing that
    // differs from the check above.
    dialog->Show();
    Edittheeventrecord(n);
    EXPECT_TRUE(dialog->shouldiclose);
}

TEST_F(EventEditorWindow, ActivationChoosesTheCategoryByMode)
{
    ECategoryCount = 3;
    // Categories count from 1. The colour (k, k, k) tells from the swatch alone which category was
    // taken.
    for (int k = 1; k <= 3; ++k) {
        Ecategorys[std::size_t(k)] = QStringLiteral("c%1").arg(k);
        EcategoryColor[std::size_t(k)] = Color(k, k, k);
    }
    addEvent("2000,01,01,00,00,00", "a", nullptr, 3);
    editor->Show();
    // A category sits one row below its own number, as row 0 is "No Category": category 3 is at
    // row 4.
    EXPECT_EQ(editor->PopupMenu6()->ListIndex(), 4); // the event stored last
    editor->PopupMenu6()->setListIndex(3);
    reactivate();
    EXPECT_EQ(editor->PopupMenu6()->ListIndex(), 3); // kept across activations
    // Row 3 is category 2, hence the colour (2, 2, 2).
    EXPECT_EQ(editor->Rectangle2()->FillColor(), Color(2, 2, 2));

    // A category added meanwhile: the event stored last decides again.
    ECategoryCount = 4;
    Ecategorys[4] = "c4";
    // The changed count is what makes this activation choose afresh. The stored event has category
    // 3, so the row goes from 3 back to 4, although the new category would be at row 5.
    reactivate();
    EXPECT_EQ(editor->PopupMenu6()->ListIndex(), 4);

    // Edit mode loads the stored event's colour and category, then keeps
    // what the user changes (EditorCategoryPopupTest).
    const int n = addEvent("2001,01,01,00,00,00", "b", nullptr, 0);
    Edittheeventrecord(n);
    reactivate(); // the editor was in front already: the list's command brings it forward
    // Category 0 means none and maps to row 0, without the shift by one that the real categories
    // have.
    EXPECT_EQ(editor->PopupMenu6()->ListIndex(), 0);
    EXPECT_EQ(editor->Rectangle1()->FillColor(), Color(1, 2, 3));
    editor->PopupMenu6()->setListIndex(2);
    editor->Rectangle1()->setFillColor(Color(9, 9, 9));
    reactivate();
    EXPECT_EQ(editor->PopupMenu6()->ListIndex(), 2);
    EXPECT_EQ(editor->Rectangle1()->FillColor(), Color(9, 9, 9));
}

TEST_F(EventEditorWindow, NewCategoryLeftWithoutAddingReturnsToTheHeldRow)
{
    ECategoryCount = 2;
    Ecategorys[1] = "a";
    Ecategorys[2] = "b";
    editor->Show();
    editor->Ecategoryhold = 2;
    QString cue;
    // The hook goes in before the row is chosen, since choosing "New Category" opens the dialog at
    // once. It notes the cue and closes the dialog without adding anything, as a user who changes
    // his mind would.
    Window::setModalHook([&cue](Window *w) {
        if (auto *d = dynamic_cast<addcategories *>(w)) {
            cue = d->STcue()->Text();
            d->Close();
        }
    });
    PopupMenu *popup = editor->PopupMenu6();
    // Setting the row from code runs the same change handling as a pick by the user; the cue read
    // below depends on that.
    popup->setListIndex(popup->ListCount() - 1);
    EXPECT_EQ(cue, "addEventCategory");
    EXPECT_EQ(popup->ListIndex(), 2);
    // The held value is a row, not a category number: row 2 shows category 1, so its colour comes
    // from element 1.
    EXPECT_EQ(editor->Rectangle2()->FillColor(), EcategoryColor[1]);
}

TEST_F(EventEditorWindow, AColourPickerCancelledKeepsTheColour)
{
    editor->Rectangle1()->setFillColor(Color(10, 20, 30));
    ScriptedDialogs::answerCancel();
    editor->Rectangle1_MouseDown(1, 1);
    EXPECT_EQ(editor->Rectangle1()->FillColor(), Color(10, 20, 30));
    // The second round confirms the picker. It shows that the press can change the colour, so the
    // unchanged colour above comes from the cancel.
    ScriptedDialogs::answerColor(Color(1, 1, 1));
    editor->Rectangle1_MouseDown(1, 1);
    EXPECT_EQ(editor->Rectangle1()->FillColor(), Color(1, 1, 1));
}

// ---- Menus and keys ----------------------------------------------------------------------

TEST_F(EventEditorWindow, MenuEnablingFollowsModeCountEraAndClipboard)
{
    const int first = addEvent("2000,01,01,00,00,00");
    editor->Show();
    // Sixteen rounds cross the four conditions, so an item that follows the wrong one fails in at
    // least one round. The text in at names the round.
    for (bool edit : {false, true}) {
        for (int count : {1, 2}) {
            for (bool bc : {false, true}) {
                for (bool clipText : {false, true}) {
                    // The count goes back to 1 in each round. Without this the events added in
                    // earlier rounds would pile up, and a round meant to have one event would have
                    // several.
                    Ecount = 1;
                    if (count == 2)
                        addEvent("2001,01,01,00,00,00");
                    if (edit)
                        editor->setEditMode();
                    else
                        editor->setNewEventMode();
                    TheRecordToEdit = first;
                    editor->datebox->EFyear()->setText("5");
                    // Both radio buttons are set, so the era does not depend on one of them
                    // switching the other off.
                    editor->datebox->RBad()->setValue(!bc);
                    editor->datebox->RBbc()->setValue(bc);
                    if (clipText) {
                        Clipboard clip;
                        clip.setText(QStringLiteral("July 4, 1776"));
                    } else {
                        QGuiApplication::clipboard()->clear();
                    }
                    editor->runEnableMenuItems();
                    const std::string at = "edit " + std::to_string(edit) + " count " + std::to_string(count)
                                           + " bc " + std::to_string(bc) + " text " + std::to_string(clipText);
                    // Stepping needs edit mode and another record to go to: in edit mode with one
                    // event both items are grey, and in new-event mode they are grey even with
                    // two.
                    EXPECT_EQ(RecordOptionsNextRecord()->Enabled(), edit && count == 2) << at;
                    EXPECT_EQ(RecordOptionsPreviousRecord()->Enabled(), edit && count == 2) << at;
                    EXPECT_EQ(Editcalendar()->Enabled(), !bc) << at;
                    // Pasting a date belongs to new-event mode, and there it also needs text on
                    // the clipboard. An empty clipboard greys the item and hides the set.
                    EXPECT_EQ(EditDatePaste()->Enabled(), !edit && clipText) << at;
                    EXPECT_EQ(EditDatePasteSet()->Visible(), !edit && clipText) << at;
                    EXPECT_TRUE(EditFind()->Enabled() && MacDatestartdate()->Enabled()) << at;
                    EXPECT_FALSE(MacDateenddate()->Enabled()) << at;
                }
            }
        }
    }
    // The check mark follows this flag and is brought up to date only when the menus are enabled
    // again, hence the second run.
    editor->cbquick = true;
    editor->runEnableMenuItems();
    EXPECT_TRUE(RecordOptionsTextInput()->Checked());
    EXPECT_FALSE(EventCategoriesEditList()->Enabled());
}

TEST_F(EventEditorWindow, CommandWHidesTheEditorAndLeavesItsMenus)
{
    editor->Show();
    editor->EditField2()->setText("typed");
    EXPECT_TRUE(RecordOptions()->Visible());
    // The key is typed into a text field, so the field has to pass it on to the window instead of
    // keeping it.
    EditorTest::typeKey(editor->EditField2(), Qt::Key_W, "W", Qt::ControlModifier);
    EXPECT_FALSE(editor->Visible());
    // Hidden and not closed: the window and what was typed in it survive, which the text after the
    // next Show() confirms.
    EXPECT_FALSE(editor->isClosed());
    EXPECT_TRUE(TimelineOptions()->Visible());
    for (MenuItem *item : {RecordOptions(), Editcalendar(), EditDatePaste(), EditDatePasteSet(), Editsep1()})
        EXPECT_FALSE(item->Visible()) << item->Name().toStdString();
    editor->Show();
    EXPECT_EQ(editor->EditField2()->Text(), "typed");
}

TEST_F(EventEditorWindow, TabLeadsFromTheQuickFieldToTheNameAndShiftTabBack)
{
    editor->Show();
    editor->_RecordOptionsTextInput_Action();
    // A field gets the keyboard focus only in an active window, and the change can arrive as an
    // event. Each step is therefore followed by processEvents() before the focus is read.
    editor->activateWindow();
    editor->EFQ1()->setFocus();
    QCoreApplication::processEvents();
    EditorTest::typeKey(editor->EFQ1(), Qt::Key_Tab, "\t");
    QCoreApplication::processEvents();
    EXPECT_TRUE(editor->EditField2()->hasFocus());
    // Qt reports Shift+Tab as the key Backtab, not as Tab with a modifier.
    EditorTest::typeKey(editor->EditField2(), Qt::Key_Backtab, "\t", Qt::ShiftModifier);
    QCoreApplication::processEvents();
    EXPECT_TRUE(editor->EFQ1()->hasFocus());

    // Quick entry off: Tab follows the normal order.
    editor->_RecordOptionsTextInput_Action();
    editor->EditField2()->setFocus();
    QCoreApplication::processEvents();
    EditorTest::typeKey(editor->EditField2(), Qt::Key_Tab, "\t");
    QCoreApplication::processEvents();
    EXPECT_FALSE(editor->EditField2()->hasFocus());
    EXPECT_FALSE(editor->EFQ1()->hasFocus());
}

TEST_F(EventEditorWindow, DraggingTheCategorySwatchOntoTheEventSwatchGivesItsColour)
{
    editor->Show();
    editor->Rectangle1()->setFillColor(Color(1, 1, 1));
    editor->Rectangle2()->setFillColor(Color(200, 0, 0));
    // The centres are in the surface's coordinates, where the mouse events are sent. Both ends
    // count: the press must fall on the category swatch and the release on the event swatch, and
    // the two failing drags each get one end wrong.
    const QPoint category = editor->Rectangle2()->geometry().center();
    const QPoint event = editor->Rectangle1()->geometry().center();
    EditorTest::pressAndRelease(editor->surface(), category, QPoint(10, 300)); // released elsewhere
    EXPECT_EQ(editor->Rectangle1()->FillColor(), Color(1, 1, 1));
    EditorTest::pressAndRelease(editor->surface(), QPoint(10, 300), event); // pressed elsewhere
    EXPECT_EQ(editor->Rectangle1()->FillColor(), Color(1, 1, 1));
    EditorTest::pressAndRelease(editor->surface(), category, event);
    EXPECT_EQ(editor->Rectangle1()->FillColor(), Color(200, 0, 0));
}

TEST_F(EventEditorWindow, HelpReadsTheZoneHelpOnlyWhileTheDrawerShows)
{
    editor->Show();
    editor->_ZORVHelpWindow_Action();
    EXPECT_EQ(WHelp::Instance()->Title(), "Event Record Help");
    editor->datebox->EFyear()->setText("2000");
    editor->IWtz_MouseDown(1, 1);
    // An ASSERT, because the next title means nothing unless the drawer did open.
    ASSERT_TRUE(editor->TZW);
    editor->_ZORVHelpWindow_Action();
    EXPECT_EQ(WHelp::Instance()->Title(), "TimeZoneHelp");
    editor->closeTimeZoneDrawer();
    editor->_ZORVHelpWindow_Action();
    EXPECT_EQ(WHelp::Instance()->Title(), "Event Record Help");
}

TEST_F(EventEditorWindow, FindConfirmedShowsTheFoundWindowCancelledNothing)
{
    editor->Show();
    // The hook sees whatever modal window comes up, so it checks the type before pressing. Button
    // 2 cancels the search, and no result window may be left behind.
    Window::setModalHook([](Window *w) {
        if (auto *s = dynamic_cast<WSearch *>(w))
            s->PushButton2_Action();
    });
    editor->_editfind_Action();
    EXPECT_EQ(Wfind::Find(), nullptr);

    Window::setModalHook([](Window *w) {
        if (auto *s = dynamic_cast<WSearch *>(w)) {
            s->EditField1()->setText("Ides");
            s->PushButton1_Action();
        }
    });
    editor->_editfind_Action();
    ASSERT_NE(Wfind::Find(), nullptr);
    EXPECT_TRUE(Wfind::Find()->Visible());
    EXPECT_EQ(Wfind::Find()->Title(), "Search = Ides");
    // The search dialog itself is gone once the result window has taken over.
    EXPECT_EQ(Window::FindAny<WSearch>(), nullptr);
}

TEST_F(EventEditorWindow, TheDocumentRecordsTheEditorsPlace)
{
    // Saves the document under its own name for each check and gives back the bytes. A file that
    // cannot be opened gives an empty array, so the contains() check fails instead of passing
    // unnoticed.
    const auto saved = [](const char *name) {
        const QString path = TestSupport::scratchFolder() + "/" + name;
        EXPECT_TRUE(App::Savethefile(FolderItem(path)));
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    editor->Show();
    editor->setTop(133);
    editor->setLeft(71);
    // The line gives top before left: 133 is the top and 71 the left.
    EXPECT_TRUE(saved("shown.zorv").contains("RE,133,71"));

    // Hidden, it gives the place it keeps; while a placement waits for its
    // next activation (as a loaded document leaves one), that placement.
    editor->Hide();
    EXPECT_TRUE(saved("hidden.zorv").contains("RE,133,71"));
    // A bare window that only carries the place 120, 80 into storePlacement(); the editor itself
    // has not moved when the pending place is saved.
    Window *other = Window::Make<Window>();
    other->setTop(120);
    other->setLeft(80);
    WindowPrefs::storePlacement(*other, WindowPrefs::EventEditor, App::window1isnewfile);
    EXPECT_TRUE(saved("pending.zorv").contains("RE,120,80"));
    editor->Show();
    // Showing the editor uses the waiting placement. QPoint takes left first, so the order is the
    // reverse of the "RE" line.
    EXPECT_EQ(QPoint(editor->Left(), editor->Top()), QPoint(80, 120));
}
