/*
 * Builds the event editor's window and wires its controls and menu commands to their handlers. The
 * constructor sizes the window, creates the controls, binds them, runs the Open handlers that give
 * some of them their starting content, and registers the menu commands last. Binding dereferences
 * the control pointers, so creation has to come first. The date box is not among these controls:
 * datebox stays null until Event_Open embeds it, so a handler that uses it must not run before
 * then. Afterwards the two mode methods swap the buttons along the bottom edge.
 */
#include "editors/Window1.h"

#include "app/AppResources.h"
#include "platform/Application.h"
#include "platform/ControlEvents.h"
#include "platform/DefaultButtons.h"
#include "platform/ImageWell.h"
#include "platform/Label.h"
#include "platform/PopupMenu.h"
#include "platform/Separator.h"
#include "platform/ShapeControl.h"
#include "platform/TextArea.h"
#include "platform/TextField.h"

#include <QPushButton>

// The elements of the two control arrays: a label or a separator that knows
// its index in the array.
class Window1::StaticText1Element : public RecordEditing::IndexedControl<Label> {
    using IndexedControl::IndexedControl;
};

class Window1::Separator1Element : public RecordEditing::IndexedControl<Separator> {
    using IndexedControl::IndexedControl;
};

namespace {

using RecordEditing::makeButton;
using RecordEditing::makeLabel;
using RecordEditing::makeSwatch;

} // namespace

Window1::Window1()
{
    Layout();
    CreateControls();
    AddMenuHandlers();
}

void Window1::Layout()
{
    setFrame(FrameDocument);
    setTitle(QStringLiteral("event record"));
    setResizable(true);
    // Equal minimum and maximum widths fix the window at 619, so only the height can change, from
    // 430 to 2000. Event_Resized therefore adjusts vertical positions and heights and leaves every
    // x and width alone.
    setMinimumContentSize(619, 430);
    setMaximumContentSize(619, 2000);
    setSize(619, 430);
}

void Window1::CreateControls()
{
    _CreateControls0();
    BindControlEvents();
    // The Open handlers are called by hand once their controls exist. PopupMenu6_Open fills the
    // category rows, which Event_Open fills again, and StaticText10_Open replaces the label's text
    // from _CreateControls0.
    PopupMenu6_Open();
    StaticText10_Open();
    IWtz_Open();
}

