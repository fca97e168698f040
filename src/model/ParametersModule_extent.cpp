#include "model/ParametersModule_extent.h"

#include "app/App.h"
#include "model/ParametersModule.h"
#include "model/RecordsModule.h"
#include "model/RecordsModule_zones.h"
#include "model/ZORVtimezone.h"
#include "platform/Arrays.h"
#include "platform/Dialogs.h"
#include "timeline/NewTimelineW.h"

namespace ParametersModule {

namespace {

using namespace RecordsModule;

// A record's date string as the document's zone reads it: record seconds
// already carry the zone's shift, the stored strings do not.
QString inDocumentZone(const QString &date, const std::shared_ptr<ZORVtimezone> &tz)
{
    return tz ? TZ_shiftDate(date, tz->shift) : date;
}

QString eventDate(int i)
{
    return inDocumentZone(at(Estring, i), at(E_tz, i));
}

QString spanStart(int i)
{
    return inDocumentZone(at(Sstring, i)[1], at(S_tz, i));
}

QString spanEnd(int i)
{
    return inDocumentZone(at(Sstring, i)[2], at(S_tz, i));
}

// Sets TLStart and TLEnd from the earliest and latest records; there is at
// least one record. One event alone gives a one-point extent.
void takeEnds()
{
    const bool events = Ecount > 0;
    const bool spans = Scount > 0;
    const int firstEvent = events ? at(Esorted, 1) : 0;
    const int lastEvent = events ? at(Esorted, Ecount) : 0;
    const int firstSpan = spans ? at(Ssorted, 1) : 0;
    const int lastEndingSpan = spans ? at(Ssorted, 0) : 0;

    const bool startFromSpan = spans && (!events || at(Sseconds1, firstSpan) < at(ESeconds, firstEvent));
    const bool endFromSpan = spans && (!events || at(Sseconds2, lastEndingSpan) > at(ESeconds, lastEvent));
    TLStart = startFromSpan ? spanStart(firstSpan) : eventDate(firstEvent);
    TLEnd = endFromSpan ? spanEnd(lastEndingSpan) : eventDate(lastEvent);
}

NewTimelineW *mainTimelineWindow()
{
    return RecordsModule::w_timeline.empty() ? nullptr : RecordsModule::w_timeline[0];
}

} // namespace

bool FindGlobalEndpoints()
{
    const QString oldStart = TLStart;
    const QString oldEnd = TLEnd;
    App::theErrorMethod = QStringLiteral("P3");

    if (RecordsModule::Ecount <= 0 && RecordsModule::Scount <= 0) {
        Dialogs::MsgBox(QStringLiteral("No Data"));
        return false;
    }
    takeEnds();
    if (TLStart == TLEnd) {
        Dialogs::MsgBox(QStringLiteral("All events on one Point"));
        return false;
    }
    RecordsModule::S_findLeastUpperBounds();
    NewTimelineW *main = mainTimelineWindow();
    if (main && (TLStart != oldStart || TLEnd != oldEnd))
        main->z1ParametersHaveChanged = true;
    return true;
}

} // namespace ParametersModule
