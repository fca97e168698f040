// The window's frame and its 70 controls on the two pages, built in the
// layout's order; handlers are attached only once every control has its
// layout values, so that building raises none of them.

#include "dialogs/Wglobalsettings.h"

#include "platform/Application.h"
#include "platform/Arrays.h"
#include "platform/CaptionFit.h"
#include "platform/CheckBox.h"
#include "platform/DefaultButtons.h"
#include "platform/GroupBox.h"
#include "platform/Label.h"
#include "platform/ListBox.h"
#include "platform/PopupMenu.h"
#include "platform/RadioButton.h"
#include "platform/Separator.h"
#include "platform/ShapeControl.h"
#include "platform/Slider.h"
#include "platform/TabPanel.h"
#include "platform/TextField.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>

namespace {

// Sets up the settings window: the constructor makes the frame, fills a two-page tab panel with
// controls and ties their events to the window's handler methods. Controls are kept in members and
// registered by name, and families of like controls share one name and differ by index. Many of
// the rows, numbers and slider positions given here are only starting values: Event_Open rebuilds
// the size menus, and Event_Activate loads the values in force from GraphicsModule, RecordsModule
// and App. openControls is not part of construction; Event_Open calls it as its first step.
constexpr int kGraphics = Wglobalsettings::GraphicsPage;
constexpr int kRecords = Wglobalsettings::RecordsPage;

// Without an item the menu starts with no rows and no selection, which suits the font menus, since
// fillFontMenu fills them on activation. With an item, that one row is added first and then
// selected, because row 0 has to exist before it can be chosen.
PopupMenu *popup(const QString &onlyItem = {})
{
    auto *p = new PopupMenu;
    p->setTextSize(12);
    if (!onlyItem.isEmpty()) {
        p->AddRow(onlyItem);
        p->setListIndex(0);
    }
    return p;
}

Slider *slider(Qt::Orientation orientation, int minimum, int maximum, int value, int lineStep, int pageStep)
{
    auto *s = new Slider(orientation);
    // The range goes in before the value, so that a value such as -40 on a -255 to 255 slider is
    // set against its final limits.
    s->setRange(minimum, maximum);
    s->setValue(value);
    s->setLineStep(lineStep);
    s->setPageStep(pageStep);
    s->setLiveScroll(true);
    return s;
}

// A size of 0 leaves the button in its default font; "Clear Menu", "apply" and "Remove" are made
// that way. The test is needed because Qt accepts only point sizes above 0. Otherwise the button's
// own font is copied and only its size changed, so family and style stay.
QPushButton *button(const QString &caption, int size)
{
    auto *b = new QPushButton(caption);
    if (size > 0) {
        QFont f = b->font();
        f.setPointSize(size);
        b->setFont(f);
    }
    return b;
}

} // namespace

Wglobalsettings::Wglobalsettings()
{
    Layout();
    CreateControls();
    AddMenuHandlers();
}

void Wglobalsettings::Layout()
{
    setFrame(FrameDocument);
    setTitle(QStringLiteral("Settings"));
    setResizable(false);
    setSize(490, 466);
    setMenuBarVisible(true);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    // Centres the window in the usable part of the main screen. An area of 1920 by 1040 starting
    // at 0, 0 gives left (1920 - 490) / 2 = 715 and top (1040 - 466) / 2 = 287. The area's own
    // left and top are added because a task bar or menu bar can push its origin away from 0. The
    // 490 and 466 repeat the size set above and must change with it. With no screen the position
    // is left alone. Event_Open and Event_Activate later call placementRead, so this is only a
    // starting position.
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect r = screen->availableGeometry();
        setLeft(r.left() + (r.width() - 490) / 2);
        setTop(r.top() + (r.height() - 466) / 2);
    }
}

void Wglobalsettings::CreateControls()
{
    // This step has to be first: it makes m_TabPanel1, which place needs for the controls of all
    // three steps and whose position _CreateControls2 reads. attachHandlers has to be last, since
    // it goes through the pointers that the three steps fill in.
    _CreateControls0();
    _CreateControls1();
    _CreateControls2();
    attachHandlers();
}

