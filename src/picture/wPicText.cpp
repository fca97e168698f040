// The picture text window: layout, window events, the records-changed
// warning, its menus and the remembered placement.

#include "picture/wPicText.h"

#include "app/App.h"
#include "app/WindowPrefs.h"
#include "model/RecordsModule.h"
#include "picture/NewGraph.h"
#include "picture/PictureListing.h"
#include "platform/Dialogs.h"
#include "platform/Label.h"
#include "platform/ListingArea.h"
#include "platform/MenuItem.h"
#include "platform/ShapeControl.h"
#include "platform/TextEditCommands.h"
#include "platform/TextField.h"

#include <QPushButton>

// The menu handlers are bound last, when the controls they act on exist.
wPicText::wPicText()
{
    setFrame(FrameDocument);
    setTitle(QStringLiteral("Picture Text"));
    setSize(520, 200);
    setResizable(true);
    setMinimumContentSize(64, 64);
    setMaximumContentSize(32000, 32000);
    setMenuBar(MBNewGraph::Instance());
    CreateControls();
    AddMenuHandlers();
}

// Defined here because m_pending is a unique_ptr to PictureListing, which the header only
// declares; destroying it needs the full type.
wPicText::~wPicText() = default;

// Builds the text area first, since the find box and the notice are its children and are placed in
// its coordinates. Both start hidden and disabled.
void wPicText::CreateControls()
{
    m_EditField1 = new ListingArea;
    m_EditField1->setCRLineEnds(true);
    m_EditField1->setTextSize(12);
    m_EditField1->setPlainText(QStringLiteral("     "));
    m_EditField1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_EditField1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    placeControl(m_EditField1, 0, 5, 520, 180);
    registerControl(QStringLiteral("EditField1"), m_EditField1);
    m_EditField1->MouseDown = [this](int x, int y) { return EditField1_MouseDown(x, y); };
    m_EditField1->setContextMenuPolicy(Qt::CustomContextMenu);
    // Qt reports this position in the viewport's coordinates for a scrolling area, so it is mapped
    // from the viewport, not from the area itself.
    connect(m_EditField1, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        const QPoint p = m_EditField1->viewport()->mapTo(surface(), at);
        showContextualMenuAt(p.x(), p.y());
    });
    // Moving the caret with nothing selected changes the cursor position but not the selection, so
    // both signals are needed to keep the remembered selection current.
    connect(m_EditField1, &QPlainTextEdit::selectionChanged, this, [this] { EditField1_SelChange(); });
    connect(m_EditField1, &QPlainTextEdit::cursorPositionChanged, this, [this] { EditField1_SelChange(); });
    watchDocument();

    // The find box lies over the text, its field and button inside it.
    FindRect = new Rectangle(m_EditField1);
    FindRect->setGeometry(127, 36, 226, 63);
    FindRect->hide();
    FindRect->setEnabled(false);
    registerControl(QStringLiteral("FindRect"), FindRect);
    FindEditfield = new TextField(FindRect);
    FindEditfield->setGeometry(11, 6, 188, 22);
    FindEditfield->setTextSize(12);
    FindEditfield->hide();
    FindEditfield->setEnabled(false);
    registerControl(QStringLiteral("FindEditfield"), FindEditfield);
    FindEditfield->TextChange = [this] { FindEditfield_TextChange(); };
    FindEditfield->KeyDown = [this](const QString &key) { return FindEditfield_KeyDown(key); };
    FindButton = new QPushButton(QStringLiteral("Find"), FindRect);
    FindButton->setGeometry(143, 39, 69, 18);
    FindButton->hide();
    FindButton->setEnabled(false);
    registerControl(QStringLiteral("FindButton"), FindButton);
    connect(FindButton, &QPushButton::clicked, this, [this] { FindButton_Action(); });

    StaticText1 = new Label({}, m_EditField1);
    StaticText1->setTextSize(24);
    StaticText1->setBold(true);
    StaticText1->setMultiline(true);
    StaticText1->setTextAlign(Label::AlignCenter);
    StaticText1->setTextColor(Qt::black);
    StaticText1->setText(QStringLiteral("Records are Changed:\rBad Data!\rClose me."));
    StaticText1->setGeometry(17, 3, 221, 150);
    StaticText1->hide();
    StaticText1->setEnabled(false);
    registerControl(QStringLiteral("StaticText1"), StaticText1);
    StaticText1->MouseDown = [this](int x, int y) { return StaticText1_MouseDown(x, y); };
    EditField1_Open();
}

