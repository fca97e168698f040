/*
 * Gives the shared record list what is particular to spans: column layout, row cells, export text,
 * deletion and menu state. The overrides look spans up in the record arrays by index and hand the
 * results to RecordList. rowCells pushes its cells in the column order kindOfList sets up, and
 * entryOf later reads them back by column number, so these three change together. Deleting also
 * has to keep the span editor's index in step with the arrays.
 */
#include "lists/SpanList.h"

#include "app/App.h"
#include "app/Menu.h"
#include "editors/EditorMenus.h"
#include "editors/Window2.h"
#include "lists/ListKeys.h"
#include "lists/ListRows.h"
#include "model/DateFields.h"
#include "model/GraphicsModule.h"
#include "model/RecordsModule.h"
#include "model/RecordsModule_batchDelete.h"
#include "model/RecordsModule_dates.h"
#include "model/RecordsModule_menus.h"
#include "model/RecordsModule_prompts.h"
#include "platform/ListBox.h"
#include "platform/TextHelpers.h"
#include "timeline/NewTimelineW.h"

using namespace RecordsModule;

namespace {

// The date strings of a span outside the arrays: all empty.
const std::array<QString, 3> &noDates()
{
    // Static because a reference to it is returned and must outlive the call.
    static const std::array<QString, 3> none;
    return none;
}

} // namespace

// Static, as the constructor passes the result to RecordList before the SpanList part of the
// object exists. The second width list has an eleventh entry, for the zone column. The pairs 3-6,
// 4-7 and 5-8 tie the shown start, end and length to their hidden keys.
const RecordList::Kind &SpanList::kindOfList()
{
    static const Kind kind{
        true, QStringLiteral("Spans"), 650, 380, 500, 250, 349, 1,
        QStringLiteral("\tName\tcategory\tSpan Start\tSpan End\tLength"),
        QStringLiteral("0%,20%,13%,23%,23%,21%,0%,0%, 0%, 0%"),
        QStringLiteral("0%,18%,11%,21%,21%,19%,0%,0%, 0%, 0%, 10%"), 10, {3, 4}, {1, 2, 3, 4, 5},
        {{3, 6}, {4, 7}, {5, 8}}, 6, 9, QStringLiteral(": "), QString(),
        "6a", "3atz", "6b", "6c", "6d", nullptr};
    return kind;
}

// Bound here, not from the base's constructor: there a virtual call would
// run the base's version, and the command would find no handler.
SpanList::SpanList() : RecordList(kindOfList())
{
    addMenuHandler(QStringLiteral("OptionsGraphSpan"), [this] { return _OptionsGraphSpan_Action(); });
}

QString SpanList::getduration(const QString &duration)
{
    return getduration(DateFields::fields(duration));
}

// Trailing zero fields are dropped, but the first always stays. Fields 0, 00, 00, 01, 00, 00 give
// last = 4 and the text "0/00/00.01h"; all zeros give last = 1 and "0Y". A zero before a later
// nonzero field is kept, so positions stay readable.
QString SpanList::getduration(const std::array<QStringView, 6> &fields)
{
    // The fields up to the last that counts, with what goes before each.
    int last = 6;
    while (last > 1 && DateFields::value(fields[std::size_t(last - 1)]) == 0)
        --last;
    static constexpr char16_t before[] = {0, u'/', u'/', u'.', u':', u':'};
    // The exact size: the list holds this text for every row.
    qsizetype size = last - 1 + (last == 1 || last == 4 ? 1 : 0);
    // For "0/00/00.01h" this adds 7 digits to 3 separators and 1 suffix, 11 in all. A new
    // separator or suffix must be counted here too.
    for (int i = 0; i < last; ++i)
        size += fields[std::size_t(i)].size();
    QString text;
    text.reserve(size);
    for (int i = 0; i < last; ++i) {
        if (i > 0)
            text += QChar(before[i]);
        text += fields[std::size_t(i)];
    }
    // A lone year or a text ending in hours gets a unit letter; the other lengths are told apart
    // by their separators.
    if (last == 1)
        text += u'Y';
    else if (last == 4)
        text += u'h';
    return text;
}

const std::vector<int> &SpanList::timeOrder() const
{
    return Ssorted;
}

int SpanList::recordCount() const
{
    return Scount;
}

const std::vector<int> &SpanList::windowOrder(const NewTimelineW &w) const
{
    return w.sbycat;
}

