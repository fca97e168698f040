#pragma once
// The check of one row of the import rows list: its start and end date and
// time texts are read by the import options, normalised by the date and
// time readers, and the end is held against the start. The verdict is the
// row's three result cells: the status "OK" or "XX", the start instant
// ("1998/05/07@13:05:00") or a message, and the end instant, an empty end
// (an event) or a message.
//
// Everything that does not depend on the row (the options, the patterns,
// the month-name matchers, the columns) is made once per check, when the
// object is made. One object checks on one thread: its matchers keep what
// they last searched.
//
// The BC tag is matched as literal text everywhere; month names go through
// ParseForeignMonths. Refused: negative times ("invalid time") and a BC mark
// in two-digit mode ("bc in 2 digit year"). An empty end cell is an event in
// month-name mode too; an empty mapped name or category is "no name" / "No
// Category".

#include "database/ImportDateParser.h"
#include "model/DateTextMatchers.h"

#include <QRegularExpression>
#include <QString>
#include <functional>

struct ImportCheckOptions {
    bool join = false;       // "Join time to date.": each instant is one datetime cell
    QString bcTag;           // the BC tag text; empty when the tag option is off
    int clock = 0;           // the time popup's index
    bool fill = true;        // "Fill.": empty times are 00:00:00, empty month or day 01
    int separator = 0;       // 0 "/", 1 "-", 2 ".", 3 (the separator row) "/", 4 month names
    int dateFormat = 0;      // 0 YMD, 1 DMY, 2 MDY, 3 Year Only
    ImportDateParser dates;  // what dodate reads besides its arguments
    // The list columns of the record fields (-1: no text column feeds it).
    int datetime1 = -1, datetime2 = -1, date1 = -1, time1 = -1, date2 = -1, time2 = -1;
};

struct ImportRowVerdict {
    QString status; // "OK" or "XX"
    QString start;  // "1ZORV"
    QString end;    // "2ZORV"
};

class ImportRowCheck {
public:
    explicit ImportRowCheck(const ImportCheckOptions &options);

    // The verdict of the row whose cells cell(column) gives.
    ImportRowVerdict check(const std::function<QString(int column)> &cell);

    // The database date and time texts of an instant joined into the record
    // date string "y,m,d,h,m,s".
    static QString recordDateString(const QString &date, const QString &time);

private:
    struct Parts {
        QString year, month, day;
        bool bc = false;
    };
    // Splits a joined cell into its date and its time text.
    void splitJoined(const QString &cell, QString &date, QString &time) const;
    Parts monthNameParts(QString text);
    Parts separatorParts(const QString &text);
    // text without its first "AD" or "A.D."; most dates hold no "a" at all.
    QString withoutAD(const QString &text);
    bool readDate(const Parts &p, QString &result) const;
    // A time text of a field that is present or not; false with the message in time.
    bool readTime(bool present, QString &time, const QString &missing) const;

    ImportCheckOptions m_o;
    QChar m_separator;
    int m_yearAt = 1, m_monthAt = 2, m_dayAt = 3; // field or group of each part
    QRegularExpression m_timePattern;
    QRegularExpression m_monthPattern;
    QRegularExpression m_tagPattern; // the BC tag taken literally
    DateTextMatchers m_dateText;     // month names and AD marks, for every row
};
