#pragma once
// The list output options, a sheet on the event list or the span list: five
// boxes for what the list's detail text (Copy, Print, a drag to the desktop)
// takes: the timelines' font and size, the records' texts after the rows or
// under each row, and the records' colours. Every activation loads the
// boxes from the list; OK writes them back, cancel writes nothing.
//
// It works on the window it is a sheet of (owner()); any other window is
// left alone. Loading runs the boxes' rules too, so a box that opens
// checked already names the timelines' font or size, and "embed text in
// names" opens disabled while "add text for export" is clear.

#include "platform/Window.h"

#include <vector>

class CheckBox;
class QPushButton;
class RecordList;

class WListsOutput : public Window, public ImplicitInstance<WListsOutput> {
    Q_OBJECT
public:
    WListsOutput();

    // 0 use Graph Font, 1 use Graph Size, 2 add text for export,
    // 3 embed text in names, 4 use colors for export.
    std::vector<CheckBox *> CheckBox1;
    std::vector<QPushButton *> PushButton1; // 0 "OK", 1 "cancel"

    // The captions and enabling that follow box index's state.
    void CheckBox1_Action(int index);
    // 0 OK: writes the five options to the list and closes; 1 cancel: closes.
    void PushButton1_Action(int index);

    void Event_Activate() override;

private:
    void CreateControls();
    // The list's five options, in box order.
    static std::vector<bool *> optionsOf(RecordList &list);
};
