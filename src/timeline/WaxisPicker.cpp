/*
 * Builds the axis picker's window and connects its controls to handlers, most of which have their
 * bodies elsewhere in the class. The constructor makes the tab panel first, then the hash width
 * page, the dates page, the colour and label rows and, last, the hidden time-zero group. Each
 * control is both placed and registered under its name, and members of a control array are
 * registered with their index as well. Starting texts, ranges and choices are set before the
 * change handlers are attached, so building the window does not run handlers on a half-made set of
 * controls. Array accessors, the two menu commands and key handling follow.
 */
#include "timeline/WaxisPicker.h"

#include "app/AppResources.h"
#include "app/Menu.h"
#include "app/WHelp.h"
#include "platform/Application.h"
#include "platform/Arrays.h"
#include "platform/CheckBox.h"
#include "platform/ControlEvents.h"
#include "platform/DefaultButtons.h"
#include "platform/Line.h"
#include "platform/MenuItem.h"
#include "platform/PopupMenu.h"
#include "platform/Separator.h"
#include "platform/Slider.h"
#include "platform/TabPanel.h"
#include "platform/TextArea.h"
#include "timeline/NewTimelineW.h"

#include <QPushButton>

namespace A = WaxisPickerArrays;

namespace {

// These numbers are the places of the captions in the list given to TabPanel1 in CreateControls;
// reordering that list means changing them too.
constexpr int HashTab = 0;
constexpr int DatesTab = 1;

// Hands back the control with its own type, so the size can be set inside a larger expression, as
// in sized(new Label(...), 16), without a cast.
template <class C> C *sized(C *control, int points)
{
    control->setTextSize(points);
    return control;
}

} // namespace

// A null timeline only shortens the title here. The handlers reach the window through timeline(),
// which needs a live one.
WaxisPicker::WaxisPicker(NewTimelineW *timeline) : m_timeline(timeline)
{
    setFrame(FrameSheet);
    // Here a sheet is a window of its own: its title names it and its owner.
    setTitle(timeline ? QStringLiteral("Axis Display: ") + timeline->Title() : QStringLiteral("Axis Display"));
    setResizable(false);
    // The fixed size holds every row: the tab panel fills the width of 356 down to 162, and the
    // buttons at 274 with a height of 24 end at 298. A control placed lower needs a taller window,
    // as the user cannot resize it.
    setSize(356, 304);
    CreateControls();
    AddMenuHandlers();
}

// m_timeline is a QPointer, which turns null when the timeline window is destroyed, so the pointer
// is looked up anew on each call. Do not keep the reference across anything that could close that
// window.
NewTimelineW &WaxisPicker::timeline() const
{
    return deref(m_timeline.data());
}

// ---- Controls ----------------------------------------------------------------

