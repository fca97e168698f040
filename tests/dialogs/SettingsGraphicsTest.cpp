// The "Graphics" page: the values in force at each activation, the samples,
// the colour bands, and what "Apply", "cancel", "default" and "Apply and
// Done" store.

#include "SettingsTestSupport.h"

#include "platform/ScriptedDialogs.h"

#include <QFontDatabase>

namespace {

// Works the Graphics page through its menus, sliders and buttons and compares three places: the
// control, its sample on the page, and the GraphicsModule value behind it. Activation copies the
// stored values into the controls and holds them for cancel, so a test sets the globals before it
// calls shown(). A changed control updates its sample at once, but the globals change only through
// PushButton1 for Apply or PushButton4 for Apply and Done; PushButton2 is cancel and PushButton3
// is default. Text colours are computed per component: inside a band around 127 the offset is
// added, wrapping at 256, and outside it the component is inverted.
class SettingsGraphics : public SettingsFixture {
protected:
    // Goes through the sliders and not the fields behind them, so that readouts, bands and sample
    // follow as they do for a user.
    static void setOffsets(Wglobalsettings *w, int r, int g, int b)
    {
        w->SliderRED()->setValue(r);
        w->SliderGREEN()->setValue(g);
        w->SliderBLUE()->setValue(b);
    }
    // The percentages set how far each component's band reaches from 127; 0 leaves 127 alone and
    // 100 covers the whole range.
    static void setPercents(Wglobalsettings *w, int r, int g, int b)
    {
        w->Sliderpercentred()->setValue(r);
        w->Sliderpercentgreen()->setValue(g);
        w->Sliderpercentblue()->setValue(b);
    }
    static QColor sampleColor(const Wglobalsettings *w) { return w->thesampletext()->TextColor(); }
};

TEST_F(SettingsGraphics, ActivationSelectsTheSizesAndFontsInForce)
{
    const QStringList families = QFontDatabase::families();
    ASSERT_FALSE(families.isEmpty());
    GraphicsModule::fontEventsize = 9;
    GraphicsModule::FontSpanSize = 8;
    GraphicsModule::fontboxsize = 9;
    // Stored in capitals to show that the search ignores case. The checks below expect the
    // family's own spelling, taken from the menu row and not from the stored name.
    GraphicsModule::fontnames = families.last().toUpper();
    Wglobalsettings *w = shown();
    EXPECT_EQ(w->PMeSize()->Text(), QStringLiteral("9"));
    EXPECT_EQ(w->PMsSize()->Text(), QStringLiteral("8"));
    EXPECT_EQ(w->PMboxsize()->Text(), QStringLiteral("9"));
    // The rows are the sizes 8 to 14.
    EXPECT_EQ(w->PMeSize()->ListCount(), 7);
    EXPECT_EQ(w->FontMenuRecords()->Text(), families.last()) << "found in any letter case";
    EXPECT_EQ(w->FontMenuRecords()->ListCount(), families.size());
    EXPECT_EQ(w->Sspan()->TextSize(), 8) << "the samples follow the menus";
    EXPECT_EQ(w->Sevent()->TextFont(), families.last());
    EXPECT_EQ(w->thesampletext()->TextFont(), families.last());
    EXPECT_EQ(w->Sbox()->TextSize(), 9);
}

// A font this machine lacks or a size without a row keeps its stored value.
TEST_F(SettingsGraphics, ValuesWithoutARowAreKeptWhenApplied)
{
    GraphicsModule::fontboxes = QStringLiteral("No Such Font 123");
    // Lies above the last row, 14, so the menu can select nothing, yet the sample still uses the
    // stored 16.
    GraphicsModule::fontEventsize = 16;
    Wglobalsettings *w = shown();
    EXPECT_EQ(w->FontMenuboxes()->ListIndex(), -1);
    EXPECT_EQ(w->PMeSize()->ListIndex(), -1);
    EXPECT_EQ(w->Sevent()->TextSize(), 16);
    // Apply with no row selected must not write an empty font name or a zero size over the stored
    // values, nor mark the document as changed.
    w->PushButton1()->click();
    EXPECT_EQ(GraphicsModule::fontboxes, QStringLiteral("No Such Font 123"));
    EXPECT_EQ(GraphicsModule::fontEventsize, 16);
    EXPECT_FALSE(App::theFileIsChanged);
}

TEST_F(SettingsGraphics, ChoicesShowInTheirSamplesAtOnceAndReachTheDocumentOnlyWhenApplied)
{
    Wglobalsettings *w = shown();
    w->PMeSize()->setListIndex(6);
    EXPECT_EQ(w->Sevent()->TextSize(), 14);
    EXPECT_EQ(w->Sspan()->TextSize(), 10) << "one sample per menu";
    EXPECT_EQ(GraphicsModule::fontEventsize, 9);
    // Read before the axis font is chosen, to show that this choice leaves the box sample alone.
    const QString boxFont = w->Sbox()->TextFont();
    const QString other = QFontDatabase::families().first();
    w->FontMenuAxis()->setListIndex(0);
    EXPECT_EQ(w->SAxis()->TextFont(), other);
    EXPECT_EQ(w->Sbox()->TextFont(), boxFont);
    EXPECT_EQ(GraphicsModule::fontaxis, GraphicsModule::fontZORVsys);
}

TEST_F(SettingsGraphics, TheBandsAndTheirSampleFollowTheSliders)
{
    Wglobalsettings *w = shown();
    EXPECT_EQ(w->thebox()->FillColor(), QColor(220, 110, 40));
    // At 20 % the band starts at 102 and the offsets are 85. Red 220 and blue 40 lie outside and
    // are inverted, 255 - 220 = 35 and 255 - 40 = 215; green 110 lies inside and becomes 110 + 85
    // = 195.
    EXPECT_EQ(sampleColor(w), QColor(35, 195, 215)) << "the start values";
    EXPECT_EQ(w->STLR()->Text(), QStringLiteral("102"));

    w->Sliderpercentgreen()->setValue(30);
    EXPECT_EQ(w->STpercentgreen()->Text(), QStringLiteral("30%"));
    // 30 % of 127 is 38.1, so the band runs from 88.9 to 165.1, rounded to 89 and 165.
    EXPECT_EQ(w->STLG()->Text(), QStringLiteral("89"));
    EXPECT_EQ(w->STHG()->Text(), QStringLiteral("165"));
    w->Sliderpercentgreen()->setValue(0);
    // The dash is only how an empty width is shown; the field behind it keeps a number, so the
    // colour calculation still has its limits.
    EXPECT_EQ(w->STLG()->Text(), QStringLiteral("-"));
    EXPECT_EQ(w->STHG()->Text(), QStringLiteral("-"));
    EXPECT_EQ(w->glowg, 127) << "the band is still 127 to 127";

    w->SliderGREEN()->setValue(-85);
    EXPECT_EQ(w->STgreen()->Text(), QStringLiteral("-85"));
    EXPECT_EQ(w->ggreen, -85);
    EXPECT_EQ(w->gred, 85);
    EXPECT_EQ(w->STred()->Text(), QStringLiteral("85"));
    EXPECT_TRUE(w->IsTheInvertColorchanged);
    EXPECT_EQ(GraphicsModule::CinvertGreen, 85) << "nothing applied";

    // At 100 % every component is shifted, wrapping: 50 - 85 gives 221.
    setPercents(w, 100, 100, 100);
    setOffsets(w, -85, -85, -85);
    ScriptedDialogs::answerColor(RGB(50, 50, 50));
    w->thebox_MouseDown(1, 1);
    // The sum 50 - 85 = -35 wraps by adding 256. Inverting would have given 205, so the result
    // also shows that 50 counts as inside the band.
    EXPECT_EQ(sampleColor(w), QColor(221, 221, 221));
    EXPECT_EQ(w->thesampletext()->Text(), QStringLiteral("RGB(50,50,50)"));
    ScriptedDialogs::answerCancel();
    w->thebox_MouseDown(1, 1);
    EXPECT_EQ(w->thebox()->FillColor(), QColor(50, 50, 50)) << "a cancelled picker keeps the fill";
    // Each click writes the sample text anew: a picked colour shows its numbers, a cancelled
    // picker brings the standard text back.
    EXPECT_EQ(w->thesampletext()->Text(), QStringLiteral("A Sample Of Text....."));
}

TEST_F(SettingsGraphics, ApplyStoresTheColoursAndGivesEverySpanItsTextColour)
{
    Wglobalsettings *w = shown();
    RecordsModule::Scolor[1] = RGB(220, 110, 40);
    // Picked for the edges: 0 and 255 are the ends of the range, and 127 is the one value inside a
    // band of 0 %.
    RecordsModule::Scolor[2] = RGB(0, 127, 255);
    RecordsModule::Scolor[3] = RGB(128, 90, 10);
    // Each component gets a different width, so limits stored under the wrong component would
    // show.
    setPercents(w, 30, 0, 100);
    setOffsets(w, -20, 200, 255);
    w->PushButton1()->click();
    EXPECT_EQ(GraphicsModule::cinvertlowR, 89);
    EXPECT_EQ(GraphicsModule::cinverthighR, 165);
    EXPECT_EQ(GraphicsModule::cinvertlowG, 127);
    EXPECT_EQ(GraphicsModule::CinvertBlue, 255);
    for (int i = 1; i <= RecordsModule::Scount; ++i)
        EXPECT_EQ(RecordsModule::scolorinv[i], RecordsModule::getinvertcolor(RecordsModule::Scolor[i])) << i;
    // Red 0 is outside 89 to 165 and inverts to 255. Green 127 is inside its one-value band: 127 +
    // 200 = 327, less 256 is 71. Blue at 100 % is shifted even at 255: 255 + 255 = 510, less 256
    // is 254.
    EXPECT_EQ(RecordsModule::scolorinv[2], QColor(255, 71, 254));
    EXPECT_EQ(main().cmargin, 2 * GraphicsModule::FontSpanSize);
    EXPECT_TRUE(App::theFileIsChanged);
    EXPECT_TRUE(w->Visible()) << "Apply shows the window again";
    EXPECT_EQ(w->STLR()->Text(), QStringLiteral("89"));
}

TEST_F(SettingsGraphics, TheOneCombinationThatHidesTheTextIsRefused)
{
    struct Case {
        int offsets[3];
        int percents[3];
        bool refused;
    };
    // The refused case has to stay first: it expects the starting 20 % for red, and the accepted
    // cases store 100 without anything putting it back.
    const Case cases[] = {
        {{0, 0, 0}, {100, 100, 100}, true},
        {{0, 0, 1}, {100, 100, 100}, false},
        {{0, 0, 0}, {100, 100, 99}, false},
    };
    for (const Case &c : cases) {
        // Drops the message of the refused case, or the check for an empty list would fail in the
        // cases after it.
        ScriptedDialogs::clear();
        // An accepted case leaves its own blue offset behind, so the value that a refusal must
        // keep is set again here.
        GraphicsModule::CinvertBlue = 85;
        Wglobalsettings *w = shown();
        setOffsets(w, c.offsets[0], c.offsets[1], c.offsets[2]);
        setPercents(w, c.percents[0], c.percents[1], c.percents[2]);
        w->PushButton4()->click();
        if (c.refused) {
            EXPECT_EQ(ScriptedDialogs::lastMessage(), QStringLiteral("Can't use:  These Fill Color Offset Values will "
                                                                     "make text color same as background color."));
            EXPECT_EQ(GraphicsModule::CinvertBlue, 85);
            EXPECT_EQ(GraphicsModule::cinvertpercentR, 20);
        } else {
            EXPECT_TRUE(ScriptedDialogs::messages().isEmpty());
            EXPECT_EQ(GraphicsModule::CinvertBlue, c.offsets[2]);
            EXPECT_EQ(GraphicsModule::cinvertpercentb, c.percents[2]);
        }
    }
}

TEST_F(SettingsGraphics, CancelReturnsToTheHeldValuesSizesIncluded)
{
    Wglobalsettings *w = shown();
    w->PMsSize()->setListIndex(5);
    w->SliderRED()->setValue(10);
    w->PushButton2()->click();
    EXPECT_FALSE(w->Visible());
    EXPECT_EQ(GraphicsModule::FontSpanSize, 10) << "a size changed and cancelled is not applied";
    EXPECT_EQ(GraphicsModule::CinvertRED, 85);
    EXPECT_FALSE(App::theFileIsChanged);

    // "default" then "cancel": nothing of the defaults stays.
    w->Show();
    // Only fills the controls. The values in force remain 9, 10 and 10, which differ from the
    // defaults 8, 9 and 9, so cancel has something to undo.
    w->PushButton3()->click();
    EXPECT_EQ(w->PMeSize()->Text(), QStringLiteral("8"));
    EXPECT_EQ(w->PMsSize()->Text(), QStringLiteral("9"));
    EXPECT_EQ(w->PMboxsize()->Text(), QStringLiteral("9"));
    // The system font may have a name that is not listed among the installed families, and then
    // the menu has no row to compare.
    if (QFontDatabase::families().contains(GraphicsModule::fontZORVsys, Qt::CaseInsensitive)) {
        EXPECT_EQ(w->FontMenuAxis()->Text().toLower(), GraphicsModule::fontZORVsys.toLower());
    }
    EXPECT_EQ(w->Sliderpercentred()->Value(), 20);
    w->PushButton2()->click();
    EXPECT_EQ(GraphicsModule::fontEventsize, 9);
    EXPECT_EQ(GraphicsModule::FontSpanSize, 10);
    EXPECT_EQ(GraphicsModule::fontboxsize, 10);

    // Applied values stay until "cancel" returns to those held before them.
    w->Show();
    w->PMsSize()->setListIndex(0);
    // Apply shows the window again but does not renew the held values; if it did, the cancel below
    // would return to 8 and not to 10.
    w->PushButton1()->click();
    EXPECT_EQ(GraphicsModule::FontSpanSize, 8);
    w->PushButton2()->click();
    EXPECT_EQ(GraphicsModule::FontSpanSize, 10);
}

// A clock margin the user set (the margin sheet allows 20 and more) is the
// document's, not the settings window's: only a new span size moves it.
TEST_F(SettingsGraphics, TheClockMarginStaysUnlessTheSpanSizeChanges)
{
    struct Case {
        const char *what;
        // The lambdas capture nothing, so they convert to plain function pointers and the table
        // can be a constant array.
        void (*press)(Wglobalsettings *);
        int margin;
        bool marked;
    };
    const Case cases[] = {
        {"cancel", [](Wglobalsettings *w) { w->PushButton2()->click(); }, 40, false},
        {"Apply", [](Wglobalsettings *w) { w->PushButton1()->click(); }, 40, false},
        {"box size, then Apply",
         [](Wglobalsettings *w) {
             w->PMboxsize()->setListIndex(0);
             w->PushButton1()->click();
         },
         40, true},
        {"Apply and Done", [](Wglobalsettings *w) { w->PushButton4()->click(); }, 40, false},
        {"span size 12, then Apply and Done",
         [](Wglobalsettings *w) {
             // Row 4 is size 12, and the new margin is twice the span size: 24.
             w->PMsSize()->setListIndex(4);
             w->PushButton4()->click();
         },
         24, true},
    };
    for (const Case &c : cases) {
        GraphicsModule::FontSpanSize = 10;
        GraphicsModule::fontboxsize = 10;
        // Not twice the span size of 10, so a margin computed again without need would show as 20.
        main().cmargin = 40;
        App::theFileIsChanged = false;
        Wglobalsettings *w = shown();
        c.press(w);
        EXPECT_EQ(main().cmargin, c.margin) << c.what;
        EXPECT_EQ(App::theFileIsChanged, c.marked) << c.what;
        // Starts the next case with a fresh activation, so that it holds the values set above and
        // not those of this case.
        w->Close();
    }
}

TEST_F(SettingsGraphics, WhatChangesMarksTheDocumentAndRebuildsTheTimelines)
{
    struct Case {
        const char *what;
        void (*change)(Wglobalsettings *);
        bool marked;
        bool rebuilt;
    };
    const Case cases[] = {
        {"nothing", [](Wglobalsettings *) {}, false, false},
        {"span size", [](Wglobalsettings *w) { w->PMsSize()->setListIndex(4); }, true, true},
        {"box size", [](Wglobalsettings *w) { w->PMboxsize()->setListIndex(0); }, true, false},
        {"box font", [](Wglobalsettings *w) { w->FontMenuboxes()->setListIndex(w->FontMenuboxes()->ListCount() - 1); },
         true, false},
        {"offset", [](Wglobalsettings *w) { w->SliderBLUE()->setValue(3); }, true, true},
    };
    for (const Case &c : cases) {
        GraphicsModule::FontSpanSize = 10;
        GraphicsModule::fontboxsize = 10;
        GraphicsModule::fontboxes = GraphicsModule::fontZORVsys;
        GraphicsModule::CinvertBlue = 85;
        App::theFileIsChanged = false;
        Wglobalsettings *w = shown();
        // Choosing the row that is already selected changes nothing, so the document would not be
        // marked and the case could not hold.
        if (QString::fromLatin1(c.what) == QStringLiteral("box font")
            && w->FontMenuboxes()->ListIndex() == w->FontMenuboxes()->ListCount() - 1)
            continue; // this machine has only the system font
        c.change(w);
        // Set after the change and just before the button, so only the button's work can clear it.
        // A rebuild clears the flag, which is why the check below negates it.
        main().z1ParametersHaveChanged = true;
        w->PushButton4()->click();
        EXPECT_EQ(App::theFileIsChanged, c.marked) << c.what;
        EXPECT_EQ(!main().z1ParametersHaveChanged, c.rebuilt) << c.what;
    }
}

} // namespace
