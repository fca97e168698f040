// The picture text window: the listing, its placement, find and undo.

#include "MenuClicks.h"
#include "PictureFixture.h"

#include "app/WHelp.h"
#include "app/WindowPrefs.h"
#include "model/RecordsModule_dates.h"
#include "picture/wPicText.h"
#include "platform/ScreenPlacement.h"
#include "platform/ScriptedDialogs.h"
#include "platform/ShapeControl.h"
#include "platform/ListingArea.h"
#include "platform/MenuBar.h"
#include "platform/MenuDispatcher.h"
#include "platform/MenuItem.h"
#include "platform/TextField.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QScreen>
#include <QKeyEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>

namespace {

using namespace RecordsModule;

// Checks the picture's text window by building a small picture, listing it and driving the
// window's own handlers, keys and menu items. The tests get the window from listed(), which
// rebuilds picture and listing on each call. A test that changes the records, the flags or the
// stored placement afterwards calls wakemeup again, because that call takes them up. The select
// and key helpers stand in for mouse and keyboard on the listing area, and the results are read
// back as text, caret, selection and enabled state.
class PictureText : public PictureFixture {
protected:
    // A picture of events 1 and 2 and span 1 on level 1, listed.
    wPicText &listed(bool texts)
    {
        // A second call in one test replaces both holders of the earlier picture, this member and
        // position 0 of w_LinePics, so a window reference from the earlier call must not be used
        // any more.
        picture = blankPicture();
        picture->mytitle = QStringLiteral("pic");
        // Position 0 of NGevent is already filled, so events 1 and 2 land at positions 1 and 2,
        // the numbers they are listed under.
        for (int i : {1, 2})
            picture->NGevent.push_back(std::make_shared<CL_events>(0, i));
        picture->NGspan.push_back(std::make_shared<CL_spans>(0, 10, 1));
        // One count per level, separated by commas: "1" gives level 1 its single span.
        picture->spansperlevel = QStringLiteral("1");
        picture->NumberOfSpanLevels = 1;
        RecordsModule::w_LinePics.assign(1, picture);
        Etext[1] = QStringLiteral("first text");
        Etext[2] = QStringLiteral("second text");
        Stext[1] = QStringLiteral("span text");
        wPicText &t = *picture->mytextW;
        // Set ahead of wakemeup, which decides what the listing holds.
        t.addtext = texts;
        t.wakemeup(false, 0);
        return t;
    }
    // Text() ends lines with a carriage return, while toPlainText() uses a line feed. A listing
    // that ends in a line end gives an empty last string.
    static QStringList lines(wPicText &t) { return t.EditField1()->Text().split(QLatin1Char('\r')); }

    // The first setPosition drops the anchor at start and the second moves only the caret, so the
    // caret ends up at start + length. A length of 0 gives a bare caret with no selection.
    static void select(ListingArea &area, int start, int length)
    {
        QTextCursor c(area.document());
        c.setPosition(start);
        c.setPosition(start + length, QTextCursor::KeepAnchor);
        area.setTextCursor(c);
    }
    // sendEvent delivers before it returns and does not take the event over, so the event can live
    // on the stack and the caller can check the text at once.
    static void key(ListingArea &area, Qt::Key k, const QString &text = {})
    {
        QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier, text);
        QApplication::sendEvent(&area, &press);
    }

    std::shared_ptr<NewGraph> picture;
};

// Without texts the event lines follow each other directly. With texts each record line is
// followed by its text and a blank line, so the same records fill 13 strings instead of 9.
TEST_F(PictureText, TwoEventsAndASpanLineByLine)
{
    const QString e1 = "1) E1   [" + makedatestring(Estring[1], true, true) + "]";
    const QString e2 = "2) E2   [" + makedatestring(Estring[2], true, true) + "]";
    // A span is numbered by level and place within the level, so the first span of level 1 is 1.1;
    // its two dates are joined by TO.
    const QString s1 = "1.1) A   [" + makedatestring(Sstring[1][1], true, true) + "  TO  " +
                       makedatestring(Sstring[1][2], true, true) + "]";
    EXPECT_EQ(lines(listed(false)), QStringList({"Events", "", e1, e2, "", "", "Spans:  Level 1", s1, ""}));
    wPicText &t = listed(true);
    EXPECT_EQ(lines(t), QStringList({"Events", "", e1, "first text", "", e2, "second text", "", "Spans:  Level 1", s1,
                                     "span text", "", ""}));
    EXPECT_EQ(t.Title(), "Picture Text: pic");
    // wakemeup(false, 0) makes the listing without showing the window.
    EXPECT_FALSE(t.Visible());
    EXPECT_EQ(t.EditField1()->textCursor().position(), t.EditField1()->toPlainText().size()) << "caret at the end";
}

