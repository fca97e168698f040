#pragma once
// One time zone as the document, each event and span and each database record
// may carry it. Records share a zone by reference (std::shared_ptr); a record
// without a zone holds an empty pointer. The zone does no conversion of its
// own: offsets between zones are computed by the date routines.

#include <QString>

#include <memory>

class ZORVtimezone {
public:
    QString code;        // the zone's name as the user sees it (a trailing "+" marks daylight saving); no TAB
    bool dst = false;    // daylight saving in force: the zone counts one hour more
    int mapX = -150;     // x of the zone's place on the world map; -150 when no place is marked
    int mapY = -150;     // y of the zone's place on the world map; -150 when no place is marked
    QString place;       // the place name typed with the zone; no TAB
    float zone = 0;      // hours from GMT, positive east of Greenwich
    float shift = 0;     // hours to add to a record's times to express them in the document's zone

    // The zone's hours as plain decimal text with as few digits as they need
    // ("-5", "0", "5.5"), followed by "+" under daylight saving.
    QString zoneText() const;

    // A new zone with every field but shift: a zone handed from one holder
    // to another never carries the old holder's shift along, which is only
    // valid against the document zone it was computed for.
    std::shared_ptr<ZORVtimezone> copy() const;
};