// The tab panel sits at the window's corner, so the places of the controls
// on its pages are window coordinates, as the handlers give them.
void WaxisPicker::CreateControls()
{
    // Must come before the page controls, because onHashTab and createDatesTab both place controls
    // through this pointer.
    TabPanel1 = new TabPanel({QStringLiteral("HashMark Width"), QStringLiteral("Axis Dates")});
    placeControl(TabPanel1, 0, 0, 356, 162);
    registerControl(QStringLiteral("TabPanel1"), TabPanel1);
    auto onHashTab = [this](const char *name, QWidget *control, int left, int top, int width, int height) {
        TabPanel1->placeOnPage(HashTab, control, left, top, width, height);
        registerControl(QString::fromLatin1(name), control);
    };
    CBcentered = new CheckBox(QStringLiteral("Centered"));
    onHashTab("CBcentered", CBcentered, 133, 36, 100, 20);
    Line1 = new Line;
    Line1->BorderWidth = 5;
    onHashTab("Line1", Line1, 88, 69, 160, 5);
    // The ends match the control's box: 88 + 160 - 1 = 247 across, and 71 is the middle row of the
    // five from 69 to 73, which the border width of 5 fills.
    Line1->setEnds(88, 71, 247, 71);
    Line1->setMouseDown([this](int x, int y) { return Line1_MouseDown(x, y); });
    Sthashwidth = new Label(QStringLiteral("HashWidth ="));
    Sthashwidth->setTextAlign(Label::AlignCenter);
    onHashTab("Sthashwidth", Sthashwidth, 88, 84, 180, 18);
    SaxisWidth = new Slider;
    // A starting range only; the upper end that fits the line depends on values the window hands
    // in after construction.
    SaxisWidth->setRange(20, 320);
    SaxisWidth->setLineStep(1);
    SaxisWidth->setPageStep(20);
    SaxisWidth->setLiveScroll(true);
    onHashTab("SaxisWidth", SaxisWidth, 18, 112, 320, 24);
    // Attached after the range is set, so a value moved by setRange does not reach the handler
    // during construction.
    SaxisWidth->ValueChanged = [this] { SaxisWidth_ValueChanged(); };
    createDatesTab();

    auto add = [this](const char *name, QWidget *control, int left, int top, int width, int height, int index = -1) {
        placeControl(control, left, top, width, height);
        registerControl(QString::fromLatin1(name), control, index);
    };
    Sbc = sized(new Label(QStringLiteral("bc Date")), 16);
    sad = sized(new Label(QStringLiteral("ad Date")), 16);
    for (auto [label, name, left] : {std::tuple{Sbc, "Sbc", 150}, std::tuple{sad, "sad", 252}}) {
        label->setTextAlign(Label::AlignCenter);
        add(name, label, left, 168, 96, 24);
    }
    // The two date labels double as buttons: a click on the coloured text itself goes to the
    // handler for that colour.
    Sbc->MouseDown = [this](int x, int y) { return Sbc_MouseDown(x, y); };
    sad->MouseDown = [this](int x, int y) { return sad_MouseDown(x, y); };
    createButtons();
    // The null keeps place and Index equal, so "Text:" is member 2 in both. Loops over this array
    // must skip place 1, as the one below does.
    m_StaticText1 = {new A::StaticText1(0), nullptr, new A::StaticText1(2)};
    m_StaticText1[0]->setText(QStringLiteral("colors:"));
    m_StaticText1[2]->setText(QStringLiteral("Text:"));
    for (int i : {0, 2}) {
        m_StaticText1[std::size_t(i)]->setBold(true);
        m_StaticText1[std::size_t(i)]->setTextSize(10);
        add("StaticText1", m_StaticText1[std::size_t(i)], 8, i == 0 ? 172 : 208, i == 0 ? 52 : 38, 16, i);
    }
    Separator1 = new Separator;
    add("Separator1", Separator1, 6, 162, 344, 4);
    Separator2 = new Separator;
    add("Separator2", Separator2, 6, 198, 344, 4);
    PMTextOptions = new PopupMenu;
    add("PMTextOptions", PMTextOptions, 48, 204, 82, 22);
    // The "±" takes two bytes in UTF-8; read as Latin-1 it would become two characters.
    for (const char *row : {"Default", "Stagger", "± Time"})
        PMTextOptions->AddRow(QString::fromUtf8(row));
    // The first row is chosen before Change is attached. The time-zero controls are not made until
    // the call below, so a handler run at this point would find null pointers.
    PMTextOptions->setListIndex(0);
    PMTextOptions->Change = [this] { PMTextOptions_Change(); };
    createTimeZeroGroup();
}

