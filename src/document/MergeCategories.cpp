/*
 * Brings the merged document's category names together with the open one's and works out which
 * number each merged category takes. A table is copied out of the record store, resolve works on
 * that copy and fills catNew, renumber then passes record numbers through catNew, and the apply
 * functions copy the table back. The store is written only in that last step, so the copy can
 * simply be dropped before it.
 */
#include "document/MergeCategories.h"

#include "document/Wmerge.h"
#include "model/RecordsModule.h"
#include "platform/Label.h"
#include "platform/ShapeControl.h"
#include "platform/TextField.h"

#include <QPointer>

namespace MergeCategories {

namespace {

bool sameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The dialog over merged category i and open category j; false when it was
// closed without an answer. The answers go back into both sides.
bool askClash(Table &table, int j, Merged &merged, int i, const Captions &c, bool *isMerge)
{
    QPointer<Wmerge> w = Wmerge::Instance();
    w->setTitle(c.title);
    w->StaticText1()->setText(c.mergedFileName);
    w->EditField1()->setText(merged.names[std::size_t(i)]);
    w->Rectangle1()->setFillColor(merged.colours[std::size_t(i)]);
    w->StaticText2()->setText(c.openName);
    w->EditField2()->setText(table.names[std::size_t(j)]);
    w->Rectangle2()->setFillColor(table.colours[std::size_t(j)]);
    // Cleared before each showing, so that an answer given for an earlier clash cannot count for
    // this one.
    w->answered = false;
    w->ShowModal();
    // The QPointer turns null if the dialog is deleted while it is shown, so it is tested before
    // anything is read through it.
    if (!w || w->isClosed() || !w->answered)
        return false;
    *isMerge = w->isamerge;
    if (!w->isamerge) {
        merged.names[std::size_t(i)] = w->EditField1()->Text();
        merged.colours[std::size_t(i)] = w->Rectangle1()->FillColor();
    }
    // The open side is taken back after a merge too, so merging can also rename or recolour
    // category j.
    table.names[std::size_t(j)] = w->EditField2()->Text();
    table.colours[std::size_t(j)] = w->Rectangle2()->FillColor();
    return true;
}

void append(Table &table, const QString &name, const Color &colour)
{
    ++table.count;
    // Numbers start at 1, so the last index equals count: with 11 elements and count now 11, the
    // vectors grow to 21 before element 11 is written.
    if (int(table.names.size()) <= table.count) {
        table.names.resize(std::size_t(table.count) + 10);
        table.colours.resize(std::size_t(table.count) + 10);
    }
    table.names[std::size_t(table.count)] = name;
    table.colours[std::size_t(table.count)] = colour;
}

Table copyOf(const std::vector<QString> &names, const std::vector<Color> &colours, int count)
{
    return {names, colours, count};
}

void applyTable(const Table &t, std::vector<QString> &names, std::vector<Color> &colours, int &count, bool (*grow)(int))
{
    if (int(names.size()) <= t.count)
        grow(t.count);
    for (int k = 1; k <= t.count; ++k) {
        names[std::size_t(k)] = t.names[std::size_t(k)];
        colours[std::size_t(k)] = t.colours[std::size_t(k)];
    }
    count = t.count;
}

} // namespace

Table eventTable()
{
    using namespace RecordsModule;
    return copyOf(Ecategorys, EcategoryColor, ECategoryCount);
}

Table spanTable()
{
    using namespace RecordsModule;
    return copyOf(SCategorys, ScategoryColor, ScategoryCount);
}

// After a rename the new name is compared again from the first category;
// categories appended for earlier merged ones take part too.
bool resolve(Table &table, Merged merged, std::vector<int> &catNew, const Captions &captions)
{
    // Element 0 stays 0, so records without a category keep none.
    catNew.assign(std::size_t(std::max(merged.count, 0)) + 1, 0);
    for (int i = 1; i <= merged.count; ++i) {
        bool appendIt = true;
        for (int j = 1; j <= table.count;) {
            if (!sameName(merged.names[std::size_t(i)], table.names[std::size_t(j)])) {
                ++j;
                continue;
            }
            bool isMerge = false;
            if (!askClash(table, j, merged, i, captions, &isMerge))
                return false;
            if (isMerge) {
                catNew[std::size_t(i)] = j;
                appendIt = false;
                break;
            }
            // If both names still match after the answer, the same pair clashes again and the
            // dialog returns.
            j = 1;
        }
        if (appendIt) {
            append(table, merged.names[std::size_t(i)], merged.colours[std::size_t(i)]);
            catNew[std::size_t(i)] = table.count;
        }
    }
    return true;
}

// Run this once per record list: with catNew {0, 2, 3} a record's 1 becomes 2, and a second run
// would turn it into 3. A 5 becomes 0.
void renumber(std::vector<int> &recordCategory, int count, const std::vector<int> &catNew)
{
    for (int k = 1; k <= count; ++k) {
        int &c = recordCategory[std::size_t(k)];
        c = c >= 0 && c < int(catNew.size()) ? catNew[std::size_t(c)] : 0;
    }
}

void applyEventTable(const Table &table)
{
    using namespace RecordsModule;
    applyTable(table, Ecategorys, EcategoryColor, ECategoryCount, &EventCategoriesRedimension);
}

void applySpanTable(const Table &table)
{
    using namespace RecordsModule;
    applyTable(table, SCategorys, ScategoryColor, ScategoryCount, &SpanCategoriesRedimension);
}

} // namespace MergeCategories
