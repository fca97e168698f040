// The media viewer's frame: its controls, opening and closing (placement,
// the playback flag, the option flags), activation and its menus, menu
// enabling and binding, and its keys.

#include "media/WshowMedia.h"

#include "app/App.h"
#include "app/Menu.h"
#include "app/WindowPrefs.h"
#include "media/WgetMedia.h"
#include "model/GraphicsModule_media.h"
#include "model/RecordsModule.h"
#include "platform/Arrays.h"
#include "platform/Canvas.h"
#include "platform/Keyboard.h"
#include "platform/MenuItem.h"
#include "platform/MoviePlayer.h"
#include "platform/RecordSet.h"
#include "timeline/NewTimelineW.h"

#include <QLabel>

namespace {

void showMenu(MenuItem *item, bool visible)
{
    if (item)
        item->setVisible(visible);
}

void enableMediaItem(MenuItem *item, bool on)
{
    if (item)
        item->setEnabled(on);
}

// A kind's submenu is offered only when its first element names a medium.
void enableKind(MenuItem *submenu, MenuItem *(*element)(int))
{
    MenuItem *first = element(0);
    const bool any = first && first->Text().compare(QLatin1String("none"), Qt::CaseInsensitive) != 0;
    enableMediaItem(submenu, any);
    if (!any || !submenu)
        return;
    for (int i = 0; i < submenu->Count(); ++i)
        enableMediaItem(element(i), true);
}

} // namespace

WshowMedia::WshowMedia()
{
    Layout();
    CreateControls();
    AddMenuHandlers();
}

WshowMedia::~WshowMedia() = default;

void WshowMedia::Layout()
{
    setTitle(QStringLiteral("type + name"));
    setFrame(FrameDocument);
    setResizable(true);
    setMinimumContentSize(64, 64);
    setMaximumContentSize(32000, 32000);
    setSize(583, 311);
}

void WshowMedia::CreateControls()
{
    m_MoviePlayer1 = new MoviePlayer;
    placeControl(m_MoviePlayer1, 0, 0, 408, 65);
    registerControl(QStringLiteral("MoviePlayer1"), m_MoviePlayer1);
    m_MoviePlayer1->CloseEvent = [this] { MoviePlayer1_Close(); };
    m_MoviePlayer1->PlayEvent = [this] { MoviePlayer1_Play(); };
    m_MoviePlayer1->MovieSized = [this](int mw, int mh) { sizePlayerForMovie(mw, mh); };
    m_MoviePlayer1->LoadFailed = [this] {
        // A file that does not play is reported like a missing one.
        m_STnotFound->setEnabled(true);
        m_STnotFound->show();
    };

    m_Canvas1 = new Canvas;
    placeControl(m_Canvas1, 0, 0, 100, 100);
    registerControl(QStringLiteral("Canvas1"), m_Canvas1);
    m_Canvas1->setFocusPolicy(Qt::NoFocus);
    m_Canvas1->hide();
    m_Canvas1->setEnabled(false);
    m_Canvas1->MouseDown = [this](int x, int y) { return Canvas1_MouseDown(x, y); };
    m_Canvas1->MouseDrag = [this](int x, int y) { Canvas1_MouseDrag(x, y); };
    m_Canvas1->MouseUp = [this](int x, int y) { Canvas1_MouseUp(x, y); };
    m_Canvas1->MouseEnter = [this] { Canvas1_MouseEnter(); };
    m_Canvas1->MouseExit = [this] { Canvas1_MouseExit(); };
    m_Canvas1->Paint = [this](Graphics &g) { Canvas1_Paint(g); };

    m_STnotFound = new QLabel(QStringLiteral("Media File Not Found"));
    m_STnotFound->setTextFormat(Qt::PlainText);
    m_STnotFound->setAlignment(Qt::AlignCenter);
    QFont f = m_STnotFound->font();
    f.setPointSize(16);
    f.setBold(true);
    m_STnotFound->setFont(f);
    m_STnotFound->setAutoFillBackground(true);
    placeControl(m_STnotFound, 142, 94, 272, 106);
    registerControl(QStringLiteral("STnotFound"), m_STnotFound);
    m_STnotFound->hide();
    m_STnotFound->setEnabled(false);
}

void WshowMedia::AddMenuHandlers()
{
    auto bind = [this](const char *name, bool (WshowMedia::*handler)()) {
        addMenuHandler(QString::fromLatin1(name), std::function<bool()>([this, handler] { return (this->*handler)(); }));
    };
    auto bindIndexed = [this](const char *name, bool (WshowMedia::*handler)(int)) {
        addMenuHandler(QString::fromLatin1(name),
                       std::function<bool(int)>([this, handler](int index) { return (this->*handler)(index); }));
    };
    bind("ZORVHelpWindow", &WshowMedia::_ZORVHelpWindow_Action);
    bindIndexed("mmmovies", &WshowMedia::_mmmovies_Action);
    bindIndexed("mmsnds", &WshowMedia::_mmsnds_Action);
    bindIndexed("mmpics", &WshowMedia::_mmpics_Action);
    bindIndexed("mmweb", &WshowMedia::_mmweb_Action);
    bind("zorvmediamagnify", &WshowMedia::_zorvmediamagnify_Action);
    bind("zorvmediadefault", &WshowMedia::_zorvmediadefault_Action);
    bind("zorvmediashrink", &WshowMedia::_zorvmediashrink_Action);
    bind("zorvmedialist", &WshowMedia::_zorvmedialist_Action);
    bind("zorvmediaaddMedia", &WshowMedia::_zorvmediaaddMedia_Action);
    bind("pairPicSound", &WshowMedia::_pairPicSound_Action);
    bind("resizeVideo", &WshowMedia::_resizeVideo_Action);
    bind("OptionsGetMediaPosition", &WshowMedia::_OptionsGetMediaPosition_Action);
}