// The controls in tab order, each at its laid-out place.
void Window1::_CreateControls0()
{
    m_done = makeButton(QStringLiteral("Done (make TimeLine)"));
    placeControl(m_done, 180, 393, 162, 20);
    registerControl(QStringLiteral("done"), m_done);

    m_EditField2 = new TextField;
    m_EditField2->setTextSize(12);
    placeControl(m_EditField2, 48, 88, 465, 22);
    registerControl(QStringLiteral("EditField2"), m_EditField2);

    // Each caption goes into the slot of its own index, so index must stay below 9, the fixed size
    // of m_StaticText1; the subscript is not checked. The calls are spread through this method,
    // not grouped, to keep each caption at its place in the control order.
    const auto addCaption = [this](int index, const QString &text, int left, int top, int width, int height) {
        auto *l = new StaticText1Element(index, text);
        l->setTextSize(12);
        l->setBold(true);
        placeControl(l, left, top, width, height);
        registerControl(QStringLiteral("StaticText1"), l, index);
        m_StaticText1[std::size_t(index)] = l;
    };
    addCaption(6, QStringLiteral("NAME:"), 8, 89, 39, 20);

    m_EditField3 = new TextArea;
    m_EditField3->setTextSize(12);
    m_EditField3->setText(QStringLiteral("*******"));
    m_EditField3->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_EditField3->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The size agrees with Event_Resized, which sets the height to window height - top - 57: 430 -
    // 140 - 57 = 233. Changing the top or height here without changing the 57 there makes the box
    // jump at the first resize.
    placeControl(m_EditField3, 0, 140, 619, 233, true, true, true, false);
    registerControl(QStringLiteral("EditField3"), m_EditField3);

    m_StaticText8 = makeLabel(QStringLiteral("Descriptive Text:"), 10);
    placeControl(m_StaticText8, 6, 122, 100, 14);
    registerControl(QStringLiteral("StaticText8"), m_StaticText8);

    m_Rectangle1 = makeSwatch();
    placeControl(m_Rectangle1, 274, 117, 31, 18);
    registerControl(QStringLiteral("Rectangle1"), m_Rectangle1);

    m_PopupMenu6 = new PopupMenu;
    m_PopupMenu6->setTextSize(12);
    placeControl(m_PopupMenu6, 444, 116, 162, 20);
    registerControl(QStringLiteral("PopupMenu6"), m_PopupMenu6);

    addCaption(8, QStringLiteral("Category"), 378, 118, 61, 15);

    m_record = makeButton(QStringLiteral("record"));
    m_record->setDefault(true);
    placeControl(m_record, 497, 393, 69, 20);
    registerControl(QStringLiteral("record"), m_record);

    m_Rectangle2 = makeSwatch();
    placeControl(m_Rectangle2, 328, 116, 40, 19);
    registerControl(QStringLiteral("Rectangle2"), m_Rectangle2);

    // Hidden and disabled at first because the window starts in new-event mode. It spans x 506 to
    // 606 and "record" 497 to 566, so the two would overlap if both were shown; setEditMode and
    // setNewEventMode exchange them.
    m_saveEdit = makeButton(QStringLiteral("Save Edit"));
    m_saveEdit->setEnabled(false);
    m_saveEdit->setVisible(false);
    placeControl(m_saveEdit, 506, 392, 100, 20);
    registerControl(QStringLiteral("saveEdit"), m_saveEdit);

    // Works like addCaption, with m_Separator1 fixed at five slots, so index may be 0 to 4.
    const auto addRule = [this](int index, int left, int top, int width, int height) {
        auto *s = new Separator1Element(index);
        placeControl(s, left, top, width, height);
        registerControl(QStringLiteral("Separator1"), s, index);
        m_Separator1[std::size_t(index)] = s;
    };
    addRule(0, 8, 77, 592, 4);
    addRule(4, 314, 110, 1, 29);

    addCaption(7, QStringLiteral("color"), 231, 116, 39, 20);

    m_cancel = makeButton(QStringLiteral("cancel"));
    DefaultButtons::setCancel(m_cancel, true);
    placeControl(m_cancel, 415, 393, 69, 20);
    registerControl(QStringLiteral("cancel"), m_cancel);

    // Starts hidden for the same reason as "Save Edit": it begins at x 321 while "Done (make
    // TimeLine)" runs to 342.
    m_delete = makeButton(QStringLiteral("delete"));
    m_delete->setEnabled(false);
    m_delete->setVisible(false);
    placeControl(m_delete, 321, 393, 69, 20);
    registerControl(QStringLiteral("delete"), m_delete);

    // The quick entry and its order label start hidden and disabled to match cbquick, which starts
    // false. _RecordOptionsTextInput_Action flips the flag and applies it to both, so a different
    // starting state here would put them out of step.
    m_EFQ1 = new TextField;
    m_EFQ1->setTextSize(12);
    m_EFQ1->setEnabled(false);
    m_EFQ1->setVisible(false);
    placeControl(m_EFQ1, 303, 56, 271, 20);
    registerControl(QStringLiteral("EFQ1"), m_EFQ1);

    m_StaticText10 = makeLabel(QStringLiteral("m/d/y h:m:s"));
    m_StaticText10->setEnabled(false);
    m_StaticText10->setVisible(false);
    placeControl(m_StaticText10, 217, 58, 77, 16);
    registerControl(QStringLiteral("StaticText10"), m_StaticText10);

    // Without a globe image the well is still placed and registered, so the binding of its
    // MouseDown has a control to work on.
    m_IWtz = new ImageWell;
    if (const auto globe = ZORVblueearth())
        m_IWtz->setImage(*globe);
    placeControl(m_IWtz, 466, 23, 32, 32);
    registerControl(QStringLiteral("IWtz"), m_IWtz);

    m_StaticText11 = makeLabel(QStringLiteral("TZ = "));
    m_StaticText11->setTextAlign(Label::AlignCenter);
    placeControl(m_StaticText11, 503, 29, 31, 20);
    registerControl(QStringLiteral("StaticText11"), m_StaticText11);

    m_STtz = makeLabel(QStringLiteral("?"));
    m_STtz->setBold(true);
    placeControl(m_STtz, 535, 29, 71, 20);
    registerControl(QStringLiteral("STtz"), m_STtz);
}

