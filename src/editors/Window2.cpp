/*
 * Builds the span editor's window and wires it up; what the handlers do once called is defined
 * elsewhere in the class. The constructor runs three stages in order: window frame, controls, menu
 * commands. Each control is created, given fixed coordinates, registered under a name and kept in
 * a member pointer, and the event bindings then hang lambdas or click handlers on those pointers.
 * The window's mode has no variable of its own: it lives in the state of the buttons, which two
 * methods set and two others read back.
 */
#include "editors/Window2.h"

#include "app/AppResources.h"
#include "platform/Application.h"
#include "platform/CheckBox.h"
#include "platform/ControlEvents.h"
#include "platform/DefaultButtons.h"
#include "platform/ImageWell.h"
#include "platform/Label.h"
#include "platform/Line.h"
#include "platform/PopupMenu.h"
#include "platform/Separator.h"
#include "platform/ShapeControl.h"
#include "platform/TextArea.h"
#include "platform/TextField.h"

#include <QPushButton>

// The elements of the three control arrays: a label, a line or a separator
// that knows its index in the array.
class Window2::StaticText1Element : public RecordEditing::IndexedControl<Label> {
    using IndexedControl::IndexedControl;
};

class Window2::Line1Element : public RecordEditing::IndexedControl<Line> {
    using IndexedControl::IndexedControl;
};

class Window2::Separator1Element : public RecordEditing::IndexedControl<Separator> {
    using IndexedControl::IndexedControl;
};

namespace {

using RecordEditing::makeButton;
using RecordEditing::makeLabel;
using RecordEditing::makeSwatch;

// Gives the name field and both quick-entry fields the same text size; the caller still has to
// place and register the result.
TextField *focusField()
{
    auto *f = new TextField;
    f->setTextSize(12);
    return f;
}

} // namespace

Window2::Window2()
{
    Layout();
    CreateControls();
    AddMenuHandlers();
}

void Window2::Layout()
{
    setFrame(FrameDocument);
    setTitle(QStringLiteral("span record"));
    setResizable(true);
    setMinimumContentSize(625, 450);
    // Minimum and maximum width are both 625, so the user can change only the height, between 450
    // and 2000. The fixed coordinates used for the controls rely on that width.
    setMaximumContentSize(625, 2000);
    setSize(625, 450);
}

void Window2::CreateControls()
{
    // This call must come first: BindControlEvents dereferences the member pointers it fills, and
    // they are null until then. The Open handlers follow once the controls exist and their events
    // are bound.
    _CreateControls0();
    BindControlEvents();
    PopupMenu6_Open();
    StaticText13_Open();
    IWtz_Open();
}

