#include "platform/ExtNumberText.h"

namespace ExtNumberText {

namespace {

bool isDigit(QChar c)
{
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

qsizetype skipDigits(QStringView text, qsizetype i)
{
    while (i < text.size() && isDigit(text[i]))
        ++i;
    return i;
}

} // namespace

Scan scan(QStringView text)
{
    Scan s;
    qsizetype i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
        s.negative = text[i] == u'-';
        ++i;
    }
    const qsizetype wholeStart = i;
    i = skipDigits(text, i);
    qsizetype firstSignificant = wholeStart;
    while (firstSignificant < i && text[firstSignificant] == u'0')
        ++firstSignificant;
    s.whole = text.mid(firstSignificant, i - firstSignificant);
    s.found = i > wholeStart;
    if (i < text.size() && text[i] == u'.') {
        const qsizetype fractionStart = i + 1;
        const qsizetype end = skipDigits(text, fractionStart);
        s.fraction = text.mid(fractionStart, end - fractionStart);
        s.found = s.found || end > fractionStart;
    }
    if (!s.found)
        s.negative = false;
    return s;
}

unsigned long long digitsValue(QStringView digits)
{
    unsigned long long v = 0;
    for (QChar c : digits)
        v = v * 10 + (c.unicode() - u'0');
    return v;
}

} // namespace ExtNumberText
