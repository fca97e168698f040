#pragma once
// The "Window Settings" sheet of a timeline window: the range, the name and
// the span overlap option, or the range in a new sub-timeline window. It is
// shown modally over the window that asked (Wakemeup) and tells it the
// outcome through the window's one-shot flags.

#include "platform/Window.h"

#include <QString>

class CheckBox;
class NewTimelineW;
class QLineEdit;

class WSetEndPointsNew : public Window {
public:
    explicit WSetEndPointsNew(NewTimelineW *timeline);

    QString holdsstring1;        // start, record date string
    QString holdsstring2;        // end
    bool AllowNewWindow = false; // the "New Window" box may be offered
    QString MessageFrom;         // who showed it
    bool isopened = false;       // its first activation has filled the fields
    bool gotdata = false;        // the set button took an entry
    QLineEdit *editfieldname = nullptr; // the window's name
    CheckBox *Cbnewwindow = nullptr;    // "New Window": the range goes to a new sub-timeline

    // The set button with the fields as given: on a usable range writes
    // what changed into the window (or opens the range in a new window)
    // and closes; otherwise shows why and stays open (false).
    bool set(const QString &start, const QString &end, bool overlap);
    // The cancel button.
    void cancel();

    // The first activation offers "New Window" (unchecked) only when the
    // caller allows it and another timeline window may still be made.
    void Event_Activate() override;

private:
    bool rangeIsUsable(const QString &start, const QString &end) const;
    void openInNewWindow(const QString &start, const QString &end);
    void applyToOwner(const QString &start, const QString &end, bool overlap);

    NewTimelineW *m_timeline;
};
