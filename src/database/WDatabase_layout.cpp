// The database window's design: its 107 controls under 76 names, made in
// the window's creation order from one table. Controls inside a placard or
// a group box are placed at their offset inside it and move with it.

#include "database/ExImOptions.h"
#include "database/WDatabase.h"

#include "platform/BevelButton.h"
#include "platform/CaptionFit.h"
#include "platform/CheckBox.h"
#include "platform/GroupBox.h"
#include "platform/ImageWell.h"
#include "platform/Label.h"
#include "platform/ListBox.h"
#include "platform/Placard.h"
#include "platform/PopupMenu.h"
#include "platform/RadioButton.h"
#include "platform/Separator.h"
#include "platform/ShapeControl.h"
#include "platform/TextField.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QPushButton>

namespace {

// Turns a table of design rows into the window's live controls. CreateControls walks the rows
// once; for each, make() builds and styles a widget without a parent, and the loop then places it,
// sets its visible and enabled state and registers it under its name and index. Because parents
// are found through that same register, a panel's row has to stand above the rows of the controls
// inside it. Once the loop is done, applyDesignDetails looks controls up by name to add colours,
// list styles and widths that depend on neighbours, so a name changed in the table must be changed
// there too.
enum LayoutKind { List, Panel, Field, Text, Bevel, Button, Rule, Swatch, Check, Popup, Group, Radio, Well };
// One bit each, so a row can join several with |: Bold | Off is 4 + 3 = 7. CreateControls acts on
// Hidden and Disabled for all kinds; the other bits count only for the kinds whose case in make()
// reads them, apart from On for a radio button, which CreateControls applies.
enum Flag : unsigned {
    Hidden = 1, Disabled = 2, Bold = 4, Centre = 8, Right = 16, Multi = 32, Underline = 64, On = 128, Default = 256
};
// The two states are set separately, so bringing such a control into use takes both showing and
// enabling it.
constexpr unsigned Off = Hidden | Disabled;

// One control as designed. All members are plain values or pointers to string literals, so rows
// can be copied and kept without owning anything. Members that a kind has no use for are 0 or ""
// in its rows.
struct Design {
    const char *name;
    // Tells apart the controls that share a name. Rows need not follow index order: stimport has
    // its 2 before its 0.
    int index;          // -1 for a single control
    LayoutKind kind;
    // Has to name a control with index -1 from a row further up, because the lookup passes the
    // name alone. Nesting may go deeper than one level: RB1 stands in GroupBox1, which stands in
    // PlacardImport.
    const char *parent; // "" for the window
    int x, y, w, h;
    const char *text;
    int size;           // points; 0 the default
    unsigned flags;
    int limit;          // text fields: the typing limit; bevel buttons: the bevel (0 small, 2 large)
};

// Light orange (dates and years) and light green (times) of the edit panel's fields.
const QColor kDateField(255, 204, 102);
const QColor kTimeField(204, 255, 102);

// The one list of rows, built on the first call and returned by reference afterwards, so
// CreateControls and applyDesignDetails work from the same data. Row order is creation order, and
// in Qt a later sibling lies above an earlier one until something is raised.
const std::vector<Design> &design()
{
    // Read a row in the order of Design: EFM1 is a single field inside PlacardEdit at 395,27, 20
    // wide and 18 high, holding "1" in bold 10 point, with a typing limit of 2.
    static const std::vector<Design> d{
        // ---- records panes, file list, edit panel
        {"listbox1", 1, List, "", 473, 76, 100, 100, "", 12, Off, 0},
        {"ListBoxFC", -1, List, "", 329, 31, 100, 100, "", 0, 0, 0},
        {"PlacardEdit", -1, Panel, "", 647, 388, 580, 133, "", 0, Off, 0},
        {"EFname", -1, Field, "PlacardEdit", 88, 19, 136, 21, "", 12, 0, 0},
        {"stedit11", 0, Text, "PlacardEdit", 40, 19, 35, 16, "Name:", 10, 0, 0},
        {"stedit11", 1, Text, "PlacardEdit", 25, 64, 45, 16, "category:", 10, 0, 0},
        {"BevelButton1", 1, Bevel, "PlacardEdit", 18, 104, 40, 16, "Text", 10, 0, 0},
        {"BevelButton1", 0, Bevel, "PlacardEdit", 75, 104, 28, 16, "File:", 10, 0, 2},
        {"EFM1", -1, Field, "PlacardEdit", 395, 27, 20, 18, "1", 10, Bold, 2},
        {"EFD1", -1, Field, "PlacardEdit", 425, 27, 20, 18, "1", 10, Bold, 2},
        {"EFH1", -1, Field, "PlacardEdit", 467, 27, 20, 18, "00", 10, Bold, 2},
        {"EFmin1", -1, Field, "PlacardEdit", 494, 27, 20, 18, "00", 10, Bold, 2},
        {"EFS1", -1, Field, "PlacardEdit", 520, 27, 20, 18, "00", 10, Bold, 2},
        {"EFY2", -1, Field, "PlacardEdit", 303, 72, 80, 18, "", 10, Bold, 11},
        {"EFM2", -1, Field, "PlacardEdit", 395, 72, 20, 18, "", 10, Bold, 2},
        {"EFD2", -1, Field, "PlacardEdit", 425, 72, 20, 18, "", 10, Bold, 2},
        {"EFH2", -1, Field, "PlacardEdit", 466, 72, 20, 18, "", 10, Bold, 2},
        {"EFmin2", -1, Field, "PlacardEdit", 493, 72, 20, 18, "", 10, Bold, 2},
        {"EFS2", -1, Field, "PlacardEdit", 519, 72, 20, 18, "", 10, Bold, 2},
        {"StaticText5", -1, Text, "PlacardEdit", 276, 71, 20, 20, "AD", 10, Bold | Right, 0},
        {"PBsavedbedit", -1, Button, "PlacardEdit", 425, 103, 69, 20, "Save", 12, Default, 0},
        {"Separator2", -1, Rule, "PlacardEdit", 266, 22, 2, 64, "", 0, 0, 0},
        {"StaticText10", -1, Text, "PlacardEdit", 271, 96, 130, 11, "event(clear lower fields)", 9, Bold | Centre, 0},
        {"STCOMMAS", -1, Text, "PlacardEdit", 293, 52, 90, 12, "99,567,777,777", 9, Centre | Hidden, 0},
        {"StaticText14", 0, Text, "PlacardEdit", 397, 8, 15, 12, "M", 9, Bold | Centre, 0},
        {"StaticText14", 1, Text, "PlacardEdit", 428, 7, 15, 12, "D", 9, Bold | Centre, 0},
        {"StaticText14", 2, Text, "PlacardEdit", 470, 6, 15, 12, "H", 9, Bold | Centre, 0},
        {"StaticText14", 3, Text, "PlacardEdit", 497, 5, 15, 12, "m", 9, Bold | Centre, 0},
        {"StaticText14", 4, Text, "PlacardEdit", 524, 4, 15, 12, "s", 9, Bold | Centre, 0},
        {"STcat", -1, Text, "PlacardEdit", 78, 62, 165, 20, "No Category", 0, 0, 0},
        {"StaticText4", -1, Text, "PlacardEdit", 276, 25, 20, 18, "AD", 10, Bold | Right, 0},
        {"Rcolor", -1, Swatch, "PlacardEdit", 11, 22, 15, 15, "", 0, 0, 0},
        {"EFY1", -1, Field, "PlacardEdit", 303, 27, 80, 18, "", 10, Bold, 11},
        {"efdbfile", -1, Text, "PlacardEdit", 120, 103, 145, 16, "", 10, Multi, 0},
        {"listbox1", 0, List, "", 0, 0, 100, 100, "", 12, 0, 0},
        // ---- import mapping list, export panel
        {"ListBox2", -1, List, "", -170, 100, 375, 165, "", 12, Hidden, 0},
        {"PlacardExport", -1, Panel, "", -38, 370, 580, 180, "", 0, Off, 0},
        {"StaticText12", 1, Text, "PlacardExport", 24, 7, 540, 18, "Name^datetime1^datetime2.", 12, Multi, 0},
        {"CBtitles", -1, Check, "PlacardExport", 23, 82, 172, 15, "Line For Column Titles.", 12, 0, 0},
        {"CBtime", -1, Check, "PlacardExport", 23, 107, 66, 15, "Time.", 12, On, 0},
        {"CBjoin", -1, Check, "PlacardExport", 82, 104, 103, 15, "Join To Date.", 12, On, 0},
        {"stexport", 1, Text, "PlacardExport", 14, 59, 100, 20, "Include...", 0, 0, 0},
        {"CBcat", -1, Check, "PlacardExport", 14, 147, 79, 15, "Category,", 12, 0, 0},
        {"CBfile", -1, Check, "PlacardExport", 95, 147, 47, 15, "File,", 12, 0, 0},
        {"CBtext", -1, Check, "PlacardExport", 145, 147, 50, 15, "Text.", 12, 0, 0},
        {"CBetag", -1, Check, "PlacardExport", 24, 125, 133, 16, "Time Number Tag.", 12, 0, 0},
        {"Separator3", 0, Rule, "PlacardExport", 205, 91, 2, 65, "", 0, 0, 0},
        {"CBenddates", -1, Check, "PlacardExport", 218, 104, 85, 15, "End Dates.", 12, On, 0},
        {"stexport", 0, Text, "PlacardExport", 218, 147, 41, 13, "Events", 12, 0, 0},
        {"PMeventD2", -1, Popup, "PlacardExport", 263, 149, 108, 20, "", 12, 0, 0},
        {"CBepad", -1, Check, "PlacardExport", 218, 82, 162, 16, "Pad AD Years (4 digits).", 12, On, 0},
        {"CBeBC", -1, Check, "PlacardExport", 220, 125, 80, 16, "No BC.", 12, Off, 0},
        {"EFeBCtag", -1, Field, "PlacardExport", 304, 122, 40, 20, "BC", 12, Hidden, 5},
        {"PMedateformat", -1, Popup, "PlacardExport", 107, 34, 150, 20, "", 12, 0, 0},
        {"PMeseperator", -1, Popup, "PlacardExport", 262, 34, 50, 20, "", 12, 0, 0},
        {"PMeclock", -1, Popup, "PlacardExport", 317, 34, 105, 20, "", 12, 0, 0},
        {"stexport", 2, Text, "PlacardExport", 14, 34, 88, 20, "Date Format:", 0, 0, 0},
        {"GroupBox2", -1, Group, "PlacardExport", 432, 34, 132, 100, "Encoding", 0, 0, 0},
        {"RBencodeExport", 0, Radio, "GroupBox2", 8, 48, 111, 20, "MacRoman (ASCII)", 10, 0, 0},
        {"RBencodeExport", 1, Radio, "GroupBox2", 8, 68, 111, 20, "UniCode (UTF-8)", 10, 0, 0},
        {"RBencodeExport", 2, Radio, "GroupBox2", 8, 27, 111, 20, "System Default", 10, 0, 0},
        {"PBexport", -1, Button, "PlacardExport", 458, 145, 80, 26, "Export", 16, 0, 0},
        // ---- import panel
        {"PlacardImport", -1, Panel, "", 647, 82, 580, 213, "", 0, Off, 0},
        {"PBopentextfile", -1, Button, "PlacardImport", 14, 34, 50, 18, "Read", 12, 0, 0},
        {"EFstartrecord", -1, Field, "PlacardImport", 102, 33, 60, 20, "1", 12, 0, 7},
        {"Efnumberofrecords", -1, Field, "PlacardImport", 190, 33, 52, 20, "99", 12, 0, 6},
        {"stimport", 2, Text, "PlacardImport", 166, 36, 22, 15, "For", 12, 0, 0},
        {"Separator1", 0, Rule, "PlacardImport", 4, 63, 576, 4, "", 0, 0, 0},
        {"Separator1", 1, Rule, "PlacardImport", 246, 9, 4, 57, "", 0, 0, 0},
        {"stimport", 0, Text, "PlacardImport", 12, 9, 190, 20, "1) Open Text File Records:", 12, Bold, 0},
        {"stimport", 1, Text, "PlacardImport", 68, 36, 32, 15, "From", 12, 0, 0},
        {"stimport", 3, Text, "PlacardImport", 262, 10, 190, 20, "2) Set ZORV Fields For Record:", 12, Bold, 0},
        {"PBnextRecord", -1, Button, "PlacardImport", 463, 12, 112, 20, "Next Record (n)", 12, Off, 0},
        {"PMfieldlist", -1, Popup, "PlacardImport", 348, 34, 110, 20, "", 12, Disabled, 0},
        {"stimport", 5, Text, "PlacardImport", 463, 37, 112, 14, "0 of 0 records", 12, Centre, 0},
        {"stimport", 6, Text, "PlacardImport", 17, 74, 157, 20, "3) Process Text Records:", 12, Bold, 0},
        {"PBchecktext", -1, Button, "PlacardImport", 181, 74, 70, 20, "Check (c)", 12, 0, 0},
        {"stimport", 7, Text, "PlacardImport", 271, 74, 24, 20, "4)", 12, Bold, 0},
        {"PBcheckedits", -1, Button, "PlacardImport", 291, 75, 108, 20, "Check List (d)", 12, Bold | Off, 0},
        {"stimport", 8, Text, "PlacardImport", 422, 74, 15, 20, "5)", 12, Bold, 0},
        {"PBimport", -1, Button, "PlacardImport", 444, 74, 69, 20, "import", 12, Bold | Off, 0},
        {"Separator1", 2, Rule, "PlacardImport", 4, 101, 576, 4, "", 0, 0, 0},
        {"Separator1", 3, Rule, "PlacardImport", 261, 70, 4, 30, "", 0, 0, 0},
        {"Separator1", 4, Rule, "PlacardImport", 409, 70, 4, 30, "", 0, 0, 0},
        {"stimport", 9, Text, "PlacardImport", 225, 109, 148, 20, "SETTINGS FOR FIELDS", 12, Bold | Underline | Centre, 0},
        {"CBijoin", -1, Check, "PlacardImport", 230, 132, 125, 20, "Join time to date.", 12, 0, 0},
        {"stimport", 10, Text, "PlacardImport", 255, 160, 60, 20, "no bc tag", 12, Right, 0},
        {"CBibctag", -1, Check, "PlacardImport", 230, 160, 20, 20, "", 12, 0, 0},
        {"efibctag", -1, Field, "PlacardImport", 323, 160, 40, 20, "B.C.", 12, Off, 4},
        {"stimport", 11, Text, "PlacardImport", 12, 110, 76, 20, "Date Format:", 12, 0, 0},
        {"PMdateformat", -1, Popup, "PlacardImport", 96, 110, 128, 20, "", 12, 0, 0},
        {"stimport", 12, Text, "PlacardImport", 25, 135, 60, 20, "Separator:", 12, 0, 0},
        {"PMisep", -1, Popup, "PlacardImport", 95, 138, 112, 20, "", 12, 0, 0},
        {"CBshortYear", -1, Check, "PlacardImport", 13, 161, 90, 20, "2 digit year", 12, 0, 0},
        {"PM2digit", -1, Popup, "PlacardImport", 124, 163, 83, 20, "", 12, Off, 0},
        {"stimport", 13, Text, "PlacardImport", 46, 189, 40, 20, "Time:", 12, 0, 0},
        {"PMclock", -1, Popup, "PlacardImport", 99, 189, 108, 20, "", 12, 0, 0},
        {"stimport", 14, Text, "PlacardImport", 234, 188, 76, 20, "Empty Fields:", 12, 0, 0},
        {"CBemptyfields", -1, Check, "PlacardImport", 317, 189, 68, 20, "No Fill", 12, On, 0},
        {"GroupBox1", -1, Group, "PlacardImport", 401, 115, 150, 88, "Encoding", 12, 0, 0},
        {"RB1", 0, Radio, "GroupBox1", 11, 44, 130, 16, "MacRoman (ASCII)", 10, 0, 0},
        {"RB1", 1, Radio, "GroupBox1", 11, 63, 130, 16, "Unicode (UTF-8)", 10, 0, 0},
        {"RB1", 2, Radio, "GroupBox1", 11, 26, 100, 16, "System Default", 10, On, 0},
        {"stimport", 4, Text, "PlacardImport", 256, 35, 90, 14, "Field Property:", 12, 0, 0},
        // ---- on the window, made last
        {"WindowSplit", -1, Well, "", 0, 277, 601, 15, "", 0, Off, 0},
        {"StaticText1", -1, Text, "", 11, 14, 261, 20, "Updating Database ....", 16, Off, 0},
        {"L5", -1, List, "", 933, -50, 100, 100, "", 0, Off, 0},
    };
    return d;
}

// The rows of a popup menu at design.
QStringList popupRows(const QString &name)
{
    // These rows are given here and returned before the options are searched. The blanks after the
    // dot are part of the third row's text, so a comparison with "." alone does not match it.
    if (name == QLatin1String("PMeseperator"))
        return {QStringLiteral("/"), QStringLiteral("-"), QStringLiteral(".          ")};
    // The option is found by the control name it carries, so a menu's name in the design table
    // must equal that name exactly, case included. The first match wins.
    for (const ExImOption &o : exImOptions()) {
        if (name == QLatin1String(o.control))
            return o.rows;
    }
    // An unknown name is no error: make() then leaves the menu without rows and without a
    // selection.
    return {};
}

// Builds the widget for one row and gives it its text and style, nothing more. It comes back
// without a parent, so the caller must give it one to settle who deletes it; position, visibility
// and the enabled state are the caller's work too.
QWidget *make(const Design &c)
{
    const QString text = QString::fromLatin1(c.text);
    switch (c.kind) {
    case List: {
        auto *l = new ListBox;
        l->setTextSize(c.size);
        return l;
    }
    case Panel: return new Placard;
    case Field: {
        auto *f = new TextField;
        // The design text has to fit the row's limit where one is given: "B.C." in efibctag fills
        // its limit of 4 exactly.
        f->setText(text);
        f->setLimitText(c.limit);
        f->setTextSize(c.size);
        // The masked flag converts to bool by being nonzero, so Bold gives true although its bit
        // is 4. The other flag tests in this switch rely on the same conversion.
        f->setBold(c.flags & Bold);
        return f;
    }
    case Text: {
        auto *l = new Label(text);
        l->setTextSize(c.size);
        l->setBold(c.flags & Bold);
        l->setMultiline(c.flags & Multi);
        // Centre is tested first and so wins over Right if a row has both; a row with neither is
        // aligned left.
        l->setTextAlign(c.flags & Centre ? Label::AlignCenter : c.flags & Right ? Label::AlignRight : Label::AlignLeft);
        if (c.flags & Underline) {
            // font() hands out the label's font for reading only, so a copy is changed and set
            // back.
            QFont f = l->font();
            f.setUnderline(true);
            l->setFont(f);
        }
        return l;
    }
    case Bevel: {
        auto *b = new BevelButton(text);
        b->setTextSize(c.size);
        // For this kind the limit column holds the bevel: the "Text" button gets 0 and the "File:"
        // button 2.
        b->setBevel(c.limit);
        return b;
    }
    case Button: {
        auto *b = new QPushButton(text);
        QFont f = b->font();
        // Qt accepts only point sizes above zero, so a size of 0 leaves the button's own font size
        // alone.
        if (c.size > 0)
            f.setPointSize(c.size);
        f.setBold(c.flags & Bold);
        b->setFont(f);
        b->setDefault(c.flags & Default);
        return b;
    }
    case Rule: return new Separator;
    case Swatch: return new Rectangle;
    case Check: {
        auto *b = new CheckBox(text);
        b->setTextSize(c.size);
        b->setValue(c.flags & On);
        return b;
    }
    case Popup: {
        auto *m = new PopupMenu;
        m->setTextSize(c.size);
        for (const QString &row : popupRows(QString::fromLatin1(c.name)))
            m->AddRow(row);
        // Selects the first row so that the menu starts with a valid choice; with no rows there is
        // no index 0 to select.
        if (m->ListCount() > 0)
            m->setListIndex(0);
        return m;
    }
    case Group: {
        auto *g = new GroupBox(text);
        g->setTextSize(c.size);
        return g;
    }
    case Radio: {
        // The On flag is not read here: CreateControls sets the value once the button is inside
        // its group.
        auto *r = new RadioButton(text);
        r->setTextSize(c.size);
        return r;
    }
    case Well: return new ImageWell;
    }
    // Reached only by a value outside the enum, as each kind above returns. CreateControls uses
    // the result without a test, so a new kind needs its own case here.
    return nullptr;
}

// The width control may take: up to the nearest control on its right that
// shares some of its height, or its parent's edge, less a gap of 4.
int roomBeside(const QWidget &control)
{
    // Relative to the parent, as are the siblings' rectangles below, so the two can be compared
    // directly.
    const QRect at = control.geometry();
    int right = control.parentWidget()->width();
    for (const QObject *child : control.parentWidget()->children()) {
        const auto *other = qobject_cast<const QWidget *>(child);
        // Children can be objects that are no widgets, and a child that is a window of its own has
        // its geometry in screen coordinates, which would not compare.
        if (!other || other == &control || other->isWindow())
            continue;
        const QRect g = other->geometry();
        // Visibility is not asked, so a hidden neighbour keeps its room for when it is shown.
        // QRect's bottom is the last row inside the rectangle, hence the inclusive comparisons.
        // Only left edges matter: a control that starts at or before this one's left edge never
        // narrows the result.
        if (g.left() > at.left() && g.top() <= at.bottom() && g.bottom() >= at.top())
            right = std::min(right, g.left());
    }
    // PMeclock starts at 317 and its nearest neighbour, GroupBox2, at 432, so it may take 432 - 4
    // - 317 = 111. The result can be below the present width: PMdateformat, 128 wide at 96 with a
    // caption at 225, gets 125. A neighbour starting within 4 pixels gives zero or less.
    return right - 4 - at.left();
}

} // namespace

