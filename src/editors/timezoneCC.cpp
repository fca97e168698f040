// The picker's controls, the zone table they carry, and the choosing of a
// zone and a place. Storing lives in timezoneCC_store.cpp, the re-timing of
// the records in timezoneCC_retime.cpp.

#include "editors/timezoneCC.h"

#include "app/AppResources.h"
#include "editors/Wtimezone.h"
#include "model/ZORVtimezone.h"
#include "platform/Arrays.h"
#include "platform/Canvas.h"
#include "platform/CheckBox.h"
#include "platform/Dialogs.h"
#include "platform/Graphics.h"
#include "platform/Keyboard.h"
#include "platform/Label.h"
#include "platform/Picture.h"
#include "platform/ShapeControl.h"
#include "platform/TextField.h"

#include <QPushButton>
#include <array>
#include <cmath>

namespace {

// One clickable zone: where its oval stands in the picker, its colour and its text. The text
// serves twice, as the oval's tip and as the source of the zone's code; the number of hours is not
// in the struct but comes from the index through zoneOfOval.
struct ZoneOval {
    int left;
    int top;
    QRgb fill;
    const char *tag; // lines joined by "\r"; the first is the zone's code
};

constexpr QRgb magenta = qRgb(255, 0, 255), yellow = qRgb(255, 255, 0), cyan = qRgb(0, 255, 255),
               red = qRgb(255, 0, 0), blue = qRgb(0, 0, 255), green = qRgb(0, 255, 0),
               grey = qRgb(150, 150, 150);

// By oval index. The first row runs from -11 at the left to +11, then -12
// (the date line) at the right end; +12 and the half hours stand below.
const std::array<ZoneOval, 28> zoneTable = {{
    {575, 345, magenta, "-12 = Y\rFiji\r"},
    {13, 345, yellow, "-11 = X\rMidway Islands (USA)"},
    {34, 345, cyan, "-10 = W\rFrench Polynesia\rHawaii (USA)"},
    {59, 345, red, "-9 = V\rAlaska (USA)"},
    {84, 345, blue, "-8 = U\rVancouver (Canada)\rLos Angeles (USA)"},
    {109, 345, green, "-7 = T\rCalgary (Canada)\rDenver (Colorado, USA)"},
    {132, 345, magenta,
     "-6 = S\rWinnipeg (Canada)\rChicago (USA)\rMemphis (USA)\rMexico City\rSan Salvador (El Salvador)\r"
     "Managua (Nicaragua)"},
    {156, 345, yellow,
     "-5 = R\rToronto (Canada)\rNew York (USA)\rMiami (USA)\rPanama\rJamaica\rHaiti\rBogota (Colombia)\r"
     "Lima (Peru)\rQuito (Ecuador)"},
    {181, 345, cyan,
     "-4 = Q\rHalifax (Canada)\rSan Juan (Puerto Rico)\rSanto Domingo (Dominican Republic)\r"
     "Caracas (Venezuela)\rSantiago (Chile)"},
    {205, 345, red,
     "-3 = P\rNuuk (Greenland)\rParamaribo (Surinam)\rMontevideo (Uruguay)\rRio de Janeiro (Brazil)\r"
     "Buenos Aires (Argentina)"},
    {229, 345, blue, "-2 = 0\rGrytviken (South Georgia)\r"},
    {254, 345, yellow, "-1 = N\rPonta Delgada (Azores Islands - Portugal)\r"},
    {279, 345, green,
     "0 = Z\rIceland\rEngland, Ireland, Scotland\rPortugal\rSenegal, Liberia, Ghana, Mali (East Africa)"},
    {302, 345, magenta,
     "+1 = A\rNorway, Sweden, Denmark\rSpain, France, Germany, Switzerland, Italy\r"
     "Yugoslavia, Poland, Croatia\rAlgeria, Libya, Nigeria, Angola, Chad"},
    {328, 345, yellow,
     "+2 = B\rFinland,\rRomania, Ukraine, Turkey, Greece\rEgypt, Israel, Lebanon, Jordan\r"
     "Sudan, Zambia, Zimbabwe, South Africa"},
    {353, 345, cyan,
     "+3 = C\rMoscow, St. Petersburg, Volgograd (Russia)\rIraq, Saudia Arabia, Kuwait\r"
     "Ethiopia, Somalia, Kenya, Tanzania\rMadagascar"},
    {378, 345, red, "+4 = D\rOman\r"},
    {401, 345, blue, "+5 = E\rYekaterinburg (Russia)\rUzbekistan\rPakistan\rMaldives\r"},
    {426, 345, green, "+6 = F\rOmsk (Russia)\rDhaka (Bangladesh)"},
    {451, 345, magenta, "+7 = G\rKrasnoyarsk (Russia)\rThailand, Cambodia, Vietnam\rJakarta (Indonesia)"},
    {476, 345, yellow,
     "+8 = H\rUlaanbaatar (Mongolia)\rChina\rSingapore\rPhilippines\rPerth (Australia)"},
    {499, 345, cyan, "+9 = I\rYakutsk (Russia)\rJapan\rKorea (North & South)"},
    {522, 345, red, "+10 = K\rVladivostok (Russia)\rBrisbane, Melbourne, Sydney (Australia)\rGuam (USA)"},
    {547, 345, blue, "+11 = L\rMagadan (Russia)\rNoumea (New Caledonia)"},
    {561, 365, green, "+12 = M\rAnadyr (Russia)\rWellington (New Zealand)"},
    {413, 365, grey, "+5.5 = E'\rIndia\r"},
    {439, 365, grey, "+6.5 = F'\rBurma (Myanmar)"},
    {511, 365, grey, "+9.5 = I'\rCentral Australia"},
}};

// Width and height of an oval. Neighbours in the first row start at least 21 pixels apart and the
// second row starts 20 pixels lower, so ovals of 16 never touch; a larger size needs new positions
// in the table.
constexpr int ovalSize = 16;

} // namespace

