#include "lists/ListKeys.h"

#include "model/DateFields.h"
#include "platform/TextHelpers.h"

#include <algorithm>

namespace ListKeys {

namespace {

// Appends digits zero-filled on the left to width characters (longer ones whole).
void appendZeroFilled(QString &key, QStringView digits, qsizetype width)
{
    for (qsizetype i = digits.size(); i < width; ++i)
        key += u'0';
    key += digits;
}

// Digit by digit 9 - d from position from on: reverses the text order of
// digit strings of one length.
void complementDigits(QString &key, qsizetype from)
{
    for (qsizetype i = from; i < key.size(); ++i) {
        const char16_t c = key[i].unicode();
        if (c >= u'0' && c <= u'9')
            key[i] = QChar(u'9' - (c - u'0'));
    }
}

// A magnitude zero-filled to width characters, with the sign in front as
// "-" and the digits complemented; the result has width characters.
QString signedKey(bool negative, QStringView magnitude, qsizetype width)
{
    QString key;
    key.reserve(std::max(width, magnitude.size() + 1));
    if (!negative) {
        appendZeroFilled(key, magnitude, width);
        return key;
    }
    key += u'-';
    appendZeroFilled(key, magnitude, width - 1);
    complementDigits(key, 1);
    return key;
}

} // namespace

int positionWidth(int rowCount)
{
    return std::max(4, int(QString::number(std::max(0, rowCount - 1)).size()));
}

QString positionKey(int p, int width)
{
    return decimalText(p, width);
}

QString endKey(QStringView seconds)
{
    QStringView whole = seconds.left(seconds.indexOf(u'.'));
    const bool negative = whole.startsWith(u'-');
    if (negative)
        whole = whole.sliced(1);
    if (whole.isEmpty() || whole == u"0")
        return QString(35, u'0');
    return signedKey(negative, whole, 35);
}

QString lengthKey(const QString &length)
{
    return lengthKey(DateFields::fields(length));
}

QString lengthKey(const std::array<QStringView, 6> &fields)
{
    QStringView years = fields[0];
    const bool negative = years.startsWith(u'-');
    if (negative)
        years = years.sliced(1);
    // The exact size: the list holds this key for every row.
    const qsizetype yearsWidth = negative ? 19 : 20;
    qsizetype size = (negative ? 1 : 0) + std::max(yearsWidth, years.size());
    for (std::size_t f = 1; f <= 5; ++f)
        size += std::max<qsizetype>(2, fields[f].size());
    QString key;
    key.reserve(size);
    if (negative)
        key += u'-';
    appendZeroFilled(key, years, yearsWidth);
    for (std::size_t f = 1; f <= 5; ++f)
        appendZeroFilled(key, fields[f], 2);
    if (negative)
        complementDigits(key, 1);
    return key;
}

} // namespace ListKeys