// An index outside the arrays still yields a full row, with empty dates and a default end key, so
// the columns never shift.
void SpanList::rowCells(int s, int p, int keyWidth, std::vector<QString> &cells) const
{
    const std::array<QString, 3> &dates = s >= 0 && s < int(Sstring.size()) ? Sstring[std::size_t(s)] : noDates();
    // Kept in a named variable because the views in length point into this text and are used down
    // to the length key.
    const QString lengthText = SubtractDates(dates[2], dates[1]);
    const std::array<QStringView, 6> length = DateFields::fields(lengthText);
    cells.push_back(decimalText(p));
    cells.push_back(ListRows::at(Sname, s));
    cells.push_back(ListRows::categoryName(SCategorys, ListRows::at(Scategory, s)));
    cells.push_back(makedatestring(dates[1], ListUseMonths, CBtimeValue));
    cells.push_back(makedatestring(dates[2], ListUseMonths, CBtimeValue));
    cells.push_back(getduration(length));
    // Rows are filled in start order, so the position itself serves as the start column's key.
    cells.push_back(ListKeys::positionKey(p, keyWidth));
    cells.push_back(ListKeys::endKey(s >= 0 && s < int(Sseconds2.size()) ? Sseconds2[std::size_t(s)].ToString()
                                                                          : ExtFloat().ToString()));
    cells.push_back(ListKeys::lengthKey(length));
    cells.push_back(decimalText(s));
}

const ZORVtimezone *SpanList::zoneOf(int s) const
{
    return ListRows::pointerAt(S_tz, s);
}

// Element 1 is the start and element 2 the end, as in rowCells.
std::vector<QString> SpanList::datesOf(int s) const
{
    const auto dates = ListRows::at(Sstring, s);
    return {dates[1], dates[2]};
}

QString SpanList::textOf(int s) const
{
    return ListRows::at(Stext, s);
}

Color SpanList::colourOf(int s) const
{
    return ListRows::at(Scolor, s);
}

// Built from the shown cells, so the dates have the form the list displays. An entry is two lines
// parted by a carriage return: number, name and "start THRU end", then length and category.
QString SpanList::entryOf(int row, int n) const
{
    const QChar tab(9);
    return QString::number(n) + QStringLiteral(".") + tab + cell(row, 1) + tab + cell(row, 3) +
           QStringLiteral(" THRU ") + cell(row, 4) + QChar(13) + tab + QStringLiteral("length = ") + cell(row, 5) +
           tab + QStringLiteral("category (") + cell(row, 2) + QStringLiteral(")");
}

double SpanList::graphSize() const
{
    return GraphicsModule::FontSpanSize;
}

// The records must be sorted ascending, since both searches below are binary.
void SpanList::deleteRecords(const std::vector<int> &records)
{
    Window2 *editor = Window2::Find();
    const bool editing = editor && !editor->newSpanMode();
    // Worked out before the index is shifted, while it still names the span being edited.
    const bool editedGoes = editor && std::binary_search(records.begin(), records.end(), editor->therecordtoedit);
    // Moves the editor's index down by the number of deleted spans below it: editing 7 while 2, 5
    // and 9 go gives 5.
    if (editor)
        editor->therecordtoedit -= int(std::lower_bound(records.begin(), records.end(), editor->therecordtoedit) -
                                       records.begin());
    deleteSpans(records);
    if (editing && editedGoes) {
        // The shifted index would now name a different span, so the editor must not go on editing
        // it.
        editor->setNewSpanMode();
        editor->Hide();
    }
}

bool &SpanList::placementFlag() const
{
    return App::spanlistisnewfile;
}

void SpanList::enableOwnMenus()
{
    EditorMenus::show({&OptionsGraphSpan, &UntitledSeparator1}, true);
    // A graph is made of one span, so the command needs exactly one selected row.
    EditorMenus::enable({&OptionsGraphSpan}, ListBox1()->SelCount() == 1);
    if (ScategoryCount > 0)
        EditorMenus::enable({&SpanCategoriesEditList}, true);
}

bool SpanList::_OptionsGraphSpan_Action()
{
    wherewegoing = 0;
    // Spans count from 1, so 0 and anything past Scount load nothing.
    if (AV >= 1 && AV <= Scount)
        loadsubtimeline(AV);
    return false;
}

void SpanList::edittherecord(int n)
{
    Editthespanrecord(n);
}