void WaxisPicker::createDatesTab()
{
    auto onDatesTab = [this](const char *name, QWidget *control, int left, int top, int width, int height,
                             int index = -1) {
        TabPanel1->placeOnPage(DatesTab, control, left, top, width, height);
        registerControl(QString::fromLatin1(name), control, index);
    };
    const char *captions[] = {"Start:", "Add:", "/", "/", ":", ":", "1"};
    // All seven captions are made up front because they are placed out of step: 0 and 1 first, 2
    // to 5 after the date fields, and 6 after the step field.
    for (int i = 0; i < 7; ++i)
        m_StaticText2.push_back(new A::StaticText2(i));
    for (int i = 0; i < 2; ++i) {
        m_StStart.push_back(new A::StStart(i));
        m_StAdd.push_back(new A::StAdd(i));
        for (Label *l : {static_cast<Label *>(m_StStart.back()), static_cast<Label *>(m_StAdd.back())}) {
            l->setText(QStringLiteral("Untitled"));
            l->setTextAlign(Label::AlignCenter);
        }
        // Only the step bounds take clicks, not the start bounds. The index is captured by value,
        // as the loop variable is gone when the click comes.
        m_StAdd.back()->MouseDown = [this, i](int x, int y) { return StAdd_MouseDown(i, x, y); };
    }
    for (int i = 0; i < 7; ++i)
        m_StaticText2[std::size_t(i)]->setText(QString::fromLatin1(captions[i]));
    onDatesTab("StaticText2", sized(m_StaticText2[0], 10), 6, 51, 40, 18, 0);
    onDatesTab("StaticText2", sized(m_StaticText2[1], 12), 4, 114, 126, 20, 1);
    m_StaticText2[1]->setTextAlign(Label::AlignRight);
    onDatesTab("StStart", m_StStart[0], 40, 28, 276, 18, 0);
    onDatesTab("StStart", m_StStart[1], 40, 72, 276, 18, 1);
    onDatesTab("StAdd", m_StAdd[0], 93, 94, 105, 18, 0);
    onDatesTab("StAdd", m_StAdd[1], 93, 136, 105, 18, 1);
    Separator3 = new Separator;
    onDatesTab("Separator3", Separator3, 10, 91, 336, 4);

    // The first date: era, year / month / day  hour : minute : second.
    const int lefts[] = {72, 181, 215, 248, 281, 314};
    // Each separator is 7 wide and ends where the next field begins: the year ends at 72 + 101 =
    // 173, the "/" covers 174 up to 181, and the month starts at 181. Day and hour have only blank
    // space between them, hence four gaps for six fields.
    const int gaps[] = {174, 208, 274, 307}; // the separators between the fields
    for (int i = 0; i < 6; ++i) {
        auto *field = sized(new A::EFNumbStart(i), 10);
        // Set before TextChange is attached; otherwise the handler would run while m_EFNumbStart
        // is still being filled.
        field->setText(QStringLiteral("1"));
        // Field 0 is the year and may take 11 characters; month, day, hour, minute and second take
        // two.
        field->setLimitText(i == 0 ? 11 : 2);
        field->KeyDown = [this, i](const QString &key) { return EFNumbStart_KeyDown(i, key); };
        field->TextChange = [this, i] { EFNumbStart_TextChange(i); };
        m_EFNumbStart.push_back(field);
        onDatesTab("EFNumbStart", field, lefts[i], 48, i == 0 ? 101 : 25, 22, i);
        if (i == 0) {
            STnumbersAD = new Label(QStringLiteral("AD"));
            STnumbersAD->setTextAlign(Label::AlignCenter);
            STnumbersAD->MouseDown = [this](int x, int y) { return STnumbersAD_MouseDown(x, y); };
            onDatesTab("STnumbersAD", STnumbersAD, 46, 50, 25, 20);
        }
    }
    for (int i = 2; i < 6; ++i) {
        m_StaticText2[std::size_t(i)]->setBold(true);
        m_StaticText2[std::size_t(i)]->setTextAlign(Label::AlignCenter);
        onDatesTab("StaticText2", sized(m_StaticText2[std::size_t(i)], 10), gaps[i - 2], 50, 7, 18, i);
    }

    // The step: its field, read-out and error mark.
    EFadd = sized(new TextField, 10);
    EFadd->setText(QStringLiteral("1"));
    EFadd->setLimitText(11);
    EFadd->KeyDown = [this](const QString &key) { return EFadd_KeyDown(key); };
    EFadd->TextChange = [this] { EFadd_TextChange(); };
    onDatesTab("EFadd", EFadd, 133, 112, 110, 22);
    STNumbError = sized(new Label(QStringLiteral("X")), 16);
    STNumbError->setBold(true);
    STNumbError->setTextColor(QColor(255, 0, 0));
    STNumbError->MouseDown = [this](int x, int y) { return STNumbError_MouseDown(x, y); };
    onDatesTab("STNumbError", STNumbError, 138, 82, 86, 25);
    onDatesTab("StaticText2", sized(m_StaticText2[6], 12), 248, 114, 96, 20, 6);
    m_StaticText2[6]->setTextAlign(Label::AlignRight);
    m_StaticText2[6]->setMultiline(true);
}

