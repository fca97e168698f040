// The Print Settings window's frame and its 37 controls, built in the
// layout's order; handlers are attached once every control has its layout
// values, so building raises none of them.

#include "printing/Window4.h"

#include "platform/Application.h"
#include "platform/CheckBox.h"
#include "platform/GroupBox.h"
#include "platform/Label.h"
#include "platform/PopupMenu.h"
#include "platform/RadioButton.h"
#include "platform/Separator.h"
#include "platform/Slider.h"
#include "platform/TextArea.h"
#include "platform/TextField.h"

#include <QPushButton>

namespace {

// The button has no parent when it is returned, so each caller must place it in the window. The
// font is changed on a copy and set back, because font() gives no way to alter the button's own in
// place.
QPushButton *printButton(const QString &caption)
{
    auto *b = new QPushButton(caption);
    QFont f = b->font();
    f.setPointSize(12);
    b->setFont(f);
    return b;
}

// Align and bold are set on every label, so a caller that leaves them out gets default alignment
// and plain text.
Label *label(const QString &text, int size, int align = Label::AlignDefault, bool bold = false)
{
    auto *l = new Label(text);
    l->setTextSize(size);
    l->setTextAlign(align);
    l->setBold(bold);
    return l;
}

// The starting value is set before any Action exists, so a box that starts on calls no handler.
CheckBox *checkBox(const QString &caption, int size, bool on)
{
    auto *c = new CheckBox(caption);
    c->setTextSize(size);
    c->setValue(on);
    return c;
}

// Returns the popup with no rows; CreateControls must see to its contents or leave that to later
// code.
PopupMenu *printPopup()
{
    auto *p = new PopupMenu;
    p->setTextSize(12);
    return p;
}

// No button is selected here, so a group starts without a choice until other code makes one.
RadioButton *radio(const QString &caption)
{
    auto *r = new RadioButton(caption);
    r->setTextSize(12);
    return r;
}

} // namespace

// The order matters: AttachHandlers dereferences control pointers that stay null until
// CreateControls has run.
Window4::Window4()
{
    Layout();
    CreateControls();
    AttachHandlers();
    AddMenuHandlers();
}

// The size is fixed because controls sit at absolute positions worked out for 414 by 420;
// GroupBox1, the lowest, ends at 310 + 100 = 410.
void Window4::Layout()
{
    setFrame(FrameSheet);
    setTitle(QStringLiteral("Print Settings"));
    setResizable(false);
    setSize(414, 420);
    setMenuBarVisible(true);
}

