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

namespace {

using namespace RecordsModule;

// The fields of a record line (which must outlive them): `front` fields
// from the start, `back` from the end and the name between them, so that a
// ";" typed into a name stays in the name. A line with fewer fields is taken
// by position, missing fields empty.
class RecordFields {
public:
    RecordFields(const QString &line, int front, int back)
    {
        m_parts = QStringView(line).split(QLatin1Char(';'));
        const int total = front + 1 + back;
        if (m_parts.size() > total) {
            QStringList middle;
            for (qsizetype k = front; k < m_parts.size() - back; ++k)
                middle << m_parts[k].toString();
            m_joinedName = middle.join(QLatin1Char(';'));
            m_parts.remove(front + 1, m_parts.size() - total);
            m_parts[front] = m_joinedName;
        }
        while (m_parts.size() < total)
            m_parts << QStringView();
    }
    RecordFields(const RecordFields &) = delete;
    RecordFields &operator=(const RecordFields &) = delete;

    QString text(int k) const { return m_parts[k].toString(); }
    int number(int k) const { return Int32(Val(m_parts[k])); }
    Color color(int k) const { return GraphicsModule::UnpackColor(text(k)); }

private:
    QList<QStringView> m_parts;
    QString m_joinedName; // the name when it held ";" (the views point into it)
};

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
    for (int j = 1; j <= Ecount; ++j) {
        if (atEnd()) {
            damage(QStringLiteral("the file ends inside the events"));
            Ecount = j - 1;
            break;
        }
        App::fString = line();
        const RecordFields f(App::fString, 2, 2);
        at(Estring, j) = f.text(0);
        at(m_eventPlaces, j) = f.number(1);
        at(Ename, j) = f.text(2);
        at(Ecolor, j) = f.color(3);
        at(Ecategory, j) = f.number(4);
    }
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
    for (int j = 1; j <= Scount; ++j) {
        if (atEnd()) {
            damage(QStringLiteral("the file ends inside the spans"));
            Scount = j - 1;
            break;
        }
        App::fString = line();
        const RecordFields f(App::fString, 3, 2);
        at(Sstring, j)[1] = f.text(0);
        at(Sstring, j)[2] = f.text(1);
        at(order, j) = f.number(2);
        at(Sname, j) = f.text(3);
        at(Scolor, j) = f.color(4);
        at(Scategory, j) = f.number(5);
    }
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
    for (int j = 1; j <= c.count; ++j) {
        if (atEnd()) {
            damage(QStringLiteral("the file ends inside the %1 categories").arg(QLatin1String(c.kind)));
            c.count = j - 1;
            break;
        }
        App::fString = line();
        const RecordFields f(App::fString, 0, 1);
        at(c.names, j) = f.text(0);
        at(c.colours, j) = f.color(1);
        c.addMenuItems(at(c.names, j));
    }
    for (int j = 1; j <= c.recordCount; ++j) {
        if (at(c.recordCategory, j) < 0 || at(c.recordCategory, j) > c.count) {
            damage(QStringLiteral("a %1 category that does not exist").arg(QLatin1String(c.kind)));
            at(c.recordCategory, j) = 0;
        }
    }
}
