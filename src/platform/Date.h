#pragma once
// The framework's date value and date parser.
//
// A Date is a calendar date and time of day on the local clock, with no time
// zone of its own. It is held as a count of seconds since 1904-01-01
// 00:00:00 (TotalSeconds) on the proleptic Gregorian calendar, so a date can
// be moved by seconds and two dates compare by their counts. Setting a field
// out of its range carries into the next field (day 32 of January is
// February 1; month 13 is January of the next year; month 0 is December of
// the year before).
//
// A new Date holds the present local date and time. Tests fix the present
// with Date::setNowForTests.
//
// The texts are fixed English forms whatever the system's locale:
//   LongDate     "Sunday, December 13, 2026"
//   ShortDate    "12/13/2026"
//   LongTime     "2:05:09 PM"
//   ShortTime    "2:05 PM"
//   SQLDate      "2026-12-13"
//   SQLDateTime  "2026-12-13 14:05:09"
//
// ParseDate accepts these forms (letter case ignored, leading white space
// skipped, anything after the date and time ignored):
//   - month first numeric: "12/25/2008", "12-25-2008", "12.25.2008" (the two
//     separators must be the same);
//   - year first numeric when the first number has 3 or more digits:
//     "2008-12-25", "2008/12/25";
//   - English month names, full or abbreviated ("Dec", "Dec.", "Sept",
//     "December"): "Dec 25, 2008", "December 25 2008", "25 Dec 2008",
//     "25 December, 2008"; without a year ("Dec 25") the present year is
//     taken;
//   - an optional weekday name in front: "Sunday, December 13, 2026";
//   - an optional time after the date: "10:30", "10:30:15", "10:30 PM",
//     "10:30:15 am", "10:30p" (12 AM is midnight, 12 PM noon). A time
//     that is out of range is not read and the time stays 00:00:00.
// Years of 3 or more digits are taken as written (up to 9 digits). A year
// of 1 or 2 digits is the latest year ending in those digits that is not
// after the present year: in 2026 "26" is 2026 and "27" is 1927. A month
// or a day that does not exist (13/1/2008, Feb 30) makes the text no date.

#include <QString>
#include <optional>

class Date {
public:
    // The present local date and time (or the one a test fixed).
    Date();
    // Years are 64-bit: a date holds any year within +-kMaxYear; a year
    // beyond that is clamped to it (the count of seconds must not overflow).
    Date(long long year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static constexpr long long kMaxYear = 100'000'000'000LL;

    static Date Now();
    // Fixes what "the present" is for every new Date; nullopt returns to
    // the system clock.
    static void setNowForTests(std::optional<Date> now);

    int Year() const;              // saturated to 32 bits
    long long LongYear() const;    // the whole year
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int DayOfWeek() const; // 1 Sunday .. 7 Saturday
    int DayOfYear() const; // 1 for January 1
    qint64 TotalSeconds() const { return m_totalSeconds; }

    void SetYear(long long year);
    void SetMonth(int month);
    void SetDay(int day);
    void SetHour(int hour);
    void SetMinute(int minute);
    void SetSecond(int second);
    void SetTotalSeconds(qint64 seconds) { m_totalSeconds = seconds; }

    QString LongDate() const;
    QString ShortDate() const;
    QString LongTime() const;
    QString ShortTime() const;
    QString SQLDate() const;
    QString SQLDateTime() const;

    bool operator==(const Date &other) const { return m_totalSeconds == other.m_totalSeconds; }

private:
    struct Fields {
        long long year;
        int month, day, hour, minute, second;
    };
    Fields fields() const;
    void setFields(long long year, long long month, long long day, long long hour, long long minute,
                   long long second);

    qint64 m_totalSeconds = 0;
};

// Reads a date (and a time) from the start of text into result, by the
// forms listed above. Returns false and leaves result unchanged when the
// text holds none of them.
bool ParseDate(const QString &text, Date &result);