// Levels whose count is not a number, missing or 0 get their heading only;
// the spans of a later level are taken from where the earlier ones ended.
TEST_F(PictureText, LevelsWithoutACountListNoSpans)
{
    // Begins after the number, because the same span is listed here under level 4.
    const QString s1 = ") A   [" + makedatestring(Sstring[1][1], true, true) + "  TO  " +
                       makedatestring(Sstring[1][2], true, true) + "]";
    wPicText &t = listed(false);
    picture->NGevent.resize(1); // no events
    picture->NumberOfSpanLevels = 4;
    // One case per level: not a number, missing, 0, and 5. The first three take no span, so the
    // only span is still there for level 4. That level asks for five but gets the one that exists,
    // as 4.1.
    picture->spansperlevel = QStringLiteral("x,,0,5");
    t.wakemeup(false, 0);
    EXPECT_EQ(lines(t), QStringList({"Events", "", "", "", "Spans:  Level 1", "", "", "Spans:  Level 2", "", "",
                                     "Spans:  Level 3", "", "", "Spans:  Level 4", "4.1" + s1, ""}));
}

TEST_F(PictureText, ColoursFollowTheRecordsAndHeadingsStayBlack)
{
    Ecolor[2] = RGB(200, 0, 0);
    wPicText &t = listed(false);
    t.textusecolors = true;
    t.wakemeup(false, 0);
    // Reads the first fragment of a line. An empty line has no fragment, so only lines with text
    // can be asked: 0 and 6 are headings, 3 is the second event.
    auto colourOfLine = [&](int line) {
        const QTextBlock b = t.EditField1()->document()->findBlockByNumber(line);
        return b.begin().fragment().charFormat().foreground().color();
    };
    EXPECT_EQ(colourOfLine(0), QColor(0, 0, 0));
    EXPECT_EQ(colourOfLine(3), QColor(200, 0, 0));
    EXPECT_EQ(colourOfLine(6), QColor(0, 0, 0));
    keepWindowShot(t, QStringLiteral("picture-text"));
    t.textusecolors = false;
    t.wakemeup(false, 0);
    EXPECT_EQ(colourOfLine(3), QColor(0, 0, 0)) << "replaced, not recoloured";
    // The document is a direct child of the field, and three listings have been made by now, so a
    // count of 1 shows that each rebuild removed the one before.
    EXPECT_EQ(t.EditField1()->findChildren<QTextDocument *>(Qt::FindDirectChildrenOnly).size(), 1)
        << "an old listing is let go";

    // A record deleted since the build is left out.
    picture->NGevent[1]->record = Ecount + 3;
    // A record number above Ecount counts as deleted. The other event keeps its number 2, since
    // the number is the position in the picture and not a count of the lines written.
    t.wakemeup(false, 0);
    EXPECT_FALSE(t.EditField1()->Text().contains("1) E1"));
    EXPECT_TRUE(t.EditField1()->Text().contains("2) E2"));
}

TEST_F(PictureText, PlacementFromTheRowAndStoredAtClosing)
{
    wPicText &t = listed(false);
    // The fields after the tag are top, left, height and width, so 10,20,300,400 becomes a window
    // at left 20 that is 400 wide and 300 high.
    WindowPrefs::storeText(WindowPrefs::PictureTextColumn, QStringLiteral("NGT,10,20,300,400"));
    t.wakemeup(false, 0);
    // A top of 10 would leave the title bar above the screen: it comes down.
    const int top = std::max(10, QGuiApplication::primaryScreen()->availableGeometry().top() + titleBarHeightOf(t));
    EXPECT_EQ(QRect(t.Left(), t.Top(), t.Width(), t.Height()), QRect(20, top, 400, 300));
    // The listing takes the full width and all but 20 pixels of the height.
    EXPECT_EQ(t.EditField1()->size(), QSize(400, 280));

    // Four different numbers, so that two fields swapped in the stored row would show.
    t.setTop(44);
    t.setLeft(300);
    t.setSize(520, 200);
    t.Close();
    EXPECT_EQ(WindowPrefs::readText(WindowPrefs::PictureTextColumn), "NGT,44,300,200,520");
    EXPECT_FALSE(App::newgraphtextopen);
}

