#pragma once
// The fields of a document's record and category lines, split the way the
// writer joins them: the document reader and the merge share it.

#include "document/DocumentReader.h"
#include "model/GraphicsModule.h"
#include "platform/Color.h"
#include "platform/TextHelpers.h"

#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <array>
#include <type_traits>

// The fields of a record line (which must outlive them): `front` fields
// from the start, `back` from the end and the name between them, so that a
// ";" typed into a name stays in the name. A line with fewer fields is taken
// by position, missing fields empty. View is QByteArrayView for a line of
// ASCII bytes, split without decoding it, or QStringView for decoded text.
template <typename View>
class RecordFields {
public:
    RecordFields(View line, int front, int back)
    {
        const int total = front + 1 + back;
        qsizetype separators = 0;
        for (qsizetype i = 0; i < line.size(); ++i)
            separators += code(line, i) == ';';
        if (separators + 1 < total) {
            splitFrom(line, 0, total);
            return;
        }
        // The first `front` fields, the last `back` fields, the rest is the name.
        const qsizetype nameStart = splitFrom(line, 0, front);
        qsizetype end = line.size();
        for (int k = total - 1; k > front; --k) {
            qsizetype sep = end - 1;
            while (code(line, sep) != ';')
                --sep;
            m_fields[k] = line.sliced(sep + 1, end - sep - 1);
            end = sep;
        }
        m_fields[front] = line.sliced(nameStart, end - nameStart);
    }

    QString text(int k) const
    {
        if constexpr (std::is_same_v<View, QStringView>)
            return m_fields[k].toString();
        else
            return QString::fromLatin1(m_fields[k]);
    }
    int number(int k) const
    {
        int n = 0;
        return digits(m_fields[k], 9, &n) ? n : Int32(Val(text(k)));
    }
    // A colour as the writer puts it ("r,g,b", each 0 to 255) is read in
    // place; any other form goes through the full colour reading.
    Color color(int k) const
    {
        const View c = m_fields[k];
        const qsizetype a = find(c, ',', 0);
        const qsizetype b = a < 0 ? -1 : find(c, ',', a + 1);
        int r = 0, g = 0, bl = 0;
        if (b > 0 && digits(c.first(a), 3, &r) && digits(c.sliced(a + 1, b - a - 1), 3, &g)
            && digits(c.sliced(b + 1), 3, &bl) && r <= 255 && g <= 255 && bl <= 255)
            return RGB(r, g, bl);
        return GraphicsModule::UnpackColor(text(k));
    }

private:
    // Fields from position `from` on into m_fields[0 .. count-1]; where the
    // next field would start.
    qsizetype splitFrom(View line, qsizetype from, int count)
    {
        for (int k = 0; k < count && from <= line.size(); ++k) {
            qsizetype sep = from;
            while (sep < line.size() && code(line, sep) != ';')
                ++sep;
            m_fields[k] = line.sliced(from, sep - from);
            from = sep + 1;
        }
        return from;
    }
    // 1 to maxDigits plain decimal digits, as a number.
    static bool digits(View v, int maxDigits, int *out)
    {
        if (v.isEmpty() || v.size() > maxDigits)
            return false;
        int n = 0;
        for (qsizetype i = 0; i < v.size(); ++i) {
            const int c = code(v, i);
            if (c < '0' || c > '9')
                return false;
            n = n * 10 + (c - '0');
        }
        *out = n;
        return true;
    }

    static int code(View v, qsizetype i)
    {
        if constexpr (std::is_same_v<View, QStringView>)
            return v[i].unicode();
        else
            return static_cast<uchar>(v[i]);
    }
    static qsizetype find(View v, char c, qsizetype from)
    {
        for (qsizetype i = from; i < v.size(); ++i)
            if (code(v, i) == c)
                return i;
        return -1;
    }

    std::array<View, 6> m_fields{};
};

// Runs fn on the fields of a record line: split as bytes when the line is
// ASCII (nearly every line), otherwise on its decoded text.
template <typename Fn>
void withRecordFields(QByteArrayView line, int front, int back, Fn fn)
{
    if (DocumentReader::isAscii(line)) {
        fn(RecordFields<QByteArrayView>(line, front, back));
        return;
    }
    const QString text = DocumentReader::documentText(line);
    fn(RecordFields<QStringView>(text, front, back));
}