bool WshowMedia::storedPlacementUsable() const
{
    const std::shared_ptr<RecordSet> row = WindowPrefs::selectRow();
    if (!row || row->EOF_())
        return false;
    const auto value = [&row](const char *column) { return row->Field(QString::fromLatin1(column)).IntegerValue(); };
    const bool usable = value(WindowPrefs::ShowMedia.width) >= 64 && value(WindowPrefs::ShowMedia.height) >= 64;
    row->Close();
    return usable;
}

void WshowMedia::Event_Open()
{
    // A stored size below the window's minimum is one never written (a row
    // of zeros, or a document's): the window keeps its own placement then.
    if (storedPlacementUsable())
        WindowPrefs::applyPlacement(*this, WindowPrefs::ShowMedia, App::wshowmediaisnewfile);
    m_MoviePlayer1->setGeometry(0, 0, Width(), Height());
    m_Canvas1->setGeometry(0, 0, Width(), Height());
    mykey = QStringLiteral("Nil");
    thesentkey = QStringLiteral("Nil");
    CmidW = m_Canvas1->width() / 2;
    CmidH = m_Canvas1->height() / 2;
    RecordsModule::quicktimeisinstalled = MoviePlayer::PlaybackInstalled();
    // The option items keep their check marks from one viewer to the next,
    // so the flags start from them and a first choice never turns an
    // option off that showed as on.
    if (App::MenuBar()) {
        ispaired = PairPicSound() && PairPicSound()->Checked();
        moviescaleflag = ResizeVideo() && ResizeVideo()->Checked();
    }
}

bool WshowMedia::Event_Close()
{
    showMenu(ZORVMedia(), false);
    WindowPrefs::storePlacement(*this, WindowPrefs::ShowMedia, App::wshowmediaisnewfile);
    m_MoviePlayer1->Clear();
    MoviePlayer1_Close();
    showMenu(TimelineOptions(), true);
    if (RecordsModule::wgetmediaisopen) {
        if (WgetMedia *get = WgetMedia::Find())
            get->Close();
    }
    return false;
}

void WshowMedia::Event_Activate()
{
    showMenu(ZORVMedia(), true);
    showMenu(TimelineOptions(), false);
    showMenu(MSpansCompair(), false);
    showMenu(DatabaseMenu(), false);
}

void WshowMedia::Event_Deactivate()
{
    m_MoviePlayer1->setRate(0);
    showMenu(ZORVMedia(), false);
    showMenu(TimelineOptions(), true);
}

void WshowMedia::Event_EnableMenuItems()
{
    for (MenuItem *item : {ZORVHelpWindow(), ZORVMediaList(), PairPicSound(), ResizeVideo(), ZORVMediaaddMedia()})
        enableMediaItem(item, true);
    enableKind(ZORVMediapictures(), &::MMpics);
    enableMediaItem(OptionsGetMediaPosition(), RecordsModule::wgetmediaisopen);
    enableKind(ZORVMediasounds(), &::MMsnds);
    enableKind(ZORVMediawebsites(), &::MMweb);
    enableKind(ZORVMediamovies(), &::MMmovies);
    const bool picture = m_Canvas1->isVisible();
    for (MenuItem *item : {ZORVMediamagnify(), ZORVMediashrink(), ZORVMediadefault()})
        enableMediaItem(item, picture);
}

// Tab and Delete step the sending timeline window to its next or previous
// record; the arrows scroll the picture by 0.6 of the canvas; Command-W
// closes. Every key goes on to the default handling as well.
bool WshowMedia::Event_KeyDown(const QString &key)
{
    if (!isdb && (Keyboard::AsyncKeyDown(48) || Keyboard::AsyncKeyDown(51))) {
        // The sending timeline window steps, and sends the next or previous
        // record back here; the arrows and Command-W are not looked at then.
        NewTimelineW::stepFromMediaWindow();
        return false;
    }
    const int cw = m_Canvas1->width();
    const int ch = m_Canvas1->height();
    bool arrow = true;
    if (Keyboard::AsyncKeyDown(124)) {
        CstartX = int(CstartX - 0.6 * cw);
        if (CstartX + w < cw)
            CstartX = cw - w;
    } else if (Keyboard::AsyncKeyDown(123)) {
        CstartX = int(CstartX + 0.6 * cw);
        if (CstartX > 0)
            CstartX = 0;
    } else if (Keyboard::AsyncKeyDown(126)) {
        CstartY = int(CstartY + 0.6 * ch);
        if (CstartY > 0)
            CstartY = 0;
    } else if (Keyboard::AsyncKeyDown(125)) {
        CstartY = int(CstartY - 0.6 * ch);
        if (CstartY + h < ch)
            CstartY = ch - h;
    } else {
        arrow = false;
    }
    if (arrow)
        m_Canvas1->repaint();
    if (Keyboard::CommandKey() && key.compare(QLatin1String("w"), Qt::CaseInsensitive) == 0) {
        mykey = QStringLiteral("Nil");
        iamshowing = false;
        Close();
    }
    return false;
}

namespace GraphicsModule {

void mediamapclose()
{
    mediamapcloseOf<WgetMedia, WshowMedia>();
}

} // namespace GraphicsModule
