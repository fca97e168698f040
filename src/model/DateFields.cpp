#include "model/DateFields.h"

#include "platform/TextHelpers.h"

namespace DateFields {

QString field(const QString &date, int n)
{
    return NthField(date, QStringLiteral(","), n);
}

int value(const QString &text)
{
    return Int32(Val(text));
}

} // namespace DateFields
