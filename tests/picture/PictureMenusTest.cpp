// The picture windows' menu bar: its entries, the binding of the picture
// window's handlers and the states its enabling gives in each layout.

#include "PictureFixture.h"

#include "app/WHelp.h"
#include "picture/MBNewGraph.h"
#include "picture/wPicText.h"
#include "platform/MenuDispatcher.h"
#include "platform/MenuItem.h"

#include <QKeyCombination>
#include <QTextEdit>

namespace {

// Checks the single menu bar that picture windows share, partly by walking its item tree and
// partly by putting a blank picture window in a given state and reading the items back. The
// recursive walk adds an item before its children and leaves out the root, so the flat list
// follows the order of the menus. Because the items belong to one shared bar, checks and texts set
// for one window or test are still there for the next. The layout test therefore sets the window's
// fields, calls Event_EnableMenuItems, and only then reads the items.
void collect(MenuItem *item, std::vector<MenuItem *> &all)
{
    for (int i = 0; i < item->Count(); ++i) {
        all.push_back(item->Item(i));
        collect(item->Item(i), all);
    }
}

class PictureMenus : public PictureFixture {};

TEST_F(PictureMenus, TheBarHasItsFiftyFiveEntriesInOrder)
{
    MBNewGraph *bar = MBNewGraph::Instance();
    EXPECT_EQ(bar, MBNewGraph::Instance()) << "one instance";
    std::vector<MenuItem *> all;
    collect(bar, all);
    // Separators and submenu headings count towards the total; the bar itself does not.
    ASSERT_EQ(all.size(), 55u);
    QStringList menus, manual;
    int separators = 0;
    for (MenuItem *item : all) {
        // Only a top-level menu has the bar as its direct parent, so entries inside submenus stay
        // out of this list.
        if (item->Parent() == bar)
            menus << item->Text();
        separators += item->isSeparator();
        if (!item->AutoEnable())
            manual << item->Name();
    }
    EXPECT_EQ(menus, QStringList({"&File", "&Edit", "Options", "ZORVwindows", "Pic Help"}));
    EXPECT_EQ(separators, 11);
    EXPECT_EQ(manual, QStringList({"EditUndo", "EditFind"}));

    struct Entry {
        const char *name, *text, *shortcut, *parent;
    };
    // A sample of the entries, not the full bar. Cmd+F stands on both FindFind and TimeGoesflat,
    // so the key alone does not settle which item is meant; the front window decides.
    const Entry entries[] = {
        {"FileSaveasPicture", "Save as Picture...", "Cmd+S", "FileMenu"},
        {"PageSetupprinterresolution", "printer resolution", "", "FilePageSetup"},
        {"EditUndo", "&Undo", "Cmd+Z", "EditMenu"},
        {"EditCut", "Cu&t", "Cmd+X", "EditMenu"},
        {"FindFind", "Find...", "Cmd+F", "EditFind"},
        {"TimeGoesflat", "Flat", "Cmd+F", "OptionsTimeGoes"},
        {"OptionsStaggerEventText2", "Stagger Event Text Low", "Cmd+Option+E", "OptionsMenu"},
        {"Backgroundcolorevents", "events", "Cmd+i", "OptionsBackgroundcolor"},
        {"Textdescriptions", "w/ text", "Cmd+Option+N", "ZORVwText"},
        {"ZORVwindowsCloseMe", "Close Me", "Cmd+W", "ZORVwindowsMenu"},
        {"ZORVHelpHelp", "Help", "", "Help"},
    };
    for (const Entry &e : entries) {
        MenuItem *item = bar->Lookup(QString::fromLatin1(e.name));
        ASSERT_NE(item, nullptr) << e.name;
        EXPECT_EQ(item->Text(), QString::fromLatin1(e.text)) << e.name;
        EXPECT_EQ(item->KeyboardShortcut(), QString::fromLatin1(e.shortcut)) << e.name;
        EXPECT_EQ(item->Parent()->Name(), QString::fromLatin1(e.parent)) << e.name;
    }
    // The cast gives null for a missing item as well as for one of another type, so this covers
    // both.
    EXPECT_NE(dynamic_cast<QuitMenuItem *>(bar->Lookup(QStringLiteral("FileQuit"))), nullptr);
}

TEST_F(PictureMenus, HandlersAreBoundByNameInAnyCase)
{
    auto g = blankPicture();
    EXPECT_EQ(g->menuBar(), MBNewGraph::Instance());
    EXPECT_EQ(g->UntitledMenu9(), nullptr);
    for (const char *name : {"EditCopy", "ZORVwindowstext", "DrawBoxspans", "OptionsStaggerEventText2", "FilePrint"})
        EXPECT_TRUE(g->hasMenuHandler(QString::fromLatin1(name))) << name;
    // Being in the bar does not imply a handler here: FindFind, EditUndo and FileQuit are all
    // entries of it.
    for (const char *name : {"ZORVwText", "FindFind", "EditUndo", "EditUseColors", "FileQuit", "EditPaste"})
        EXPECT_FALSE(g->hasMenuHandler(QString::fromLatin1(name))) << name;

    // "names" reaches the picture window's handler: the text window lists without texts.
    g->mytextW->addtext = true;
    // The window takes the place of the null entry from SetUp. The list then shares ownership with
    // g until TearDown resets it.
    RecordsModule::w_LinePics.assign(1, g);
    g->Show();
    MenuDispatcher::choose(g->ZORVwindowstext());
    EXPECT_FALSE(g->mytextW->addtext);
    EXPECT_TRUE(g->mytextW->Visible());
}

TEST_F(PictureMenus, EnablingFollowsTheLayout)
{
    auto g = blankPicture();
    struct Case {
        const char *what;
        bool staggered, low;
        int timearrow;
        bool left;
        // checks: High, Low, Up, Down, Flat, Left, Right
        std::array<bool, 7> checks;
        const char *leftText, *rightText;
    };
    // Staggering overrides direction: both staggered rows have timearrow 2, yet Flat, Left and
    // Right stay unchecked. Low counts only while staggering, so "down, right" with low set checks
    // just Down and Right. The side texts follow timearrow alone: 2 gives Below and Above, 0 and 1
    // give Left and Right.
    const Case cases[] = {
        {"staggered high", true, false, 2, false, {1, 0, 0, 0, 0, 0, 0}, "Below", "Above"},
        {"staggered low", true, true, 2, false, {0, 1, 0, 0, 0, 0, 0}, "Below", "Above"},
        {"up, left", false, false, 0, true, {0, 0, 1, 0, 0, 1, 0}, "Left", "Right"},
        {"down, right", false, true, 1, false, {0, 0, 0, 1, 0, 0, 1}, "Left", "Right"},
        {"flat, below", false, false, 2, true, {0, 0, 0, 0, 1, 1, 0}, "Below", "Above"},
    };
    for (const Case &c : cases) {
        g->EventsStaggared = c.staggered;
        g->staggarevents2 = c.low;
        g->timearrow = c.timearrow;
        g->eventsLeft = c.left;
        g->drawEventBoxes = true;
        g->Event_EnableMenuItems();
        // The order must match that of the checks field, since the arrays are compared place by
        // place.
        const std::array<bool, 7> checks{
            g->OptionsEventStaggerText()->Checked(), g->OptionsStaggerEventText2()->Checked(),
            g->TimeGoesup()->Checked(),              g->TimeGoesdown()->Checked(),
            g->TimeGoesflat()->Checked(),            g->EventsgoLeft()->Checked(),
            g->EventsgoRight()->Checked()};
        EXPECT_EQ(checks, c.checks) << c.what;
        EXPECT_EQ(g->EventsgoLeft()->Text(), QString::fromLatin1(c.leftText)) << c.what;
        EXPECT_EQ(g->EventsgoRight()->Text(), QString::fromLatin1(c.rightText)) << c.what;
        EXPECT_EQ(g->Optionsspacing()->Enabled(), c.staggered) << c.what;
        EXPECT_EQ(g->OptionsBoxEvents()->Enabled(), c.staggered) << c.what;
        EXPECT_TRUE(g->OptionsBoxEvents()->Checked()) << c.what << ": the box check is kept outside staggering";
        EXPECT_FALSE(g->EditFind()->Enabled() || g->FindFind()->Enabled() || g->FindNext()->Enabled()) << c.what;
        // Flat stays enabled even in the staggered rows, where it is unchecked.
        EXPECT_TRUE(g->TimeGoesflat()->Enabled() && g->EditCopy()->Enabled()) << c.what;
    }
    g->EventsStaggared = true;
    g->drawEventBoxes = false;
    g->ngdisplaytime = false;
    g->sdrawbox = true;
    // Plants the wording this shared item carries for the text window, so the enabling has to
    // write the picture window's own text back.
    g->ZORVwindowsSourceTimeline()->setText(QStringLiteral("Picture"));
    g->Event_EnableMenuItems();
    EXPECT_FALSE(g->OptionsBoxEvents()->Checked());
    EXPECT_FALSE(g->Optionsdisplaytime()->Checked());
    EXPECT_TRUE(g->DrawBoxspans()->Checked());
    EXPECT_EQ(g->ZORVwindowsSourceTimeline()->Text(), "Source Timeline");
}

TEST_F(PictureMenus, CtrlFIsFlatInThePictureAndFindInItsText)
{
    auto g = blankPicture();
    RecordsModule::w_LinePics.assign(1, g);
    g->mytextW->wakemeup(false, 0);
    const QKeyCombination ctrlF(Qt::ControlModifier, Qt::Key_F);
    g->Show();
    // This asks only which item the key would reach; nothing is chosen, so the layout is not
    // switched.
    MenuItem *target = MenuDispatcher::shortcutTarget(MBNewGraph::Instance(), ctrlF);
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->Name(), "TimeGoesflat");

    // The bar and key are the same as before; showing the text window is what moves the shortcut
    // from Flat to Find.
    g->mytextW->Show();
    target = MenuDispatcher::shortcutTarget(MBNewGraph::Instance(), ctrlF);
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->Name(), "FindFind");
    EXPECT_EQ(g->mytextW->ZORVwindowsSourceTimeline()->Text(), "Picture");
}

TEST_F(PictureMenus, PictureHelpShowsTheHelpTextUnderThePictureBar)
{
    auto g = blankPicture();
    EXPECT_FALSE(g->_zorvhelpHelp_Action());
    WHelp *help = WHelp::Instance();
    EXPECT_EQ(help->Title(), "VurAdavi Help");
    EXPECT_FALSE(help->EditField1()->toPlainText().isEmpty());
    // Called by hand in place of a real activation, and before the menu bar is read.
    help->systemActivated();
    EXPECT_EQ(help->menuBar(), MBNewGraph::Instance());
    // The help window comes from Instance() and does not go away with g, so it is closed here
    // rather than left open for later tests.
    help->Close();
}

} // namespace
