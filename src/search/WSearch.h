#pragma once
// The search dialog: a sheet where every search starts. The user types a
// search text and ticks the sources (the open timeline, the recent
// documents, the timeline database), the fields (names, descriptive texts)
// and the kind of match (whole words, letter case). "Search" makes the
// pattern, stores text, pattern and ticks in the search settings of
// RecordsModule and hands over to the window that opened the dialog, which
// closes the dialog and starts the "Found" window's search. The dialog
// searches nothing itself.
//
// The opener is its sheet's owner. Every non-letter of the search text becomes
// [\x{hex}] by code point, so any text is a valid literal pattern.

#include "platform/Window.h"

#include <vector>

class CheckBox;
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

    // The opener: -1 the Found window, 0 a timeline window, 1 the event
    // editor, 2 the span editor, 3 the database window.
    int windowtype = 0;

    Label *StaticText1(int i) const { return m_StaticText1.at(std::size_t(i)); }
    TextField *EditField1() const { return m_EditField1; } // the search text
    CheckBox *CheckBox1(int i) const { return m_CheckBox1.at(std::size_t(i)); } // File, Recent Files, DataBase
    CheckBox *CheckBox2(int i) const { return m_CheckBox2.at(std::size_t(i)); } // Names, Descriptive Text, Notes
    CheckBox *CheckBox3(int i) const { return m_CheckBox3.at(std::size_t(i)); } // Whole Word, Case Sensitive
    QPushButton *PushButton1() const { return m_PushButton1; } // "Search"
    QPushButton *PushButton2() const { return m_PushButton2; } // "cancel"

    void PushButton1_Action();
    void PushButton2_Action();
    bool _FileQuit_Action();

    // The pattern of a search text: letters A-Z and a-z stand for
    // themselves, every other character (by code point) becomes a bracket
    // expression that matches just that character.
    static QString pattern(const QString &text);

    void Event_Activate() override;
    void Event_EnableMenuItems() override;

private:
    void CreateControls();
    void handOver();

    std::vector<Label *> m_StaticText1;
    TextField *m_EditField1 = nullptr;
    std::vector<CheckBox *> m_CheckBox1 = std::vector<CheckBox *>(3);
    std::vector<CheckBox *> m_CheckBox2 = std::vector<CheckBox *>(3);
    std::vector<CheckBox *> m_CheckBox3 = std::vector<CheckBox *>(2);
    QPushButton *m_PushButton1 = nullptr;
    QPushButton *m_PushButton2 = nullptr;
};