// The label option's time zero: heading, sources, the six fields with
// their captions, the era and the error mark; hidden until "± Time".
void WaxisPicker::createTimeZeroGroup()
{
    auto add = [this](const char *name, QWidget *control, int left, int top, int width, int height, int index = -1) {
        placeControl(control, left, top, width, height);
        registerControl(QString::fromLatin1(name), control, index);
        // Qt keeps a child hidden when its parent is shown if the child was hidden explicitly, so
        // the group stays out of sight when the picker opens. Whatever reveals a control must also
        // enable it again.
        control->hide();
        control->setEnabled(false);
    };
    Sttime = sized(new Label(QStringLiteral("Time = 0 —>")), 12);
    Sttime->setBold(true);
    add("Sttime", Sttime, 134, 206, 84, 20);
    PMtime = new PopupMenu;
    // The list has no rows yet; they depend on the dates the window hands in later.
    PMtime->Change = [this] { PMtime_Change(); };
    add("PMtime", PMtime, 220, 204, 132, 22);
    // The first member is a reference to the class's own pointer, so assigning f.field in the loop
    // below fills efYear, efMonth and the rest.
    struct ZeroField {
        TextField *&field;
        const char *name, *text;
        int left, width, limit;
    };
    const ZeroField fields[] = {
        {efYear, "efYear", "0", 106, 84, 11}, {efMonth, "efMonth", "1", 196, 25, 2},
        {efDay, "efDay", "1", 224, 25, 2},    {efHour, "efHour", "0", 258, 25, 2},
        {EFmin, "EFmin", "0", 286, 25, 2},    {efSec, "efSec", "0", 314, 25, 2},
    };
    for (const ZeroField &f : fields) {
        f.field = sized(new TextField, 10);
        f.field->setText(QString::fromLatin1(f.text));
        f.field->setLimitText(f.limit);
        // A local copy for the key handler to capture by value. The table f belongs to is gone
        // once this function returns, while the handler lives as long as the field.
        TextField *field = f.field;
        field->KeyDown = [this, field](const QString &key) { return timeZeroField_KeyDown(field, key); };
        field->TextChange = [this] { timeZeroField_TextChange(); };
        add(f.name, field, f.left, 242, f.width, 22);
    }
    // Captions above month, day, year, hour, minute and second.
    const char *captions[] = {"M", "d", "Year", "h", "m", "s"};
    // Same order as the captions, month first, which differs from the year-first order of
    // timeZeroFields. The fields must be placed already, since each caption copies its position
    // and width: "M" gets 196 and 25 from efMonth, and with its top at 227 and height 14 it ends
    // at 241, just above the field at 242.
    const TextField *over[] = {efMonth, efDay, efYear, efHour, EFmin, efSec};
    for (int i = 0; i < 6; ++i) {
        auto *caption = sized(new A::STinput(i), 9);
        caption->setText(QString::fromLatin1(captions[i]));
        caption->setTextAlign(Label::AlignCenter);
        m_STinput.push_back(caption);
        const QRect r = over[i]->geometry();
        add("STinput", caption, r.x(), 227, r.width(), 14, i);
    }
    STad = new Label(QStringLiteral("AD"));
    STad->setTextAlign(Label::AlignCenter);
    STad->MouseDown = [this](int x, int y) { return STad_MouseDown(x, y); };
    add("STad", STad, 78, 244, 26, 20);
    stbaddata = new Label(QString::fromUtf8("BadData—>"));
    stbaddata->setTextColor(QColor(255, 0, 0));
    add("stbaddata", stbaddata, 4, 244, 74, 20);
}

