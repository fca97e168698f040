/*
 * Carries a zone from the drawer's host, or from the document, to the embedded picker. Event_Open
 * creates the picker, after which wakeup tells it what kind of host it serves and uses whichwindow
 * to choose the routine that loads the zone. Those routines meet in showZone, which turns the
 * zone's text into an oval index with getindex. The remaining handlers move the drawer to another
 * edge or close it, and closing also clears the host's pointer to it.
 */
#include "editors/Wtimezone.h"

#include "app/App.h"
#include "editors/TimeZoneHost.h"
#include "editors/timezoneCC.h"
#include "model/ZORVtimezone.h"
#include "platform/Keyboard.h"
#include "platform/MenuItem.h"
#include "platform/TextField.h"

#include <QPushButton>

Wtimezone::Wtimezone()
{
    Layout();
}

void Wtimezone::Layout()
{
    setFrame(FrameFloating);
    setTitle(QStringLiteral("Time Zone"));
    setResizable(false);
    setMinimumContentSize(600, 425);
    setMaximumContentSize(600, 425);
    setSize(600, 425);
    setMenuBarVisible(true);
}

void Wtimezone::Event_Open()
{
    tz = new timezoneCC();
    // The picker's top rows lie above the drawer's edge: its map starts at
    // 17, so the visible part begins just above it.
    tz->EmbedWithin(this, 0, -15);
}

TimeZoneHost *Wtimezone::host() const
{
    // Gives null both when there is no host window and when the host is not a TimeZoneHost, so
    // callers test the result before using it.
    return dynamic_cast<TimeZoneHost *>(drawerHost());
}

void Wtimezone::wakeup()
{
    isfile = whichwindow == 0;
    // The picker exists only once Event_Open has run. The loading routines below use tz without
    // testing it again, so this check protects them.
    if (!tz)
        return;
    tz->isfile = isfile;
    if (TimeZoneHost *h = host())
        tz->whichwindow = h->zoneHostKind();
    switch (whichwindow) {
    case 0: dofile(); break;
    case 1: doevent(); break;
    case 2: dospan(); break;
    case 3: dodatabase(); break;
    default: break;
    }
}

// The picker hears each activation of its drawer: the place field takes
// the keys.
void Wtimezone::Event_Activate()
{
    if (tz)
        tz->Event_Activate();
}

void Wtimezone::showZone(const std::shared_ptr<ZORVtimezone> &zone)
{
    // A missing zone leaves the picker showing what it had, with its editable flag unchanged.
    if (!zone)
        return;
    tz->iseditable = true;
    // The plus sign is taken off first, so "+5.5" is looked up as "5.5".
    tz->setcontrols(zone, getindex(zone->zoneText().remove(QLatin1Char('+'))));
}

void Wtimezone::dofile()
{
    showZone(App::File_tz);
}

void Wtimezone::doevent()
{
    if (TimeZoneHost *h = host())
        showZone(h->holdTZ);
}

void Wtimezone::dospan()
{
    // Event and span editors both keep the zone being edited in holdTZ of their host, so one
    // routine serves both.
    doevent();
}

void Wtimezone::dodatabase()
{
    TimeZoneHost *h = host();
    if (!h || !h->holdTZ)
        return;
    showZone(h->holdTZ);
    // This must follow showZone, which sets iseditable to true; set earlier, a read-only record
    // would become editable again.
    isdbeditable = h->zoneEditable();
    tz->iseditable = isdbeditable;
    tz->EFcode()->setReadOnly(!isdbeditable);
    tz->EFplace()->setReadOnly(!isdbeditable);
    tz->PushButton1()->setEnabled(isdbeditable);
    tz->PushButton1()->update();
}

int Wtimezone::getindex(const QString &zoneText)
{
    // Each part is read as a number from its start: "-5" is -5, "" is 0.
    auto leadingInt = [](const QString &t) {
        int i = 0;
        if (i < t.size() && (t[i] == QLatin1Char('-') || t[i] == QLatin1Char('+')))
            ++i;
        while (i < t.size() && t[i].isDigit())
            ++i;
        return t.left(i).toInt();
    };
    const QStringList parts = zoneText.split(QLatin1Char('.'));
    const int whole = leadingInt(parts.value(0));
    const int fraction = parts.size() > 1 ? leadingInt(parts.value(1)) : 0;
    // Whole hours from -12 up map to 0 and up: "-5" gives 7, "" gives 12 and "5.0" gives 17.
    if (fraction == 0)
        return whole + 12;
    if (fraction == 5) {
        switch (whole) {
        case 5: return 25;
        case 6: return 26;
        case 9: return 27;
        default: return 0;
        }
    }
    return 0;
}

bool Wtimezone::Event_Close()
{
    // However the drawer closes, its host must not keep a closed window.
    if (TimeZoneHost *h = host(); h && h->TZW == this)
        h->TZW = nullptr;
    return false;
}

bool Wtimezone::Event_ConstructContextualMenu(MenuItem *base, int x, int y)
{
    Q_UNUSED(x);
    Q_UNUSED(y);
    // Event_ContextualMenuAction recognises these items by their text, ignoring case, so a renamed
    // item must be renamed there too.
    for (const char *side : {"Left", "Right", "Bottom"})
        base->Append(new MenuItem(QString::fromLatin1(side)));
    return true;
}

bool Wtimezone::Event_ContextualMenuAction(MenuItem *hitItem)
{
    const QString text = hitItem ? hitItem->Text().toLower() : QString();
    int edge = 0;
    if (text == QLatin1String("left"))
        edge = EdgeLeft;
    else if (text == QLatin1String("right"))
        edge = EdgeRight;
    else if (text == QLatin1String("bottom"))
        edge = EdgeBottom;
    // The host is fetched before Hide and handed back to ShowWithin for the new edge. With no
    // host, or an item that names no edge, the drawer stays where it is.
    Window *h = drawerHost();
    if (edge != 0 && h) {
        // Noted before hiding, so that the drawer takes the keys again only if it had them.
        const bool keys = holdsKeys();
        Hide();
        ShowWithin(h, edge);
        if (keys)
            takeKeys();
    }
    return true;
}

bool Wtimezone::Event_KeyDown(const QString &key)
{
    if (Keyboard::CommandKey() && key.compare(QLatin1String("w"), Qt::CaseInsensitive) == 0)
        Close();
    return false;
}
