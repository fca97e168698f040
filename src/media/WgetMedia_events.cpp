// The get-media window's frame: opening and closing (its remembered top and
// left, the kinds of drop it takes), its keys, menu items and help.

#include "media/WgetMedia.h"

#include "app/App.h"
#include "app/AppResources.h"
#include "app/WHelp.h"
#include "app/WindowPrefs.h"
#include "media/MediaControls.h"
#include "model/RecordsModule.h"
#include "platform/Keyboard.h"
#include "platform/MenuBar.h"
#include "platform/MenuDispatcher.h"
#include "platform/MenuItem.h"
#include "timeline/NewTimelineW.h"

#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

// Event_EnableMenuItems looks up these same two names on the bar, so an item added here must be
// added there too, or its handler exists while the item is not enabled.
void WgetMedia::AddMenuHandlers()
{
    addMenuHandler(QStringLiteral("ZORVHelpWindow"), std::function<bool()>([this] { return _ZORVHelpWindow_Action(); }));
    addMenuHandler(QStringLiteral("EditPaste"), std::function<bool()>([this] { return _EditPaste_Action(); }));
}

void WgetMedia::Event_Open()
{
    RecordsModule::wgetmediaisopen = true;
    WindowPrefs::applyPlacement(*this, WindowPrefs::GetMedia, App::wgetMediaisnewfile);

    // Assigned afresh rather than appended to, so opening the window again does not pile up the
    // playback types pushed on below.
    m_fileTypes = {QStringLiteral("image/jpeg"), QStringLiteral("image/x-jpeg2000-image"), QStringLiteral("image/gif"),
                   QStringLiteral("image/photoshop"), QStringLiteral("image/tiff"), QStringLiteral("website"),
                   QStringLiteral("image/pict"), QStringLiteral("text/html"), QStringLiteral("Explorer")};
    const bool playback = RecordsModule::quicktimeisinstalled;
    // Without playback the list stays at nine types, and the sound and movie controls are disabled
    // below; with it, seven more make sixteen.
    if (playback)
        for (const char *t : {"audio/mpg3", "video/quicktime", "audio/m4p", "audio/aiff", "video/avi", "audio/mp3",
                              "audio/basic"})
            m_fileTypes.push_back(QString::fromLatin1(t));
    AcceptPictureDrop();
    // Runs once the list is complete: a type pushed on after this loop would not be registered for
    // dropping.
    for (const QString &t : m_fileTypes)
        AcceptFileDrop(t);
    const QString noPlayback = QStringLiteral("No Q_time!");
    MediaControls::setLabelText(StaticText1(2), playback ? QStringLiteral("Sounds:") : noPlayback);
    MediaControls::setLabelText(StaticText1(3), playback ? QStringLiteral("Movies:") : noPlayback);
    STVIDEOS()->setEnabled(playback);
    STSOUNDS()->setEnabled(playback);
    AcceptTextDrop();
    // Recording closes the window without clearing this flag, so it is reset here for the next
    // showing.
    iSiTaDrag = false;
}

bool WgetMedia::Event_Close()
{
    WindowPrefs::storePlacement(*this, WindowPrefs::GetMedia, App::wgetMediaisnewfile);
    RecordsModule::wgetmediaisopen = false;
    return false;
}

void WgetMedia::Event_EnableMenuItems()
{
    // Shown beside the media viewer, the window's items are on its host's bar.
    if (MenuBar *bar = drawerHost() ? drawerHost()->menuBar() : menuBar()) {
        for (const char *name : {"ZORVHelpWindow", "EditPaste"})
            if (MenuItem *item = bar->Lookup(QString::fromLatin1(name)))
                item->Enable();
    }
}

// Command-W cancels. Tab and Delete step the timeline window whose record
// this shows to its next or previous record.
bool WgetMedia::Event_KeyDown(const QString &key)
{
    // Called on each key press and given no key, so picking out Tab and Delete does not happen in
    // this method.
    NewTimelineW::stepFromMediaWindow();
    // Goes through the button instead of calling Close() directly, because PushButton1_Action also
    // clears iSiTaDrag and iamshowing when its index is not 0.
    if (Keyboard::CommandKey() && key.compare(QLatin1String("w"), Qt::CaseInsensitive) == 0)
        PushButton1(1)->click();
    return false;
}

bool WgetMedia::_ZORVHelpWindow_Action()
{
    WHelp *help = WHelp::Instance();
    help->setTitle(QStringLiteral("Get Media Help"));
    help->EditField1()->setPlainText(Hgetmedia());
    help->Show();
    return false;
}
