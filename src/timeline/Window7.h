#pragma once
// The margin sheet of a timeline window, made new for each use: in the line
// view it edits the event margin (emarginTop, 0 to 200), in the clock view
// the circle margin (cmargin, 20 up to what keeps the clock's radius at 94
// pixels). OK stores an accepted value (or says why not) and Cancel stores
// nothing; both tell the window through its ithasbeendone whether to lay
// itself out again.

#include "platform/Window.h"

class CheckBox;
class Label;
class NewTimelineW;
class QPushButton;
class TextField;

class Window7 : public Window {
public:
    Window7();

    int forwhichwindow = 0; // the timeline window's place in RecordsModule::w_timeline
    int cmarginmax = 0;     // largest circle margin accepted
    int emarginmax = 200;   // largest event margin accepted

    TextField *EditField1 = nullptr;  // the margin in pixels
    Label *StaticText1 = nullptr;     // "Pixels"
    Label *StaticText2 = nullptr;     // the accepted range
    QPushButton *PushButton1 = nullptr; // "OK"
    QPushButton *PushButton2 = nullptr; // "Cancel"
    CheckBox *CBlocked = nullptr;     // "Locked": the event-name area keeps its size

    void PushButton1_Action();
    void PushButton2_Action();
    void CBlocked_Action();
    // Digits only: any other key leaves the text as it was, but for
    // Backspace and the Delete key.
    bool EditField1_KeyDown(const QString &key);
    void Event_Activate() override;

protected:
    void Event_Open() override;
    // Command-W presses Cancel; Return and Escape press OK and Cancel.
    bool Event_KeyDown(const QString &key) override;

private:
    void CreateControls();
    bool _filequit_Action();
    // The window shown within, else the one at forwhichwindow.
    NewTimelineW *timeline() const;
};
