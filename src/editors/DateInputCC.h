#pragma once
// The date-input control the editors and the window settings embed: a year
// of up to eleven digits with its era (AD or BC), a month, a day and a time
// of day. It holds no date of its own: the date is the state of its child
// controls, which the host sets and reads directly, in the order year, era,
// month, day, time. Its handlers only keep the children consistent with
// each other: the day menu follows the month and the year, the year field
// takes digits only, the value 0 is always AD, and the year and day-of-year
// labels follow the date. Every handler also runs for changes a host makes.
//
// A host embeds it with EmbedWithin; its handlers keep the children consistent
// for a host's fills too.

#include "platform/ContainerControl.h"

#include <QString>
#include <vector>

class GroupBox;
class Label;
class PopupMenu;
class RadioButton;
class TextField;
class TimeControl;

class DateInputCC : public ContainerControl {
    Q_OBJECT
public:
    DateInputCC();

    // ---- Child controls ----------------------------------------------------
    TextField *EFyear() const { return m_EFyear; }
    Label *Styear() const { return m_Styear; }           // the year grouped by thousands, red for BC
    GroupBox *GroupBox1() const { return m_GroupBox1; }
    RadioButton *RBad() const { return m_RBad; }
    RadioButton *RBbc() const { return m_RBbc; }
    PopupMenu *PMmonths() const { return m_PMmonths; }   // month - 1, -1 for none
    PopupMenu *PMday() const { return m_PMday; }         // day - 1, -1 for none
    Label *StaticText1(int index) const;                 // the captions 0..3; null for other indices
    TimeControl *TC1() const { return m_TC1; }
    Label *stholdday() const { return m_stholdday; }     // the day menu's one-digit typing buffer
    Label *stdayofyear() const { return m_stdayofyear; } // "day " and the day of the year

    // ---- Handlers ----------------------------------------------------------
    void EFyear_TextChange();
    void EFyear_SelChange();
    bool EFyear_KeyDown(const QString &key);
    void EFyear_LostFocus();
    void RBad_Action();
    bool RBad_KeyDown(const QString &key);
    void RBad_LostFocus();
    void RBbc_Action();
    bool RBbc_KeyDown(const QString &key);
    void PMmonths_Open();
    void PMmonths_Change();
    bool PMmonths_KeyDown(const QString &key);
    void PMday_Open();
    bool PMday_KeyDown(const QString &key);
    void PMday_Change();

    // True when the year text's value is a Gregorian leap year (0 is one).
    // The digits alone decide, whatever the era.
    static bool leapyear(const QString &yearText);
    // Shows the day of the year of the date the controls hold.
    void doDayofYear();

    // The digit-only rule of year fields: a key that is not a digit makes
    // the field read-only until the next key, unless Delete or a left or
    // right arrow is held down. Never takes the key.
    static bool filterYearKey(TextField *field, const QString &key);

protected:
    void Event_Open() override;

private:
    void Layout();
    void CreateControls();
    void AttachHandlers();
    void fillDays(int days);
    // Sets the era from the focused button: that one first, then the other.
    void selectEra(bool ad, RadioButton *focused);
    int daysOfSelectedMonth() const;

    TextField *m_EFyear = nullptr;
    Label *m_Styear = nullptr;
    GroupBox *m_GroupBox1 = nullptr;
    RadioButton *m_RBad = nullptr;
    RadioButton *m_RBbc = nullptr;
    PopupMenu *m_PMmonths = nullptr;
    PopupMenu *m_PMday = nullptr;
    std::vector<Label *> m_StaticText1;
    TimeControl *m_TC1 = nullptr;
    Label *m_stholdday = nullptr;
    Label *m_stdayofyear = nullptr;
};
