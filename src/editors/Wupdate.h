#pragma once
// The span update window "Span Update": brings the end of every span
// flagged for auto update (RecordsModule::D_update) to the present, the
// moment the window was opened (thedate). A flagged span that starts at or
// after that moment stays as it is and is listed in the window's report.
// The buttons only hide the window; its close box ends it.
//
// A zoned span's end is written with its shift; Ssorted(0) and the extent are
// recomputed, and flags naming no span are dropped.

#include "platform/Date.h"
#include "platform/Window.h"

#include <QString>

class Label;
class ListBox;
class QPushButton;

class Wupdate : public Window, public ImplicitInstance<Wupdate> {
    Q_OBJECT
public:
    Wupdate();

    Date thedate; // the present as read when the window was opened

    // ---- Controls ----------------------------------------------------------
    Label *StaticText1() const { return m_StaticText1; }       // the caption of the date
    Label *StaticText2() const { return m_StaticText2; }       // the date, then the time
    Label *StaticText3() const { return m_StaticText3; }       // the clock advice, later the report
    QPushButton *PushButton1() const { return m_PushButton1; } // "Update"
    QPushButton *PushButton2() const { return m_PushButton2; } // "cancel", after a report "OK"
    ListBox *ListBox1() const { return m_ListBox1; }           // index (hidden column) and name per span

    // ---- Handlers ----------------------------------------------------------
    void StaticText2_Open();
    void PushButton1_Action();
    void PushButton2_Action();

    // The date as a record date string: the year as it is, the other five
    // fields with two digits.
    static QString presentString(const Date &d);
    // Prepares the window for a new update at the present moment and shows it.
    void open();

protected:
    void Event_Activate() override;

private:
    void Layout();
    void CreateControls();
    void report(const std::vector<int> &notUpdated);

    Label *m_StaticText1 = nullptr;
    Label *m_StaticText2 = nullptr;
    Label *m_StaticText3 = nullptr;
    QPushButton *m_PushButton1 = nullptr;
    QPushButton *m_PushButton2 = nullptr;
    ListBox *m_ListBox1 = nullptr;
};
