// Database records into the open timeline: each selected row of the records
// list becomes an event (no end, or an end equal to the start) or a span of
// the document, with its name, text, dates, colour, category (found by name,
// or made), zone and, with "Include Media" ticked, its media. The records
// are stored by the event and span editors' own record-making operations,
// so they are sorted in and flagged for redrawing as an edited record is.

#include "database/WDatabase.h"

#include "app/App.h"
#include "app/Menu.h"
#include "editors/Window1.h"
#include "editors/Window2.h"
#include "model/ParametersModule.h"
#include "model/ParametersModule_extent.h"
#include "model/RecordsModule.h"
#include "model/RecordsModule_menus.h"
#include "platform/Database.h"
#include "platform/Dialogs.h"
#include "platform/ListBox.h"
#include "platform/MenuItem.h"
#include "platform/RecordSet.h"
#include "platform/TextHelpers.h"

#include <QDir>

namespace {

// The cells of a records-list row this command reads.
enum Column { Name = 0, Date1 = 1, Time1 = 2, Date2 = 3, Time2 = 4, Category = 5, Id = 9, Colour = 10, Path = 11 };

// The record date string of a date cell ("y/mm/dd") and a time cell, fields copied as they stand.
QString dateString(const QString &date, const QString &time)
{
    const QString slash = QStringLiteral("/"), colon = QStringLiteral(":");
    return QStringList{NthField(date, slash, 1), NthField(date, slash, 2), NthField(date, slash, 3),
                       NthField(time, colon, 1), NthField(time, colon, 2), NthField(time, colon, 3)}
        .join(QLatin1Char(','));
}

bool isEventRow(const ListBox &list, int row)
{
    const QString d1 = list.Cell(row, Date1), t1 = list.Cell(row, Time1);
    const QString d2 = list.Cell(row, Date2), t2 = list.Cell(row, Time2);
    return (d2.isEmpty() && t2.isEmpty())
           || (d1.compare(d2, Qt::CaseInsensitive) == 0 && t1.compare(t2, Qt::CaseInsensitive) == 0);
}

Color colourOf(const QString &cell)
{
    const QString comma = QStringLiteral(",");
    return RGB(int(Val(NthField(cell, comma, 1))), int(Val(NthField(cell, comma, 2))), int(Val(NthField(cell, comma, 3))));
}

// The number of the category of that name (letter case ignored), made with
// the colour RGB(30,30,30) when the document has none of that name.
int categoryNumber(const QString &name, bool events)
{
    using namespace RecordsModule;
    auto &names = events ? Ecategorys : SCategorys;
    int &count = events ? ECategoryCount : ScategoryCount;
    for (int i = 0; i <= count && i < int(names.size()); ++i) {
        if (names[std::size_t(i)].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    if (int(names.size()) - 1 < count + 1)
        events ? EventCategoriesRedimension(0) : SpanCategoriesRedimension(0);
    names[std::size_t(count + 1)] = name;
    EraseCategoryListMenu();
    ++count;
    UpdateCategoryListMenu();
    (events ? EcategoryColor : ScategoryColor)[std::size_t(count)] = RGB(30, 30, 30);
    return count;
}

// The next index of an event or span, the arrays grown when full.
int nextIndex(bool events)
{
    using namespace RecordsModule;
    if (events) {
        if (int(Estring.size()) - 1 < Ecount + 1)
            EventsRedimension(0);
        return ++Ecount;
    }
    if (int(Sstring.size()) - 1 < Scount + 1)
        SpansRedimension(0);
    return ++Scount;
}

// The values both editors take for the record they are to make.
template <class Editor>
Editor *handOver(Editor *editor, const ListBox &list, int row, int category, const QString &text,
                 const std::shared_ptr<ZORVtimezone> &zone)
{
    editor->thecategory = category;
    editor->thename = list.Cell(row, Name);
    editor->thetext = text;
    editor->thecolor = colourOf(list.Cell(row, Colour));
    editor->holdTZ = zone;
    return editor;
}

} // namespace

bool WDatabase::_AddtoTimeLineAddSelection_Action()
{
    AddSelectionToTimeline();
    return false;
}

bool WDatabase::_AddtoTimeLineIncludeMedia_Action()
{
    MenuItem *item = AddtoTimeLineIncludeMedia();
    item->setChecked(!item->Checked());
    return false;
}

void WDatabase::AddSelectionToTimeline()
{
    const bool withMedia = hasMenus() && AddtoTimeLineIncludeMedia()->Checked();
    const int pane = visiblePane();
    if (pane < 0 || !RecordsModule::db)
        return;
    ListBox *list = listbox1(pane);
    const std::vector<int> rows = selectedRows(pane);
    const QString ownFile = App::f ? QDir::cleanPath(App::f->AbsolutePath()) : QString();
    bool added = false;
    for (int row : rows) {
        if (!ownFile.isEmpty() && QDir::cleanPath(list->Cell(row, Path)) == ownFile) {
            if (rows.size() == 1)
                Dialogs::MsgBox(QStringLiteral("record belongs to file, can not add"), this);
            continue;
        }
        const AddOutcome outcome = addRowToTimeline(*list, row, withMedia);
        if (outcome == AddOutcome::Failed)
            break;
        added = added || outcome == AddOutcome::Added;
    }
    if (!added)
        return;
    App::theFileIsChanged = true;
    ParametersModule::FindGlobalEndpoints();
}

// One row into the document. Its key in the added-records set names the
// database file too, so a record of another database with the same id is
// not taken for it.
WDatabase::AddOutcome WDatabase::addRowToTimeline(const ListBox &list, int row, bool withMedia)
{
    const QString id = list.Cell(row, Id);
    const QString key = dbfilepath + QLatin1Char('\n') + id;
    if (RecordsModule::dbRecDic.HasKey(key))
        return AddOutcome::Passed;
    RecordsModule::dbRecDic.SetValue(key, id);
    auto rs = RecordsModule::db->SQLSelect(
        QStringLiteral("select description, timezone from zorv_records where id = ?"), {id.toLongLong()});
    if (!rs) {
        showError();
        return AddOutcome::Failed;
    }
    rs->MoveFirst();
    if (rs->EOF_()) {
        // No stored row (a trash row, or one removed since the list was filled).
        RecordsModule::dbRecDic.Remove(key);
        return AddOutcome::Passed;
    }
    const QString text = rs->Field(QStringLiteral("description")).StringValue();
    const auto zone = storedZone(rs->Field(QStringLiteral("timezone")).StringValue());
    rs->Close();

    const bool event = isEventRow(list, row);
    const int category = categoryNumber(list.Cell(row, Category), event);
    const int n = nextIndex(event);
    const QString start = dateString(list.Cell(row, Date1), list.Cell(row, Time1));
    if (event) {
        Window1 *editor = handOver(Window1::Instance(), list, row, category, text, zone);
        editor->HoldEstring = start;
        editor->MakeRecord(n);
        editor->holdTZ = nullptr;
    } else {
        Window2 *editor = handOver(Window2::Instance(), list, row, category, text, zone);
        editor->HoldSstring1 = start;
        editor->HoldSstring2 = dateString(list.Cell(row, Date2), list.Cell(row, Time2));
        editor->MakeTheSpanRecord(n);
        editor->holdTZ = nullptr;
    }
    if (withMedia && !copyMediaToTimeline(id, (event ? QStringLiteral("E") : QStringLiteral("S")) + QString::number(n)))
        return AddOutcome::Failed;
    return AddOutcome::Added;
}

// The record's media string and the stored location of each of its entries;
// an entry without a stored location is passed over.
bool WDatabase::copyMediaToTimeline(const QString &id, const QString &mediaKey)
{
    Database &db = *RecordsModule::db;
    auto rs = db.SQLSelect(QStringLiteral("select content from mediadic where id = ?"), {id.toLongLong()});
    if (!rs) {
        showError();
        return false;
    }
    rs->MoveFirst();
    if (rs->EOF_())
        return true;
    const QString media = rs->IdxField(1).StringValue();
    rs->Close();
    RecordsModule::MediaDic.SetValue(mediaKey, media);
    const int n = dbCountMedia(media);
    for (int m = 1; m <= n; ++m) {
        auto path = db.SQLSelect(QStringLiteral("select mediapath from mediacontent where id = ? and m_id = ?"),
                                 {id.toLongLong(), m});
        if (!path)
            continue;
        path->MoveFirst();
        if (path->EOF_())
            continue;
        RecordsModule::getfileinfodic.SetValue(getmediapathKey(media, mediaKey, m), path->IdxField(1).StringValue());
        RecordsModule::countMediaEntry();
    }
    return true;
}
