/*
 * Supplies the event side of RecordList: the overrides answer the base's questions about order,
 * cells, colours, text and deletion out of the parallel arrays in RecordsModule, which share one
 * event number as index. The fixed layout goes to the base once, through the constructor. A row's
 * hidden cells matter later: rowCells first writes the marker as "B", and afterDocumentFill then
 * turns it to "R" for events that share their seconds.
 */
#include "lists/Window3.h"

#include "app/App.h"
#include "app/Menu.h"
#include "editors/EditorMenus.h"
#include "editors/Window1.h"
#include "lists/ListKeys.h"
#include "lists/ListRows.h"
#include "model/GraphicsModule.h"
#include "model/RecordsModule.h"
#include "model/RecordsModule_batchDelete.h"
#include "model/RecordsModule_dates.h"
#include "model/RecordsModule_prompts.h"
#include "platform/ListBox.h"
#include "platform/TextHelpers.h"
#include "timeline/NewTimelineW.h"

#include <QPushButton>

using namespace RecordsModule;

// Static, because the constructor passes the result to the base before a Window3 exists to call it
// on; the one Kind is built at the first call and shared afterwards.
const RecordList::Kind &Window3::kindOfList()
{
    static const Kind kind{
        false, QStringLiteral("Events"), 500, 350, 500, 300, 319, 16,
        QStringLiteral("\tname\tcategory\tdate & time"), QStringLiteral("0%,38%,25%,37%,0%,0%, 0%"),
        QStringLiteral("0%,34%,21%,33%,0%,0%, 0%,  12%"), 7, {3}, {1, 2, 3}, {{3, 5}}, 5, 6, QStringLiteral(":  "),
        QString(), "3a", "3a", "3b", "3d", "3e", "3c"};
    return kind;
}

Window3::Window3() : RecordList(kindOfList()) {}

const std::vector<int> &Window3::timeOrder() const
{
    return Esorted;
}

int Window3::recordCount() const
{
    return Ecount;
}

const std::vector<int> &Window3::windowOrder(const NewTimelineW &w) const
{
    return w.ebycat;
}

// The cells are pushed in column order, 0 to 6, and other methods address them by number: entryOf
// reads 1 to 3 and afterDocumentFill overwrites 4. A cell inserted in between would shift them
// all.
void Window3::rowCells(int e, int p, int keyWidth, std::vector<QString> &cells) const
{
    cells.push_back(decimalText(p));
    cells.push_back(ListRows::at(Ename, e));
    cells.push_back(ListRows::categoryName(Ecategorys, ListRows::at(Ecategory, e)));
    cells.push_back(makedatestring(ListRows::at(Estring, e), ListUseMonths, CBtimeValue));
    cells.push_back(QStringLiteral("B"));
    cells.push_back(ListKeys::positionKey(p, keyWidth));
    cells.push_back(decimalText(e));
}

// Every run of events with exactly equal seconds, neighbours in time
// order, is marked "R" throughout.
void Window3::afterDocumentFill()
{
    ListBox &list = *ListBox1();
    // Esorted is used from position 1, so its size less one is the number of events; the smaller
    // count keeps both the rows and p + 1 in range.
    const int n = std::min(list.ListCount(), int(Esorted.size()) - 1);
    const QString marked = QStringLiteral("R");
    bool previousMarked = false;
    for (int p = 1; p < n; ++p) {
        const int a = Esorted[std::size_t(p)], b = Esorted[std::size_t(p + 1)];
        const bool equal = a >= 1 && b >= 1 && a < int(ESeconds.size()) && b < int(ESeconds.size()) &&
                           ESeconds[std::size_t(a)] == ESeconds[std::size_t(b)];
        if (equal) {
            // Position p is row p - 1, and its successor is row p. With seconds 10, 10, 10, 20 the
            // first pair marks rows 0 and 1, the second adds only row 2, and row 3 stays "B".
            if (!previousMarked)
                list.setCell(p - 1, 4, marked);
            list.setCell(p, 4, marked);
        }
        previousMarked = equal;
    }
}

const ZORVtimezone *Window3::zoneOf(int e) const
{
    return ListRows::pointerAt(E_tz, e);
}

std::vector<QString> Window3::datesOf(int e) const
{
    return {ListRows::at(Estring, e)};
}

QString Window3::textOf(int e) const
{
    return ListRows::at(Etext, e);
}

Color Window3::colourOf(int e) const
{
    return ListRows::at(Ecolor, e);
}

// Row "Launch" in category "Work" with n = 2 gives "2.", the name, the date and "category (Work)",
// separated by tabs.
QString Window3::entryOf(int row, int n) const
{
    const QChar tab(9);
    return QString::number(n) + QStringLiteral(".") + tab + cell(row, 1) + tab + cell(row, 3) + tab +
           QStringLiteral("category (") + cell(row, 2) + QStringLiteral(")");
}

double Window3::graphSize() const
{
    return GraphicsModule::fontEventsize;
}

void Window3::deleteRecords(const std::vector<int> &records)
{
    Window1 *editor = Window1::Find();
    const bool editing = editor && !editor->record()->isEnabled();
    // The binary search needs the records in ascending order. It runs before deleteEvents, while
    // the numbers still mean the events that were chosen.
    const bool editedGoes = std::binary_search(records.begin(), records.end(), TheRecordToEdit);
    deleteEvents(records);
    if (editing && editedGoes) {
        editor->setNewEventMode();
        editor->Hide();
    }
}

// Returns a reference, so the caller can change the application's flag as well as read it.
bool &Window3::placementFlag() const
{
    return App::window3isnewfile;
}

void Window3::enableOwnMenus()
{
    EditorMenus::show({&OptionsGraphSpan, &UntitledSeparator1}, false);
    if (ECategoryCount > 0)
        EditorMenus::enable({&EventCategoriesEditList}, true);
}

void Window3::edittherecord(int n)
{
    Edittheeventrecord(n);
}
