/*
 * Turns a zone's hours into text and duplicates a zone field by field; the duplicate's shift stays
 * at its default of 0.
 */
#include "model/ZORVtimezone.h"

#include "platform/TextHelpers.h"

QString ZORVtimezone::zoneText() const
{
    // -0 is no negative zone and shows as "0".
    const double hours = zone == 0 ? 0.0 : static_cast<double>(zone);
    return Str(hours) + (dst ? QStringLiteral("+") : QString());
}

std::shared_ptr<ZORVtimezone> ZORVtimezone::copy() const
{
    auto c = std::make_shared<ZORVtimezone>();
    c->code = code;
    c->dst = dst;
    c->mapX = mapX;
    c->mapY = mapY;
    c->place = place;
    c->zone = zone;
    return c;
}