// The controls in the order they are made, each at its laid-out place.
void Window2::_CreateControls0()
{
    m_Rectangle3 = makeSwatch();
    placeControl(m_Rectangle3, 4, 229, 100, 18);
    registerControl(QStringLiteral("Rectangle3"), m_Rectangle3);

    // The white caption lies on top of Rectangle3: it spans 13 to 93 inside the swatch's 4 to 104,
    // with the same top and height. It is placed after the swatch because Qt draws later siblings
    // above earlier ones.
    m_StaticText8 = makeLabel(QStringLiteral("Descriptive Text :"), 9);
    m_StaticText8->setTextColor(QColor(255, 255, 255));
    placeControl(m_StaticText8, 13, 229, 80, 18);
    registerControl(QStringLiteral("StaticText8"), m_StaticText8);

    m_EditField2 = focusField();
    placeControl(m_EditField2, 52, 193, 465, 22);
    registerControl(QStringLiteral("EditField2"), m_EditField2);

    // The index serves three times: in the element itself, in the registration and as the slot in
    // m_StaticText1. That vector has 11 slots and is written unchecked, so an index above 10 needs
    // a larger vector in the header. The label is returned so that a caller can style it further,
    // as the brown captions do.
    const auto addCaption = [this](int index, const QString &text, int left, int top, int width, int height) {
        auto *l = new StaticText1Element(index, text);
        l->setTextSize(12);
        l->setBold(true);
        placeControl(l, left, top, width, height);
        registerControl(QStringLiteral("StaticText1"), l, index);
        m_StaticText1[std::size_t(index)] = l;
        return l;
    };
    addCaption(8, QStringLiteral("NAME:"), 11, 194, 39, 20);

    m_EditField3 = new TextArea;
    m_EditField3->setTextSize(12);
    m_EditField3->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // An always-present vertical bar keeps the text's wrapping width the same whether the text is
    // short or long.
    m_EditField3->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    placeControl(m_EditField3, 0, 249, 625, 148, true, true, true, false);
    registerControl(QStringLiteral("EditField3"), m_EditField3);

    auto *divider = new Line1Element(6);
    divider->BorderColor = QColor(93, 93, 93);
    placeControl(divider, 1, 186, 625, 1);
    divider->setEnds(1, 186, 625, 186);
    registerControl(QStringLiteral("Line1"), divider, 6);
    // m_Line1 has seven slots, so 6 is the last valid index; slots 0 to 5 stay null.
    m_Line1[6] = divider;

    m_Rectangle1 = makeSwatch();
    placeControl(m_Rectangle1, 279, 226, 31, 18);
    registerControl(QStringLiteral("Rectangle1"), m_Rectangle1);

    m_PopupMenu6 = new PopupMenu;
    m_PopupMenu6->setTextSize(12);
    placeControl(m_PopupMenu6, 453, 225, 162, 20);
    registerControl(QStringLiteral("PopupMenu6"), m_PopupMenu6);

    addCaption(10, QStringLiteral("Category"), 388, 228, 59, 14);

    m_srecord = makeButton(QStringLiteral("record"));
    m_srecord->setDefault(true);
    placeControl(m_srecord, 529, 415, 69, 20);
    registerControl(QStringLiteral("srecord"), m_srecord);

    m_scancel = makeButton(QStringLiteral("cancel"));
    DefaultButtons::setCancel(m_scancel, true);
    placeControl(m_scancel, 269, 415, 69, 20);
    registerControl(QStringLiteral("scancel"), m_scancel);

    m_Rectangle2 = makeSwatch();
    placeControl(m_Rectangle2, 334, 222, 48, 24);
    registerControl(QStringLiteral("Rectangle2"), m_Rectangle2);

    // Works like addCaption, with m_Separator1 holding three slots: indices 1 and 2 are used and
    // slot 0 stays null. Rule 1 at 315 falls between Rectangle1, which ends at 310, and
    // Rectangle2, which starts at 334.
    const auto addRule = [this](int index, int left) {
        auto *s = new Separator1Element(index);
        placeControl(s, left, 217, 7, 32);
        registerControl(QStringLiteral("Separator1"), s, index);
        m_Separator1[std::size_t(index)] = s;
    };
    addRule(1, 315);

    addCaption(9, QStringLiteral("color"), 239, 225, 36, 20);
    const QColor brown(153, 102, 51);
    addCaption(6, QStringLiteral("From:"), 0, 0, 38, 14)->setTextColor(brown);
    addCaption(7, QStringLiteral("To:"), 0, 69, 28, 14)->setTextColor(brown);

    m_sdone = makeButton(QStringLiteral("make timeline"));
    placeControl(m_sdone, 355, 415, 120, 20);
    registerControl(QStringLiteral("sdone"), m_sdone);

    // "delete" and "save Edit" start disabled and hidden, so a new window comes up in new-span
    // mode without a call to setNewSpanMode.
    m_sdelete = makeButton(QStringLiteral("delete"));
    m_sdelete->setEnabled(false);
    m_sdelete->setVisible(false);
    placeControl(m_sdelete, 174, 415, 69, 20);
    registerControl(QStringLiteral("sdelete"), m_sdelete);

    // Shares space with "record": this button covers 486 to 576 and "record" 529 to 598 in the
    // same row, so the two must not be shown together. The mode methods keep them in opposite
    // lists.
    m_ssaveedit = makeButton(QStringLiteral("save Edit"));
    m_ssaveedit->setEnabled(false);
    m_ssaveedit->setVisible(false);
    placeControl(m_ssaveedit, 486, 415, 90, 20);
    registerControl(QStringLiteral("ssaveedit"), m_ssaveedit);

    m_CBupdate = new CheckBox(QStringLiteral("Auto Update"));
    m_CBupdate->setTextSize(12);
    placeControl(m_CBupdate, 125, 225, 101, 20);
    registerControl(QStringLiteral("CBupdate"), m_CBupdate);

    // Quick fields start hidden and disabled, matching cbquick, which starts false. With a height
    // of 20, the tops 131 and 157 put their lower edges at 151 and 177, clear of the divider at
    // 186.
    const auto addQuickField = [this](const char *name, int top) {
        TextField *f = focusField();
        f->setEnabled(false);
        f->setVisible(false);
        placeControl(f, 278, top, 271, 20);
        registerControl(QString::fromLatin1(name), f);
        return f;
    };
    m_EFQ1 = addQuickField("EFQ1", 131);
    m_EFQ2 = addQuickField("EFQ2", 157);

    // Hidden along with the quick fields it explains. It ends at 277, just left of EFQ1, which
    // starts at 278.
    m_StaticText13 = makeLabel(QStringLiteral("m/d/y h:m:s"));
    m_StaticText13->setEnabled(false);
    m_StaticText13->setVisible(false);
    placeControl(m_StaticText13, 197, 133, 80, 16);
    registerControl(QStringLiteral("StaticText13"), m_StaticText13);

    addRule(2, 225);

    m_IWtz = new ImageWell;
    // Without an image the well merely stays blank; it is still placed, registered and bound to
    // its mouse handler.
    if (const auto globe = ZORVblueearth())
        m_IWtz->setImage(*globe);
    placeControl(m_IWtz, 478, 62, 32, 32);
    registerControl(QStringLiteral("IWtz"), m_IWtz);

    m_StaticText9 = makeLabel(QStringLiteral("TZ = "));
    m_StaticText9->setTextAlign(Label::AlignCenter);
    placeControl(m_StaticText9, 515, 68, 31, 20);
    registerControl(QStringLiteral("StaticText9"), m_StaticText9);

    m_STtz = makeLabel(QStringLiteral("?"));
    m_STtz->setBold(true);
    placeControl(m_STtz, 547, 68, 68, 20);
    registerControl(QStringLiteral("STtz"), m_STtz);
}