// Works only once m_TabPanel1 exists. Three kinds of control do not come through here: the tab
// panel itself, the sample text inside m_thebox and the radio buttons inside m_GroupBox3.
void Wglobalsettings::place(int page, QWidget *control, int left, int top, int width, int height)
{
    m_TabPanel1->placeOnPage(page, control, left, top, width, height);
}

// Makes and places the label but neither keeps nor registers it; the caller must store the
// returned pointer in its member and call registerControl.
Label *Wglobalsettings::label(int page, const QString &text, int left, int top, int width, int height, int size)
{
    auto *l = new Label(text);
    l->setTextSize(size);
    place(page, l, left, top, width, height);
    return l;
}

void Wglobalsettings::_CreateControls0()
{
    // The order of the captions is the order of the pages, so it has to agree with GraphicsPage
    // and RecordsPage, which choose the page in place and in Event_Activate.
    m_TabPanel1 = new TabPanel({QStringLiteral("Graphics"), QStringLiteral("Records")});
    m_TabPanel1->setTextSize(12);
    // The panel fills the frame from Layout: it starts at 1 and is 465 high, which ends at 466,
    // the height of the window. A change of window size has to be repeated here.
    placeControl(m_TabPanel1, 0, 1, 490, 465);
    registerControl(QStringLiteral("TabPanel1"), m_TabPanel1);

    // The index serves both as the slot in m_StaticText3 and as the registered index, so each may
    // be used once; a second use would overwrite the pointer to the first label. Slots 0 to 7 are
    // filled here, 8 in _CreateControls1 and 9 to 12 in _CreateControls2.
    const auto text3 = [this](int index, const QString &text, int page, int left, int top, int width, int height,
                              int size) {
        Label *l = label(page, text, left, top, width, height, size);
        m_StaticText3[static_cast<std::size_t>(index)] = l;
        registerControl(QStringLiteral("StaticText3"), l, index);
        return l;
    };
    // Callers assign the member inside the argument, as in m_FontMenuAxis = popup(). The member
    // thus keeps the control's own type and is set before this runs, while only a plain QWidget
    // pointer is needed here.
    const auto named = [this](const QString &name, QWidget *control, int page, int left, int top, int width,
                              int height) {
        place(page, control, left, top, width, height);
        registerControl(name, control);
    };

    text3(0, QStringLiteral("Font for Axis:"), kGraphics, 69, 38, 80, 20, 12);
    named(QStringLiteral("FontMenuAxis"), m_FontMenuAxis = popup(), kGraphics, 161, 38, 170, 20);
    text3(1, QStringLiteral("Font for Record names:"), kGraphics, 14, 84, 141, 20, 12);
    named(QStringLiteral("FontMenuRecords"), m_FontMenuRecords = popup(), kGraphics, 162, 85, 170, 20);
    text3(2, QStringLiteral("Font for text boxes:"), kGraphics, 27, 149, 124, 20, 12);
    named(QStringLiteral("FontMenuboxes"), m_FontMenuboxes = popup(), kGraphics, 161, 149, 170, 20);
    text3(3, QStringLiteral("(pop up notes and\rdescriptive text)"), kGraphics, 23, 169, 123, 32, 12)
        ->setTextAlign(Label::AlignCenter);

    // These labels show what the chosen fonts look like. Event_Open gives them their typefaces
    // from fontaxis, fontnames and fontboxes; only size and alignment are settled here.
    const auto sample = [this](const QString &name, const QString &text, int left, int top, int width, int height,
                               int size, bool centred) {
        Label *l = label(kGraphics, text, left, top, width, height, size);
        if (centred)
            l->setTextAlign(Label::AlignCenter);
        registerControl(name, l);
        return l;
    };
    m_SAxis = sample(QStringLiteral("SAxis"), QStringLiteral("1234567890"), 211, 63, 70, 16, 9, false);
    m_Sevent = sample(QStringLiteral("Sevent"), QStringLiteral("Event Sample"), 153, 114, 90, 20, 9, true);
    m_Sspan = sample(QStringLiteral("Sspan"), QStringLiteral("Span Sample"), 253, 115, 90, 18, 10, true);
    m_Sbox = sample(QStringLiteral("Sbox"), QStringLiteral("TextBox Sample"), 186, 177, 110, 20, 10, true);
    text3(4, QStringLiteral("Font Size:"), kGraphics, 377, 52, 57, 20, 12);
    text3(5, QStringLiteral("(text box size and \rdraw the box checkbox)"), kGraphics, 336, 174, 126, 35, 10);
    named(QStringLiteral("PMboxsize"), m_PMboxsize = popup(QStringLiteral("12")), kGraphics, 358, 149, 50, 20);
    // Only the box shows: its place is as wide as the box.
    m_CBdrawtthebox = new CheckBox;
    m_CBdrawtthebox->setTextSize(12);
    m_CBdrawtthebox->setValue(true);
    m_CBdrawtthebox->setAccessibleName(QStringLiteral("Untitled"));
    named(QStringLiteral("CBdrawtthebox"), m_CBdrawtthebox, kGraphics, 433, 165, 20, 20);
    // Slot 1 is filled here and slot 0 later, in _CreateControls1, so an index in this family says
    // nothing about which separator was made first.
    m_Separator2[1] = new Separator;
    place(kGraphics, m_Separator2[1], 105, 209, 292, 4);
    registerControl(QStringLiteral("Separator2"), m_Separator2[1], 1);

    // Leaves the text colour alone. Event_Open colours the RED, GRE and BLU captions with their
    // values and percentages, while bandLabel below sets its own colour at once.
    const auto colorLabel = [this](const QString &name, const QString &text, int left, int top, int width,
                                   int height, int size) {
        Label *l = label(kGraphics, text, left, top, width, height, size);
        registerControl(name, l);
        return l;
    };
    const auto bandLabel = [&colorLabel](const QString &name, int left, int top, const QColor &color) {
        Label *l = colorLabel(name, QStringLiteral("255"), left, top, 20, 12, 9);
        l->setTextAlign(Label::AlignCenter);
        l->setTextColor(color);
        return l;
    };
    // Each colour's column is stacked by hand: the upper band label takes 262 to 274, the slider
    // 274 to 354, the lower band label 356 to 368, and the percentage starts at 368. Moving or
    // resizing one part means shifting the others.
    const auto percentSlider = [this](const QString &name, int left) {
        Slider *s = slider(Qt::Vertical, 0, 100, 30, 5, 2);
        place(kGraphics, s, left, 274, 20, 80);
        registerControl(name, s);
        return s;
    };
    // The range runs both ways from 0 because the value is an offset that may lower or raise a
    // colour part. The starting 85 gives way to CinvertRED, CinvertGreen or CinvertBlue in
    // Event_Activate.
    const auto offsetSlider = [this](const QString &name, int left, int top) {
        Slider *s = slider(Qt::Horizontal, -255, 255, 85, 10, 5);
        place(kGraphics, s, left, top, 115, 16);
        registerControl(name, s);
        return s;
    };
    m_SliderRED = offsetSlider(QStringLiteral("SliderRED"), 108, 360);
    m_StaticText8 = colorLabel(QStringLiteral("StaticText8"), QStringLiteral("RED"), 78, 356, 25, 20, 12);
    m_Sliderpercentred = percentSlider(QStringLiteral("Sliderpercentred"), 263);
    // The percentages stand 4 pixels lower than the band's low end would
    // allow at 72 dots an inch, so that this desktop's larger type keeps
    // the two apart.
    m_STpercentred = colorLabel(QStringLiteral("STpercentred"), QStringLiteral("30%"), 263, 368, 27, 20, 10);
    m_Sliderpercentgreen = percentSlider(QStringLiteral("Sliderpercentgreen"), 300);
    m_STpercentgreen = colorLabel(QStringLiteral("STpercentgreen"), QStringLiteral("30%"), 300, 368, 27, 20, 10);
    m_Sliderpercentblue = percentSlider(QStringLiteral("Sliderpercentblue"), 338);
    m_STpercentblue = colorLabel(QStringLiteral("STpercentblue"), QStringLiteral("30%"), 338, 368, 27, 20, 10);
    text3(6, QStringLiteral("Span  fill color offset"), kGraphics, 83, 247, 130, 20, 12);
    // This green is darker than the 0, 255, 0 that Event_Open gives to StaticText9, STgreen and
    // STpercentgreen. Event_Open does not recolour the band labels, so a change to either green
    // has to be made in its own place.
    const QColor red(255, 0, 0), green(0, 128, 0), blue(0, 0, 255);
    m_STLR = bandLabel(QStringLiteral("STLR"), 263, 356, red);
    m_STHR = bandLabel(QStringLiteral("STHR"), 263, 262, red);
    m_STHG = bandLabel(QStringLiteral("STHG"), 299, 262, green);
    m_STLG = bandLabel(QStringLiteral("STLG"), 299, 356, green);
    m_STLB = bandLabel(QStringLiteral("STLB"), 337, 356, blue);
    m_STHB = bandLabel(QStringLiteral("STHB"), 337, 262, blue);
    m_SliderBLUE = offsetSlider(QStringLiteral("SliderBLUE"), 106, 305);
    m_SliderGREEN = offsetSlider(QStringLiteral("SliderGREEN"), 107, 333);
    m_STred = colorLabel(QStringLiteral("STred"), QStringLiteral("85"), 226, 356, 25, 20, 12);
    m_StaticText9 = colorLabel(QStringLiteral("StaticText9"), QStringLiteral("GRE"), 78, 329, 25, 20, 12);
    m_StaticText10 = colorLabel(QStringLiteral("StaticText10"), QStringLiteral("BLU"), 78, 302, 25, 20, 12);
    m_STblue = colorLabel(QStringLiteral("STblue"), QStringLiteral("255"), 226, 302, 25, 20, 12);
    m_STgreen = colorLabel(QStringLiteral("STgreen"), QStringLiteral("85"), 226, 329, 25, 20, 12);
    text3(7, QStringLiteral("percent is taken from middle\r(otherwise uses inverse color)"), kGraphics, 87, 267, 160,
          24, 10);
}

