#pragma once
// The span placement sheet of a timeline window: whether the spans of a span
// category shown next go on new levels after those in use ("start on new
// line") or into free room on the levels in use ("fill in"). It only reads
// and writes the window's SpanStartOnNewLine: nothing is redrawn and the
// document is not changed. "set" stores the choice; Cmd-W (or Cmd-.)
// closes without storing; Tab swaps the choice.

#include "platform/Window.h"

#include <vector>

class GroupBox;
class Label;
class NewTimelineW;
class QPushButton;
class RadioButton;

class WSpanPlacement : public Window {
    Q_OBJECT
public:
    WSpanPlacement();

    RadioButton *RadioButton1() const { return m_RadioButton1; } // "start on new line (and new inner circle)."
    RadioButton *RadioButton2() const { return m_RadioButton2; } // "fill in (used lines and circles) where possible."
    Label *StaticText1(int index) const;                          // 0 the heading, 1 the Tab hint
    QPushButton *PushButton1() const { return m_PushButton1; }   // "set"
    GroupBox *GroupBox1() const { return m_GroupBox1; }

    void PushButton1_Action();

protected:
    void Event_Activate() override;
    bool Event_KeyDown(const QString &key) override;
    // Tab moves the focus before any key handler hears of it: the controls
    // pass it to Event_KeyDown first.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Layout();
    void CreateControls();
    // The timeline window the sheet is shown within (shown on its own: the
    // window right behind it), when that is a timeline window; else null.
    NewTimelineW *timelineWindow() const;
    void swapChoice();

    std::vector<Label *> m_StaticText1;
    GroupBox *m_GroupBox1 = nullptr;
    RadioButton *m_RadioButton1 = nullptr;
    RadioButton *m_RadioButton2 = nullptr;
    QPushButton *m_PushButton1 = nullptr;
};