// The search ignores case, so "dog" first matches "Dog" at 4. searchPosition counts from 1 and
// points just past the match: 4 + 1 + 3 = 8. The next search goes on from there to 14, and the one
// after finds nothing, as it does not start again at the top.
TEST_F(PictureText, FindSelectsStepsOnAndReportsTheEnd)
{
    wPicText &t = listed(false);
    t.EditField1()->setPlainText(QStringLiteral("The Dog and a dog."));
    t._findfind_Action();
    EXPECT_TRUE(t.FindRect->isVisibleTo(&t));
    t.FindEditfield->setText(QStringLiteral("dog"));
    // Character 13 is Return, passed to the handler directly.
    t.FindEditfield_KeyDown(QString(QChar(13)));
    EXPECT_FALSE(t.FindRect->isVisibleTo(&t)) << "Return searches and closes the box";
    QTextCursor c = t.EditField1()->textCursor();
    EXPECT_EQ(c.selectionStart(), 4);
    EXPECT_EQ(c.selectedText().size(), 3);
    EXPECT_EQ(t.searchPosition(), 8);

    t._findnext_Action();
    EXPECT_EQ(t.EditField1()->textCursor().selectionStart(), 14);
    t._findnext_Action();
    EXPECT_EQ(ScriptedDialogs::lastMessage(), "\"dog\"\r could not be found.");
    EXPECT_EQ(t.EditField1()->textCursor().selectionStart(), 14) << "the selection stays";
}

TEST_F(PictureText, UndoPutsBackARemovedSelectionOnly)
{
    wPicText &t = listed(false);
    ListingArea &area = *t.EditField1();
    area.setPlainText(QStringLiteral("0123456789abcdefghij"));

    // A plain click arms nothing.
    select(area, 10, 3);
    select(area, 18, 0);
    // The enabled state is only as fresh as the last run of this handler, so it runs before each
    // look at the item.
    t.Event_EnableMenuItems();
    EXPECT_FALSE(t.EditUndo()->Enabled());
    // Called past the greyed menu item, the action must still leave the text alone.
    t._EDITUndo_Action();
    EXPECT_EQ(area.Text(), "0123456789abcdefghij");

    // Deleted: Undo puts "abc" back at 10 and is spent.
    select(area, 10, 3);
    key(area, Qt::Key_Backspace);
    EXPECT_EQ(area.Text(), "0123456789defghij");
    t.Event_EnableMenuItems();
    EXPECT_TRUE(t.EditUndo()->Enabled());
    t._EDITUndo_Action();
    EXPECT_EQ(area.Text(), "0123456789abcdefghij");
    EXPECT_FALSE(t.undoArmed());

    // Typed over: what was typed is replaced, nothing more.
    select(area, 10, 3);
    // The x replaces "abc" and the y joins it, so the typed stretch runs from 10 to 12. Undo has
    // to remember that stretch itself, because the caret is at 18 when it runs.
    key(area, Qt::Key_X, "x");
    key(area, Qt::Key_Y, "y");
    EXPECT_EQ(area.Text(), "0123456789xydefghij");
    EXPECT_EQ(area.textCursor().position(), 12);
    select(area, 18, 0); // the caret moved away after typing
    t._EDITUndo_Action();
    EXPECT_EQ(area.Text(), "0123456789abcdefghij");
}

