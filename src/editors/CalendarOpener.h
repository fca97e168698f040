#pragma once
// What the calendar picker needs of the window that opened it: the event
// editor (source 1) takes one date into holdstring and fills its date box
// (Filldatafields); the span editor (source 2) takes the start and the end
// into HoldSstring1 and HoldSstring2 and fills both (Sfilldatafields).
// The picker finds its opener among the open windows by its source.

#include <QString>

class CalendarOpener {
public:
    virtual ~CalendarOpener() = default;
    // 1 the event editor, 2 the span editor.
    virtual int calendarSource() const = 0;
    // True while the opener edits an existing record (its "Save Edit" shows).
    virtual bool saveEditVisible() const = 0;
    // The chosen date texts, written back and filled into the date boxes;
    // the event editor ignores end.
    virtual void takeCalendarDates(const QString &start, const QString &end) = 0;
};