// Makes the controls in table order. A row is registered at the end of its round, which lets the
// following rows use it as a parent, and the details step waits until the whole table is
// registered.
void WDatabase::CreateControls()
{
    for (const Design &c : design()) {
        QWidget *control = make(c);
        const QString name = QString::fromLatin1(c.name);
        const QString parentName = QString::fromLatin1(c.parent);
        if (parentName.isEmpty()) {
            placeControl(control, c.x, c.y, c.w, c.h, true, true);
        } else {
            // Finds the panel or group box made in an earlier round; a child row placed above its
            // parent's row would find nothing registered here.
            QWidget *parent = Control(parentName);
            // The parent comes before the geometry because x and y are offsets inside it. From
            // here on Qt moves, hides and deletes the control together with its parent.
            control->setParent(parent);
            control->setGeometry(c.x, c.y, c.w, c.h);
            control->show();
        }
        // Set only now that the button has its parent and its siblings exist. In this table that
        // is RB1 number 2, the last made of its three; no button of RBencodeExport starts on.
        if (c.kind == Radio && (c.flags & On))
            static_cast<RadioButton *>(control)->setValue(true);
        // An explicit hide outlasts the parent's: when PlacardImport is shown, PBopentextfile
        // appears with it, but PBnextRecord stays hidden until it is shown itself. This comes
        // after show() above so that the flag has the last word.
        control->setVisible(!(c.flags & Hidden));
        // Works with the parent's state in the same way: a child without the flag is usable as
        // soon as its panel is enabled, while PMfieldlist needs enabling of its own.
        control->setEnabled(!(c.flags & Disabled));
        registerControl(name, control, c.index);
        m_made.push_back(control);
    }
    applyDesignDetails();
}