void Wglobalsettings::_CreateControls1()
{
    m_thebox = new Rectangle;
    m_thebox->setFillColor(QColor(255, 255, 255));
    m_thebox->setBorderColor(QColor(0, 0, 0));
    m_thebox->setBorderWidth(1);
    place(kGraphics, m_thebox, 186, 220, 120, 20);
    registerControl(QStringLiteral("thebox"), m_thebox);
    m_thesampletext = new Label(QStringLiteral("A Sample Of Text....."));
    m_thesampletext->setTextSize(9);
    m_thesampletext->setParent(m_thebox);
    // As a child of the box, the text is placed relative to the box's corner: 196 - 186 = 10
    // across and 221 - 220 = 1 down. At 100 by 18 it ends at 110 and 19, within the box's 120 by
    // 20. If the box moves, the subtracted 186 and 220 must follow.
    m_thesampletext->setGeometry(196 - 186, 221 - 220, 100, 18);
    // Qt hides a widget when its parent is changed, so it has to be shown again explicitly.
    m_thesampletext->show();
    registerControl(QStringLiteral("thesampletext"), m_thesampletext);

    m_CBevents = new CheckBox(QStringLiteral("events use category color"));
    m_CBevents->setTextSize(12);
    // Set before any handler is attached, so CBevents_Action does not see it. CBevents_Open copies
    // the state into eflag when the window opens; the spans box and sflag work the same way.
    m_CBevents->setValue(true);
    place(kRecords, m_CBevents, 38, 42, 180, 20);
    registerControl(QStringLiteral("CBevents"), m_CBevents);
    m_CBspans = new CheckBox(QStringLiteral("spans use category color"));
    m_CBspans->setTextSize(12);
    m_CBspans->setValue(true);
    place(kRecords, m_CBspans, 245, 43, 180, 20);
    registerControl(QStringLiteral("CBspans"), m_CBspans);
    // The text3 helper is local to the other two steps, so this label is stored and registered by
    // hand, with 8 in both places.
    m_StaticText3[8] = label(kRecords,
                             QStringLiteral("(a one time operation:  must be repeated for ANY changed or new colors)\r"
                                            "IF YOU DO NOT LIKE THE CHANGE, REVERT (to last save) in File menu, \r"
                                            "i.e. SAVE the File before doing operation if you might want to revert!"),
                             56, 63, 375, 40, 10);
    registerControl(QStringLiteral("StaticText3"), m_StaticText3[8], 8);

    m_Separator2[0] = new Separator;
    place(kGraphics, m_Separator2[0], 14, 392, 432, 15);
    registerControl(QStringLiteral("Separator2"), m_Separator2[0], 0);

    const auto push = [this](const QString &name, QPushButton *b, int page, int left, int top, int width,
                             int height) {
        place(page, b, left, top, width, height);
        registerControl(name, b);
        return b;
    };
    m_PushButton1 = push(QStringLiteral("PushButton1"), button(QStringLiteral("Apply"), 12), kGraphics, 226, 425, 69, 20);
    m_PushButton1->setDefault(true);
    m_PushButton2 = push(QStringLiteral("PushButton2"), button(QStringLiteral("cancel"), 12), kGraphics, 130, 425, 69, 20);
    DefaultButtons::setCancel(m_PushButton2, true);
    m_PushButton3 = push(QStringLiteral("PushButton3"), button(QStringLiteral("default"), 12), kGraphics, 38, 426, 69, 20);
    DefaultButtons::setCancel(m_PushButton3, true);
    // The caption has two lines, so this button is 36 high where its neighbours are 20, and it
    // starts a few pixels higher to stay roughly level with them.
    m_PushButton4 = push(QStringLiteral("PushButton4"), button(QStringLiteral("Apply and\nDone"), 12), kGraphics, 325,
                         419, 87, 36);
    m_PushButton5 = push(QStringLiteral("PushButton5"), button(QStringLiteral("Apply"), 12), kRecords, 205, 111, 69, 20);

    // The single row holds only until Event_Open replaces it with "8" to "14". Event_Open then
    // selects rows 1 and 2, which are again "9" and "10", and Event_Activate moves on to the
    // stored sizes.
    const auto sizeMenu = [this](const QString &name, const QString &item, int left) {
        PopupMenu *p = popup(item);
        place(kGraphics, p, left, 85, 50, 20);
        registerControl(name, p);
        return p;
    };
    m_PMeSize = sizeMenu(QStringLiteral("PMeSize"), QStringLiteral("9"), 346);
    m_PMsSize = sizeMenu(QStringLiteral("PMsSize"), QStringLiteral("10"), 409);
}

