/*
 * Turns loose date and time texts into one normal form or a short refusal message. dodate strips
 * blanks and the BC mark, checks the digits, fills in or refuses missing parts, tests the calendar
 * range and only then builds the text. doTime removes an AM or PM marker, reads up to three
 * numbers and moves the hour to the 24-hour clock.
 */
#include "database/ImportDateParser.h"

#include "model/RecordsModule.h"
#include "model/RecordsModule_dates.h"
#include "platform/ExtInteger.h"

#include <QRegularExpression>

namespace {

// True for an empty text too, so dodate tests the year for emptiness on its own and lets an empty
// month or day through to the fill step. Only 0 to 9 pass, not the digits of other scripts.
bool onlyDigits(const QString &text)
{
    for (QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

// The value of at most two digits (the caller has checked they are digits).
int smallValue(const QString &digits)
{
    return digits.toInt();
}

QString twoDigitText(long long value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

bool isLeapYearText(const QString &yearDigits)
{
    // Up to 17 digits fit a 64-bit integer; longer years go through ExtInteger. They can get here,
    // since dodate applies its 11-digit limit after the day check.
    if (yearDigits.size() <= 17)
        return RecordsModule::isLeapYearNumber(yearDigits.toLongLong());
    return RecordsModule::IsItLeapYear(ExtInteger(yearDigits));
}

bool refuse(QString &result, const char *message)
{
    result = QString::fromLatin1(message);
    return false;
}

// The whole number at the start of a time field, after leading blanks;
// 0 when the field does not begin with one. Held to the 32-bit range.
long long leadingInteger(QStringView field)
{
    qsizetype i = 0;
    while (i < field.size() && field[i].isSpace())
        ++i;
    bool negative = false;
    if (i < field.size() && (field[i] == QLatin1Char('-') || field[i] == QLatin1Char('+'))) {
        negative = field[i] == QLatin1Char('-');
        ++i;
    }
    // The cap is applied after each digit, so the product stays inside 64 bits however long the
    // digit run is. Reading stops at the first other character: "05PM" gives 5.
    long long value = 0;
    for (; i < field.size() && field[i] >= QLatin1Char('0') && field[i] <= QLatin1Char('9'); ++i)
        value = std::min<long long>(value * 10 + (field[i].unicode() - '0'), 2147483647LL);
    return negative ? -value : value;
}

} // namespace

QString ImportDateParser::withoutWhitespace(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        if (!c.isSpace())
            out += c;
    }
    return out;
}

bool ImportDateParser::dodate(QString year, QString month, QString day, const QString &bcTag, bool fillMissing,
                              QString &result) const
{
    if (year.isEmpty() || month.size() > 2 || day.size() > 2)
        return refuse(result, "bad data length");
    year = withoutWhitespace(year);
    month = withoutWhitespace(month);
    day = withoutWhitespace(day);
    bool bc = false;
    // The tag is plain text, never a pattern: "B.C." matches B, dot, C, dot.
    if (!bcTag.isEmpty() && year.contains(bcTag, Qt::CaseInsensitive)) {
        year.remove(bcTag, Qt::CaseInsensitive);
        bc = true;
    }
    if (year.startsWith(QLatin1Char('-'))) {
        if (dashSeparator)
            return refuse(result, "- bc sign for - sep");
        year.remove(0, 1);
        bc = true;
    }
    // Emptiness is tested again because a year cell holding just the tag or a minus sign is empty
    // by now.
    if (year.isEmpty() || !onlyDigits(year))
        return refuse(result, "bad year text");
    if (!onlyDigits(month))
        return refuse(result, "bad month text");
    if (!onlyDigits(day))
        return refuse(result, "bad day text");
    if (month.isEmpty()) {
        if (!fillMissing)
            return refuse(result, "no  month");
        month = QStringLiteral("01");
    }
    if (day.isEmpty()) {
        if (!fillMissing)
            return refuse(result, "no day");
        day = QStringLiteral("01");
    }
    const int m = smallValue(month), d = smallValue(day);
    if (m < 1 || m > 12 || d < 1)
        return refuse(result, "invalid date");
    // February never reads the table: it has 29 days in a leap year and 28 otherwise, and 28 for
    // every BC year.
    const int limit = m != 2 ? RecordsModule::DaysInMonth[std::size_t(m)] : (!bc && isLeapYearText(year) ? 29 : 28);
    if (d > limit)
        return refuse(result, "day too high");
    if (shortYear) {
        // A two-digit year always means 19yy or 20yy: a BC mark cannot be kept.
        if (bc)
            return refuse(result, "bc in 2 digit year");
        if (year.size() > 2)
            return refuse(result, " > 2 digits");
        const int yy = year.toInt();
        // With yearinshort 25, "07" becomes 2007 and "98" becomes 1998; with twoDigit 1, "98"
        // becomes 2098.
        year = (twoDigit == 1 || yy <= yearinshort ? QStringLiteral("20") : QStringLiteral("19")) + twoDigitText(yy);
    } else {
        // The limit counts digits alone, because the minus sign goes back on afterwards.
        if (year.size() > 11)
            return refuse(result, "year too long");
        if (bc)
            year.prepend(QLatin1Char('-'));
    }
    result = year + QLatin1Char('/') + twoDigitText(m) + QLatin1Char('/') + twoDigitText(d);
    return true;
}

bool ImportDateParser::doTime(QString &time, int clock)
{
    bool pm = false;
    if (clock >= 1) {
        // The marker may stand on either side of the time, and its first letter decides: "1:05
        // p.m." loses "p.m." and counts as PM. Without a marker the time counts as AM.
        static const QRegularExpression marker(QStringLiteral("(a|p)[a-z.]*"),
                                               QRegularExpression::CaseInsensitiveOption);
        const QRegularExpressionMatch found = marker.match(time);
        if (found.hasMatch()) {
            pm = found.captured(1).compare(QLatin1String("p"), Qt::CaseInsensitive) == 0;
            time.remove(found.capturedStart(), found.capturedLength());
        }
    }
    const QList<QStringView> parts = QStringView(time).split(QLatin1Char(':'));
    // Absent parts count as 0, so "13" reads as 13:00:00; parts after the third are ignored.
    auto part = [&](int i) { return i < parts.size() ? leadingInteger(parts[i]) : 0LL; };
    long long h = part(0);
    const long long m = part(1), s = part(2);
    if (h < 0 || m < 0 || s < 0) {
        time = QStringLiteral("invalid time");
        return false;
    }
    if (m > 59 || s > 59) {
        time = QStringLiteral("m:s too high");
        return false;
    }
    if (clock <= 0 && h > 23) {
        time = QStringLiteral("h: too high");
        return false;
    }
    if (clock == 1) {
        if (h > 12) {
            time = QStringLiteral("h:  too high");
            return false;
        }
        // 12 AM is midnight and becomes 0, 12 PM stays 12, and 1 PM becomes 13.
        if (pm && h < 12)
            h += 12;
        else if (!pm && h == 12)
            h = 0;
    } else if (clock == 2) {
        if (h > 11) {
            time = QStringLiteral("h: too high");
            return false;
        }
        // Noon is 0 PM on this clock, so 0 gives 12 and 11 gives 23.
        if (pm)
            h += 12;
    }
    time = twoDigitText(h) + QLatin1Char(':') + twoDigitText(m) + QLatin1Char(':') + twoDigitText(s);
    return true;
}