timezoneCC::timezoneCC()
{
    Layout();
    CreateControls();
}

// The whole hours follow from the index: oval 0 gives -12, oval 12 gives 0 and oval 24 gives +12.
// The half hours at 25 to 27 break that rule and are named one by one. The index is not checked
// here: 28 would give 16.
float timezoneCC::zoneOfOval(int index)
{
    switch (index) {
    case 25: return 5.5f;
    case 26: return 6.5f;
    case 27: return 9.5f;
    default: return float(index - 12);
    }
}

// An index outside the table throws std::out_of_range. The lines stay parted by CR, which
// OVtz_MouseDown relies on to cut off the code.
QString timezoneCC::helpTagOfOval(int index)
{
    return QString::fromUtf8(zoneTable.at(std::size_t(index)).tag);
}

void timezoneCC::Layout()
{
    resize(designWidth, designHeight);
    // The picker itself takes no keyboard focus; that belongs to its fields, and Event_Activate
    // puts it in the place field.
    setFocusPolicy(Qt::NoFocus);
}

void timezoneCC::CreateControls()
{
    CreateOvals();
    CreateFields();
}

void timezoneCC::CreateOvals()
{
    auto makeOval = [this](int i) {
        const ZoneOval &z = zoneTable.at(std::size_t(i));
        auto *oval = new Oval();
        oval->setBorderWidth(2);
        oval->setBorderColor(Qt::black);
        // Tips show CR as a line break.
        oval->setToolTip(helpTagOfOval(i).replace(QLatin1Char('\r'), QLatin1Char('\n')));
        placeControl(oval, z.left, z.top, ovalSize, ovalSize);
        registerControl(QStringLiteral("OVtz"), oval, i);
        // The index is captured by value, since the handler runs long after this loop has ended.
        oval->MouseDown = [this, i](int x, int y) { return OVtz_MouseDown(i, x, y); };
        // Stored before OVtz_Open is called, because that looks the oval up by its index.
        m_OVtz[std::size_t(i)] = oval;
        OVtz_Open(i);
    };
    for (int i = 1; i <= 24; ++i)
        makeOval(i);
    for (int i : {0, 25, 26})
        makeOval(i);

    m_Canvas1 = new Canvas();
    placeControl(m_Canvas1, 0, 0, 614, 342);
    registerControl(QStringLiteral("Canvas1"), m_Canvas1);
    m_Canvas1->MouseDown = [this](int x, int y) { return Canvas1_MouseDown(x, y); };
    m_Canvas1->Paint = [this](Graphics &g) { Canvas1_Paint(g); };

    // The marker lies over the map: the picker's coordinates, above the canvas.
    m_O_place = new Oval();
    m_O_place->setFillColor(QColor(255, 130, 0));
    m_O_place->setBorderColor(QColor(20, 20, 20));
    m_O_place->setBorderWidth(1);
    placeControl(m_O_place, 13, 113, 10, 10);
    registerControl(QStringLiteral("O_place"), m_O_place, 0);
    // Hidden until setcontrols shows a zone or a Command-click on the map sets a place.
    m_O_place->setVisible(false);
    m_O_place->setEnabled(false);
    // A click on the marker goes through to the map below, so a place can be moved by a few pixels
    // even where the marker covers the spot.
    m_O_place->setAttribute(Qt::WA_TransparentForMouseEvents);

    makeOval(27);
}

