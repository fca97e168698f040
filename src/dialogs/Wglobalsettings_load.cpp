// Opening and activation: the controls take the values in force, and while
// loadstoredvalues is set the held values that "cancel" and Undo go back to.

#include "dialogs/Wglobalsettings.h"

#include "app/App.h"
#include "app/WindowPrefs.h"
#include "model/GraphicsModule.h"
#include "model/RecordsModule.h"
#include "model/RecordsModule_menus.h"
#include "platform/CheckBox.h"
#include "platform/FontList.h"
#include "platform/Label.h"
#include "platform/ListBox.h"
#include "platform/PopupMenu.h"
#include "platform/RadioButton.h"
#include "platform/ShapeControl.h"
#include "platform/Slider.h"
#include "platform/TabPanel.h"
#include "platform/TextField.h"


namespace {

constexpr int SmallestSize = 8; // the size of a size menu's first row
constexpr int SizeRows = 7;     // "8" to "14"

} // namespace

void Wglobalsettings::placementRead()
{
    WindowPrefs::applyPlacement(*this, WindowPrefs::GlobalSettings, App::wglobalsettingsisnewfile);
}

void Wglobalsettings::Event_Open()
{
    openControls();
    App::theErrorWindow = QStringLiteral("12a");
    placementRead();
    CBdrawtthebox()->setValue(true);
    IsTheInvertColorchanged = false;
    loadstoredvalues = true;

    using namespace GraphicsModule;
    Sbox()->setTextFont(fontboxes);
    SAxis()->setTextFont(fontaxis);
    Sevent()->setTextFont(fontnames);
    Sspan()->setTextFont(fontnames);

    for (PopupMenu *menu : {PMeSize(), PMsSize(), PMboxsize()})
        menu->DeleteAllRows();
    for (int size = SmallestSize; size < SmallestSize + SizeRows; ++size) {
        for (PopupMenu *menu : {PMeSize(), PMsSize(), PMboxsize()})
            menu->AddRow(QString::number(size));
    }
    PMeSize()->setListIndex(1);
    PMsSize()->setListIndex(2);
    PMboxsize()->setListIndex(2);

    thebox()->setFillColor(QColor(220, 110, 40));
    const QColor red(255, 0, 0), green(0, 255, 0), blue(0, 0, 255);
    for (Label *l : {StaticText8(), STred(), STpercentred()})
        l->setTextColor(red);
    for (Label *l : {StaticText9(), STgreen(), STpercentgreen()})
        l->setTextColor(green);
    for (Label *l : {StaticText10(), STblue(), STpercentblue()})
        l->setTextColor(blue);
    // The sample starts from the document's colour values, not from sliders
    // that have not moved yet.
    takeWorkingCopies();
    sampleRefresh();
}

// The colour sample's working copies as the document holds them.
void Wglobalsettings::takeWorkingCopies()
{
    using namespace GraphicsModule;
    gred = CinvertRED;
    ggreen = CinvertGreen;
    gblue = CinvertBlue;
    glowr = cinvertlowR;
    ghighr = cinverthighR;
    glowg = cinvertlowG;
    ghighg = cinverthighG;
    glowb = cinvertlowB;
    ghighb = cinverthighB;
}

// Fills menu with the installed fonts and selects current (any letter
// case; of equal names the last). Without a match nothing is selected and
// the held position stays.
void Wglobalsettings::fillFontMenu(PopupMenu *menu, const QString &current, int &held)
{
    menu->DeleteAllRows();
    menu->AddRows(FontList::Families());
    const int found = FontList::lastIndexOf(current);
    if (found < 0)
        return;
    menu->setListIndex(found);
    if (loadstoredvalues)
        held = found;
}

// A size without a row leaves the menu without a selection, so that
// applying keeps the stored size.
void Wglobalsettings::selectSize(PopupMenu *menu, int size)
{
    const int row = size - SmallestSize;
    menu->setListIndex(row >= 0 && row < menu->ListCount() ? row : -1);
}

void Wglobalsettings::fillRecentFiles()
{
    LBrecent()->DeleteAllRows();
    for (int i = 0; i < App::RecentFilesCount && i < static_cast<int>(App::RecentFilesNAMES.size()); ++i)
        LBrecent()->AddRow(App::RecentFilesNAMES[static_cast<std::size_t>(i)]);
}