// Needs every control bound here to exist already. The lambdas capture this, so they must not be
// called after the window is gone. The MouseDown lambdas pass the handler's bool back to the
// control, so its return value matters.
void Window2::BindControlEvents()
{
    RecordEditing::onClick(this, m_srecord, &Window2::srecord_Action);
    RecordEditing::onClick(this, m_scancel, &Window2::scancel_Action);
    RecordEditing::onClick(this, m_sdone, &Window2::sdone_Action);
    RecordEditing::onClick(this, m_sdelete, &Window2::sdelete_Action);
    RecordEditing::onClick(this, m_ssaveedit, &Window2::ssaveedit_Action);
    m_EditField2->LostFocus = [this] { EditField2_LostFocus(); };
    m_EditField2->GotFocus = [this] { EditField2_GotFocus(); };
    m_Rectangle1->MouseDown = [this](int x, int y) { return Rectangle1_MouseDown(x, y); };
    m_PopupMenu6->Change = [this] { PopupMenu6_Change(); };
    m_IWtz->MouseDown = [this](int x, int y) { return IWtz_MouseDown(x, y); };
    m_EFQ1->LostFocus = [this] { EFQ1_LostFocus(); };
    m_EFQ2->LostFocus = [this] { EFQ2_LostFocus(); };
    m_EFQ2->GotFocus = [this] { EFQ2_GotFocus(); };
    m_StaticText13->MouseDown = [this](int x, int y) { return StaticText13_MouseDown(x, y); };
    // An installed filter lets eventFilter see these two fields' events before the fields do, and
    // a true result there stops the event. They are the same two fields whose focus is tracked in
    // eq2gotfocus and namegotfocus.
    m_EFQ2->installEventFilter(this);
    m_EditField2->installEventFilter(this);
}

void Window2::AddMenuHandlers()
{
    // The command names are plain strings, so the compiler catches a wrong handler but not a
    // misspelt name. Their capitalisation is not uniform, as "editcalendar" beside "EditDatePaste"
    // shows.
    RecordEditing::addMenuHandlers<Window2>(this, {
        {"ZORVHelpWindow", &Window2::_ZORVHelpWindow_Action},
        {"EditDatePaste", &Window2::_EditDatePaste_Action},
        {"editcalendar", &Window2::_editcalendar_Action},
        {"MacDateenddate", &Window2::_MacDateenddate_Action},
        {"MacDatestartdate", &Window2::_MacDatestartdate_Action},
        {"RecordOptionsSwitchDates", &Window2::_RecordOptionsSwitchDates_Action},
        {"AddIntervaltostart", &Window2::_AddIntervaltostart_Action},
        {"AddIntervalfromEnd", &Window2::_AddIntervalfromEnd_Action},
        {"RecordOptionsZeroSeconds", &Window2::_RecordOptionsZeroSeconds_Action},
        {"RecordOptionsTextInput", &Window2::_RecordOptionsTextInput_Action},
        {"RecordOptionsNextRecord", &Window2::_RecordOptionsNextRecord_Action},
        {"RecordOptionsPreviousRecord", &Window2::_RecordOptionsPreviousRecord_Action},
        {"EditDatePasteSet", &Window2::_EditDatePasteSet_Action},
        {"editfind", &Window2::_editfind_Action},
    });
}

// Slots 6 to 10 are filled during construction; StaticText1(3), for instance, gives null, so
// callers using a variable index must check the result.
Label *Window2::StaticText1(int index) const
{
    return RecordEditing::element(m_StaticText1, index);
}

Line *Window2::Line1(int index) const
{
    return RecordEditing::element(m_Line1, index);
}

Separator *Window2::Separator1(int index) const
{
    return RecordEditing::element(m_Separator1, index);
}

// ---- Modes ---------------------------------------------------------------------

void Window2::setNewSpanMode()
{
    // "cancel" is in neither list because no mode hides it; the edit arrangement names it among
    // the shown buttons.
    RecordEditing::setModeButtons({m_srecord, m_sdone}, {m_ssaveedit, m_sdelete});
}

void Window2::setEditMode()
{
    RecordEditing::setModeButtons({m_scancel, m_ssaveedit, m_sdelete}, {m_srecord, m_sdone});
}

bool Window2::newSpanMode() const
{
    // The enabled state of "record" is the mode itself, so disabling that button for some other
    // reason would make the editor report edit mode.
    return m_srecord->isEnabled();
}

bool Window2::saveEditVisible() const
{
    // Qt's isHidden reports only whether the button itself was hidden, while isVisible would also
    // be false whenever the whole window is hidden. The answer therefore still reflects the mode
    // while the editor is off screen.
    return !m_ssaveedit->isHidden();
}
