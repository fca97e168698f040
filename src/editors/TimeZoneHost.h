#pragma once
// What the time-zone drawer needs of the window it stands at: the event
// editor, the span editor and the database window each hold the zone of
// the record they edit (holdTZ) and the drawer shown at them (TZW). The
// drawer learns its host from the window it is shown within, and the picker
// stages a saved zone back into holdTZ (and shows its code in the host's
// zone label); the record itself changes only when the host saves it.
//
// A host derives from Window and from TimeZoneHost, answers zoneHostKind,
// and opens the drawer with openTimeZoneDrawer(whichwindow). Every way the
// drawer closes (cancel, save, Cmd-W, the host closing) clears TZW.
//
// Kinds: 1 the event editor, 2 the span editor (both show the code in their
// STtz label through zoneLabel()), 3 the database window (it drops its own
// holdTZ member when it derives, and answers zoneEditable() with
// CurrentProcess > 0). The editors' own checks ("No timezones for year < 10
// AD") come before opening. File > "File time zone" opens the document's zone
// at a front host of kind 1 or 2. The drawer finds its host as drawerHost(),
// the picker its drawer as its window, never by window-list positions.

#include "editors/Wtimezone.h"
#include "model/ZORVtimezone.h"

#include <QPointer>
#include <memory>

class Label;
class Window;

class TimeZoneHost {
public:
    virtual ~TimeZoneHost() = default;

    std::shared_ptr<ZORVtimezone> holdTZ; // zone of the record being edited; empty for none
    QPointer<Wtimezone> TZW;              // the drawer shown at this host; null once it closed

    // 1 the event editor, 2 the span editor, 3 the database window: the
    // picker's whichwindow, which says through whom save and cancel close.
    virtual int zoneHostKind() const = 0;
    // The label that shows holdTZ's code ("?" for none): the editors' STtz;
    // the database window has none.
    virtual Label *zoneLabel() const { return nullptr; }
    // Whether the record's zone may be changed: the database window answers
    // by its mode (editable only above 0); the editors always may.
    virtual bool zoneEditable() const { return true; }

    // The host as a window (every host is one).
    Window *zoneHostWindow();

    // Opens a new drawer for whichwindow (0 the document's zone, 1 an
    // event's, 2 a span's, 3 a database record's): closes the old one,
    // makes the new one into TZW, shows it at this host's default edge and
    // wakes it; it takes the keys, so that typing goes into its place field.
    void openTimeZoneDrawer(int whichwindow);
    // Closes the drawer held in TZW, if any, and forgets it.
    void closeTimeZoneDrawer();
    // When the drawer is visible, replaces it by a new one for whichwindow:
    // what the hosts do when they show another record while it shows. The
    // keys stay where they were: with the host's list or fields, or with
    // the drawer when the old one held them.
    void reopenVisibleTimeZoneDrawer(int whichwindow);
    // The host moved: a drawer on screen follows it at its full size, ready
    // for typing a place.
    void followHostMove();
    // Shows code in the zone label, when the host has one.
    void showZoneCode(const QString &code);

private:
    void showTimeZoneDrawer(int whichwindow, bool takeKeys);
};
