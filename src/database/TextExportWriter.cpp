/*
 * Builds the title line and one tab-separated line for each exported record, without a line end.
 * recordLine cleans the cells, has dateGroup format each instant through yearText and timeText,
 * and computes the tags from the stored date texts, not the formatted ones. titleLine and
 * recordLine test the same options in the same order, and dateColumns settles how many columns an
 * instant takes; a change to one must be matched in the others, or titles and cells drift apart.
 */
#include "database/TextExportWriter.h"

#include "model/ParametersModule.h"
#include "platform/ExtFloat.h"
#include "platform/ExtInteger.h"
#include "platform/TextHelpers.h"

#include <QStringList>
#include <algorithm>

namespace {

const QChar kTab(9);
const QString kSlash = QStringLiteral("/");
const QString kColon = QStringLiteral(":");

QString separatorText(int row)
{
    switch (row) {
    case 0: return QStringLiteral("/");
    case 1: return QStringLiteral("-");
    case 2: return QStringLiteral(".");
    default: return {};
    }
}

} // namespace

QString TextExportWriter::cleanCell(const QString &cell)
{
    // A tab or line break inside a cell would read as a new column or row, so each becomes a
    // blank.
    const auto breaks = [](QChar c) { return c == kTab || c == QChar(13) || c == QChar(10); };
    if (std::none_of(cell.begin(), cell.end(), breaks))
        return cell;
    QString out;
    out.reserve(cell.size());
    for (qsizetype i = 0; i < cell.size(); ++i) {
        const QChar c = cell[i];
        // c still holds the CR after the skip, so the pair gives one blank, while two lone LFs
        // give two.
        if (c == QChar(13) && i + 1 < cell.size() && cell[i + 1] == QChar(10))
            ++i; // a CR LF pair is one line break
        out += breaks(c) ? QChar(' ') : c;
    }
    return out;
}

QString TextExportWriter::recordDateString(const QString &date, const QString &time)
{
    return QStringList{NthField(date, kSlash, 1), NthField(date, kSlash, 2), NthField(date, kSlash, 3),
                       NthField(time, kColon, 1), NthField(time, kColon, 2), NthField(time, kColon, 3)}
        .join(QLatin1Char(','));
}

QString TextExportWriter::timeTag(const QString &recordDateString)
{
    const ExtFloat seconds = ParametersModule::GetSeconds(recordDateString);
    // Floor rounds toward minus infinity, so -0.5 gives -1; a value that is not finite gives the
    // tag for 0.
    ExtInteger n = seconds.isFinite() ? seconds.Floor().ToExtInteger() : ExtInteger(0);
    const bool negative = n.sign() < 0;
    if (negative)
        n = -n;
    const QString digits = n.ToString();
    // Twenty digits follow the sign place: 5 gives twenty zeros and a 5, -5 gives a minus,
    // nineteen zeros and a 5. At this equal length, the text order of tags from 0 up is time
    // order.
    return (negative ? QStringLiteral("-") : QStringLiteral("0")) + digits.rightJustified(20, QLatin1Char('0'));
}

int TextExportWriter::dateColumns() const
{
    // Year Only never writes a time, and a joined time shares the date's column.
    return o.time && !o.join && o.dateFormat != 3 ? 2 : 1;
}

QString TextExportWriter::dateTitles(int which) const
{
    const QString n = which == 0 ? QString() : QString::number(which);
    if (dateColumns() == 2)
        return QStringLiteral("date") + n + kTab + QStringLiteral("time") + n;
    if (o.time && o.dateFormat != 3)
        return QStringLiteral("date&time") + n;
    return QStringLiteral("date") + n;
}

QString TextExportWriter::titleLine() const
{
    QStringList titles{QStringLiteral("name")};
    if (o.category)
        titles << QStringLiteral("category");
    if (o.file)
        titles << QStringLiteral("file");
    titles << dateTitles(o.endDates ? 1 : 0);
    if (o.endDates)
        titles << dateTitles(2);
    if (o.tags) {
        if (o.endDates)
            titles << QStringLiteral("tag1") << QStringLiteral("tag2");
        else
            titles << QStringLiteral("tag");
    }
    if (o.text)
        titles << QStringLiteral("text");
    return titles.join(kTab);
}

