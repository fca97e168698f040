// The record text window beside the database window: a selected record's
// description shown for reading (and spoken when speech is on), the edge the
// drawer opens on, and the "Show Text..." and "Speak text" commands.

#include "database/WDatabase.h"

#include "app/Menu.h"
#include "database/wDbEdit.h"
#include "model/GraphicsModule_media.h"
#include "model/RecordsModule.h"
#include "platform/Database.h"
#include "platform/ListBox.h"
#include "platform/MenuItem.h"
#include "platform/RecordSet.h"
#include "platform/TextArea.h"

Window *WDatabase::recordTextWindow() const
{
    return wDbEdit::Find();
}

// A row that is gone shows nothing.
void WDatabase::showthetext0(int row, int pane)
{
    if (!RecordsModule::db)
        return;
    ListBox *list = listbox1(pane);
    auto rs = RecordsModule::db->SQLSelect(QStringLiteral("select description from zorv_records where id = ?"),
                                           {list->Cell(row, 9).toLongLong()});
    if (!rs) {
        showError();
        return;
    }
    rs->MoveFirst();
    if (rs->EOF_())
        return;
    const QString description = rs->IdxField(1).StringValue();
    rs->Close();
    readonly = true;
    wDbEdit *text = wDbEdit::Instance();
    text->EditField1()->setText(QString());
    text->EditField1()->setText(description);
    text->EditField1()->setReadOnly(true);
    text->EditField1()->setFocus();
    dbspeachflag = true;
    if (!text->isVisible())
        dodrawer();
    Show();
    if (hasMenus() && DatabaseSpeak()->Checked()) {
        GraphicsModule::stopspeakingit();
        GraphicsModule::Speakit(list->Cell(row, 0) + QStringLiteral(", ") + description);
    }
}

void WDatabase::TextReposition(int position)
{
    textPosition = position;
    dodrawer();
}

// Below: as wide as this window and 300 high; left or right: 300 wide and
// as high as this window.
void WDatabase::dodrawer()
{
    wDbEdit *text = wDbEdit::Instance();
    if (textPosition == EdgeBottom)
        text->setSize(Width(), 300);
    else if (textPosition == EdgeRight || textPosition == EdgeLeft)
        text->setSize(300, Height());
    text->ShowWithin(this, textPosition);
}

// The text window asked for takes the keys.
bool WDatabase::_DatabaseShowText_Action()
{
    dbspeachflag = true;
    dodrawer();
    wDbEdit::Instance()->takeKeys();
    return false;
}

// Only the switch: nothing is spoken or stopped here.
bool WDatabase::_DatabaseSpeak_Action()
{
    MenuItem *item = DatabaseSpeak();
    item->setChecked(!item->Checked());
    return false;
}
