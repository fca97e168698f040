#pragma once
// The ways of putting a date into a date box besides its own controls,
// shared by the event and the span editor: a whole date and time typed on
// one line (quick entry), a date found in free text (pasted or dropped),
// and the computer's present date.
//
// Quick entry reads its numbers in the order its label names ("y/m/d
// h:m:s", "m/d/y h:m:s", "d/m/y h:m:s"). A date the calendar does not have
// (month 13, 31 April) fills nothing of the date, and a time beyond 24:00
// or with more than 59 minutes or seconds fills nothing of the time; the
// other half is still taken. A year beyond the 32-bit range reaches the box
// as its digits.
//
// R_quick returns the year as its digits (QuickDate), and a y/m/d entry takes
// a year of up to 11 digits. A paste or drop walks the text by an offset and
// shows the parser only a head of at most 256 characters, so a long text costs
// one linear pass and is never capped.

#include "platform/Date.h"

#include <QString>
#include <optional>
#include <vector>

class DateInputCC;

namespace QuickDateEntry {

// The label's next order: y/m/d, then m/d/y, then d/m/y, then y/m/d again;
// a text that begins with none of the three letters stays as it is.
QString nextOrder(const QString &label);

// Reads text in the order of the label's first letter into box.
void fill(DateInputCC &box, const QString &label, const QString &text);

// A date found in free text, and the head of the text it was read from.
struct Found {
    Date date;
    QString head;
};

// Tries the text from each of its words in turn (after normalising it
// once), the way a paste or drop reads it; nothing when no word starts a
// date. Reads parse_checkForeign and parse_abbSeting.
std::optional<Found> findDate(QString text);

// Up to two dates in free text, as the span editor reads a paste or drop:
// the first as findDate finds it, the second looked for only after the end
// of the first (the first blank after the shortest head that reads as the
// first date's day). Empty when the text holds no date.
std::vector<Found> findTwoDates(QString text);

// Puts a found date into box: the year as the text writes it, BC when the
// text marks it so, then month, day and time.
void fill(DateInputCC &box, const Found &found);
// Puts a date into box: era, then the year text, month, day and time.
void put(DateInputCC &box, const QString &year, bool bc, const Date &d);

// The present local date and time, in the common era.
void fillNow(DateInputCC &box);

} // namespace QuickDateEntry