void timezoneCC::CreateFields()
{
    // The marks start left of the picker's edge, from -22 to -12, and so out of sight; markOval
    // moves one below an oval when a zone is chosen.
    auto makeMark = [this](const QString &name, const QString &text, int top) {
        auto *label = new Label(text);
        label->setBold(true);
        label->setTextColor(Qt::black);
        label->setTextAlign(Label::AlignLeft);
        placeControl(label, -22, top, 10, 15);
        registerControl(name, label);
        return label;
    };
    m_STrecord = makeMark(QStringLiteral("STrecord"), QStringLiteral("R"), 302);
    m_STfile = makeMark(QStringLiteral("STfile"), QStringLiteral("F"), 258);

    auto makeField = [this](const QString &name, int left, int width, int limit) {
        auto *field = new TextField();
        field->setLimitText(limit);
        placeControl(field, left, 396, width, 22);
        registerControl(name, field);
        return field;
    };
    m_EFplace = makeField(QStringLiteral("EFplace"), 49, 194, 30);
    m_EFplace->TextChange = [this] { EFplace_TextChange(); };

    auto makeCaption = [this](int index, const QString &text, int left, int width) {
        auto *label = new Label(text);
        label->setTextAlign(Label::AlignLeft);
        placeControl(label, left, 396, width, 20);
        registerControl(QStringLiteral("StaticText1"), label, index);
        m_StaticText1[std::size_t(index)] = label;
    };
    makeCaption(0, QStringLiteral("Place:"), 6, 42);
    makeCaption(1, QStringLiteral("Code:"), 261, 40);

    // The longest code ("+5.5 = E'") needs more than the 38 pixels a
    // smaller system font took: the field and "DST" stand wider apart.
    m_EFcode = makeField(QStringLiteral("EFcode"), 302, 66, 11);
    m_EFcode->setTextSize(8);
    m_EFcode->TextChange = [this] { EFcode_TextChange(); };

    m_PushButton1 = new QPushButton(QStringLiteral("save"));
    placeControl(m_PushButton1, 544, 400, 45, 16);
    registerControl(QStringLiteral("PushButton1"), m_PushButton1);
    connect(m_PushButton1, &QPushButton::clicked, this, [this] { PushButton1_Action(); });
    PushButton1_Open();

    m_PushButton2 = new QPushButton(QStringLiteral("cancel"));
    placeControl(m_PushButton2, 490, 400, 48, 16);
    registerControl(QStringLiteral("PushButton2"), m_PushButton2);
    connect(m_PushButton2, &QPushButton::clicked, this, [this] { PushButton2_Action(); });

    m_CheckBox1 = new CheckBox(QStringLiteral("DST"));
    m_CheckBox1->setToolTip(QStringLiteral("Daylight Savings Time"));
    placeControl(m_CheckBox1, 374, 397, 50, 20);
    registerControl(QStringLiteral("CheckBox1"), m_CheckBox1);
    m_CheckBox1->Action = [this] { CheckBox1_Action(); };
}

Oval *timezoneCC::OVtz(int index) const
{
    return at(m_OVtz, index);
}

// There is a single marker, registered with index 0, so any other index is refused.
Oval *timezoneCC::O_place(int index) const
{
    if (index != 0)
        throw OutOfBoundsException();
    return m_O_place;
}

