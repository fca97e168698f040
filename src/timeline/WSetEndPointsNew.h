#pragma once
// The "Window Settings" sheet of a timeline window: the range in two date
// boxes with its length, the window's name, the span overlap option, shrink
// to fit, and the range opened in a new sub-timeline window instead. It is
// shown modally over the window that asked (Wakemeup) and tells it the
// outcome through the window's one-shot flags (iscanceled, A1doFromSetup).
// Bodies: this file's .cpp (layout, opening, activation, keys, filling the
// boxes and the length), _set ("set", BuildTimeString, shrinktofit) and
// _commands (Cancel, the clock buttons, "main"/"revert", "0").
//
// Choices: held ranges from documents are shown and measured within the
// calendar (month 1-12, day within the month, hour 0-23, minute and second
// 0-59); shrink to fit passes over a span that ends after the held end and
// keeps walking, and a lone event inside is also the last; the clock buttons
// switch their box to AD; Command-W and Quit count as Cancel; "set" (File)
// marks the document changed. A command key "OPTION-n" is Alt+n. Like the
// margin and threshold sheets, it serves the window it was made for or shown
// within, never "the window behind it".

#include "platform/ExtFloat.h"
#include "platform/TextField.h"
#include "platform/Window.h"

#include <QPointer>
#include <QString>
#include <vector>

class CheckBox;
class DateInputCC;
class Label;
class NewTimelineW;
class QPushButton;

class WSetEndPointsNew : public Window {
    Q_OBJECT
public:
    // The sheet serves timeline, the window it is shown within.
    explicit WSetEndPointsNew(NewTimelineW *timeline);

    QString holdsstring1;         // the held start, a record date string
    QString holdsstring2;         // the held end
    ExtFloat LowX, HighX;         // the held range in record seconds, as "set" and shrink to fit last read it
    bool isagather = false;       // shrink to fit has just made the held range: "set" takes it unread
    bool AllowNewWindow = false;  // the owner offers "New Window"
    QString revert1, revert2;     // the range "revert" returns to
    QString heldname;             // the name "revert" returns to
    QString reverttime;           // the six times "0" took away: start h, end h, start m, end m, start s, end s
    bool isreverttime = false;    // the times are zeroed and reverttime holds them
    bool isopened = false;        // the first activation of this showing has filled the sheet
    DateInputCC *datebox1 = nullptr; // the start date box
    DateInputCC *datebox2 = nullptr; // the end date box

    TextField *editfieldname = nullptr; // the window's name
    Label *howlong = nullptr;           // the length of the held range
    std::vector<Label *> StaticText1;   // 9 "length =", 10 "NAME (OPTIONAL)", 11 "Shrink To Fit:" (others empty)
    CheckBox *CBoverlap = nullptr;      // "include spans that go out of range. "
    CheckBox *CBSE = nullptr;           // shrink to the events
    CheckBox *CBSS = nullptr;           // shrink to the spans
    CheckBox *Cbnewwindow = nullptr;    // "New Window": the range goes to a new sub-timeline
    QPushButton *PushButton1 = nullptr; // "set"
    QPushButton *PushButton2 = nullptr; // "Cancel"
    QPushButton *PushButton3 = nullptr; // "get end from mac"
    QPushButton *PushButton4 = nullptr; // "get start from mac"
    QPushButton *PushButton5 = nullptr; // "main" / "revert"
    QPushButton *PushButton6 = nullptr; // "0"

    // "set": checks the entry and writes it into the window (or opens it in
    // a new one) and closes; a refusal says why and leaves all as it was.
    void PushButton1_Action();
    // "Cancel" (also Command-W and Quit): the window keeps everything.
    void PushButton2_Action();
    void PushButton3_Action(); // the computer's clock into the end box
    void PushButton4_Action(); // the computer's clock into the start box
    void PushButton5_Action(); // "main": the whole document; "revert": back
    void PushButton6_Action(); // "0": zero the six times; again: restore them

    // The held range into the date boxes, values from documents made to fit.
    void FillDataFields();
    // The length of the held range into howlong.
    void FINDHOWLONG();
    // start and end rebuilt from the two boxes; false (and "Bad Data" when
    // messages is set) when a time is outside its range.
    bool BuildTimeString(QString &start, QString &end, bool messages);
    // The held range narrowed to the checked kinds of records inside it and
    // padded: two years before the first, one year after the last.
    void shrinktofit();

protected:
    void Event_Open() override;
    void Event_Activate() override;
    bool Event_Close() override;
    bool Event_KeyDown(const QString &key) override;
    void Event_EnableMenuItems() override;

private:
    void CreateControls();
    bool _filequit_Action();
    NewTimelineW &timeline() const;
    bool yearsPresent() const;
    bool rangeIsUsable();
    void openInNewWindow();
    void applyToOwner();
    void clockInto(DateInputCC &box, const char *errorCode);

    QPointer<NewTimelineW> m_timeline;
};
