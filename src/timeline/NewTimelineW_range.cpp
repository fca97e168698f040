// The records a timeline window draws: the events in its range in time
// order and the spans that share time with it in start order.
#include "timeline/NewTimelineW.h"

#include "app/App.h"
#include "model/ParametersModule.h"
#include "model/RecordsModule.h"
#include "platform/Arrays.h"
#include "timeline/RecordPrefetch.h"

namespace {

// Sizes a per-record list to upper bound n, keeping what it holds.
template <class T> void sizeRangeTo(std::vector<T> &v, int n)
{
    redim(v, n);
}

} // namespace

// Whether the window covers the document is decided on the instants: as
// texts "1900" sorts before "950" and "-50" before "-500".
void NewTimelineW::FindEventsToDraw()
{
    using namespace RecordsModule;
    App::theErrorWindow = QStringLiteral("7w");
    esorted2.assign(1, 0);
    ecount2 = 0;
    const bool coversExtent = !ParametersModule::TLStart.isEmpty()
        && !(thelow > ParametersModule::GetSeconds(ParametersModule::TLStart))
        && !(thehigh < ParametersModule::GetSeconds(ParametersModule::TLEnd));
    if (coversExtent) {
        esorted2.assign(Esorted.begin(), Esorted.begin() + Ecount + 1);
        ecount2 = Ecount;
    } else {
        int i = 1;
        while (i <= Ecount && at(ESeconds, at(Esorted, i)) < thelow)
            ++i;
        for (; i <= Ecount && !(at(ESeconds, at(Esorted, i)) > thehigh); ++i) {
            esorted2.push_back(Esorted[std::size_t(i)]);
            ++ecount2;
        }
    }
    for (auto *list : {&a1eventAngles, &a1eventpoints, &etoprint, &ebycat})
        sizeRangeTo(*list, ecount2);
    sizeRangeTo(ShownEcategory, ECategoryCount);
    esorted2[0] = ecount2;
}

void NewTimelineW::FindSpansToDraw()
{
    using namespace RecordsModule;
    App::theErrorWindow = QStringLiteral("7x");
    ssorted2.assign(1, 0);
    scount2 = 0;
    std::vector<int> covering;
    // Compared by their doubles wherever those differ (see lessBy): a
    // hundred thousand spans take half a million comparisons.
    const double low = thelow.Approximate(), high = thehigh.Approximate();
    for (int i = 1; i <= Scount; ++i) {
        const int s = at(Ssorted, i);
        prefetchAhead(Ssorted, std::size_t(i), Sseconds1, Sseconds2);
        const ExtFloat &a = at(Sseconds1, s);
        const ExtFloat &b = at(Sseconds2, s);
        const double ad = a.Approximate(), bd = b.Approximate();
        const bool startsBeforeHigh = lessBy(ad, high, a, thehigh);
        if (!lessBy(low, ad, thelow, a) && !lessBy(bd, high, b, thehigh)) {
            if (overlapTrue)
                covering.push_back(s);
        } else if (!lessBy(ad, low, a, thelow) && startsBeforeHigh) {
            if (overlapTrue || !lessBy(high, bd, thehigh, b))
                ssorted2.push_back(s);
        } else if (lessBy(low, bd, thelow, b) && startsBeforeHigh) {
            if (overlapTrue)
                ssorted2.push_back(s);
        }
    }
    ssorted2.insert(ssorted2.end(), covering.begin(), covering.end());
    scount2 = int(ssorted2.size()) - 1;
    for (auto *list : {&a1spanpoints1, &a1spanpoints2, &a1spanAngle1, &a1spanangle2, &sbycat, &printedspans,
                       &printedCspans})
        sizeRangeTo(*list, scount2);
    sizeRangeTo(ShownScategory, ScategoryCount);
    ssorted2[0] = scount2;
}
