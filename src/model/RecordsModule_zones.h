#pragma once
// Time zones of the record store: the hours between two zones, and a record
// date string moved by a number of hours. Records keep their date strings in
// their own zone; these two routines express them in the document's zone.

#include "platform/ExtFloat.h"

#include <QString>
#include <memory>

class ZORVtimezone;

namespace RecordsModule {

// The hours to add to a time in zone b to express it in zone a: each zone's
// hours plus one under daylight saving, a minus b. Zone -12 counts as the
// same clock as zone 12 (the date line): 24 is taken off when only b lies at
// or below -12 and added when only a does, judged without the daylight hour.
// 0 when either zone is missing.
ExtFloat TZ_getOffset(const std::shared_ptr<ZORVtimezone> &a, const std::shared_ptr<ZORVtimezone> &b);

// The record date string moved by the hours. Only whole hours and a half
// hour (a fraction whose text is ".5", also ".05") move the time; seconds
// never change. Carries reach at most two days and one month, so shifts up
// to 47 hours are exact. The year is read and written exactly, whatever its
// length; the other fields come back as two digits. A shift of 0 gives the
// text back unchanged. A damaged month whose length is needed (beyond 12
// going forward, below 1 when a day carries back) is an OutOfBoundsException.
QString TZ_shiftDate(const QString &date, float hours);

} // namespace RecordsModule