void Wglobalsettings::_CreateControls2()
{
    m_Separator1 = new Separator;
    place(kRecords, m_Separator1, 20, 137, 450, 4);
    registerControl(QStringLiteral("Separator1"), m_Separator1);

    m_GroupBox3 = new GroupBox(QStringLiteral("Max Length for Record Names:"));
    m_GroupBox3->setTextSize(12);
    place(kRecords, m_GroupBox3, 124, 153, 242, 100);
    m_GroupBox3->fitCaption();
    registerControl(QStringLiteral("GroupBox3"), m_GroupBox3);
    // The positions run down the left column, then down the right, and pair by index with
    // NameLengths. They are written like the page's other coordinates; the loop takes off the tab
    // panel's position, so with the panel at 0, 1 the first button goes to 142, 178.
    const QPoint places[] = {{142, 179}, {142, 211}, {261, 179}, {261, 211}};
    for (int i = 0; i < 4; ++i) {
        auto *r = new RadioButton(QString::number(NameLengths[i]));
        r->setTextSize(12);
        // The box holds its children by the page's coordinates.
        m_GroupBox3->placeInside(r, places[i].x() - m_TabPanel1->x(), places[i].y() - m_TabPanel1->y(), 45, 20);
        // Exactly one button starts on. Event_Activate sets all four anew when NameTextLength
        // equals one of NameLengths; for any other length it leaves them as they are.
        r->setValue(i == 0);
        m_RadioButton4[static_cast<std::size_t>(i)] = r;
        registerControl(QStringLiteral("RadioButton4"), r, i);
    }

    const auto text3 = [this](int index, const QString &text, int left, int top, int width, int height) {
        Label *l = label(kRecords, text, left, top, width, height, 12);
        m_StaticText3[static_cast<std::size_t>(index)] = l;
        registerControl(QStringLiteral("StaticText3"), l, index);
        return l;
    };
    text3(9,
          QStringLiteral("For longer name lengths, \ryou may need to adjust the margins in the timelines \r"
                         "to see the full name."),
          68, 265, 372, 50)
        ->setTextAlign(Label::AlignCenter);
    m_Separator3 = new Separator;
    place(kRecords, m_Separator3, 20, 319, 450, 4);
    registerControl(QStringLiteral("Separator3"), m_Separator3);
    Label *heading = text3(10, QStringLiteral("Recent Files Sub Menu"), 13, 331, 165, 16);
    heading->setTextAlign(Label::AlignCenter);
    // Bold comes before the fitting below, because it widens the text and the caption has to be
    // fitted in its final font.
    heading->setBold(true);
    CaptionFit::fit(heading);

    m_PushButton6 = button(QStringLiteral("Clear Menu"), 0);
    place(kRecords, m_PushButton6, 20, 382, 93, 20);
    registerControl(QStringLiteral("PushButton6"), m_PushButton6);
    text3(11, QStringLiteral("Max number of recent Files:"), 27, 414, 173, 16)->setTextAlign(Label::AlignCenter);
    m_EFMaxRecentFiles = new TextField;
    // Two characters are enough for the largest allowed number, 50, but also admit up to 99.
    // EFMaxRecentFiles_TextChange therefore turns 73, for example, into 50, and maximumFrom limits
    // the number once more when it is applied.
    m_EFMaxRecentFiles->setLimitText(2);
    place(kRecords, m_EFMaxRecentFiles, 119, 430, 35, 22);
    registerControl(QStringLiteral("EFMaxRecentFiles"), m_EFMaxRecentFiles);
    m_PushButton7 = button(QStringLiteral("apply"), 0);
    place(kRecords, m_PushButton7, 27, 432, 80, 20);
    registerControl(QStringLiteral("PushButton7"), m_PushButton7);
    m_CbincludeMerge = new CheckBox(QStringLiteral("Include Merged Files"));
    place(kRecords, m_CbincludeMerge, 15, 356, 172, 20);
    registerControl(QStringLiteral("CbincludeMerge"), m_CbincludeMerge);
    // Shows the sign for "less than or equal to" before the 50. The number repeats
    // MostRecentFiles, which the handlers enforce, so both must change together.
    text3(12, QString(QChar(0x2264)) + QStringLiteral(" 50"), 163, 433, 41, 16);
    m_LBrecent = new ListBox;
    m_LBrecent->setColumnCount(1);
    m_LBrecent->setHasHeading(false);
    m_LBrecent->setScrollBarHorizontal(false);
    place(kRecords, m_LBrecent, 224, 331, 253, 121);
    registerControl(QStringLiteral("LBrecent"), m_LBrecent);
    m_pbrecent = button(QStringLiteral("Remove"), 0);
    // Nothing is selected yet, so there is nothing to remove. LBrecent_Change enables the button
    // once a row is selected, and the button handlers that refill the list disable it again.
    m_pbrecent->setEnabled(false);
    place(kRecords, m_pbrecent, 119, 382, 93, 20);
    registerControl(QStringLiteral("pbrecent"), m_pbrecent);
}

