#pragma once
// Reading dates out of free text and quickly typed date fields.
//
// Pasted or dropped text is first normalised by ParseForeignMonths (month
// names become "Jan".."Dec", BC markers "BC", words that cannot belong to a
// date go, numeric dates come month first), then cut by ParseEndFill before
// the date parser sees it; parseYear then takes the year as the text writes
// it. R_quick reads the short numeric form typed into a quick-entry field.
//
// The matchers below are made by the start-up routine (nil until then) and
// configured once by InitializeR_months; Rquick and rquickT get their
// patterns at start-up as well. A routine that meets a nil matcher raises
// NilObjectException.

#include "platform/Date.h"
#include "platform/RegEx.h"

#include <QString>
#include <memory>
#include <vector>

namespace RecordsModule {

// Month-name matchers with the foreign names, [1..12]; [0] unused.
inline std::vector<std::shared_ptr<RegEx>> R_months = std::vector<std::shared_ptr<RegEx>>(13);
// English month-name matchers [1..12]; [0] turns "B.C." into "BC".
inline std::vector<std::shared_ptr<RegEx>> R_english = std::vector<std::shared_ptr<RegEx>>(13);
inline std::shared_ptr<RegEx> rx;    // marks every inner word that is no month and no "BC"
inline std::shared_ptr<RegEx> r_xs;  // marks the first word of the text on the same test
inline std::shared_ptr<RegEx> rxMON; // marks words that begin with a month but go on with letters
inline std::shared_ptr<RegEx> R_X;   // merges two marks with at most a number between them
inline std::shared_ptr<RegEx> r_x1;  // removes the marks
inline std::shared_ptr<RegEx> rchop; // a month or a number; kept for its settings only
inline std::shared_ptr<RegEx> Rquick;  // quick-entry date: d/d/ then a year of 1 to 11 digits
inline std::shared_ptr<RegEx> rquickT; // quick-entry time: h:m, optionally :s

// Gives the date matchers above (all but Rquick and rquickT) their
// patterns, options and replacement texts; the replacements are copies of
// monthstr taken now.
void InitializeR_months();

// Normalises free date text in place (see the file comment); reads
// parse_checkForeign and parse_abbSeting. The result always ends in one
// blank; text without anything recognisable becomes a single blank or its
// surviving last word and a blank. Builds its own matchers for this one
// text: a reader of many texts holds a DateTextMatchers instead.
void ParseForeignMonths(QString &text);

// The leading date part of normalised text: its first 28 characters,
// extended through the rest of a date that runs past them (a blank followed
// by a digit, or by "BC" within four characters, does not stop it); when a
// blank stops the extension the first " AD " in it becomes one blank.
QString ParseEndFill(const QString &text);

// The year as the text writes it, given the year the date parser found in
// text (as decimal text) and the date it filled (reference). Sets
// parseR_bcFlag when a number is followed by "BC", and is_abbrev when a
// numeric date in the text gives the reference's day on its own; a two-digit
// year of such a date that lies after the present year's last two digits is
// taken as 19xx. Returns the empty text for a year of six or more
// characters that the text does not hold.
QString parseYear(const QString &year, const QString &text, const Date &reference);

// text without its first "AD" or "A.D." (any case, also inside a word);
// as ParseForeignMonths, it builds its matcher for this one text.
QString parseendsfill1(const QString &text);

// What a quickly typed date and time hold, as typed.
struct QuickDate {
    bool dateFound = false;
    QString yearDigits; // the year's digits without leading zeros ("0" for zero), up to 11 of them
    int month = 0;      // 1.. as typed (0 becomes 1); not checked against the calendar
    int day = 0;        // 1.. as typed (0 becomes 1); not checked against the calendar
    bool bc = false;    // a "b" or "bc" marks the year as before the common era
    bool timeFound = false;
    int hour = 0, minute = 0, second = 0; // 12-hour markers applied; hours above 24 are no time
};

// Reads a quickly typed date and time ("12/25/2008 10:30p", "3.4.44b",
// "2001/2/3 24:00") in the field order "y", "m" or "d" (any other order
// reads no date). The m and d orders take one or two digits for the first
// two numbers and 1 to 11 for the year; the y order takes a year of 1 to 11
// digits first. Makes Rquick and rquickT lazy.
QuickDate R_quick(const QString &order, const QString &text);

// The same into separate results: year, month and day (and bc) are written
// only when a date is found, hour, minute and second only when a time is;
// other results keep what the caller put there. A year beyond the 32-bit
// range saturates.
void R_quick(const QString &order, const QString &text, int &year, int &month, int &day, int &hour, int &minute,
             int &second, bool &bc, bool &dateFound, bool &timeFound);

} // namespace RecordsModule
