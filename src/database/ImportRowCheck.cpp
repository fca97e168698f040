/*
 * Checks one import row and yields its status with two instant texts or a message. The constructor
 * turns the options into patterns and part positions; check then gets the cells through a
 * callback, splits joined cells, takes each date apart by month name or by separator, and passes
 * the parts to the date and time readers. The start is settled before the end, and the first
 * refusal ends the check. The readers write the normal text or the message into the same variable,
 * so a failure simply shows that variable.
 */
#include "database/ImportRowCheck.h"

#include "model/ParametersModule.h"
#include "model/RecordsModule.h"
#include "platform/TextHelpers.h"

namespace {

constexpr int kMonthNamesColumn = 4;

QString withoutWhitespace(const QString &text)
{
    return ImportDateParser::withoutWhitespace(text);
}

// The n-th (from 1) field of text between "/"; empty when there is none.
QString slashField(const QString &text, int n)
{
    return NthField(text, QStringLiteral("/"), n);
}

// An unknown name comes back unchanged; being three letters long, it is then refused by dodate as
// "bad data length".
QString twoDigitMonth(const QString &name)
{
    for (int i = 1; i <= 12; ++i) {
        if (name.compare(RecordsModule::monthstr[std::size_t(i)], Qt::CaseInsensitive) == 0)
            return QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
    }
    return name;
}

} // namespace

ImportRowCheck::ImportRowCheck(const ImportCheckOptions &options) : m_o(options)
{
    const auto ci = QRegularExpression::CaseInsensitiveOption;
    // Under a 12-hour clock the AM/PM marker may stand before the time, as
    // the export writes it ("2001/05/07 PM 01:05:00"): it is part of the time.
    const QString marker = m_o.clock >= 1 ? QStringLiteral(R"((?:(?<![a-z])[ap]\.?m\.?[ ]{0,3})?)") : QString();
    // The optional last word character takes the first letter of a marker after the time: "1:05
    // PM" is captured as "1:05 P", enough for doTime to see PM.
    m_timePattern = QRegularExpression(
        QStringLiteral("(") + marker + QStringLiteral(R"(\d{1,2}[:]\d{1,2}[:]?\d{0,2}[ ]?[ ]?[ ]?[ ]?\w?))"), ci);
    static const char *const namePatterns[] = {
        R"((-?\d+)\s{1,3}([a-zA-Z][a-zA-Z][a-zA-Z])\s{1,3}(\d\d{0,2}))",
        R"((\d\d{0,2})\s{1,3}([a-zA-Z][a-zA-Z][a-zA-Z])\s{1,3}(-?\d+))",
        R"(([a-zA-Z][a-zA-Z][a-zA-Z])\s{1,3}(\d\d{0,2})\s{1,3}(-?\d+))",
        R"((-?\d+))",
    };
    // For each date format, the positions of year, month and day. They serve both as capture
    // groups and as fields between slashes: under DMY, 07/05/1998 has its year at 3, its month at
    // 2 and its day at 1.
    static const int order[4][3] = {{1, 2, 3}, {3, 2, 1}, {3, 1, 2}, {1, 2, 3}};
    const int format = std::clamp(m_o.dateFormat, 0, 3);
    m_monthPattern = QRegularExpression(QString::fromLatin1(namePatterns[format]), ci);
    m_yearAt = order[format][0];
    m_monthAt = order[format][1];
    m_dayAt = order[format][2];
    // A lone year has no month or day, which dodate refuses unless filling is on. Empty times are
    // then filled as well.
    if (format == 3)
        m_o.fill = true;
    static const char separators[] = {'/', '-', '.', '/'};
    m_separator = QLatin1Char(m_o.separator >= 0 && m_o.separator < 4 ? separators[m_o.separator] : '/');
    // Left unbuilt for an empty tag, since an empty pattern would match between all characters;
    // monthNameParts makes the same test before using it.
    if (!m_o.bcTag.isEmpty())
        m_tagPattern = QRegularExpression(QRegularExpression::escape(m_o.bcTag), ci);
}

QString ImportRowCheck::recordDateString(const QString &date, const QString &time)
{
    const QString slash = QStringLiteral("/"), colon = QStringLiteral(":");
    return QStringList{NthField(date, slash, 1), NthField(date, slash, 2), NthField(date, slash, 3),
                       NthField(time, colon, 1), NthField(time, colon, 2), NthField(time, colon, 3)}
        .join(QLatin1Char(','));
}

void ImportRowCheck::splitJoined(const QString &cell, QString &date, QString &time) const
{
    const QRegularExpressionMatch m = m_timePattern.match(cell);
    if (m.hasMatch()) {
        time = m.captured(1);
        // The date keeps the blank before the time, and text after the time is dropped.
        date = cell.left(m.capturedStart(1));
    } else {
        date = cell;
        time.clear();
    }
}

QString ImportRowCheck::withoutAD(const QString &text)
{
    if (!text.contains(QLatin1Char('a'), Qt::CaseInsensitive))
        return text;
    return m_dateText.parseendsfill1(text);
}