// What the table has no column for: colours, list styles, the panes.
void WDatabase::applyDesignDetails()
{
    // The colours must be set before the fitTwoDigits calls below, which copy the field's current
    // background into a style sheet.
    for (const char *name : {"EFM1", "EFD1", "EFY1", "EFM2", "EFD2", "EFY2"})
        setFieldBackground(controlAs<TextField>(QString::fromLatin1(name)), kDateField);
    for (const char *name : {"EFH1", "EFmin1", "EFS1", "EFH2", "EFmin2", "EFS2"})
        setFieldBackground(controlAs<TextField>(QString::fromLatin1(name)), kTimeField);
    // The two year fields are left out: they are 80 pixels wide and keep their normal border and
    // font.
    for (const char *name : {"EFM1", "EFD1", "EFH1", "EFmin1", "EFS1", "EFM2", "EFD2", "EFH2", "EFmin2", "EFS2"})
        fitTwoDigits(controlAs<TextField>(QString::fromLatin1(name)));
    // "File:" may take the room up to the file name beside it.
    BevelButton *file = controlAs<BevelButton>(QStringLiteral("BevelButton1"), 0);
    // By the design this is 120 - 2 - 75 = 43, leaving a gap of 2 before the file name.
    const int room = controlAs<Label>(QStringLiteral("efdbfile"))->x() - 2 - file->x();
    // The wanted width is held between the designed 28 and those 43 pixels, so a wide font cannot
    // push the button over the name and a narrow one does not shrink it. std::clamp needs the
    // lower bound not to exceed the upper, so efdbfile must stay far enough to the right if either
    // is moved.
    file->resize(std::clamp(file->sizeHint().width(), file->width(), room), file->height());
    controlAs<Rectangle>(QStringLiteral("Rcolor"))->setFillColor(QColor(128, 255, 0));
    controlAs<Label>(QStringLiteral("StaticText12"), 1)->setTextColor(QColor(0, 0, 255));
    controlAs<Label>(QStringLiteral("stimport"), 9)->setTextColor(QColor(0, 128, 255));
    for (int i = 0; i < 2; ++i) {
        ListBox *list = controlAs<ListBox>(QStringLiteral("listbox1"), i);
        // Several rows can be selected at once, which the menu rules count on when they ask for
        // more than zero rows in one place and exactly one in another.
        list->setMultipleSelection(true);
        list->setGridLinesHorizontal(ListBox::GridThinSolid);
        list->setGridLinesVertical(ListBox::GridThinSolid);
        m_listbox1.push_back(list);
    }
    std::swap(m_listbox1[0], m_listbox1[1]); // made as 1, then 0
    ListBox *mapping = controlAs<ListBox>(QStringLiteral("ListBox2"));
    mapping->setMultipleSelection(true);
    mapping->setGridLinesVertical(ListBox::GridThinSolid);
    mapping->setGridLinesHorizontal(ListBox::GridThinDotted);
    m_StaticText1 = controlAs<Label>(QStringLiteral("StaticText1"));
    // The import steps show these where they were laid out: the captions
    // beside them leave them their room from the start.
    for (const char *name : {"PBnextRecord", "PBcheckedits", "PBimport", "efibctag", "PM2digit"})
        CaptionFit::keepPlace(Control(QString::fromLatin1(name)));
    // The panels' menus show their rows whole, taking the room beside them first.
    for (const Design &c : design()) {
        // Compares the start of the parent's name, so a menu put inside a group box would be
        // passed over.
        if (c.kind == Popup && QByteArray(c.parent).startsWith("Placard")) {
            PopupMenu *menu = controlAs<PopupMenu>(QString::fromLatin1(c.name));
            // The room is measured from the neighbours' left edges, so one menu growing to the
            // right does not change what the next one is given.
            menu->fitRows(roomBeside(*menu));
        }
    }
    // The panels float over the records list; their captions are made whole
    // where they stand, as the window's own are.
    for (const char *panel : {"PlacardEdit", "PlacardExport", "PlacardImport", "GroupBox2", "GroupBox1"}) {
        QWidget *w = Control(QString::fromLatin1(panel));
        // Raising reorders siblings only: the placards come above the window's lists, and the
        // group boxes above the other controls of their placard.
        w->raise();
        CaptionFit::fitAll(w);
    }
}

