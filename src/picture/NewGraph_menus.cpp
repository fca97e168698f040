// The picture window's commands on its menu bar: which handler serves
// which entry, and the entries' states, derived afresh from the picture's
// options whenever the menus are brought up to date.

#include "picture/NewGraph.h"

#include "platform/MenuItem.h"

// Registers one handler per entry, keyed by the entry's name as text. The compiler can't check
// these names, so renaming a menu entry means changing its string here too.
void NewGraph::AddMenuHandlers()
{
    // Every handler must be a member taking nothing and returning bool, since the table holds a
    // single pointer type.
    const std::pair<const char *, bool (NewGraph::*)()> bindings[] = {
        {"TimeGoesup", &NewGraph::_TimeGoesup_Action},
        {"TimeGoesdown", &NewGraph::_TimeGoesdown_Action},
        {"TimeGoesflat", &NewGraph::_TimeGoesflat_Action},
        {"EventsgoLeft", &NewGraph::_EventsgoLeft_Action},
        {"EventsgoRight", &NewGraph::_EventsgoRight_Action},
        {"drawBoxspans", &NewGraph::_drawBoxspans_Action},
        {"backgroundcoloraxis", &NewGraph::_backgroundcoloraxis_Action},
        {"backgroundcolorevents", &NewGraph::_backgroundcolorevents_Action},
        {"backgroundcolorspans", &NewGraph::_backgroundcolorspans_Action},
        {"editcopy", &NewGraph::_editcopy_Action},
        {"zorVwindowscloseMe", &NewGraph::_zorVwindowscloseMe_Action},
        {"zoRVwindowsSourceTimeline", &NewGraph::_zoRVwindowsSourceTimeline_Action},
        {"filesaveasPicture", &NewGraph::_filesaveasPicture_Action},
        {"zoRVwindowsText", &NewGraph::_zoRVwindowsText_Action},
        {"textdescriptions", &NewGraph::_textdescriptions_Action},
        {"fileprint", &NewGraph::_fileprint_Action},
        {"optionsdisplaytime", &NewGraph::_optionsdisplaytime_Action},
        {"zorvhelpHelp", &NewGraph::_zorvhelpHelp_Action},
        {"OptionsEventStaggerText", &NewGraph::_OptionsEventStaggerText_Action},
        {"OptionsBoxEvents", &NewGraph::_OptionsBoxEvents_Action},
        {"OptionsStaggerEventText2", &NewGraph::_OptionsStaggerEventText2_Action},
        {"Optionsspacing", &NewGraph::_Optionsspacing_Action},
        {"Optionstextcolor", &NewGraph::_Optionstextcolor_Action},
    };
    // The lambda copies the member pointer into h because the table is local and gone once this
    // method returns. It also keeps a bare this, so the handlers are valid only while the window
    // exists.
    for (const auto &[name, handler] : bindings)
        addMenuHandler(QString::fromLatin1(name), std::function<bool()>([this, h = handler] { return (this->*h)(); }));
}

void NewGraph::Event_EnableMenuItems()
{
    // Optionsspacing and OptionsBoxEvents are left out of this list because their state depends on
    // staggering and is set further down.
    for (MenuItem *item : {Optionstextcolor(), Backgroundcoloraxis(), Backgroundcolorevents(), Backgroundcolorspans(),
                           ZORVwindowsSourceTimeline(), ZORVwindowsCloseMe(), FileSaveasPicture(), ZORVHelpHelp(),
                           EditCopy(), FilePrint(), ZORVwindowstext(), Textdescriptions(), Optionsdisplaytime(),
                           DrawBoxspans(), OptionsEventStaggerText(), OptionsStaggerEventText2(), TimeGoesup(),
                           TimeGoesdown(), TimeGoesflat(), EventsgoLeft(), EventsgoRight()})
        item->Enable();
    ZORVwindowsSourceTimeline()->setText(QStringLiteral("Source Timeline"));
    Optionsdisplaytime()->setChecked(ngdisplaytime);
    DrawBoxspans()->setChecked(sdrawbox);

    // Staggering overrides the time direction in the marks. Of the two stagger entries and the
    // three direction entries exactly one is checked, as long as timearrow is 0, 1 or 2: a
    // staggered picture with timearrow 2 and staggarevents2 set checks only
    // OptionsStaggerEventText2.
    const bool staggered = EventsStaggared;
    OptionsEventStaggerText()->setChecked(staggered && !staggarevents2);
    OptionsStaggerEventText2()->setChecked(staggered && staggarevents2);
    TimeGoesup()->setChecked(!staggered && timearrow == 0);
    TimeGoesdown()->setChecked(!staggered && timearrow == 1);
    TimeGoesflat()->setChecked(!staggered && timearrow == 2);
    // The sides are named across a flat or staggered picture, beside an upright one.
    const bool across = staggered || timearrow == 2;
    // Only the wording changes; the entry keeps its handler, and eventsLeft stands for "Below" as
    // well as "Left".
    EventsgoLeft()->setText(across ? QStringLiteral("Below") : QStringLiteral("Left"));
    EventsgoRight()->setText(across ? QStringLiteral("Above") : QStringLiteral("Right"));
    // While staggered, neither side is checked, though both entries stay enabled and eventsLeft
    // keeps its value.
    EventsgoLeft()->setChecked(!staggered && eventsLeft);
    EventsgoRight()->setChecked(!staggered && !eventsLeft);

    // Spacing and boxes can be chosen only for staggered events. Otherwise the box entry is
    // disabled and its check mark stays as it last stood, since it is brought up to date only when
    // staggered.
    Optionsspacing()->setEnabled(staggered);
    OptionsBoxEvents()->setEnabled(staggered);
    if (staggered)
        OptionsBoxEvents()->setChecked(drawEventBoxes);
    // The picture holds no text: Copy copies the picture, and Cut, Paste,
    // Clear, Find and Use Colors (the text window's listing) have nothing to
    // act on.
    for (MenuItem *item : {EditFind(), FindFind(), FindNext(), EditCut(), EditPaste(), EditClear(), EditUseColors()})
        item->setEnabled(false);
}
