#pragma once
// A large open document for the benchmarks: n events and n spans with
// texts and categories, in time order.

#include "app/App.h"
#include "model/RecordsModule.h"

#include <QString>

#include <algorithm>
#include <random>
#include <vector>

namespace DocumentBench {

inline QString dateOf(std::mt19937 &rng)
{
    std::uniform_int_distribution<int> year(1, 2100), month(1, 12), day(1, 28), hour(0, 23), minute(0, 59);
    return QStringLiteral("%1,%2,%3,%4,%5,%6")
        .arg(year(rng), 4, 10, QLatin1Char('0'))
        .arg(month(rng), 2, 10, QLatin1Char('0'))
        .arg(day(rng), 2, 10, QLatin1Char('0'))
        .arg(hour(rng), 2, 10, QLatin1Char('0'))
        .arg(minute(rng), 2, 10, QLatin1Char('0'))
        .arg(minute(rng), 2, 10, QLatin1Char('0'));
}

// Fills the open document with n events and n spans in time order, ten
// categories of each kind, a text on every record. Spans last a year, or
// to the end of their day when oneDay is set.
inline void fillDocument(int n, unsigned seed = 7, bool oneDay = false)
{
    using namespace RecordsModule;
    App::initializeAll();
    std::mt19937 rng(seed);
    std::vector<QString> dates(static_cast<std::size_t>(n));
    for (QString &d : dates)
        d = dateOf(rng);
    std::sort(dates.begin(), dates.end());

    ECategoryCount = ScategoryCount = 10;
    for (int c = 1; c <= 10; ++c) {
        Ecategorys[c] = QStringLiteral("event category %1").arg(c);
        SCategorys[c] = QStringLiteral("span category %1").arg(c);
    }
    EventsRedimension(n);
    SpansRedimension(n);
    Ecount = Scount = n;
    for (int i = 1; i <= n; ++i) {
        const QString &d = dates[static_cast<std::size_t>(i - 1)];
        Estring[i] = d;
        Ename[i] = QStringLiteral("Event number %1").arg(i);
        Etext[i] = QStringLiteral("What happened at event %1, told in a sentence or two of ordinary length.").arg(i);
        Ecategory[i] = i % 11;
        Esorted[i] = i;
        Sstring[i][1] = d;
        Sstring[i][2] = oneDay ? d.left(11) + QStringLiteral("23,59,59")
                               : QString::number(d.left(4).toInt() + 1).rightJustified(4, QLatin1Char('0')) + d.mid(4);
        Sname[i] = QStringLiteral("Span number %1").arg(i);
        Stext[i] = QStringLiteral("What went on during span %1, told in a sentence or two.").arg(i);
        Scategory[i] = i % 11;
        Ssorted[i] = i;
    }
}

} // namespace DocumentBench
