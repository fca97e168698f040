#pragma once
// The time-zone drawer: stands at the window that opened it (its host: the
// event editor, the span editor or the database window) and holds the
// world-map picker. It edits one of four zones, named by whichwindow: 0 the
// document's, 1 an event's, 2 a span's, 3 a database record's. It decides
// nothing about zones: it hands the picker the zone to show, makes a
// database record read-only outside the editable mode, and moves or closes
// itself on request. Hosts open it through TimeZoneHost::openTimeZoneDrawer.

#include "platform/Window.h"

#include <QString>

class MenuItem;
class TimeZoneHost;
class timezoneCC;

class Wtimezone : public Window {
    Q_OBJECT
public:
    Wtimezone();

    timezoneCC *tz = nullptr;  // the embedded picker, made when the window opens
    int whichwindow = 0;       // whose zone: 0 the document's, 1 an event's, 2 a span's, 3 a database record's
    bool isfile = false;       // whichwindow is 0; set by wakeup
    bool isdbeditable = false; // the database record's zone may be changed; set by dodatabase

    // Prepares the picker for the target and shows its zone. Called once,
    // by the opener, after the drawer is shown at its host.
    void wakeup();
    void dofile();
    void doevent();
    void dospan();
    void dodatabase();
    // The zone oval for a zone written in decimal ("5.5" -> 25): the whole
    // hours plus 12, or 25, 26, 27 for 5.5, 6.5, 9.5; 0 for any other
    // fraction. Not limited: "16" gives 28, an index with no oval.
    static int getindex(const QString &zoneText);

    // The host the drawer stands at, null when it stands at none.
    TimeZoneHost *host() const;

protected:
    void Event_Open() override;
    void Event_Activate() override;
    bool Event_Close() override;
    bool Event_ConstructContextualMenu(MenuItem *base, int x, int y) override;
    bool Event_ContextualMenuAction(MenuItem *hitItem) override;
    bool Event_KeyDown(const QString &key) override;

private:
    void Layout();
    // Hands the host's zone (or the document's) to the picker.
    void showZone(const std::shared_ptr<class ZORVtimezone> &zone);
};
