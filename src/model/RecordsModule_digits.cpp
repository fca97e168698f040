/*
 * Writes a number text in exponent form as plain digits by cutting it at "e" and "."; text without
 * an "e" comes back as it is.
 */
#include "model/RecordsModule_digits.h"

#include "platform/TextHelpers.h"

namespace RecordsModule {

QString ExpToFixed(const QString &text)
{
    const QString e = QStringLiteral("e");
    if (CountFields(text, e) < 2)
        return text;
    const QString mantissa = NthField(text, e, 1);
    const QString exponent = NthField(text, e, 2);
    const QString integerPart = NthField(mantissa, QStringLiteral("."), 1);
    const QString fractionPart = NthField(mantissa, QStringLiteral("."), 2);
    // Fraction digits use up part of the exponent: "1.25e5" needs 5 - 2 = 3 zeros, giving
    // "125000".
    const qsizetype zeros = qsizetype(Int32(Val(exponent))) - fractionPart.size();
    QString result = integerPart + fractionPart;
    if (zeros > 0)
        result += QString(zeros, QLatin1Char('0'));
    return result;
}

} // namespace RecordsModule
