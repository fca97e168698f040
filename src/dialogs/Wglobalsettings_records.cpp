// The "Records" page's record commands: every event and span takes its
// category's colour in one step, and the longest record name is chosen.
// Both act at once and mark the document changed when a stored value
// really changed.

#include "dialogs/Wglobalsettings.h"

#include "app/App.h"
#include "model/RecordsModule.h"
#include "platform/Arrays.h"
#include "platform/CheckBox.h"
#include "platform/RadioButton.h"

void Wglobalsettings::CBevents_Open() { eflag = CBevents()->Value(); }
void Wglobalsettings::CBevents_Action() { eflag = CBevents()->Value(); }
void Wglobalsettings::CBspans_Open() { sflag = CBspans()->Value(); }
void Wglobalsettings::CBspans_Action() { sflag = CBspans()->Value(); }

void Wglobalsettings::PushButton5_Action()
{
    using namespace RecordsModule;
    bool redraw = false;
    bool changed = false;
    if (CBevents()->Value()) {
        redraw = true;
        for (int i = 1; i <= Ecount; ++i) {
            const Color c = at(EcategoryColor, at(Ecategory, i));
            changed = changed || at(Ecolor, i) != c;
            at(Ecolor, i) = c;
        }
    }
    if (CBspans()->Value()) {
        redraw = true;
        for (int i = 1; i <= Scount; ++i) {
            const Color c = at(ScategoryColor, at(Scategory, i));
            changed = changed || at(Scolor, i) != c;
            at(Scolor, i) = c;
            at(scolorinv, i) = getinvertcolor(c);
        }
    }
    if (changed)
        App::theFileIsChanged = true;
    timelinetoggle(redraw);
}

// Takes the first button that is on; with none on the length stays.
void Wglobalsettings::RadioButton4_Action(int)
{
    for (int i = 0; i < 4; ++i) {
        if (!RadioButton4(i)->Value())
            continue;
        if (RecordsModule::NameTextLength != NameLengths[i]) {
            RecordsModule::NameTextLength = NameLengths[i];
            App::theFileIsChanged = true;
        }
        return;
    }
}
