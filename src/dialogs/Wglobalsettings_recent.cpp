// The recent-files options: clearing the list, removing an entry, the
// largest number of entries (0 to 50; 0 switches the list off) and whether
// merged documents join it. Every change goes straight into App, and the
// list box is refilled after each, so its rows are always the entries.

#include "dialogs/Wglobalsettings.h"

#include "app/App.h"
#include "platform/CheckBox.h"
#include "platform/Keyboard.h"
#include "platform/ListBox.h"
#include "platform/TextField.h"
#include "platform/TextHelpers.h"

#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace {

constexpr int MostRecentFiles = 50;

// The whole number the field's text begins with (0 for none), within 0 to 50.
int maximumFrom(const QString &text)
{
    const double v = Val(text);
    if (!std::isfinite(v))
        return 0;
    return static_cast<int>(std::clamp(std::trunc(v), 0.0, static_cast<double>(MostRecentFiles)));
}

} // namespace

void Wglobalsettings::PushButton6_Action()
{
    App::RecentFilesTrim(0);
    App::RecentFilesFillMenu();
    fillRecentFiles();
    pbrecent()->setEnabled(false);
}

// Digits pass, and any key while Delete (Backspace) is held; a refused key
// finds the field read-only, so the field ignores it.
bool Wglobalsettings::EFMaxRecentFiles_KeyDown(const QString &key)
{
    EFMaxRecentFiles()->setReadOnly(false);
    const bool digit = key.size() == 1 && key.at(0) >= QLatin1Char('0') && key.at(0) <= QLatin1Char('9');
    if (!digit && !Keyboard::AsyncKeyDown(Keyboard::KeyDelete))
        EFMaxRecentFiles()->setReadOnly(true);
    return false;
}

void Wglobalsettings::EFMaxRecentFiles_TextChange()
{
    if (Val(EFMaxRecentFiles()->Text()) > MostRecentFiles)
        EFMaxRecentFiles()->setText(QString::number(MostRecentFiles));
}

void Wglobalsettings::PushButton7_Action()
{
    App::RecentFilesMax = maximumFrom(EFMaxRecentFiles()->Text());
    App::RecentFilesTrim(App::RecentFilesMax);
    App::RecentFilesFillMenu();
    fillRecentFiles();
    pbrecent()->setEnabled(false);
}

void Wglobalsettings::CbincludeMerge_Action()
{
    App::RecentFilesIncludeMerge = CbincludeMerge()->Value();
}

void Wglobalsettings::LBrecent_Change()
{
    pbrecent()->setEnabled(LBrecent()->SelCount() > 0);
}

void Wglobalsettings::pbrecent_Action()
{
    App::RecentFilesRemove(LBrecent()->ListIndex());
    App::RecentFilesFillMenu();
    fillRecentFiles();
    pbrecent()->setEnabled(false);
}
