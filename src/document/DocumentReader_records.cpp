// The records of a document: its zone, the events and spans with their
// texts, zones and categories, and the category menu items.

#include "document/DocumentReader.h"

#include "app/App.h"
#include "app/Menu.h"
#include "model/GraphicsModule.h"
#include "model/RecordsModule.h"
#include "platform/Arrays.h"
#include "platform/BinaryStream.h"
#include "platform/TextHelpers.h"

#include <array>
#include <optional>
#include <type_traits>

namespace {

using namespace RecordsModule;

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

// Whether places 1..n each occur exactly once in places[1..n].
bool isPermutation(const std::vector<int> &places, int n)
{
    std::vector<char> seen(static_cast<std::size_t>(n) + 1, 0);
    for (int j = 1; j <= n; ++j) {
        const int p = at(places, j);
        if (p < 1 || p > n || at(seen, p))
            return false;
        at(seen, p) = 1;
    }
    return true;
}

// One item more in each of a category's two submenus, captioned with its name.
template <typename Show, typename Hide>
void addCategoryItems(const QString &name, int &showCount, int &hideCount)
{
    if (!App::MenuBar())
        return; // no menus to fill (the document is read without the application's bar)
    (new Show)->setText(name);
    ++showCount;
    (new Hide)->setText(name);
    ++hideCount;
}

// Smallest bytes of one item in the file, used to bound counts: a line is at
// least its length byte, a text block at least "0" and its length byte, and
// a category line at least ";r,g,b".
constexpr qint64 kLine = 1;
constexpr qint64 kBlock = 2;
constexpr qint64 kCategoryLine = 7;

} // namespace

// The record lines are split in place; App::fString, the last line handled,
// is made once a section's lines are read.
void DocumentReader::keepLastLine(const std::optional<QByteArrayView> &line)
{
    if (line)
        App::fString = documentText(*line);
}

void DocumentReader::readRecords()
{
    if (hasZones())
        App::File_tz = zoneLine("FILETZNIL");
    else
        App::File_tz = nullptr; // an older document has no zones, whatever the last one had
    readEvents();
    readEventCategories();
    readSpans();
    readSpanCategories();
    checkNotCut("records");
}

void DocumentReader::readEvents()
{
    const qint64 perEvent = kLine + kBlock + (hasZones() ? kLine : 0);
    const int n = boundedCount(countLine(), perEvent, "events");
    if (n > 50)
        EventsRedimension(n);
    Ecount = n;
    m_eventPlaces.assign(static_cast<std::size_t>(n) + 1, 0);
    std::optional<QByteArrayView> last;
    for (int j = 1; j <= Ecount; ++j) {
        if (atEnd()) {
            damage(QStringLiteral("the file ends inside the events"));
            Ecount = j - 1;
            break;
        }
        last = lineBytes();
        withRecordFields(*last, 2, 2, [&](const auto &f) {
            at(Estring, j) = f.text(0);
            at(m_eventPlaces, j) = f.number(1);
            at(Ename, j) = f.text(2);
            at(Ecolor, j) = f.color(3);
            at(Ecategory, j) = f.number(4);
        });
    }
    keepLastLine(last);
    for (int j = 1; j <= Ecount; ++j)
        at(Etext, j) = textBlock();
    for (int j = 1; j <= Ecount; ++j)
        at(E_tz, j) = hasZones() ? zoneLine("RECORDNIL") : nullptr;

    m_eventOrderValid = isPermutation(m_eventPlaces, Ecount);
    if (m_eventOrderValid) {
        for (int j = 1; j <= Ecount; ++j)
            at(Esorted, at(m_eventPlaces, j)) = j;
    } else {
        damage(QStringLiteral("the events' time order"));
    }
}

void DocumentReader::readEventCategories()
{
    readCategories({"event", ECategoryCount, Ecategorys, EcategoryColor, EventCategoriesRedimension,
                    [](const QString &name) {
                        addCategoryItems<MenuGroups::showNoCategory, MenuGroups::hideNoCategory>(name, AAEmcount, AREmcount);
                    },
                    Ecategory, Ecount});
}

void DocumentReader::readSpans()
{
    const qint64 perSpan = kLine + kBlock + (hasZones() ? kLine : 0);
    const int n = boundedCount(countLine(), perSpan, "spans");
    App::fString = QString::number(n);
    if (n > 50)
        SpansRedimension(n);
    Scount = n;
    std::vector<int> order(static_cast<std::size_t>(n) + 1, 0);
    std::optional<QByteArrayView> last;
    for (int j = 1; j <= Scount; ++j) {
        if (atEnd()) {
            damage(QStringLiteral("the file ends inside the spans"));
            Scount = j - 1;
            break;
        }
        last = lineBytes();
        withRecordFields(*last, 3, 2, [&](const auto &f) {
            at(Sstring, j)[1] = f.text(0);
            at(Sstring, j)[2] = f.text(1);
            at(order, j) = f.number(2);
            at(Sname, j) = f.text(3);
            at(Scolor, j) = f.color(4);
            at(Scategory, j) = f.number(5);
        });
    }
    keepLastLine(last);
    for (int j = 1; j <= Scount; ++j)
        at(Stext, j) = textBlock();
    for (int j = 1; j <= Scount; ++j)
        at(S_tz, j) = hasZones() ? zoneLine("RECORDNIL") : nullptr;

    // Line j names the span at place j of the start order; it must name each span once.
    m_spanOrderValid = isPermutation(order, Scount);
    if (m_spanOrderValid) {
        for (int j = 1; j <= Scount; ++j)
            at(Ssorted, j) = at(order, j);
    } else {
        damage(QStringLiteral("the spans' start order"));
    }
}

void DocumentReader::readSpanCategories()
{
    readCategories({"span", ScategoryCount, SCategorys, ScategoryColor, SpanCategoriesRedimension,
                    [](const QString &name) {
                        addCategoryItems<MenuGroups::showNoCategory2, MenuGroups::hideNoCategory2>(name, AASmcount, ARSmcount);
                    },
                    Scategory, Scount});
}

void DocumentReader::readCategories(const CategorySection &c)
{
    const int n = boundedCount(countLine(), kCategoryLine, "categories");
    if (n > 20)
        c.grow(n);
    c.count = n;
    std::optional<QByteArrayView> last;
    for (int j = 1; j <= c.count; ++j) {
        if (atEnd()) {
            damage(QStringLiteral("the file ends inside the %1 categories").arg(QLatin1String(c.kind)));
            c.count = j - 1;
            break;
        }
        last = lineBytes();
        withRecordFields(*last, 0, 1, [&](const auto &f) {
            at(c.names, j) = f.text(0);
            at(c.colours, j) = f.color(1);
        });
        c.addMenuItems(at(c.names, j));
    }
    keepLastLine(last);
    for (int j = 1; j <= c.recordCount; ++j) {
        if (at(c.recordCategory, j) < 0 || at(c.recordCategory, j) > c.count) {
            damage(QStringLiteral("a %1 category that does not exist").arg(QLatin1String(c.kind)));
            at(c.recordCategory, j) = 0;
        }
    }
}
