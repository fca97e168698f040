#pragma once
// The search dialog, as far as the windows that open it need it so far: a
// sheet with the search text, "Search" and "cancel". "Search" stores the
// text in the search settings and hands over to the window that opened the
// dialog (its SearchHost), which closes the dialog and starts the "Found"
// window's search. The dialog searches nothing itself. Its source choices,
// field choices and the pattern rules are still to come.

#include "platform/Window.h"

class Label;
class QPushButton;
class TextField;

// A window that can open the search dialog and start the search.
class SearchHost {
public:
    virtual ~SearchHost() = default;
    // Closes the front window (the dialog) and runs a new search.
    virtual void searchdo() = 0;
};

class WSearch : public Window {
    Q_OBJECT
public:
    WSearch();

    Label *StaticText1() const { return m_StaticText1; }       // "Search For..."
    TextField *EditField1() const { return m_EditField1; }     // the search text
    QPushButton *PushButton1() const { return m_PushButton1; } // "Search"
    QPushButton *PushButton2() const { return m_PushButton2; } // "cancel"

    void PushButton1_Action();
    void PushButton2_Action();

protected:
    void Event_Activate() override;

private:
    Label *m_StaticText1 = nullptr;
    TextField *m_EditField1 = nullptr;
    QPushButton *m_PushButton1 = nullptr;
    QPushButton *m_PushButton2 = nullptr;
};
