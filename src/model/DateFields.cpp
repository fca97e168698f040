/*
 * Splits comma-separated date text into fields and reads them as numbers, with parts() taking its
 * pieces from fields() in one pass.
 */
#include "model/DateFields.h"

#include "platform/TextHelpers.h"

namespace DateFields {

QString field(const QString &date, int n)
{
    return NthField(date, QStringLiteral(","), n);
}

std::array<QStringView, 6> fields(QStringView date)
{
    // One pass over the characters: a list reads the fields of every row's dates.
    std::array<QStringView, 6> f{};
    const char16_t *s = date.utf16();
    qsizetype start = 0;
    std::size_t k = 0;
    for (qsizetype i = 0; i < date.size() && k < f.size(); ++i) {
        if (s[i] == u',') {
            f[k++] = date.sliced(start, i - start);
            start = i + 1;
        }
    }
    // The text after the last comma is a field too: "2000,03" leaves the loop with k = 1 and start
    // = 5, so f[1] becomes "03". Once six commas have filled the array, the rest is ignored.
    if (k < f.size() && !date.isEmpty())
        f[k] = date.sliced(start);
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
