#pragma once
// Time units and calendar numbers of the program, and the conversions between
// a record date string ("year,month,day,hour,minute,second") and its record
// seconds: the extended-precision count of seconds from the start of the day
// before 1 January of year 0 (so 0,01,01,00,00,00 is 86,400 and the last
// second of year -1 is 0). Record seconds order records and place them on
// the axes; they are never typed and never written into a document.
//
// Beside these: the extent (ParametersModule_extent), the statistics text
// (_statistics) and the clock angle (_angle). GetSeconds has two paths:
// whole-number fields (years up to 28 digits) computed exactly in 128-bit
// integers, the usual "YYYY,MM,DD,HH,MM,SS" read at fixed places and summed in
// 64 bits, anything else in ExtFloat; tests compare the paths on random dates.
// Leap years are the proleptic Gregorian ones (year 0 is a leap year); years
// before 0 have none.

#include "platform/ExtFloat.h"

#include <QString>
#include <vector>

namespace ParametersModule {

// --- Seconds per unit, made once at start-up by initTimeConstants() ---
inline ExtFloat secondsPerHour;   // 3,600
inline ExtFloat secondsPerDay;    // 86,400
inline ExtFloat secondsPerYear;   // 31,536,000: every year counts 365 days
inline ExtFloat secondspermonth;  // 2,592,000: the axis unit "month" is 30 days
inline ExtFloat secondsper4years; // 126,230,400: 1,461 days
inline ExtFloat zeroXF;           // 0
inline ExtFloat oneXF;            // 1
inline ExtFloat tenX;             // 10
// Lengths of the axis units 1 to 6 (years, months, days, hours, minutes,
// seconds) in seconds; upper bound 10, elements 0 and 7 to 10 unused.
inline std::vector<ExtFloat> secondsperconstant = std::vector<ExtFloat>(11);
// Names of the axis units, same order ("years" ... "sec."); upper bound 10.
inline std::vector<QString> secondsperconstantstr = std::vector<QString>(11);
// Kept for the start-up order of the module's arrays; nothing fills or reads it.
inline std::vector<ExtFloat> secondsToMonth = std::vector<ExtFloat>(13);
inline double RadToDeg = 0; // pi/180: converts degrees to radians despite its name

// --- Calendar numbers, made again at every reset by resetDateConstants() ---
inline ExtFloat sixtyX;       // 60
inline ExtFloat three;        // 3
inline ExtFloat fourX;        // 4
inline ExtFloat twentythree;  // 23
inline ExtFloat fiftynine;    // 59
inline ExtFloat threesixfive; // 365
inline ExtFloat y400hold;     // 400
inline ExtFloat secPer400Year; // seconds of 400 years of 365 days plus their 97 leap days
// Days before month M of a common year, upper bound 12; elements 0 and 1 are
// both 0 (a month 0 counts like January).
inline std::vector<ExtFloat> daysOfMonths = std::vector<ExtFloat>(13);

// --- Values set by the application's open event ---
inline QString system_font;      // the system's text font; default of the drawing fonts
inline int BlurSeekRange = 0;    // pixels on each side of the pointer gathered into the blur list
inline int AxisResYearFile = 0;  // document defaults of a window's axis-unit thresholds
inline int AxisResMonthFile = 0;
inline int AxisResDayFile = 0;
inline int AxisResHourFile = 0;
inline int AxisResMinFile = 0;

// The timeline extent: first and last record date strings; empty after a reset.
inline QString TLStart;
inline QString TLEnd;

// Makes the unit values of start-up (seconds per unit, 0, 1, 10, the axis
// units and their names, RadToDeg).
void initTimeConstants();
// Makes the calendar numbers and daysOfMonths and empties the extent, as
// every reset to an empty document does.
void resetDateConstants();

// The record seconds of a record date string, without any time zone. Fields
// are taken by position; the year may have any number of digits; day, hour,
// minute and second may carry a decimal fraction and run over into the next
// unit; month and day "00" count as the day before the first. A month outside
// 0 to 12 is an OutOfBoundsException.
ExtFloat GetSeconds(const QString &date);
// The two-digit text of a popup's month or day index: -1 gives "00", else
// index + 1 ("01" for 0).
QString GetMonthOrDay(int index);
// The two-digit text of an hour, minute or second: -1 gives "00".
QString GetTime(int value);
// A number of seconds as a duration text in the record date string form,
// months and days counted from 0; fractions of a second are dropped.
QString SecondsToDateString(const ExtFloat &seconds);
// The record date string whose record seconds are the whole second at or
// before seconds, however far from year 0: GetSeconds read backwards. The
// seconds of the day before 1 January of year 0 read as that day, day 0
// of January ("0,01,00,..."); a year before 0 has no leap day. "error" (after
// the message SecondsToDateString gives) when seconds is no number.
QString DateOfSeconds(const ExtFloat &seconds);
// "day of the year,days left in the year" of a record date string.
QString getdaysfordate(const QString &date);

// The two ways GetSeconds works, public so that tests can hold them against
// each other: exact integer arithmetic for dates whose fields are plain whole
// numbers (false when the date is not of that kind), and extended-precision
// arithmetic for every date.
bool getSecondsExact(const QString &date, ExtFloat &seconds);
ExtFloat getSecondsExtended(const QString &date);

} // namespace ParametersModule