// The month, day and time fields are 20 pixels wide: a thin border, no
// padding, and a font small enough that two digits show whole.
void WDatabase::fitTwoDigits(TextField *field)
{
    // A style sheet background takes precedence over the palette, so the palette's colour is
    // written into it: a date field gets #ffcc66. A later setFieldBackground call alone would
    // therefore not show on this field; this method has to run again after it.
    field->setStyleSheet(QStringLiteral("QLineEdit { border: 1px solid gray; padding: 0px; background: %1; }")
                             .arg(field->palette().color(QPalette::Base).name()));
    // For a field 20 pixels wide this leaves 20 - 2 * 3 = 14 pixels for the digits.
    const int room = field->width() - 2 * (1 + 2); // the border and the field's own text margin
    QFont f = field->font();
    // QFontInfo gives the size really in use in pixels, which QFont itself does not know when its
    // size was set in points. Each round takes one pixel off and measures again, ending when "00"
    // fits or the size has reached 6. If the digits fit at once, the font stays as it was.
    for (int px = QFontInfo(f).pixelSize(); px > 6 && QFontMetrics(f).horizontalAdvance(QStringLiteral("00")) > room; --px)
        f.setPixelSize(px - 1);
    field->setFont(f);
}

// Changes only the Base role in a copy of the palette and sets it back, leaving text and selection
// colours alone.
void WDatabase::setFieldBackground(TextField *field, const QColor &color)
{
    QPalette p = field->palette();
    p.setColor(QPalette::Base, color);
    field->setPalette(p);
}