// Needs every control named here to exist already. Leaving EFQ1 is what carries its typed text
// into the date box, through EFQ1_LostFocus; the name field's focus handlers only keep a flag.
void Window1::BindControlEvents()
{
    RecordEditing::onClick(this, m_done, &Window1::done_Action);
    RecordEditing::onClick(this, m_record, &Window1::record_Action);
    RecordEditing::onClick(this, m_saveEdit, &Window1::saveEdit_Action);
    RecordEditing::onClick(this, m_cancel, &Window1::cancel_Action);
    RecordEditing::onClick(this, m_delete, &Window1::delete_Action);
    m_EditField2->LostFocus = [this] { EditField2_LostFocus(); };
    m_EditField2->GotFocus = [this] { EditField2_GotFocus(); };
    m_EFQ1->LostFocus = [this] { EFQ1_LostFocus(); };
    m_EFQ1->GotFocus = [this] { EFQ1_GotFocus(); };
    m_Rectangle1->MouseDown = [this](int x, int y) { return Rectangle1_MouseDown(x, y); };
    m_PopupMenu6->Change = [this] { PopupMenu6_Change(); };
    m_StaticText10->MouseDown = [this](int x, int y) { return StaticText10_MouseDown(x, y); };
    m_IWtz->MouseDown = [this](int x, int y) { return IWtz_MouseDown(x, y); };
    // As the filter for both text fields, the window sees their events in eventFilter before the
    // fields do, and returning true there keeps an event from its field.
    m_EFQ1->installEventFilter(this);
    m_EditField2->installEventFilter(this);
}

void Window1::AddMenuHandlers()
{
    // Commands are matched by these strings, so a misspelt name still compiles.
    RecordEditing::addMenuHandlers<Window1>(this, {
        {"ZORVHelpWindow", &Window1::_ZORVHelpWindow_Action},
        {"EditDatePaste", &Window1::_EditDatePaste_Action},
        {"editcalendar", &Window1::_editcalendar_Action},
        {"MacDatestartdate", &Window1::_MacDatestartdate_Action},
        {"RecordOptionsZeroSeconds", &Window1::_RecordOptionsZeroSeconds_Action},
        {"RecordOptionsTextInput", &Window1::_RecordOptionsTextInput_Action},
        {"RecordOptionsNextRecord", &Window1::_RecordOptionsNextRecord_Action},
        {"RecordOptionsPreviousRecord", &Window1::_RecordOptionsPreviousRecord_Action},
        {"EditDatePasteSet", &Window1::_EditDatePasteSet_Action},
        {"editfind", &Window1::_editfind_Action},
    });
}

Label *Window1::StaticText1(int index) const
{
    // Slots 0 to 5 are never filled and stay null; 6, 7 and 8 hold the captions.
    return RecordEditing::element(m_StaticText1, index);
}

Separator *Window1::Separator1(int index) const
{
    // Slots 1 to 3 stay null, as only rules 0 and 4 are made.
    return RecordEditing::element(m_Separator1, index);
}

// ---- Modes ---------------------------------------------------------------------

void Window1::setNewEventMode()
{
    // "cancel" is in neither list, so this switch leaves it as it is.
    RecordEditing::setModeButtons({m_record, m_done}, {m_saveEdit, m_delete});
}

void Window1::setEditMode()
{
    RecordEditing::setModeButtons({m_cancel, m_saveEdit, m_delete}, {m_record, m_done});
}

bool Window1::saveEditVisible() const
{
    // isHidden() tells whether the button itself was hidden, so the answer still gives the mode
    // while the whole editor is hidden; isVisible() would then be false in both modes.
    return !m_saveEdit->isHidden();
}