void Wglobalsettings::Event_Activate()
{
    using namespace GraphicsModule;
    App::theErrorWindow = QStringLiteral("12a");
    RecordsModule::closeeditmenus();
    placementRead();
    // "Apply and Done" guards only against its own key press reaching
    // "Apply"; once the window is back, every "Apply" applies.
    aflag = false;

    fillRecentFiles();
    CbincludeMerge()->setValue(App::RecentFilesIncludeMerge);
    EFMaxRecentFiles()->setText(QString::number(App::RecentFilesMax));
    for (int i = 0; i < 4; ++i) {
        if (RecordsModule::NameTextLength == NameLengths[i]) {
            for (int k = 0; k < 4; ++k)
                RadioButton4(k)->setValue(k == i);
        }
    }

    fillFontMenu(FontMenuAxis(), fontaxis, holdfontAxis);
    fillFontMenu(FontMenuRecords(), fontnames, holdfontnames);
    fillFontMenu(FontMenuboxes(), fontboxes, holdfontboxes);
    selectSize(PMboxsize(), fontboxsize);
    selectSize(PMeSize(), fontEventsize);
    selectSize(PMsSize(), FontSpanSize);

    SliderRED()->setValue(CinvertRED);
    STred()->setText(QString::number(CinvertRED));
    SliderGREEN()->setValue(CinvertGreen);
    STgreen()->setText(QString::number(CinvertGreen));
    SliderBLUE()->setValue(CinvertBlue);
    STblue()->setText(QString::number(CinvertBlue));
    Sliderpercentred()->setValue(cinvertpercentR);
    STpercentred()->setText(QString::number(cinvertpercentR) + QLatin1Char('%'));
    Sliderpercentgreen()->setValue(cinvertpercentG);
    STpercentgreen()->setText(QString::number(cinvertpercentG) + QLatin1Char('%'));
    Sliderpercentblue()->setValue(cinvertpercentb);
    STpercentblue()->setText(QString::number(cinvertpercentb) + QLatin1Char('%'));
    STLB()->setText(QString::number(cinvertlowB));
    STLG()->setText(QString::number(cinvertlowG));
    STLR()->setText(QString::number(cinvertlowR));
    STHR()->setText(QString::number(cinverthighR));
    STHB()->setText(QString::number(cinverthighB));
    STHG()->setText(QString::number(cinverthighG));
    // The sample computes with the document's values, like the labels.
    takeWorkingCopies();
    sampleRefresh();

    if (loadstoredvalues) {
        holdeSize = PMeSize()->ListIndex();
        holdsSize = PMsSize()->ListIndex();
        holdboxsize = PMboxsize()->ListIndex();
        holdcblue = CinvertBlue;
        holdcred = CinvertRED;
        holdcgreen = CinvertGreen;
        holdcpercentr = cinvertpercentR;
        holdcpercentg = cinvertpercentG;
        holdcpercentb = cinvertpercentb;
    }
    TabPanel1()->setValue(isRecords ? RecordsPage : GraphicsPage);
    update();
}

// Puts the held values back into the controls, whose handlers bring the
// samples and labels along. A held position the menu no longer has is
// left out.
void Wglobalsettings::restoreHeldValues()
{
    const auto select = [](PopupMenu *menu, int row) {
        if (row >= 0 && row < menu->ListCount())
            menu->setListIndex(row);
    };
    select(FontMenuAxis(), holdfontAxis);
    select(FontMenuboxes(), holdfontboxes);
    select(FontMenuRecords(), holdfontnames);
    select(PMeSize(), holdeSize);
    select(PMsSize(), holdsSize);
    select(PMboxsize(), holdboxsize);
    SliderBLUE()->setValue(holdcblue);
    SliderRED()->setValue(holdcred);
    SliderGREEN()->setValue(holdcgreen);
    Sliderpercentred()->setValue(holdcpercentr);
    Sliderpercentgreen()->setValue(holdcpercentg);
    Sliderpercentblue()->setValue(holdcpercentb);
}