// Edit > Cut, Copy, Paste and Clear, chosen in the menu bar, do in the text
// window what their keys do there, on the listing or the find field,
// whichever has the focus (Clear removes the selection, as the Delete key
// does), and are greyed where there is nothing for them to act on. The
// picture window, which holds no text, offers Copy (the picture) alone, Use
// Colors greyed too, and so does the picture help under the same bar.
TEST_F(PictureText, EditItemsDoWhatTheirKeysDoOrAreGreyed)
{
    wPicText &t = listed(false);
    t.Show();
    // A field can hold the focus only in an active window, and the Edit items go by the focus.
    t.systemActivated();
    ListingArea &area = *t.EditField1();
    area.setPlainText(QStringLiteral("0123456789"));
    area.setFocus();
    QClipboard &clipboard = *QGuiApplication::clipboard();
    // Runs the enabling first, since Enabled() alone would give the state left by an earlier run.
    const auto offered = [&t](const char *item) {
        MenuDispatcher::runEnabling(t.menuBar());
        return t.menuBar()->Lookup(QString::fromLatin1(item))->Enabled();
    };

    clipboard.setText(QStringLiteral("pasted"));
    // A bare caret at 3: enough for Paste, which inserts there, but nothing for Cut, Copy or Clear
    // to take.
    select(area, 3, 0);
    EXPECT_FALSE(offered("EditCut") || offered("EditCopy") || offered("EditClear")) << "nothing selected";
    ASSERT_TRUE(offered("EditPaste"));
    EXPECT_TRUE(offered("EditUseColors")) << "the listing's colours";
    ASSERT_TRUE(MenuClicks::choose(t, QStringLiteral("Edit"), QStringLiteral("Paste")));
    EXPECT_EQ(area.Text(), "012pasted3456789");

    area.setPlainText(QStringLiteral("0123456789"));
    select(area, 2, 3);
    ASSERT_TRUE(MenuClicks::choose(t, QStringLiteral("Edit"), QStringLiteral("Copy")));
    EXPECT_EQ(clipboard.text(), "234");
    EXPECT_EQ(area.Text(), "0123456789");
    // Overwritten because Copy has just put the same "234" there; otherwise Cut could leave the
    // clipboard alone unnoticed. The selection from Copy still stands, so Cut needs no new one.
    clipboard.setText(QStringLiteral("kept"));
    ASSERT_TRUE(MenuClicks::choose(t, QStringLiteral("Edit"), QStringLiteral("Cut")));
    EXPECT_EQ(clipboard.text(), "234");
    EXPECT_EQ(area.Text(), "0156789");
    select(area, 0, 2);
    clipboard.setText(QStringLiteral("kept"));
    ASSERT_TRUE(MenuClicks::choose(t, QStringLiteral("Edit"), QStringLiteral("Clear")));
    EXPECT_EQ(area.Text(), "56789");
    EXPECT_EQ(clipboard.text(), "kept") << "Clear leaves the clipboard";
    EXPECT_TRUE(t.undoArmed()) << "as a removal by key arms Undo";

    // The find field, when it has the focus.
    t._findfind_Action();
    t.FindEditfield->setText(QStringLiteral("dog days"));
    t.FindEditfield->setFocus();
    // Four characters take in the space, which leaves "days" in the field and "dog " on the
    // clipboard. The listing must not change.
    t.FindEditfield->setSelection(0, 4);
    ASSERT_TRUE(MenuClicks::choose(t, QStringLiteral("Edit"), QStringLiteral("Cut")));
    EXPECT_EQ(t.FindEditfield->Text(), "days");
    EXPECT_EQ(clipboard.text(), "dog ");
    EXPECT_EQ(area.Text(), "56789");

    NewGraph &g = *picture;
    g.Show();
    g.systemActivated();
    // choose gives false for a greyed item.
    for (const char *item : {"Cut", "Paste", "Clear", "Use Colors"})
        EXPECT_FALSE(MenuClicks::choose(g, QStringLiteral("Edit"), QString::fromLatin1(item))) << item;
    MenuDispatcher::runEnabling(g.menuBar());
    EXPECT_TRUE(g.EditCopy()->Enabled());

    EXPECT_FALSE(g._zorvhelpHelp_Action());
    WHelp *help = WHelp::Instance();
    help->systemActivated();
    ASSERT_EQ(help->menuBar(), MBNewGraph::Instance());
    // Emptied so that the text compared below can only come from this Copy. Nothing is selected in
    // the help here, and the whole text is expected.
    clipboard.clear();
    ASSERT_TRUE(MenuClicks::choose(*help, QStringLiteral("Edit"), QStringLiteral("Copy")));
    EXPECT_EQ(clipboard.text(), help->EditField1()->toPlainText());
    for (const char *item : {"Cut", "Paste", "Clear"})
        EXPECT_FALSE(MenuClicks::choose(*help, QStringLiteral("Edit"), QString::fromLatin1(item))) << item;
    help->Close();
}

// Find counts every line end as one character, within a record's lines
// and between records alike, so a selection matches the text's positions.
TEST_F(PictureText, FindInAListingWithTextsSelectsWhereTheTextHasIt)
{
    wPicText &t = listed(true);
    const QString text = t.EditField1()->Text();
    // The three lie further and further down the listing, so a line end counted as two characters
    // would shift each later selection by more.
    for (const QString &wanted : {QStringLiteral("first text"), QStringLiteral("2) E2"), QStringLiteral("span text")}) {
        t.FindEditfield->setText(wanted);
        t.FindButton_Action();
        const QTextCursor c = t.EditField1()->textCursor();
        EXPECT_EQ(c.selectionStart(), text.indexOf(wanted)) << wanted.toStdString();
        EXPECT_EQ(c.selectedText(), wanted);
        EXPECT_EQ(t.searchPosition(), text.indexOf(wanted) + 1 + wanted.size());
    }

    // The line found is the first one shown.
    QStringList many;
    for (int k = 0; k < 100; ++k)
        many << QStringLiteral("line %1").arg(k);
    t.EditField1()->setPlainText(many.join(QLatin1Char('\n')));
    t.FindEditfield->setText(QStringLiteral("line 60"));
    t.FindButton_Action();
    EXPECT_EQ(t.EditField1()->verticalScrollBar()->value(), 60);
}

