#pragma once
// The axis picker, a sheet of one timeline window in the line view. It sets
// how the window's axis is drawn: hash marks at a least spacing (first tab)
// or ticks by dates from a first date in steps of whole axis units (second
// tab), the axis and BC/AD date colours, and the label option with its
// time zero. "save" writes the choices into the window and redraws its axis;
// "Make Default" makes them the document's axis defaults.
//
// The window hands its values in before showing it; every activation fills
// the picker again from them (the bounds of the dates tab, the time-zero
// sources, the stored ticks by dates). Bodies by concern: WaxisPicker.cpp
// (controls, menus, help), _load (activation), _bydates (the dates tab),
// _timezero (time-zero fields, colours, label option), _apply (buttons).
//
// Made new by the window's "Axis Display..."; coming back from its own colour
// picker or message box is no activation. Its control arrays are std::vectors
// of element classes (WaxisPickerArrays) that carry their index; its tab panel
// sits at the window's corner, so page places are window coordinates. Choices:
// the latest first date is addDates(line start, a fifth of the line); the
// largest step always comes from a fifth of the line and is never below the
// smallest; a step below 1 is "Too Low"; a step in days stays in the day
// field; a first-date or time-zero field holding anything but digits, or a
// time zero without a year, is refused; the time-zero list has record rows
// only for six-field dates; "save" compares the label lines with the window's
// own, and "Make Default" marks the document changed.

#include "platform/ExtFloat.h"
#include "platform/Label.h"
#include "platform/TextField.h"
#include "platform/Window.h"

#include <QPointer>
#include <QString>
#include <vector>

class CheckBox;
class Line;
class NewTimelineW;
class PopupMenu;
class QPushButton;
class Separator;
class Slider;
class TabPanel;

// The element classes of the picker's control arrays: a member knows its
// place in its array, which the array's one handler reads.
namespace WaxisPickerArrays {

template <class Base> class Element : public Base {
public:
    explicit Element(int index) : Index(index) {}
    const int Index;
};

class StaticText2 : public Element<Label> { using Element::Element; };   // captions of the dates tab
class StStart : public Element<Label> { using Element::Element; };       // earliest and latest start
class StAdd : public Element<Label> { using Element::Element; };         // smallest and largest step
class StaticText1 : public Element<Label> { using Element::Element; };   // row headings (members 0 and 2)
class STinput : public Element<Label> { using Element::Element; };       // captions of the time-zero fields
class EFNumbStart : public Element<TextField> { using Element::Element; }; // fields of the first date

} // namespace WaxisPickerArrays

class WaxisPicker : public Window {
    Q_OBJECT
public:
    explicit WaxisPicker(NewTimelineW *timeline);

    // ---- Handed in by the timeline window ----
    QString time1;             // the selected event's date or span's start; "NIL": none selected
    QString time2;             // the selected span's end; "NIL" for none or an event
    QString starttime;         // the line's start (widened to its unit): time zero "Line Start"
    QString endtime;           // the line's end: "Line End"
    QString AxisZeroTime;      // the window's time zero; offered when it has six fields
    int endpointatnearest = 0; // axis unit: 1 years, 2 months, 3 days, 4 hours, 5 minutes, 6 seconds
    int LineLength = 0;        // drawing length of the axis in pixels
    ExtFloat SecPerpix;        // seconds per pixel of the line
    QString ByNumbersStartStr; // earliest first date of ticks by dates (the line's start)
    bool isbyDates = false;    // the window ticks by dates
    QString startbydate;       // its first date
    QString addbydate;         // its step, a duration

    // ---- Worked out at each activation ----
    bool istwoLines = false;          // the label option was not "Default" at the latest activation
    ExtFloat ByNumbersStartExt;       // seconds of the earliest first date
    QString ByNumbersStartMaxStr;     // latest first date: the start plus a fifth of the line
    ExtFloat ByNumbersStartMaxExt;    // its seconds
    QString ByNumbersAddStartstr;     // the time 20 pixels cover, as a duration
    ExtFloat ByNumbersAddStartExt;    // smallest step in axis units
    QString ByNumbersAddEndstr;       // the time of the largest step, as a duration
    ExtFloat ByNumbersAddEndExt;      // largest step in axis units

    // ---- Written by checkByDates when the dates tab passes ----
    QString BydatesReturnStart; // the first date as typed, "-" in front for BC
    QString BydatesReturnAdd;   // the step as a six-field duration