void wPicText::AddMenuHandlers()
{
    // Menu item names paired with member functions; an item added to the bar does nothing in this
    // window until it has an entry here or in editCommands.
    const std::pair<const char *, bool (wPicText::*)()> bindings[] = {
        {"zorvwindowscloseMe", &wPicText::_zorvwindowscloseMe_Action},
        {"zorvwindowstext", &wPicText::_zorvwindowstext_Action},
        {"Textdescriptions", &wPicText::_Textdescriptions_Action},
        {"zorvwindowsSourceTimeline", &wPicText::_zorvwindowsSourceTimeline_Action},
        {"findfind", &wPicText::_findfind_Action},
        {"findnext", &wPicText::_findnext_Action},
        {"EDITUndo", &wPicText::_EDITUndo_Action},
        {"edituseColors", &wPicText::_edituseColors_Action},
        {"optionsdisplaytime", &wPicText::_optionsdisplaytime_Action},
    };
    // The handler pointer is captured by value, because the table ends with this function while
    // the handlers are called later.
    for (const auto &[name, handler] : bindings)
        addMenuHandler(QString::fromLatin1(name), std::function<bool()>([this, h = handler] { return (this->*h)(); }));
    for (const auto &[name, command] : editCommands())
        addMenuHandler(QString::fromLatin1(name), std::function<bool()>([this, c = command] {
                           TextEditCommands::run(*this, c);
                           return true;
                       }));
}

// Cut, Copy, Paste and Clear act on the listing or the find field, where
// the focus is, as their keys do there.
const std::array<std::pair<const char *, TextEditCommands::Command>, 4> &wPicText::editCommands()
{
    using TextEditCommands::Command;
    // Shared by AddMenuHandlers and Event_EnableMenuItems, so the items that get a handler here
    // are the same ones whose enabled state is kept up. Being static, it can be returned by
    // reference.
    static const std::array<std::pair<const char *, Command>, 4> commands{
        {{"EditCut", Command::Cut}, {"EditCopy", Command::Copy}, {"EditPaste", Command::Paste}, {"EditClear", Command::Clear}}};
    return commands;
}

// ---- Window events ----------------------------------------------------------------------

void wPicText::Event_Open()
{
    // Fits the text area to the window's present size, which may differ from the one
    // CreateControls assumed.
    Event_Resized();
    update();
    m_EditField1->setFocus();
    App::newgraphtextopen = true;
}

void wPicText::Event_Resized()
{
    // The constructor sizes the window before the area exists, so a resize arriving then must do
    // nothing. A window 200 high gives an area 180 high starting at 5, which leaves 15 pixels
    // below it.
    if (m_EditField1)
        placeControl(m_EditField1, 0, 5, Width(), Height() - 20);
}

QString wPicText::recordsChangedWarning()
{
    return QStringLiteral("A record has been deleted or changed,\rthe picText data may be incorrect:\r"
                          "You Should Close the Pic & PicText windows.\rYou can reopen them with current conditions.");
}

void wPicText::Event_Activate()
{
    // A picture that is gone or closed counts as unchanged, so the condition passed on is then
    // false.
    const NewGraph *g = picture();
    NewGraph::recordsChangedNotice(*this, *StaticText1, g && g->my911, thedummy, recordsChangedWarning());
}

bool wPicText::StaticText1_MouseDown(int, int)
{
    // A click on the notice makes the same call as Event_Activate, but with the condition false
    // and no warning text.
    NewGraph::recordsChangedNotice(*this, *StaticText1, false, thedummy, {});
    return false;
}

bool wPicText::Event_Close()
{
    // Written to the same column that dowindow reads, so the placement comes back when the window
    // is next set up.
    WindowPrefs::storeText(WindowPrefs::PictureTextColumn, WindowPrefs::placementText(QStringLiteral("NGT"), *this));
    App::newgraphtextopen = false;
    m_pending.reset(); // a closed window is never listed into
    return false;
}

