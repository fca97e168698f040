#pragma once
// The small window that tells the user the timeline holds events with
// duplicate dates. The merge shows it as a question ("I will shift the
// dates" stores 1 in App::Mergedupevents, "Let them be" 0) and reads the
// answer afterwards; the iCalendar import shows it as a notice with "ok"
// alone and restores the two answer buttons after. Every button only hides
// the window, which ends the caller's modal show. The close box stores
// nothing: a caller that wants it to mean "Let them be" sets the answer to
// 0 before showing.

#include "platform/Window.h"

class Label;
class QPushButton;

class Wmergedup : public Window, public ImplicitInstance<Wmergedup> {
    Q_OBJECT
public:
    Wmergedup();

    Label *StaticText1() const { return m_StaticText1; }       // the caller's text
    QPushButton *PushButton1() const { return m_PushButton1; } // "I will shift the dates"
    QPushButton *PushButton2() const { return m_PushButton2; } // "Let them be"
    Label *StaticText2() const { return m_StaticText2; }       // where duplicates show
    QPushButton *PushButton3() const { return m_PushButton3; } // "ok"

    void PushButton1_Action();
    void PushButton2_Action();
    void PushButton3_Action();

    // The notice form: the text with "ok" alone, shown modally; the two
    // answer buttons come back afterwards.
    void ShowNotice(const QString &text);

protected:
    bool Event_KeyDown(const QString &key) override;

private:
    Label *m_StaticText1 = nullptr;
    QPushButton *m_PushButton1 = nullptr;
    QPushButton *m_PushButton2 = nullptr;
    Label *m_StaticText2 = nullptr;
    QPushButton *m_PushButton3 = nullptr;
};