ImportRowCheck::Parts ImportRowCheck::monthNameParts(QString text)
{
    Parts p;
    if (!m_o.bcTag.isEmpty())
        text.replace(m_tagPattern, QStringLiteral("BC"));
    m_dateText.ParseForeignMonths(text);
    text = m_dateText.parseendsfill1(text);
    // The mark is cut out before matching, because in "500 BC May 3" it would stand between year
    // and month, where the pattern allows blanks only.
    const qsizetype bcAt = text.indexOf(QLatin1String("BC"), 0, Qt::CaseInsensitive);
    if (bcAt >= 0) {
        p.bc = true;
        text.remove(bcAt, 2);
    }
    const QRegularExpressionMatch m = m_monthPattern.match(text);
    // No match leaves the parts empty, and dodate refuses the empty year.
    if (!m.hasMatch())
        return p;
    if (m_o.dateFormat == 3) {
        p.year = m.captured(1);
        p.month = p.day = QStringLiteral("01");
    } else {
        p.year = m.captured(m_yearAt);
        p.month = twoDigitMonth(m.captured(m_monthAt));
        p.day = m.captured(m_dayAt);
    }
    if (p.bc && !p.year.startsWith(QLatin1Char('-')))
        p.year.prepend(QLatin1Char('-'));
    return p;
}

ImportRowCheck::Parts ImportRowCheck::separatorParts(const QString &text)
{
    QString d = text;
    // After this step slashField works for every separator. Under "-" a minus sign before the year
    // turns into a slash too, so the year field comes out empty and the date is refused.
    d.replace(m_separator, QLatin1Char('/'));
    d = withoutWhitespace(withoutAD(d));
    Parts p;
    p.year = slashField(d, m_yearAt);
    p.month = slashField(d, m_monthAt);
    p.day = slashField(d, m_dayAt);
    return p;
}

bool ImportRowCheck::readDate(const Parts &p, QString &result) const
{
    return m_o.dates.dodate(p.year, p.month, p.day, m_o.bcTag, m_o.fill, result);
}

bool ImportRowCheck::readTime(bool present, QString &time, const QString &missing) const
{
    // An empty time is an error only when its field is present and filling is off; otherwise it
    // becomes midnight.
    if (present && !time.isEmpty())
        return ImportDateParser::doTime(time, m_o.clock);
    if (present && !m_o.fill) {
        time = missing;
        return false;
    }
    time = QStringLiteral("00:00:00"); // no time field, or an empty one filled
    return true;
}

ImportRowVerdict ImportRowCheck::check(const std::function<QString(int column)> &cell)
{
    ImportRowVerdict v;
    auto take = [&](int column) { return column > 0 ? cell(column) : QString(); };
    QString d1, d2, t1, t2;
    if (m_o.join) {
        splitJoined(take(m_o.datetime1), d1, t1);
        if (m_o.datetime2 > 0)
            splitJoined(take(m_o.datetime2), d2, t2);
    } else {
        d1 = take(m_o.date1);
        d2 = take(m_o.date2);
        t1 = take(m_o.time1);
        t2 = take(m_o.time2);
    }
    const bool names = m_o.separator == kMonthNamesColumn;
    const Parts start = names ? monthNameParts(d1) : separatorParts(d1);
    // The untouched cell is kept for reading, because d2 loses its blanks below and the month-name
    // patterns need them.
    const QString endText = d2;
    // Whether the end date is empty is judged on the cell as the user sees
    // it: the month-name normalisation never leaves an empty text.
    d2 = withoutWhitespace(names ? d2 : withoutAD(d2));
    if (!names) {
        t1 = withoutWhitespace(t1);
        t2 = withoutWhitespace(t2);
    }
    auto fail = [&](QString &cellText, const QString &message) {
        v.status = QStringLiteral("XX");
        cellText = message;
        return v;
    };

    if (!readDate(start, d1))
        return fail(v.start, d1);
    v.status = QStringLiteral("OK");
    v.start = d1;
    if (!readTime(m_o.time1 >= 0 || m_o.datetime1 >= 0, t1, QStringLiteral("No time1")))
        return fail(v.start, t1);
    v.start += QLatin1Char('@') + t1;

    if (m_o.datetime2 < 0 && m_o.date2 < 0)
        return v;
    // No end date means a single event, but with filling off a time without its date is refused.
    if (d2.isEmpty()) {
        if (!m_o.fill && !t2.isEmpty())
            return fail(v.end, QStringLiteral("No date2"));
        return v;
    }
    if (!readDate(names ? monthNameParts(endText) : separatorParts(endText), d2))
        return fail(v.end, d2);
    v.end = d2;
    if (!readTime(m_o.time2 >= 0 || m_o.datetime2 >= 0, t2, QStringLiteral("No time2")))
        return fail(v.end, t2);
    v.end += QLatin1Char('@') + t2;

    // Compared as seconds because text order fails for BC years: "-500" is later than "-600" yet
    // sorts before it.
    const ExtFloat from = ParametersModule::GetSeconds(recordDateString(d1, t1));
    const ExtFloat to = ParametersModule::GetSeconds(recordDateString(d2, t2));
    if (to < from)
        return fail(v.start, QStringLiteral("date1 > date2"));
    // An end equal to the start is cleared, which makes the row an event.
    if (to == from)
        v.end.clear();
    return v;
}