// A hidden window writes its listing when it is read or shown, and what it
// writes is the records as they were when the listing was asked for.
TEST_F(PictureText, AHiddenListingShowsTheRecordsAsTheyWereWhenListed)
{
    wPicText &t = listed(true);
    // Taken with findChild because reading through EditField1() would write the listing before
    // Show gets to do it.
    ListingArea &area = *t.findChild<ListingArea *>(); // the area itself, as the screen shows it
    // Both positions now point at event 1, so it is listed twice, as 1) and as 2).
    picture->NGevent[2]->record = 1;
    t.wakemeup(false, 0);
    // All of these changes come after wakemeup, so none may show in the listing written by Show
    // below.
    Ename[1] = QStringLiteral("Renamed");
    Etext[1] = QStringLiteral("new text");
    Ecolor[1] = RGB(0, 0, 200);
    Ecount = 0; // as if every event were deleted

    t.Show();
    const QStringList shown = area.Text().split(QLatin1Char('\r'));
    EXPECT_EQ(shown.mid(2, 6), QStringList({"1) E1   [" + makedatestring(Estring[1], true, true) + "]", "first text", "",
                                            "2) E1   [" + makedatestring(Estring[1], true, true) + "]", "first text", ""}));
    EXPECT_EQ(lines(t), shown) << "read and shown alike";
    keepWindowShot(t, QStringLiteral("picture-text-with-texts"));

    t.Hide();
    // A new request takes the records afresh, and with Ecount at 0 no event is left to list.
    t.wakemeup(false, 0);
    EXPECT_EQ(lines(t).mid(0, 3), QStringList({"Events", "", "Spans:  Level 1"})) << "events deleted, then listed";
}

TEST_F(PictureText, PastedStyledTextKeepsItsColour)
{
    ListingArea &area = *listed(false).EditField1();
    // The clipboard takes ownership in setMimeData, so the test must not delete it. It carries
    // styled and plain text together, and the colour survives only if the styled one is pasted.
    auto *data = new QMimeData;
    data->setHtml(QStringLiteral("<span style=\"color:#c80000\">red</span>"));
    data->setText(QStringLiteral("red"));
    QGuiApplication::clipboard()->setMimeData(data);
    select(area, 0, 0);
    area.paste();
    EXPECT_TRUE(area.Text().startsWith("redEvents"));
    QTextCursor c(area.document());
    // charFormat describes the character before the caret, so position 1 asks about the "r"; c8 in
    // hexadecimal is 200.
    c.setPosition(1);
    EXPECT_EQ(c.charFormat().foreground().color(), QColor(200, 0, 0));
}

TEST_F(PictureText, TextSizeFromTheContextualMenuKeepsCaretAndScroll)
{
    wPicText &t = listed(true);
    MenuItem base;
    ASSERT_TRUE(t.EditField1_ConstructContextualMenu(&base));
    ASSERT_EQ(base.Count(), 4);
    EXPECT_EQ(base.Item(2)->Text(), "14");
    ListingArea &area = *t.EditField1();
    QStringList many;
    for (int k = 0; k < 100; ++k)
        many << QStringLiteral("line %1").arg(k);
    area.setPlainText(many.join(QLatin1Char('\n')));
    select(area, 30, 0);
    area.verticalScrollBar()->setValue(12);
    t.EditField1_ContextualMenuAction(base.Item(2));
    EXPECT_EQ(area.textCursor().position(), 30);
    EXPECT_EQ(area.verticalScrollBar()->value(), 12);
    const QTextCharFormat f = t.EditField1()->document()->firstBlock().begin().fragment().charFormat();
    EXPECT_EQ(f.property(QTextFormat::FontPixelSize).toInt(), 14);
    t.Event_EnableMenuItems();
    EXPECT_FALSE(t.EditUndo()->Enabled()) << "resizing is no removal";
}

} // namespace