Label *Wglobalsettings::StaticText3(int index) const
{
    return at(m_StaticText3, index);
}

Separator *Wglobalsettings::Separator2(int index) const
{
    return at(m_Separator2, index);
}

// Index 0 to 3. Event_Activate and RadioButton4_Action both take button i to stand for
// NameLengths[i], so the two orders must stay the same.
RadioButton *Wglobalsettings::RadioButton4(int index) const
{
    return at(m_RadioButton4, index);
}

void Wglobalsettings::attachHandlers()
{
    // Puts a call to the member function into the control's event field. This is an assignment, so
    // an event holds one handler and a second call for the same event would replace the first.
    const auto on = [this](auto &event, void (Wglobalsettings::*handler)()) { event = [this, handler] { (this->*handler)(); }; };
    on(m_FontMenuAxis->Change, &Wglobalsettings::FontMenuAxis_Change);
    on(m_FontMenuRecords->Change, &Wglobalsettings::FontMenuRecords_Change);
    on(m_FontMenuboxes->Change, &Wglobalsettings::FontMenuboxes_Change);
    on(m_PMboxsize->Change, &Wglobalsettings::PMboxsize_Change);
    // restoreHeldValues sets only the menus and sliders and relies on these handlers to bring
    // labels and samples along. Without them, "cancel" would put a slider back and leave its
    // number showing the old value.
    on(m_SliderRED->ValueChanged, &Wglobalsettings::SliderRED_ValueChanged);
    on(m_Sliderpercentred->ValueChanged, &Wglobalsettings::Sliderpercentred_ValueChanged);
    on(m_Sliderpercentgreen->ValueChanged, &Wglobalsettings::Sliderpercentgreen_ValueChanged);
    on(m_Sliderpercentblue->ValueChanged, &Wglobalsettings::Sliderpercentblue_ValueChanged);
    on(m_SliderBLUE->ValueChanged, &Wglobalsettings::SliderBLUE_ValueChanged);
    on(m_SliderGREEN->ValueChanged, &Wglobalsettings::SliderGREEN_ValueChanged);
    // The sample text lies on top of the box and receives the clicks that land on it, so both need
    // a handler. They are assigned directly because they take a position and return a result,
    // which the helper above does not cover.
    m_thebox->MouseDown = [this](int x, int y) { return thebox_MouseDown(x, y); };
    m_thesampletext->MouseDown = [this](int x, int y) { return thesampletext_MouseDown(x, y); };
    on(m_CBevents->Action, &Wglobalsettings::CBevents_Action);
    on(m_CBspans->Action, &Wglobalsettings::CBspans_Action);
    // Push buttons are Qt's own, so they are wired through a signal, and their handlers run inside
    // Application::guarded. Passing this as the context ends the connection when the window is
    // destroyed. Unlike an assignment, connect adds up: running attachHandlers twice would run
    // each click's handler twice.
    const auto click = [this](QPushButton *b, void (Wglobalsettings::*handler)()) {
        connect(b, &QPushButton::clicked, this, [this, handler] { Application::guarded([&] { (this->*handler)(); }); });
    };
    click(m_PushButton1, &Wglobalsettings::PushButton1_Action);
    click(m_PushButton2, &Wglobalsettings::PushButton2_Action);
    click(m_PushButton3, &Wglobalsettings::PushButton3_Action);
    click(m_PushButton4, &Wglobalsettings::PushButton4_Action);
    click(m_PushButton5, &Wglobalsettings::PushButton5_Action);
    on(m_PMeSize->Change, &Wglobalsettings::PMeSize_Change);
    on(m_PMsSize->Change, &Wglobalsettings::PMsSize_Change);
    // The number i is captured by value, since the loop variable is gone by the time a button is
    // used. RadioButton4_Action ignores it and looks for the first button that is on.
    for (int i = 0; i < 4; ++i)
        m_RadioButton4[static_cast<std::size_t>(i)]->Action = [this, i] { RadioButton4_Action(i); };
    click(m_PushButton6, &Wglobalsettings::PushButton6_Action);
    // The handler's result is passed on, but it is false for every key; a key is refused by making
    // the field read-only instead.
    m_EFMaxRecentFiles->KeyDown = [this](const QString &key) { return EFMaxRecentFiles_KeyDown(key); };
    // The handler may set the text itself. That ends after one round at most, because the "50" it
    // writes is not above the limit.
    on(m_EFMaxRecentFiles->TextChange, &Wglobalsettings::EFMaxRecentFiles_TextChange);
    click(m_PushButton7, &Wglobalsettings::PushButton7_Action);
    on(m_CbincludeMerge->Action, &Wglobalsettings::CbincludeMerge_Action);
    on(m_LBrecent->Change, &Wglobalsettings::LBrecent_Change);
    click(m_pbrecent, &Wglobalsettings::pbrecent_Action);
}

// The open handlers of the controls, run when the window is made, before
// its own opening step.
void Wglobalsettings::openControls()
{
    // These run before Event_Open sets fonts, rows and colours, so where both touch the same
    // property, the value from Event_Open is the one that stays.
    Sevent_Open();
    Sspan_Open();
    SliderRED_Open();
    Sliderpercentred_Open();
    STpercentred_Open();
    Sliderpercentgreen_Open();
    STpercentgreen_Open();
    Sliderpercentblue_Open();
    STpercentblue_Open();
    SliderBLUE_Open();
    SliderGREEN_Open();
    STred_Open();
    STblue_Open();
    STgreen_Open();
    CBevents_Open();
    CBspans_Open();
}
