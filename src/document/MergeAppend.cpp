#include "document/MergeAppend.h"

#include "app/App.h"
#include "document/MergeStores.h"
#include "media/MediaRefs.h"
#include "model/ParametersModule.h"
#include "model/RecordsModule.h"
#include "model/RecordsModule_zones.h"
#include "model/ZORVtimezone.h"
#include "platform/Arrays.h"

#include <QSet>

#include <algorithm>
#include <numeric>

using namespace RecordsModule;

namespace MergeAppend {

namespace {

// The record's seconds moved from its own zone into the document's, when
// both have one; the zone keeps the hours it was shifted by.
void applyZoneRule(const std::shared_ptr<ZORVtimezone> &tz, std::initializer_list<ExtFloat *> seconds)
{
    if (!App::File_tz || !tz)
        return;
    const ExtFloat offset = TZ_getOffset(App::File_tz, tz);
    tz->shift = float(offset.ToDouble());
    const ExtFloat shift = offset * ParametersModule::secondsPerHour;
    for (ExtFloat *s : seconds)
        *s = *s + shift;
}

// Media of merged record i (letter "E" or "S") under its new index n. An
// entry without a path in the merged document gets an empty one, which
// the media list reports as missing.
void rekeyMedia(const MergeStores &s, bool span, int i, int n)
{
    const QString oldKey = MediaRefs::documentKey(span, i);
    if (!s.mrgMediaDic.HasKey(oldKey))
        return;
    const QString media = s.mrgMediaDic.Value(oldKey);
    const QString newKey = MediaRefs::documentKey(span, n);
    MediaDic.SetValue(newKey, media);
    for (const MediaRefs::Entry &e : MediaRefs::entries(media)) {
        const QString path = s.mrgGetfileinfodic.Lookup(MediaRefs::fileInfoKey(oldKey, e.kind, e.name), QString());
        getfileinfodic.SetValue(MediaRefs::fileInfoKey(newKey, e.kind, e.name), path);
    }
}

// order[1..total]: order[1..old] as it was, merged with old+1..total by
// seconds. Among equal seconds the appended come first, later ones before
// earlier ones, as inserting each before the first entry of equal or
// greater seconds would place them.
void mergeOrder(const std::vector<ExtFloat> &seconds, std::vector<int> &order, int old, int total)
{
    std::vector<int> added(std::size_t(total - old));
    std::iota(added.begin(), added.end(), old + 1);
    std::sort(added.begin(), added.end(), [&](int a, int b) {
        const ExtFloat &sa = seconds[std::size_t(a)];
        const ExtFloat &sb = seconds[std::size_t(b)];
        return sa < sb || (!(sb < sa) && a > b);
    });
    std::vector<int> merged;
    merged.reserve(std::size_t(total));
    auto e = order.begin() + 1;
    const auto eEnd = order.begin() + old + 1;
    auto a = added.begin();
    while (e != eEnd && a != added.end()) {
        if (!(seconds[std::size_t(*e)] < seconds[std::size_t(*a)]))
            merged.push_back(*a++);
        else
            merged.push_back(*e++);
    }
    merged.insert(merged.end(), e, eEnd);
    merged.insert(merged.end(), a, added.end());
    std::copy(merged.begin(), merged.end(), order.begin() + 1);
}

} // namespace

void appendEvents(const MergeStores &s)
{
    const int old = Ecount;
    const int total = old + s.mrgEcount;
    auto &dup = App::dupevents;
    redim(dup, s.mrgEcount);
    dup[0] = 0;
    if (total > int(ubound(Estring)))
        EventsRedimension(total);

    QSet<QString> dates;
    dates.reserve(total);
    for (int k = 1; k <= old; ++k)
        dates.insert(Estring[std::size_t(k)]);
    for (int i = 1; i <= s.mrgEcount; ++i) {
        const std::size_t n = std::size_t(old + i);
        const QString &date = s.mrgEstring[std::size_t(i)];
        if (dates.contains(date))
            dup[std::size_t(++dup[0])] = int(n);
        else
            dates.insert(date);
        rekeyMedia(s, false, i, int(n));
        Estring[n] = date;
        E_tz[n] = s.mrgE_tz[std::size_t(i)];
        Ename[n] = s.mrgEname[std::size_t(i)];
        Etext[n] = s.mrgEtext[std::size_t(i)];
        Ecolor[n] = s.mrgEcolor[std::size_t(i)];
        Ecategory[n] = s.mrgEcategory[std::size_t(i)];
        ESeconds[n] = ParametersModule::GetSeconds(date);
        applyZoneRule(E_tz[n], {&ESeconds[n]});
    }
    Ecount = total;
    mergeOrder(ESeconds, Esorted, old, total);
}

void appendSpans(const MergeStores &s)
{
    const int old = Scount;
    const int total = old + s.mrgScount;
    if (total > int(ubound(Sstring)))
        SpansRedimension(total);
    for (int i = 1; i <= s.mrgScount; ++i) {
        const std::size_t n = std::size_t(old + i);
        if (s.mrgD_updateString.HasKey(QString::number(i)))
            D_update.SetValue(QString::number(n), int(n));
        rekeyMedia(s, true, i, int(n));
        Sstring[n] = s.mrgSstring[std::size_t(i)];
        Sname[n] = s.mrgSname[std::size_t(i)];
        Stext[n] = s.mrgStext[std::size_t(i)];
        Scolor[n] = s.mrgScolor[std::size_t(i)];
        scolorinv[n] = getinvertcolor(Scolor[n]);
        S_tz[n] = s.mrgS_tz[std::size_t(i)];
        Sseconds1[n] = ParametersModule::GetSeconds(Sstring[n][1]);
        Sseconds2[n] = ParametersModule::GetSeconds(Sstring[n][2]);
        applyZoneRule(S_tz[n], {&Sseconds1[n], &Sseconds2[n]});
        Scategory[n] = s.mrgScategory[std::size_t(i)];
    }
    Scount = total;
    if (s.mrgScount == 0)
        return;
    mergeOrder(Sseconds1, Ssorted, old, total);
    Ssorted[0] = latestEndingSpan();
}

void rebuildUpdateString()
{
    QString text = QStringLiteral("0");
    for (const auto &entry : D_update)
        text += QLatin1Char(',') + entry.first;
    D_updateString = text;
}

} // namespace MergeAppend