bool TextExportWriter::skips(const TextExportRow &row) const
{
    // recordLine does not make this test itself, so it is up to the caller. Only the start date
    // counts.
    return row.date1.startsWith(QLatin1Char('-')) && o.separator == 1 && !o.bcRecords;
}

// Short years are padded to four digits; a year before the common era is
// written with its tag under "-", where its minus sign would read as a
// separator, and keeps the sign under "/" and ".".
QString TextExportWriter::yearText(const QString &year) const
{
    const bool bc = year.startsWith(QLatin1Char('-'));
    if (o.padYears && year.size() <= 4 && !bc)
        return Format(Val(year), QStringLiteral("0000"));
    // With an empty tag "-500" becomes "500 BC"; a set tag is attached as it is, without a blank,
    // as in "500BC".
    if (bc && o.separator == 1)
        return year.mid(1) + (o.bcTag.isEmpty() ? QStringLiteral(" BC") : o.bcTag);
    return year;
}

// The marker goes before the time; the hour keeps its stored form except
// where the clock renumbers it.
QString TextExportWriter::timeText(const QString &time) const
{
    const QString hour = NthField(time, kColon, 1);
    const QString rest = kColon + NthField(time, kColon, 2) + kColon + NthField(time, kColon, 3);
    const double h = Val(hour);
    // For 00:15:00 clock 1 writes "AM 12:15:00" and clock 2 "AM 00:15:00"; 13:05:00 is "PM
    // 01:05:00" under both. Noon is "PM 12:00:00" under clock 1 and "PM 00:00:00" under clock 2.
    switch (o.clock) {
    case 0: return time;
    case 1:
        if (h == 0)
            return QStringLiteral("AM 12") + rest;
        if (h < 12)
            return QStringLiteral("AM ") + hour + rest;
        if (h == 12)
            return QStringLiteral("PM ") + time;
        return QStringLiteral("PM ") + Format(h - 12, QStringLiteral("00")) + rest;
    case 2:
        if (h < 12)
            return QStringLiteral("AM ") + time;
        return QStringLiteral("PM ") + Format(h - 12, QStringLiteral("00")) + rest;
    default: return {};
    }
}

QString TextExportWriter::dateGroup(const QString &date, const QString &time) const
{
    const QString year = yearText(NthField(date, kSlash, 1));
    const QString month = NthField(date, kSlash, 2), day = NthField(date, kSlash, 3);
    const QString s = separatorText(o.separator);
    // The group brings its own leading tab, so recordLine appends it directly.
    QString out(kTab);
    switch (o.dateFormat) {
    case 0: out += year + s + month + s + day; break;
    case 1: out += day + s + month + s + year; break;
    case 2: out += month + s + day + s + year; break;
    // Returns before the time is added, in step with the single column dateColumns reports.
    case 3: return out + year;
    default: break;
    }
    if (o.time)
        out += (o.join ? QString(QLatin1Char(' ')) : QString(kTab)) + timeText(time);
    return out;
}

QString TextExportWriter::recordLine(const TextExportRow &row, const QString &description) const
{
    const QString date1 = cleanCell(row.date1), time1 = cleanCell(row.time1);
    const QString date2 = cleanCell(row.date2), time2 = cleanCell(row.time2);
    QString line = cleanCell(row.name);
    if (o.category)
        line += kTab + cleanCell(row.category);
    if (o.file)
        line += kTab + cleanCell(row.file);
    // Kept in a variable because a record without an end may repeat the start as its end.
    const QString start = dateGroup(date1, time1);
    line += start;
    if (o.endDates) {
        // An absent end that is not repeated still writes its tabs, one for each column, so that
        // later cells stay under their titles.
        if (!date2.isEmpty())
            line += dateGroup(date2, time2);
        else if (o.endDup)
            line += start;
        else
            line += QString(dateColumns(), kTab);
    }
    if (o.tags) {
        line += kTab + timeTag(recordDateString(date1, time1));
        if (o.endDates) {
            line += kTab;
            // The tab above is written even when the tag is left out. That includes a start
            // repeated as the end, since date2 itself is still empty.
            if (date2.size() > 2)
                line += timeTag(recordDateString(date2, time2));
        }
    }
    if (o.text)
        line += kTab + cleanCell(description);
    return line;
}