    // ---- Controls ----
    TabPanel *TabPanel1 = nullptr;   // "HashMark Width" (0), "Axis Dates" (1)
    Line *Line1 = nullptr;           // hash width sample in the axis colour
    Slider *SaxisWidth = nullptr;    // hash width, 20 up to a third of the line
    Label *Sthashwidth = nullptr;    // "HashWidth = n"
    CheckBox *CBcentered = nullptr;  // labels centred on their marks
    Separator *Separator3 = nullptr;
    Label *STnumbersAD = nullptr;    // era of the first date: "AD" or "BC"
    TextField *EFadd = nullptr;      // step in axis units
    Label *STNumbError = nullptr;    // error mark of the dates tab
    Label *Sbc = nullptr;            // "bc Date" in the BC colour
    Label *sad = nullptr;            // "ad Date" in the AD colour
    QPushButton *PushButton1 = nullptr; // "save"
    QPushButton *PushButton2 = nullptr; // "Make Default"
    QPushButton *PushButton3 = nullptr; // "cancel"
    QPushButton *PushButton4 = nullptr; // "Axis": picks the axis colour
    Separator *Separator1 = nullptr;
    Separator *Separator2 = nullptr;
    PopupMenu *PMTextOptions = nullptr; // "Default", "Stagger", "± Time"
    Label *Sttime = nullptr;            // "Time = 0 —>"
    PopupMenu *PMtime = nullptr;        // sources of the time zero
    TextField *efYear = nullptr, *efMonth = nullptr, *efDay = nullptr;
    TextField *efHour = nullptr, *EFmin = nullptr, *efSec = nullptr;
    Label *STad = nullptr;              // era of the time zero
    Label *stbaddata = nullptr;         // "BadData—>": the time zero is no date

    WaxisPickerArrays::StaticText2 *StaticText2(int index) const;
    WaxisPickerArrays::StStart *StStart(int index) const;
    WaxisPickerArrays::StAdd *StAdd(int index) const;
    WaxisPickerArrays::StaticText1 *StaticText1(int index) const;
    WaxisPickerArrays::STinput *STinput(int index) const;
    WaxisPickerArrays::EFNumbStart *EFNumbStart(int index) const;

    // ---- Loading (_load) ----
    void Event_Activate() override;
    // A duration as a count of axis units: the unit's field, plus the next
    // larger field folded in when any larger field is not 0.
    QString CheckThisAddEndStr(const QString &duration) const;
    void SaxisWidth_ValueChanged();

    // ---- Ticks by dates (_bydates) ----
    // True when the first date and the step pass (then in BydatesReturnStart
    // and BydatesReturnAdd); else shows the error mark and returns false.
    bool checkByDates();
    bool EFNumbStart_KeyDown(int index, const QString &key);
    void EFNumbStart_TextChange(int index);
    bool STnumbersAD_MouseDown(int x, int y);
    bool EFadd_KeyDown(const QString &key);
    void EFadd_TextChange();
    bool StAdd_MouseDown(int index, int x, int y);
    bool STNumbError_MouseDown(int x, int y);

    // ---- Time zero, colours, label option (_timezero) ----
    void fillDateFields(const QString &date);
    QString getAxisZeroTime() const;
    void PMtime_Change();
    bool timeZeroField_KeyDown(TextField *field, const QString &key);
    void timeZeroField_TextChange();
    bool STad_MouseDown(int x, int y);
    bool Line1_MouseDown(int x, int y);
    void PushButton4_Action();
    bool Sbc_MouseDown(int x, int y);
    bool sad_MouseDown(int x, int y);
    void PMTextOptions_Change();

    // ---- Buttons (_apply) ----
    void PushButton1_Action(); // "save"
    void PushButton2_Action(); // "Make Default"
    void PushButton3_Action(); // "cancel"

    // ---- Menus ----
    bool _filequit_Action();
    bool _ZORVHelpWindow_Action();

protected:
    void Event_EnableMenuItems() override;
    bool Event_KeyDown(const QString &key) override;

private:
    void CreateControls();
    void createDatesTab();
    void createTimeZeroGroup();
    void createButtons();
    void AddMenuHandlers();
    std::vector<TextField *> timeZeroFields() const;

    void fillStartBounds();
    void fillStepBounds();
    void loadStoredByDates();
    void showTimeZeroSources();
    void setStepFieldSize();
    void placeHashSample(int width);
    bool filterDigitKey(TextField *field, const QString &key);
    bool showByDatesError(const QString &message, int top);
    void hideByDatesError();
    QString stepString(const ExtFloat &step) const;
    bool timeZeroIsDate(const QString &zero) const;
    bool checkTimeZero(const QString &zero);
    void pickDateColor(Label *target, const Label *other, const QString &tooClose);

    NewTimelineW &timeline() const;

    QPointer<NewTimelineW> m_timeline;
    std::vector<WaxisPickerArrays::StaticText2 *> m_StaticText2;
    std::vector<WaxisPickerArrays::StStart *> m_StStart;
    std::vector<WaxisPickerArrays::StAdd *> m_StAdd;
    std::vector<WaxisPickerArrays::StaticText1 *> m_StaticText1; // index 1 unused
    std::vector<WaxisPickerArrays::STinput *> m_STinput;
    std::vector<WaxisPickerArrays::EFNumbStart *> m_EFNumbStart;
};
