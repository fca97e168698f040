#include "lists/ListKeys.h"

#include <algorithm>

namespace ListKeys {

namespace {

// Digit by digit 9 - d: reverses the text order of digit strings of one length.
QString ninesComplement(QString digits)
{
    for (QChar &c : digits) {
        if (c.isDigit())
            c = QChar(u'9' - (c.unicode() - u'0'));
    }
    return digits;
}

// A magnitude zero-filled to width characters, with the sign in front as
// "-" and the digits complemented; the result has width characters.
QString signedKey(bool negative, const QString &magnitude, int width)
{
    if (!negative)
        return magnitude.rightJustified(width, u'0');
    return QLatin1Char('-') + ninesComplement(magnitude.rightJustified(width - 1, u'0'));
}

} // namespace

int positionWidth(int rowCount)
{
    return std::max(4, int(QString::number(std::max(0, rowCount - 1)).size()));
}

QString positionKey(int p, int width)
{
    return QString::number(p).rightJustified(width, u'0');
}

QString endKey(const QString &seconds)
{
    QString whole = seconds.section(QLatin1Char('.'), 0, 0);
    const bool negative = whole.startsWith(QLatin1Char('-'));
    if (negative)
        whole.remove(0, 1);
    if (whole.isEmpty() || whole == QLatin1String("0"))
        return QString(35, u'0');
    return signedKey(negative, whole, 35);
}

QString lengthKey(const QString &length)
{
    return lengthKey(length.split(QLatin1Char(',')));
}

QString lengthKey(const QStringList &fields)
{
    QString years = fields.value(0);
    const bool negative = years.startsWith(QLatin1Char('-'));
    if (negative)
        years.remove(0, 1);
    QString rest;
    for (int f = 1; f <= 5; ++f)
        rest += fields.value(f).rightJustified(2, u'0');
    if (!negative)
        return years.rightJustified(20, u'0') + rest;
    return QLatin1Char('-') + ninesComplement(years.rightJustified(19, u'0') + rest);
}

} // namespace ListKeys