void wPicText::dowindow()
{
    // Without an open record store the window keeps the placement it has.
    if (!RecordsModule::tempisopened)
        return;
    // A placement from a document is made to fit the screen on the way in.
    WindowPrefs::applyPlacementText(*this, WindowPrefs::readText(WindowPrefs::PictureTextColumn));
}

NewGraph *wPicText::picture() const
{
    // The lock ends on return, so the plain pointer does not keep the picture alive. Use it at
    // once and ask again later rather than storing it.
    const std::shared_ptr<NewGraph> g = m_picture.lock();
    return g && !g->isClosed() ? g.get() : nullptr;
}

// ---- Menus ------------------------------------------------------------------------------

void wPicText::Event_EnableMenuItems()
{
    // May be null; the items stay enabled even then, and the actions that need a picture check for
    // it themselves.
    const NewGraph *g = picture();
    ZORVwindowsCloseMe()->Enable();
    ZORVwindowsSourceTimeline()->setText(QStringLiteral("Picture"));
    ZORVwindowsSourceTimeline()->Enable();
    ZORVwindowstext()->Enable();
    Textdescriptions()->Enable();
    // This setting belongs to the picture, not to this window, so it shows unchecked when there is
    // no picture.
    Optionsdisplaytime()->setChecked(g && g->ngdisplaytime);
    Optionsdisplaytime()->Enable();
    EditFind()->Enable();
    // The two text items act as a pair: both checks come from addtext, so exactly one is set.
    Textdescriptions()->setChecked(addtext);
    ZORVwindowstext()->setChecked(!addtext);
    FindFind()->Enable();
    FindNext()->Enable();
    EditUndo()->setEnabled(ISDELETED);
    EditUseColors()->Enable();
    EditUseColors()->setChecked(textusecolors);
    // Availability depends on the text control in focus, so it is asked for each command whenever
    // the menus are prepared.
    for (const auto &[name, command] : editCommands())
        pictureBarItem(*this, QString::fromLatin1(name))->setEnabled(TextEditCommands::available(*this, command));
}

bool wPicText::listAgain()
{
    // Takes the picture's own index rather than sourceW, which holds its position at the last
    // listing and may have gone stale. With no picture the old text stays, though the option just
    // changed keeps its new value.
    if (NewGraph *g = picture())
        wakemeup(true, g->index);
    return false;
}

bool wPicText::_zorvwindowscloseMe_Action()
{
    Close();
    return false;
}

bool wPicText::_zorvwindowstext_Action()
{
    // Set before listing again, because wakemeup is given only the show flag and the index and has
    // to find the options in the members.
    addtext = false;
    return listAgain();
}

bool wPicText::_Textdescriptions_Action()
{
    addtext = true;
    return listAgain();
}

bool wPicText::_edituseColors_Action()
{
    textusecolors = !textusecolors;
    return listAgain();
}

bool wPicText::_optionsdisplaytime_Action()
{
    // PictureListing copies this flag when it is made, so dates already listed change only through
    // the new listing below.
    if (NewGraph *g = picture())
        g->ngdisplaytime = !g->ngdisplaytime;
    return listAgain();
}

bool wPicText::_zorvwindowsSourceTimeline_Action()
{
    // Does nothing once the picture has closed; the listing itself stays readable.
    if (NewGraph *g = picture())
        g->Show();
    return false;
}

bool wPicText::_findfind_Action()
{
    // Zero makes the next search begin at the top of the text. Find Next leaves searchstart alone
    // and so goes on from where the last search left it.
    searchstart = 0;
    findopen();
    return false;
}

bool wPicText::_findnext_Action()
{
    Findthetext();
    return false;
}

bool wPicText::Event_ConstructContextualMenu(MenuItem *base, int, int)
{
    // The click position is not needed, as the menu is built for the text area as a whole.
    return EditField1_ConstructContextualMenu(base);
}

bool wPicText::Event_ContextualMenuAction(MenuItem *hitItem)
{
    return EditField1_ContextualMenuAction(hitItem);
}
