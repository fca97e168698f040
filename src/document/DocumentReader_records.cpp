// The records of a document: its zone, the events and spans with their
// texts, zones and categories, and the category menu items.

#include "document/DocumentReader.h"
#include "document/DocumentItemBytes.h"
#include "document/RecordFields.h"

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

// Whether places 1..n each occur exactly once in places[1..n].
bool isPermutation(const std::vector<int> &places, int n)
{
    // Places count from 1, so the vector has one extra slot and slot 0 stays unused.
    std::vector<char> seen(static_cast<std::size_t>(n) + 1, 0);
    for (int j = 1; j <= n; ++j) {
        const int p = at(places, j);
        // The range test comes first because p is then used as an index into seen. With n = 3,
        // places 2, 3, 2 fail at the third, whose slot is already marked; n places in range with
        // no repeat must fill 1..n, so nothing has to look for gaps.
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

} // namespace

// The record lines are split in place; App::fString, the last line handled,
// is made once a section's lines are read.
void DocumentReader::keepLastLine(const std::optional<QByteArrayView> &line)
{
    // A section without lines leaves App::fString as it was.
    if (line)
        App::fString = documentText(*line);
}

// The calls follow the order of the sections in the file. Each category section comes after its
// records, whose category numbers can only be checked once the categories have been counted.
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
    const int n = boundedCount(countLine(), DocumentItemBytes::record(hasZones()), "events");
    // Up to 50 events go into the arrays as they stand; only a larger count resizes them.
    if (n > 50)
        EventsRedimension(n);
    Ecount = n;
    // The places are held apart from Esorted until they are checked, since each will serve as an
    // index into it.
    m_eventPlaces.assign(static_cast<std::size_t>(n) + 1, 0);
    std::optional<QByteArrayView> last;
    for (int j = 1; j <= Ecount; ++j) {
        if (atEnd()) {
            damage(QStringLiteral("the file ends inside the events"));
            Ecount = j - 1;
            break;
        }
        last = lineBytes();
        // The 2 and 2 match the fields around the name: two before it, then the colour and
        // category.
        withRecordFields(*last, 2, 2, [&](const auto &f) {
            at(Estring, j) = f.text(0);
            at(m_eventPlaces, j) = f.number(1);
            at(Ename, j) = f.text(2);
            at(Ecolor, j) = f.color(3);
            at(Ecategory, j) = f.number(4);
        });
    }
    keepLastLine(last);
    // All texts follow all record lines, and all zones follow all texts, so these passes can't be
    // merged into the first loop.
    for (int j = 1; j <= Ecount; ++j)
        at(Etext, j) = textBlock();
    for (int j = 1; j <= Ecount; ++j)
        at(E_tz, j) = hasZones() ? zoneLine("RECORDNIL") : nullptr;

    m_eventOrderValid = isPermutation(m_eventPlaces, Ecount);
    if (m_eventOrderValid) {
        // Each line gives its event's own place, so the list is turned round here: places 2, 3, 1
        // make Esorted 3, 1, 2.
        for (int j = 1; j <= Ecount; ++j)
            at(Esorted, at(m_eventPlaces, j)) = j;
    } else {
        damage(QStringLiteral("the events' time order"));
    }
}

void DocumentReader::readEventCategories()
{
    // The section refers to the event globals themselves, so readCategories sets ECategoryCount
    // and corrects Ecategory directly.
    readCategories({"event", ECategoryCount, Ecategorys, EcategoryColor, EventCategoriesRedimension,
                    [](const QString &name) {
                        addCategoryItems<MenuGroups::showNoCategory, MenuGroups::hideNoCategory>(name, AAEmcount, AREmcount);
                    },
                    Ecategory, Ecount});
}

void DocumentReader::readSpans()
{
    const int n = boundedCount(countLine(), DocumentItemBytes::record(hasZones()), "spans");
    // Keeps the count as the last line handled when there are no spans; otherwise keepLastLine
    // replaces it.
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
            // This number belongs to place j of the start order, not to span j, unlike the place
            // on an event line.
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
    // The entries are already in start order and are copied as they are: 2, 3, 1 stays 2, 3, 1.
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
    const int n = boundedCount(countLine(), DocumentItemBytes::categoryLine, "categories");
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
        // Added inside the loop, so only categories really read get menu items.
        c.addMenuItems(at(c.names, j));
    }
    keepLastLine(last);
    // Runs once the count is final: if 5 categories were cut to 3, a record in category 4 is
    // reported and set to 0, a value this check accepts.
    for (int j = 1; j <= c.recordCount; ++j) {
        if (at(c.recordCategory, j) < 0 || at(c.recordCategory, j) > c.count) {
            const QLatin1String kind(c.kind);
            const bool vowel = QStringLiteral("aeiou").contains(kind.front());
            damage(QStringLiteral("%1 %2 category that does not exist").arg(vowel ? QLatin1String("an") : QLatin1String("a"), kind));
            at(c.recordCategory, j) = 0;
        }
    }
}