void WaxisPicker::createButtons()
{
    // The action is a pointer to a member function, so one helper wires all four buttons.
    auto button = [this](const char *name, const char *caption, int left, int top, int width,
                         void (WaxisPicker::*action)()) {
        auto *b = new QPushButton(QString::fromLatin1(caption));
        ControlEvents::setTextSize(b, 12);
        placeControl(b, left, top, width, 24);
        registerControl(QString::fromLatin1(name), b);
        // With this as context, Qt drops the connection when the picker is destroyed. The action
        // runs inside Application::guarded instead of directly in the slot.
        connect(b, &QPushButton::clicked, this, [this, action] { Application::guarded([this, action] { (this->*action)(); }); });
        return b;
    };
    PushButton1 = button("PushButton1", "save", 126, 274, 90, &WaxisPicker::PushButton1_Action);
    PushButton1->setDefault(true);
    PushButton2 = button("PushButton2", "Make Default", 226, 274, 120, &WaxisPicker::PushButton2_Action);
    PushButton3 = button("PushButton3", "cancel", 26, 274, 90, &WaxisPicker::PushButton3_Action);
    DefaultButtons::setCancel(PushButton3, true);
    // Made with the bottom buttons but placed in the colour row, beside the two date labels.
    PushButton4 = button("PushButton4", "Axis", 66, 168, 70, &WaxisPicker::PushButton4_Action);
}

// The one lookup behind all six accessors. Place 1 of m_StaticText1 holds null, so StaticText1 may
// be asked only for 0 and 2.
template <class T> static T *member(const std::vector<T *> &array, int index)
{
    return &deref(at(array, index));
}

A::StaticText2 *WaxisPicker::StaticText2(int index) const { return member(m_StaticText2, index); }
A::StStart *WaxisPicker::StStart(int index) const { return member(m_StStart, index); }
A::StAdd *WaxisPicker::StAdd(int index) const { return member(m_StAdd, index); }
A::StaticText1 *WaxisPicker::StaticText1(int index) const { return member(m_StaticText1, index); }
A::STinput *WaxisPicker::STinput(int index) const { return member(m_STinput, index); }
A::EFNumbStart *WaxisPicker::EFNumbStart(int index) const { return member(m_EFNumbStart, index); }

// Runs from the largest unit to the smallest, the order of the fields in a date string. The
// pointers are null until createTimeZeroGroup has run.
std::vector<TextField *> WaxisPicker::timeZeroFields() const
{
    return {efYear, efMonth, efDay, efHour, EFmin, efSec};
}

// ---- Menus and keys ------------------------------------------------------------

void WaxisPicker::AddMenuHandlers()
{
    addMenuHandler(QStringLiteral("filequit"), std::function<bool()>([this] { return _filequit_Action(); }));
    addMenuHandler(QStringLiteral("ZORVHelpWindow"),
                   std::function<bool()>([this] { return _ZORVHelpWindow_Action(); }));
}

void WaxisPicker::Event_EnableMenuItems()
{
    // The item is tested first because the lookup can give null.
    if (MenuItem *quit = FileQuit())
        quit->setEnabled(true);
    if (MenuItem *help = ZORVHelpWindow())
        help->setEnabled(true);
}

// Quit closes the picker without storing anything; the quit goes on.
bool WaxisPicker::_filequit_Action()
{
    Close();
    return false;
}

bool WaxisPicker::_ZORVHelpWindow_Action()
{
    // The help window comes from Instance() rather than being made here, so title and text are set
    // on each call, before it is shown.
    WHelp *help = WHelp::Instance();
    help->setTitle(QStringLiteral("Axis Display Help"));
    help->EditField1()->setPlainText(H_AxisDisplay());
    help->Show();
    return false;
}

bool WaxisPicker::Event_KeyDown(const QString &key)
{
    return DefaultButtons::pressFor(surface(), key);
}
