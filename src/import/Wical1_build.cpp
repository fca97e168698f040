// The new timeline built from the staging list: categories, events, spans,
// their zones and time orders, the extent, and the main timeline window.

#include "import/Wical1.h"

#include "app/App.h"
#include "app/WMessage.h"
#include "editors/Wmergedup.h"
#include "import/IcsTimeOrder.h"
#include "import/IcsValues.h"
#include "model/GraphicsModule.h"
#include "model/ParametersModule.h"
#include "model/ParametersModule_extent.h"
#include "model/RecordsModule.h"
#include "model/RecordsModule_menus.h"
#include "model/RecordsModule_zones.h"
#include "model/ZORVtimezone.h"
#include "platform/Arrays.h"
#include "platform/Dialogs.h"
#include "platform/ListBox.h"
#include "platform/TextHelpers.h"
#include "timeline/NewTimelineW.h"

#include <QLabel>

using namespace RecordsModule;

namespace {

// The build does not return to the event loop between stages, so the window is painted at once
// with repaint(); update() would leave the old stage on screen until the build ended.
void progress(const QString &stage)
{
    WMessage *message = WMessage::Instance();
    message->Message()->setText(QStringLiteral("creating ZORV records\u2026") + stage);
    message->repaint();
}

// The category numbers of one kind: each import category that a row of the
// kind names gets the next number, in the import list's order.
struct IcalCategoryKind {
    std::vector<QString> &names;
    std::vector<Color> &colors;
    int &count;
    std::vector<int> &ofRecord;
    bool (*grow)(int);
};

// Both rowCategory and ofRecord run from index 1, slot 0 being a filler. With import categories A,
// B, C and rows naming C, A, C, A becomes 1 and C becomes 2, B gets no number, and the rows
// receive 2, 1, 2.
void numberCategories(IcalCategoryKind kind, const std::vector<QString> &rowCategory, const Wical1 &w)
{
    for (std::size_t i = 1; i < rowCategory.size(); ++i)
        if (sameText(rowCategory[i], QStringLiteral("No Category")))
            kind.ofRecord[i] = 0;
    kind.count = 0;
    for (int j = 1; j <= w.icatcount; ++j) {
        const QString &name = at(w.icategorys, j);
        bool used = false;
        for (std::size_t i = 1; i < rowCategory.size(); ++i) {
            if (!sameText(rowCategory[i], name))
                continue;
            if (!used) {
                // Slot 0 belongs to "No Category", so an array of size n has room for n - 1
                // numbered categories, and the room must be made before the two writes below.
                if (kind.count + 1 > int(kind.names.size()) - 1)
                    kind.grow(0);
                ++kind.count;
                kind.names[std::size_t(kind.count)] = name;
                kind.colors[std::size_t(kind.count)] = at(w.icatcolors, j);
                used = true;
            }
            kind.ofRecord[i] = kind.count;
        }
    }
}

} // namespace

// Records on one point in time make no timeline; they stay in the document,
// the list shows them, and the message says how a timeline comes.
void Wical1::showRecordsWithoutTimeline()
{
    const bool events = Ecount > 0;
    if (events)
        App::_WindowsEventList_Action();
    else
        App::_WindowsSpansList_Action();
    Dialogs::MsgBox(QStringLiteral("The imported records are in the document and in the ")
                    + (events ? QStringLiteral("event list") : QStringLiteral("span list"))
                    + QStringLiteral(", but they all fall on one point in time, which makes no timeline.") + QChar(13)
                    + QStringLiteral("Add a record at another time (ZORV Windows > EventRecord or SpanRecord) and the "
                                     "timeline window opens."));
}

void Wical1::icalToZORV()
{
    // An empty list gives -1, and the row loop of the build then runs no times. The build takes
    // its last row from here, so it has to be entered through this method.
    ilbcount = m_iLB->ListCount() - 1;
    FillZORVrecords();
}

