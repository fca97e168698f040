// The "Records" page: record colours from their categories, the longest
// record name, and the recent-files options.

#include "SettingsTestSupport.h"

namespace {

// Presses the page's buttons, fields and list as a user would, then reads back the RecordsModule
// and App globals they write. SetUp gives the categories distinct colours and all records one
// shared placeholder, so a record's colour tells whether it was recoloured and from which
// category. The page shows the state in force when it opens, so tests that need a certain name
// length or recent list set it before calling recordsPage.
class SettingsRecords : public SettingsFixture {
protected:
    void SetUp() override
    {
        // The base set-up has to run first: the colour arrays below are written by index, not
        // grown, and its three events and three spans fill indexes 1 to 3.
        SettingsFixture::SetUp();
        using namespace RecordsModule;
        EcategoryColor[1] = RGB(10, 20, 30);
        EcategoryColor[2] = RGB(40, 50, 60);
        ScategoryColor[1] = RGB(200, 0, 0);
        ScategoryColor[2] = RGB(0, 200, 0);
        ScategoryColor[3] = RGB(0, 0, 200);
        // RGB(1, 2, 3) matches none of the category colours set above, so a record that still
        // holds it was not touched.
        for (int i = 1; i <= 3; ++i) {
            Ecolor[i] = RGB(1, 2, 3);
            Scolor[i] = RGB(1, 2, 3);
            scolorinv[i] = getinvertcolor(Scolor[i]);
        }
    }
    Wglobalsettings *recordsPage()
    {
        choose("FileRecords");
        return Wglobalsettings::Find();
    }
};

TEST_F(SettingsRecords, SpansTakeTheirCategoryColoursAndTheTimelinesAreRebuilt)
{
    Wglobalsettings *w = recordsPage();
    // The spans box is left as the page opens it, so the span checks below also depend on it being
    // ticked by default.
    w->CBevents()->setValue(false);
    // Raised by hand, so that finding it false after the click shows that the click itself led to
    // a rebuild.
    main().z1ParametersHaveChanged = true;
    w->PushButton5()->click();
    using namespace RecordsModule;
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(Scolor[i], ScategoryColor[Scategory[i]]) << i;
        EXPECT_EQ(scolorinv[i], getinvertcolor(Scolor[i])) << i;
        EXPECT_EQ(Ecolor[i], RGB(1, 2, 3)) << "events unticked";
    }
    EXPECT_FALSE(main().z1ParametersHaveChanged) << "rebuilt at once";
    EXPECT_TRUE(App::theFileIsChanged);

    // Cleared so that the second click has to mark the file again by itself.
    App::theFileIsChanged = false;
    w->CBevents()->setValue(true);
    w->PushButton5()->click();
    EXPECT_EQ(Ecolor[3], EcategoryColor[0]) << "no category takes the colour of \"No Category\"";
    EXPECT_EQ(Ecolor[1], RGB(10, 20, 30));
    EXPECT_TRUE(App::theFileIsChanged);
}

TEST_F(SettingsRecords, WithBothBoxesUntickedNothingChanges)
{
    Wglobalsettings *w = recordsPage();
    w->CBevents()->setValue(false);
    w->CBspans()->setValue(false);
    // A rebuild would clear this flag, as the test above shows; finding it still raised means none
    // took place.
    main().z1ParametersHaveChanged = true;
    w->PushButton5()->click();
    EXPECT_EQ(RecordsModule::Scolor[1], RGB(1, 2, 3));
    EXPECT_TRUE(main().z1ParametersHaveChanged) << "no rebuild";
    EXPECT_FALSE(App::theFileIsChanged);
}

TEST_F(SettingsRecords, EachButtonSetsItsNameLengthAndActivationShowsTheLengthInForce)
{
    // Set before the page opens, because activation picks the button from it: 45 is third among
    // 18, 30, 45 and 60, hence index 2.
    RecordsModule::NameTextLength = 45;
    Wglobalsettings *w = recordsPage();
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(w->RadioButton4(i)->Value(), i == 2) << i;
    EXPECT_FALSE(App::theFileIsChanged) << "showing the length changes nothing";

    const int lengths[] = {18, 30, 45, 60};
    // Starting from 45, this order gives 60, 18, 30 and 45, so each click really changes the
    // length.
    for (int i : {3, 0, 1, 2}) {
        w->RadioButton4(i)->click();
        EXPECT_EQ(RecordsModule::NameTextLength, lengths[i]);
    }
    EXPECT_TRUE(App::theFileIsChanged);
}