Label *timezoneCC::StaticText1(int index) const
{
    return at(m_StaticText1, index);
}

// Null when the picker's top-level window is not a Wtimezone, so a caller has to test the result,
// as setcontrols does.
Wtimezone *timezoneCC::drawer() const
{
    return qobject_cast<Wtimezone *>(window());
}

// ---- Opening ---------------------------------------------------------------

void timezoneCC::Event_Open()
{
    placeMap(ZORVmapTZ());
    // -99 stands for "no oval held": no oval has that index, so the next click on any of them
    // chooses a zone instead of dropping one.
    heldindex = -99;
}

// Without a usable map the canvas keeps its design size, paints nothing and goes behind the other
// controls. A map is only ever shrunk, never enlarged, and keeps its proportions: one twice as
// wide as allowed is halved in height too.
void timezoneCC::placeMap(const std::shared_ptr<QImage> &map)
{
    // Dropped first, so that the path without a map does not go on painting the previous one.
    m_map.reset();
    if (!map || map->isNull()) {
        m_Canvas1->setGeometry(mapLeft, mapTop, 614, 342);
        m_Canvas1->lower();
        m_Canvas1->update();
        return;
    }
    QImage fitted = *map;
    if (fitted.width() > mapMaxWidth || fitted.height() > mapMaxHeight)
        fitted = fitted.scaled(mapMaxWidth, mapMaxHeight, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    m_map = Picture::FromImage(fitted);
    // The canvas takes the exact size of the fitted map, so clicks beside the picture do not count
    // as places.
    m_Canvas1->setGeometry(mapLeft, mapTop, fitted.width(), fitted.height());
    m_Canvas1->update();
}

void timezoneCC::Canvas1_Paint(Graphics &g)
{
    if (m_map)
        g.DrawPicture(*m_map, 0, 0);
}

void timezoneCC::Event_Activate()
{
    m_EFplace->setFocus();
}

void timezoneCC::PushButton1_Open()
{
    m_PushButton1->setToolTip(QStringLiteral("stores to record,\ndoes NOT save Record."));
}

void timezoneCC::OVtz_Open(int index)
{
    OVtz(index)->setFillColor(QColor(zoneTable.at(std::size_t(index)).fill));
}

// ---- Choosing ---------------------------------------------------------------

Label *timezoneCC::selectionLabel() const
{
    // Clicks choose the mark by isfile, while setcontrols chooses it by the drawer's whichwindow.
    // The two have to agree (isfile with 0) for a click to move the mark already shown.
    return isfile ? m_STfile : m_STrecord;
}

void timezoneCC::showLabel(Label *label, bool shown)
{
    label->setVisible(shown);
    label->setEnabled(shown);
    label->raise();
}

// Centres the mark below the oval, 2 pixels to the right and overlapping its lower edge by 2. For
// oval 12 at (279, 345), 16 wide, and a mark 10 wide: left is 279 + 8 - 5 + 2 = 284, top is 345 +
// 16 - 2 = 359.
void timezoneCC::markOval(Label *label, int index)
{
    const Oval *oval = OVtz(index);
    const int top = oval->y() + oval->height() - 2;
    const int left = int(oval->x() + oval->width() / 2.0 - label->width() / 2.0 + 2);
    label->move(left, top);
    showLabel(label, true);
}

bool timezoneCC::OVtz_MouseDown(int index, int x, int y)
{
    Q_UNUSED(x);
    Q_UNUSED(y);
    Label *label = selectionLabel();
    // A second click on the held oval drops the zone: the mark goes and nothing is held, but the
    // fields keep their text.
    if (index == heldindex) {
        showLabel(label, false);
        heldindex = -99;
        holdTZ.reset();
        return true;
    }
    heldindex = index;
    // Each choice builds a new zone from what the controls show, so a place typed or a DST box
    // ticked beforehand is taken along. The object in givenTZ is not touched.
    auto zone = std::make_shared<ZORVtimezone>();
    zone->dst = m_CheckBox1->Value();
    zone->mapX = m_O_place->x();
    zone->mapY = m_O_place->y();
    zone->place = m_EFplace->Text();
    // Held before the code field is filled below: a text change with no zone held would bring up
    // "set timezone first".
    holdTZ = zone;
    markOval(label, index);
    // The code is the tag's first line: "+5.5 = E'\rIndia\r" for oval 25 gives "+5.5 = E'", and
    // the zone set next is 5.5.
    zone->code = helpTagOfOval(index).section(QLatin1Char('\r'), 0, 0);
    zone->zone = zoneOfOval(index);
    m_EFcode->setText(zone->code);
    return false;
}

// The guard of the handlers for the map, the fields and the check box. They write through holdTZ
// without a test of their own, so this must come first.
bool timezoneCC::zoneHeldOrSay()
{
    if (holdTZ)
        return true;
    Dialogs::MsgBox(QStringLiteral("set timezone first"));
    return false;
}

bool timezoneCC::Canvas1_MouseDown(int x, int y)
{
    // Command is tested first, so a plain click on the map does nothing and shows no message.
    if (!Keyboard::CommandKey() || !zoneHeldOrSay())
        return false;
    // Alt-click moves windows on many desktops, so Shift serves as well.
    if (Keyboard::OptionKey() || Keyboard::ShiftKey()) {
        m_O_place->setVisible(false);
        m_O_place->setEnabled(false);
        // (-99, -99) means "no place". It needs no special case in setcontrols, since a marker of
        // 10 by 10 moved there lies wholly outside the picker.
        holdTZ->mapX = -99;
        holdTZ->mapY = -99;
        return false;
    }
    // The click comes in canvas coordinates. Taking off 5, half the marker's size, centres it on
    // the click, and adding the canvas's origin gives picker coordinates: a click at (100, 60) on
    // a canvas at (10, 20) puts the marker at (105, 75).
    m_O_place->move(x - 5 + m_Canvas1->x(), y - 5 + m_Canvas1->y());
    // What is kept is the marker's top left corner in the picker, not the point clicked;
    // setcontrols moves the marker straight to these values.
    holdTZ->mapX = m_O_place->x();
    holdTZ->mapY = m_O_place->y();
    m_O_place->setVisible(true);
    m_O_place->setEnabled(true);
    m_O_place->raise();
    return false;
}

void timezoneCC::EFplace_TextChange()
{
    // With no zone held the text stays in the field, and the next oval clicked picks it up.
    if (zoneHeldOrSay())
        holdTZ->place = m_EFplace->Text();
}

void timezoneCC::EFcode_TextChange()
{
    // Only the code's text changes; the zone's number stays that of the oval, and choosing another
    // oval overwrites the typed code.
    if (zoneHeldOrSay())
        holdTZ->code = m_EFcode->Text();
}

void timezoneCC::CheckBox1_Action()
{
    if (zoneHeldOrSay())
        holdTZ->dst = m_CheckBox1->Value();
}

// ---- Showing a zone ----------------------------------------------------------

void timezoneCC::setcontrols(const std::shared_ptr<ZORVtimezone> &tz, int index)
{
    // An index without an oval is allowed: the zone is still shown in the fields, but no oval is
    // held and neither mark is shown.
    const bool hasOval = index >= 0 && index < int(m_OVtz.size());
    givenindex = index;
    heldindex = hasOval ? index : -99;
    // Two separate copies: edits go to holdTZ, while givenTZ keeps the zone as it was handed in.
    // tz must not be null.
    givenTZ = tz->copy();
    // Set before the fields are filled, so that their change handlers find a zone to write to.
    holdTZ = tz->copy();
    m_EFcode->setText(givenTZ->code);
    m_EFplace->setText(givenTZ->place);
    m_CheckBox1->setValue(givenTZ->dst);
    m_O_place->move(givenTZ->mapX, givenTZ->mapY);
    m_O_place->setVisible(true);
    m_O_place->raise();
    const Wtimezone *w = drawer();
    const int target = w ? w->whichwindow : -1;
    // With no drawer, or a target outside 0 to 3, the marks stay as they are; the fields and the
    // marker are already set by then.
    if (target < 0 || target > 3)
        return;
    Label *shown = target == 0 ? m_STfile : m_STrecord;
    // The other mark is hidden first, so the file's and the record's marks are not shown together.
    showLabel(target == 0 ? m_STrecord : m_STfile, false);
    if (hasOval)
        markOval(shown, index);
    else
        showLabel(shown, false);
}
