#pragma once
// The date-parsing options sheet: whether numeric dates in pasted, dropped
// and imported text are read month first or day first, and whether month
// names of other languages are recognised. Each control writes its setting
// the moment it changes; "OK" only closes. The sheet opens showing the
// settings in force.

#include "platform/Window.h"

class CheckBox;
class GroupBox;
class Label;
class QPushButton;
class RadioButton;

class WrecordsDateParsing : public Window {
    Q_OBJECT
public:
    WrecordsDateParsing();

    GroupBox *GroupBox1() const { return m_GroupBox1; }
    RadioButton *RadioButton1() const { return m_RadioButton1; } // "mm/dd/yy"
    RadioButton *RadioButton2() const { return m_RadioButton2; } // "dd/mm/yy"
    CheckBox *CheckBox1() const { return m_CheckBox1; }          // "Check nonEnglish months"
    Label *StaticText1() const { return m_StaticText1; }
    QPushButton *PushButton1() const { return m_PushButton1; }   // "OK"

    void RadioButton1_Action();
    void RadioButton2_Action();
    void CheckBox1_Action();
    void PushButton1_Action();

protected:
    bool Event_KeyDown(const QString &key) override;

private:
    void Layout();
    void CreateControls();

    GroupBox *m_GroupBox1 = nullptr;
    RadioButton *m_RadioButton1 = nullptr;
    RadioButton *m_RadioButton2 = nullptr;
    CheckBox *m_CheckBox1 = nullptr;
    Label *m_StaticText1 = nullptr;
    QPushButton *m_PushButton1 = nullptr;
};
