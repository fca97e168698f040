#pragma once
// The list display options, a sheet on the event list, the span list or the
// database window: the list's font and text size, its grid lines, and for
// the two lists whether dates show the time and months as numbers; for the
// database window whether the record text window takes the list's font.
// Every activation loads the controls from that window; OK writes them
// back, cancel writes nothing.
//
// It works on the window it is a sheet of (owner()); a window of another
// kind is left alone. Loading the grid boxes is no toggle: a loaded style
// other than 1 stays as it is until the user changes the box.
//
// The lists keep the options in RecordList, so one cast serves both. A list
// re-runs its activation when a display sheet closes (the layer does not
// re-activate a window when its own sheet goes), so new date forms show at
// once.

#include "platform/Window.h"

#include <vector>

class CheckBox;
class Label;
class PopupMenu;
class QPushButton;
class RecordList;
class WDatabase;

class WListsDisplay : public Window, public ImplicitInstance<WListsDisplay> {
    Q_OBJECT
public:
    WListsDisplay();

    int gridHint = 0; // the pending horizontal grid style (1 none, 3 lines)
    int gridVint = 0; // the pending vertical grid style

    std::vector<Label *> StaticText1;        // "Font", "Size", "Grid Lines"
    PopupMenu *PopupMenu1 = nullptr;         // the installed fonts
    PopupMenu *PopupMenu2 = nullptr;         // "10" to "18"
    CheckBox *CBtime = nullptr;              // "Show Time"
    CheckBox *CBmonthNumbers = nullptr;      // "Show Month Numbers"
    CheckBox *CBdbtext = nullptr;            // "Use For Text Window" (database window)
    CheckBox *CBgridH = nullptr;             // "Horizontal"
    CheckBox *CBgridV = nullptr;             // "Vertical"
    std::vector<QPushButton *> PushButton1;  // 0 "OK", 1 "Cancel"

    // The sizes offered, in menu order.
    static constexpr int sizes[] = {10, 12, 14, 16, 18};

    void PopupMenu1_Open();
    void PopupMenu2_Open();
    void CBgridH_Action();
    void CBgridV_Action();
    // 0 OK: writes the choices to the window and closes; 1 cancel: closes.
    void PushButton1_Action(int index);

    void Event_Activate() override;

private:
    void CreateControls();
    void showDatabaseLayout(bool database);
    void selectFontAndSize(const QString &font, int size);
    void showGridStyles();
    void write(RecordList &list) const;
    void write(WDatabase &db) const;

    bool m_loading = false; // the grid boxes are being set from the window
};