void Wical1::FillZORVrecords()
{
    isittoZORV = true;
    // Both zones are cleared first so that a build finding no zone of the calendar's name does not
    // keep one from an earlier import. File_tz must be settled before the records are filled,
    // because their shifts are measured against it.
    calFiletz.reset();
    App::File_tz.reset();
    for (std::size_t j = 1; j < icsTZs.size(); ++j) {
        if (sameText(icsTZs[j].name, calFileTimezone)) {
            calFiletz = icsTZs[j];
            auto tz = std::make_shared<ZORVtimezone>();
            tz->code = icsTZs[j].zoneName;
            tz->place = icsTZs[j].name;
            tz->zone = IcsValues::zoneHours(icsTZs[j].gmt_offset);
            App::File_tz = tz;
            break;
        }
    }
    App::theErrorWindow = QStringLiteral("i22i");
    Ecount = 0;
    Scount = 0;
    progress(QStringLiteral("categories"));
    Ecategorys[0] = QStringLiteral("No Category");

    // Rows to kinds, in the list's present order.
    std::vector<int> eventRows{0}, spanRows{0};
    // The leading 0 in both row lists is a filler, so a row's position in its list is its record
    // number. Rows of another type are left out.
    for (int row = 0; row <= ilbcount; ++row) {
        const QString type = m_iLB->Cell(row, ColType);
        if (sameText(type, QStringLiteral("EVENT")))
            eventRows.push_back(row);
        else if (sameText(type, QStringLiteral("SPAN")))
            spanRows.push_back(row);
    }
    Ecount = int(eventRows.size()) - 1;
    Scount = int(spanRows.size()) - 1;
    if (Ecount > 50)
        EventsRedimension(0);
    if (Scount > 50)
        SpansRedimension(0);

    const auto categoriesOf = [this](const std::vector<int> &rows) {
        std::vector<QString> names{QString()};
        for (std::size_t i = 1; i < rows.size(); ++i)
            names.push_back(m_iLB->Cell(rows[i], ColCategory));
        return names;
    };
    // Events and spans are numbered apart, so one import category may be 1 among the events and 2
    // among the spans.
    numberCategories({Ecategorys, EcategoryColor, ECategoryCount, Ecategory, &EventCategoriesRedimension},
                     categoriesOf(eventRows), *this);
    numberCategories({SCategorys, ScategoryColor, ScategoryCount, Scategory, &SpanCategoriesRedimension},
                     categoriesOf(spanRows), *this);

    // The entry of a row, its record text and its zone shifted into the
    // document's zone (records keep their own zone unshifted when the
    // document has none).
    const auto entryOf = [this](int row) -> const icsRecord & {
        // The list may have been sorted, so the row number says nothing about the entry; the key
        // column does, with "0012" leading to entry 12.
        return at(icsRecords, int(Val(m_iLB->Cell(row, ColKey))));
    };
    const auto textOf = [this](const icsRecord &e, int row) {
        const QChar cr(u'\r');
        return e.name + cr + QStringLiteral("Location: ") + e.location + cr + QStringLiteral("Duration = ")
               + m_iLB->Cell(row, ColDuration) + cr + e.description;
    };
    // shiftSeconds is set to 0 first, so an entry without a zone, or a document without one, adds
    // nothing. Otherwise the offset is kept twice: in hours on the zone and in seconds for the
    // caller, 2 hours giving 7200.
    const auto zoneOf = [this](const icsRecord &e, ExtFloat &shiftSeconds) {
        shiftSeconds = ExtFloat(0);
        const icsTimezone *zone = e.tzArrayNumber > 0 ? &at(icsTZs, e.tzArrayNumber) : nullptr;
        std::shared_ptr<ZORVtimezone> tz = IcsValues::getZORVtimezone(zone, e);
        if (tz && App::File_tz) {
            const ExtFloat d = TZ_getOffset(App::File_tz, tz);
            tz->shift = float(d.ToDouble());
            shiftSeconds = d * ParametersModule::secondsPerHour;
        }
        return tz;
    };

    progress(QStringLiteral("events"));
    for (int i = 1; i <= Ecount; ++i) {
        const int row = eventRows[std::size_t(i)];
        const icsRecord &e = entryOf(row);
        Estring[std::size_t(i)] = IcsValues::getZORVdateString(e.startDate);
        Ename[std::size_t(i)] = e.name;
        Ecolor[std::size_t(i)] = e.thecolor;
        Etext[std::size_t(i)] = textOf(e, row);
        ExtFloat shift;
        E_tz[std::size_t(i)] = zoneOf(e, shift);
        // The date text stays in the entry's own local time while the seconds carry the shift, so
        // the time order compares events from different zones on one scale.
        ESeconds[std::size_t(i)] = ParametersModule::GetSeconds(Estring[std::size_t(i)]) + shift;
    }
    Esorted[1] = 1;
    IcsTimeOrder::timeOrder(ESeconds, Ecount, Esorted);

    progress(QStringLiteral("spans"));
    for (int i = 1; i <= Scount; ++i) {
        const int row = spanRows[std::size_t(i)];
        const icsRecord &e = entryOf(row);
        Sstring[std::size_t(i)][1] = IcsValues::getZORVdateString(e.startDate);
        Sstring[std::size_t(i)][2] = IcsValues::getZORVdateString(e.endDate);
        Sname[std::size_t(i)] = e.name;
        Scolor[std::size_t(i)] = e.thecolor;
        scolorinv[std::size_t(i)] = getinvertcolor(e.thecolor);
        Stext[std::size_t(i)] = textOf(e, row);
        ExtFloat shift;
        S_tz[std::size_t(i)] = zoneOf(e, shift);
        // Start and end take the same shift, so the zone conversion leaves the span's length
        // unchanged.
        Sseconds1[std::size_t(i)] = ParametersModule::GetSeconds(Sstring[std::size_t(i)][1]) + shift;
        Sseconds2[std::size_t(i)] = ParametersModule::GetSeconds(Sstring[std::size_t(i)][2]) + shift;
    }
    Ssorted[1] = 1;
    IcsTimeOrder::timeOrder(Sseconds1, Scount, Ssorted);
    // Span numbers start at 1, which leaves slot 0 free for this result. The order by start cannot
    // supply it, since a long early span may outlast the later ones.
    Ssorted[0] = IcsTimeOrder::latestEnd(Sseconds2, Scount);

    S_findLeastUpperBounds();
    // Without two different endpoints there is nothing to draw, so the progress window is closed
    // and the method leaves before a timeline window is opened.
    if (!ParametersModule::FindGlobalEndpoints()) {
        WMessage::Instance()->Close();
        showRecordsWithoutTimeline();
        return;
    }
    GraphicsModule::wtimelineisnewfile = false;
    App::showMainTimeline();
    for (NewTimelineW *w : w_timeline)
        if (w)
            w->z1ParametersHaveChanged = true;
    // Equal times stand side by side in time order, so comparing neighbours is enough once Esorted
    // is filled. The shifted seconds are compared, so events with different local times can count
    // as duplicates.
    if (IcsTimeOrder::hasEqualNeighbours(ESeconds, Esorted, Ecount))
        Wmergedup::Instance()->ShowNotice(QStringLiteral("There are event date duplicates."));
    WMessage::Instance()->Close();
    EraseCategoryListMenu();
    UpdateCategoryListMenu();
    GraphicsModule::wtimelineisnewfile = false;
    if (NewTimelineW *main = at(w_timeline, 0))
        main->Show();
}
