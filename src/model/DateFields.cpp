#include "model/DateFields.h"

#include "platform/TextHelpers.h"

namespace DateFields {

QString field(const QString &date, int n)
{
    return NthField(date, QStringLiteral(","), n);
}

std::array<QStringView, 6> fields(QStringView date)
{
    std::array<QStringView, 6> f{};
    if (date.isEmpty())
        return f;
    qsizetype start = 0;
    for (QStringView &field : f) {
        const qsizetype end = date.indexOf(u',', start);
        field = date.sliced(start, (end < 0 ? date.size() : end) - start);
        if (end < 0)
            break;
        start = end + 1;
    }
    return f;
}

Parts parts(QStringView date)
{
    const std::array<QStringView, 6> f = fields(date);
    Parts d;
    d.year = ExtInteger(f[0]);
    d.month = value(f[1]);
    d.day = value(f[2]);
    d.hour = value(f[3]);
    d.minute = value(f[4]);
    d.second = value(f[5]);
    return d;
}

int value(QStringView text)
{
    return Int32(Val(text));
}

} // namespace DateFields