TEST_F(SettingsRecords, ApplyShortensTheListToTheMaximumAndZeroSwitchesItOff)
{
    setRecentFiles(8);
    Wglobalsettings *w = recordsPage();
    EXPECT_EQ(w->LBrecent()->ListCount(), 8);
    // The field shows the maximum in force, 10, and not the 8 entries listed.
    EXPECT_EQ(w->EFMaxRecentFiles()->Text(), QStringLiteral("10"));

    w->EFMaxRecentFiles()->setText(QStringLiteral("3"));
    w->PushButton7()->click();
    EXPECT_EQ(App::RecentFilesMax, 3);
    EXPECT_EQ(App::RecentFilesCount, 3);
    EXPECT_EQ(rows(w->LBrecent()), (QStringList{"doc0", "doc1", "doc2"}));
    EXPECT_EQ(recentMenu(), (QStringList{"doc0", "doc1", "doc2"}));

    // An empty field counts as 0, which drops all entries and leaves the menu its single "No
    // Files" item.
    w->EFMaxRecentFiles()->setText(QString());
    w->PushButton7()->click();
    EXPECT_EQ(App::RecentFilesMax, 0);
    EXPECT_EQ(App::RecentFilesCount, 0);
    EXPECT_EQ(w->LBrecent()->ListCount(), 0);
    EXPECT_EQ(recentMenu(), QStringList{"No Files"});
}

TEST_F(SettingsRecords, TheMaximumFieldTakesDigitsUpToFifty)
{
    Wglobalsettings *w = recordsPage();
    TextField *field = w->EFMaxRecentFiles();
    field->setText(QString());
    field->setFocus();
    // 7 then 5 would make 75; the field replaces it with the limit, 50, so the Backspace that
    // follows leaves 5.
    typeKey(field, Qt::Key_7, QStringLiteral("7"));
    typeKey(field, Qt::Key_5, QStringLiteral("5"));
    EXPECT_EQ(field->Text(), QStringLiteral("50"));
    typeKey(field, Qt::Key_Backspace, QString(QChar(8)));
    EXPECT_EQ(field->Text(), QStringLiteral("5"));
    for (const auto &[key, text] : {std::pair{Qt::Key_A, "a"}, {Qt::Key_Minus, "-"}})
        typeKey(field, key, QString::fromLatin1(text));
    EXPECT_EQ(field->Text(), QStringLiteral("5")) << "letters and signs are refused";

    field->setText(QStringLiteral("99")); // pasted past the key filter
    EXPECT_EQ(field->Text(), QStringLiteral("50"));
    w->PushButton7()->click();
    EXPECT_EQ(App::RecentFilesMax, 50);
}

TEST_F(SettingsRecords, RemoveTakesTheSelectedEntryAndClearMenuTakesThemAll)
{
    setRecentFiles(5);
    Wglobalsettings *w = recordsPage();
    EXPECT_FALSE(w->pbrecent()->isEnabled());
    w->LBrecent()->setListIndex(2);
    EXPECT_TRUE(w->pbrecent()->isEnabled());
    w->pbrecent()->click();
    EXPECT_EQ(App::RecentFilesCount, 4);
    // Names and paths are parallel lists: taking out index 2 has to move doc3 into that place in
    // both.
    EXPECT_EQ(App::RecentFilesNAMES, (std::vector<QString>{"doc0", "doc1", "doc3", "doc4"}));
    EXPECT_EQ(App::RecentFilesSTRINGS[2], QStringLiteral("/tmp/doc3.zorv"));
    EXPECT_EQ(recentMenu(), (QStringList{"doc0", "doc1", "doc3", "doc4"}));
    EXPECT_EQ(rows(w->LBrecent()), (QStringList{"doc0", "doc1", "doc3", "doc4"}));
    EXPECT_FALSE(w->pbrecent()->isEnabled());

    w->PushButton6()->click();
    EXPECT_EQ(App::RecentFilesCount, 0);
    // An emptied list keeps one empty string, the same form that setRecentFiles(0) builds.
    EXPECT_EQ(App::RecentFilesNAMES, std::vector<QString>(1));
    EXPECT_EQ(w->LBrecent()->ListCount(), 0);
    EXPECT_EQ(recentMenu(), QStringList{"No Files"});
    EXPECT_EQ(App::RecentFilesMax, 10) << "the maximum stays";
}

TEST_F(SettingsRecords, IncludeMergedFilesSetsTheOptionAtOnce)
{
    Wglobalsettings *w = recordsPage();
    EXPECT_TRUE(w->CbincludeMerge()->Value());
    // Apply is not pressed here; the click on the box alone changes the option.
    w->CbincludeMerge()->click();
    EXPECT_FALSE(App::RecentFilesIncludeMerge);
}

} // namespace