void Window4::CreateControls()
{
    // Places a control, then registers it under its layout name. Members of an array share a name
    // and are told apart by index, which must equal their slot; -1 marks a control that stands
    // alone.
    const auto put = [this](const char *name, QWidget *control, int left, int top, int width, int height,
                            int index = -1) {
        placeControl(control, left, top, width, height);
        registerControl(QString::fromLatin1(name), control, index);
    };
    StaticText1[0] = label(QStringLiteral("Print  Event and Span Records Text along with the picture? "), 12);
    put("StaticText1", StaticText1[0], 30, 40, 369, 20, 0);
    PushButton1 = printButton(QStringLiteral("Yes"));
    PushButton1->setDefault(true);
    put("PushButton1", PushButton1, 232, 64, 69, 20);
    PushButton2 = printButton(QStringLiteral("No"));
    put("PushButton2", PushButton2, 107, 64, 69, 20);
    EditField1 = new TextArea;
    EditField1->setCRLineEnds(true);
    put("EditField1", EditField1, 15, 42, 80, 22);
    // The area overlaps the question label (it spans 42 to 64 down, the label 40 to 60), so it has
    // to stay hidden. An explicit hide also keeps it hidden when the window is shown.
    EditField1->hide();
    StaticText1[1] = label(QStringLiteral("(Alt+Return)"), 10); // Option-Return on this desktop
    put("StaticText1", StaticText1[1], 104, 90, 85, 20, 1);
    CBcolors[0] = checkBox(QStringLiteral("use graph name colors"), 12, true);
    put("CBcolors", CBcolors[0], 20, 185, 160, 20, 0);
    Pmfont = printPopup();
    // The room up to the size popup, so a family such as "DejaVu Sans" shows whole.
    put("Pmfont", Pmfont, 192, 183, 132, 20);
    // Pmfont ends at 192 + 132 = 324, which leaves 4 before this popup; widening either one means
    // moving the other.
    PMsize = printPopup();
    put("PMsize", PMsize, 328, 182, 50, 20);
    StaticText1[2] = label(QStringLiteral("Font"), 10, Label::AlignCenter);
    put("StaticText1", StaticText1[2], 222, 163, 60, 20, 2);
    StaticText1[3] = label(QStringLiteral("Size"), 10, Label::AlignCenter);
    put("StaticText1", StaticText1[3], 324, 162, 60, 20, 3);
    Separator1 = new Separator;
    put("Separator1", Separator1, 58, 112, 323, 1);
    CBcolors[1] = checkBox(QStringLiteral("Month Numbers"), 12, false);
    put("Cbcolors", CBcolors[1], 20, 217, 161, 20, 1);
    Separator2 = new Separator;
    put("Separator2", Separator2, 28, 283, 343, 1);
    Slider1 = new Slider(Qt::Horizontal);
    // The range goes in before the value, so that 99 is set against 10 to 100 and not against
    // whatever range the slider starts with.
    Slider1->setRange(10, 100);
    Slider1->setValue(99);
    Slider1->setLineStep(1);
    Slider1->setPageStep(20);
    Slider1->setLiveScroll(true);
    put("Slider1", Slider1, 145, 328, 245, 16);
    // Written by hand to match the slider's starting value: ValueChanged is not attached yet, so
    // setting the slider does not update this label. Change both together.
    StaticText2 = label(QStringLiteral("99"), 10, Label::AlignRight);
    put("StaticText2", StaticText2, 191, 309, 30, 16);
    StaticText3 = label(QStringLiteral("% of paper used"), 12);
    put("StaticText3", StaticText3, 225, 307, 100, 20);
    GroupBox1 = new GroupBox(QStringLiteral("placement"));
    GroupBox1->setTextSize(12);
    put("GroupBox1", GroupBox1, 15, 310, 100, 100);
    // The order carries meaning: placePicture takes 1 as centred and 2 as the bottom edge. On a
    // page 600 high, a picture 200 high lands at y = 200 for 1 and y = 400 for 2.
    const char *vertical[] = {"top", "center", "bottom"};
    for (int i = 0; i < 3; ++i) {
        rbvert[std::size_t(i)] = radio(QString::fromLatin1(vertical[i]));
        // Positions are in the window's coordinates, not the box's: the rows fall at 331, 354 and
        // 377, inside a box that spans 310 to 410.
        GroupBox1->placeInside(rbvert[std::size_t(i)], 20, 331 + 23 * i, 80, 20);
        // The middle button is registered with a capital R, so a search by exact spelling must
        // allow for both forms.
        registerControl(QString::fromLatin1(i == 1 ? "Rbvert" : "rbvert"), rbvert[std::size_t(i)], i);
    }
    GroupBox2 = new GroupBox(QStringLiteral("placement"));
    GroupBox2->setTextSize(12);
    put("GroupBox2", GroupBox2, 127, 351, 270, 50);
    // Same numbering as the vertical set: placePicture centres for 1 and uses the right edge for
    // 2.
    const char *horizontal[] = {"Left", "middle", "Right"};
    // The two arrays run in step with the captions; the first button ends at 185 before the second
    // at 194, which ends at 274 before the third at 301.
    const int lefts[] = {135, 194, 301}, widths[] = {50, 80, 80};
    for (int i = 0; i < 3; ++i) {
        Rbhor[std::size_t(i)] = radio(QString::fromLatin1(horizontal[i]));
        GroupBox2->placeInside(Rbhor[std::size_t(i)], lefts[i], 375, widths[i], 20);
        registerControl(QStringLiteral("Rbhor"), Rbhor[std::size_t(i)], i);
    }
    StaticText4[0] = label(QStringLiteral("Graphics"), 12, Label::AlignCenter, true);
    put("StaticText4", StaticText4[0], 152, 286, 100, 20, 0);
    StaticText4[1] = label(QStringLiteral("Text"), 12, Label::AlignCenter, true);
    put("StaticText4", StaticText4[1], 10, 102, 50, 20, 1);
    Cbsamepage = checkBox(QStringLiteral("Start on graph page"), 12, false);
    put("Cbsamepage", Cbsamepage, 47, 250, 140, 20);
    Cbwrap = checkBox(QStringLiteral("Wrap around graphics"), 12, false);
    put("Cbwrap", Cbwrap, 208, 249, 160, 20);
    Pmmargins = printPopup();
    put("Pmmargins", Pmmargins, 290, 215, 60, 20);
    StaticText1[4] = label(QStringLiteral("margins (inch)"), 10, Label::AlignCenter);
    put("StaticText1", StaticText1[4], 205, 214, 80, 20, 4);
    CBnotes = checkBox(QStringLiteral("use Comments"), 10, true);
    put("CBnotes", CBnotes, 21, 153, 95, 20);
    CbnotesTop = checkBox(QStringLiteral("first"), 10, true);
    put("CbnotesTop", CbnotesTop, 122, 153, 50, 20);
    StaticText5 = label(QStringLiteral("title:"), 12);
    put("StaticText5", StaticText5, 44, 10, 45, 20);
    EFtitle = new TextField;
    EFtitle->setTextSize(12);
    put("EFtitle", EFtitle, 94, 9, 250, 22);
    CBdescriptions = checkBox(QStringLiteral("Descriptions"), 10, true);
    put("CBdescriptions", CBdescriptions, 87, 121, 80, 20);
    CBtime = checkBox(QStringLiteral("Time"), 10, true);
    put("CBtime", CBtime, 192, 121, 80, 20);
    CBtwocolumns = checkBox(QStringLiteral("two columns"), 12, false);
    put("CBtwocolumns", CBtwocolumns, 272, 121, 120, 20);
    // Called directly, and only after both popups have been created.
    PMsize_Open();
    Pmmargins_Open();
}

void Window4::AttachHandlers()
{
    // Button clicks run through Application::guarded, while the other controls take a plain
    // Action. Passing this as context makes Qt drop the connection when the window is destroyed.
    connect(PushButton1, &QPushButton::clicked, this, [this] { Application::guarded([this] { PushButton1_Action(); }); });
    connect(PushButton2, &QPushButton::clicked, this, [this] { Application::guarded([this] { PushButton2_Action(); }); });
    // The index is captured by value, so each handler keeps its own; a reference to i would dangle
    // once the loop ends.
    for (int i = 0; i < 2; ++i)
        CBcolors[std::size_t(i)]->Action = [this, i] { CBcolors_Action(i); };
    Slider1->ValueChanged = [this] { Slider1_ValueChanged(); };
    // One loop serves both sets because each has exactly three buttons.
    for (int i = 0; i < 3; ++i) {
        rbvert[std::size_t(i)]->Action = [this, i] { rbvert_Action(i); };
        Rbhor[std::size_t(i)]->Action = [this, i] { Rbhor_Action(i); };
    }
    CbnotesTop->Action = [this] { CbnotesTop_Action(); };
}
