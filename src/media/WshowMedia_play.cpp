// The viewer's movies, sounds and web entries, its two playback options and
// its help. Movies and sounds play in the movie player; web addresses open
// in the browser (http and https only) and local web pages launch with the
// desktop's application after the launch checks every medium passes.

#include "media/WshowMedia.h"

#include "platform/TextChars.h"

#include "app/AppResources.h"
#include "app/Menu.h"
#include "app/WHelp.h"
#include "media/MediaFiles.h"
#include "model/RecordsModule.h"
#include "platform/Canvas.h"
#include "platform/Dialogs.h"
#include "platform/FolderItem.h"
#include "platform/MenuItem.h"
#include "platform/MoviePlayer.h"
#include "platform/WebBrowser.h"

#include <QLabel>
#include <QTextEdit>
#include <QtGlobal>

namespace {

using TextChars::CR;

// The height kept free under a movie for the controller bar and the
// window's edge.
constexpr int barAllowance = 110;

QString pathAt(const std::vector<QString> &paths, int index)
{
    return index >= 0 && std::size_t(index) + 1 < paths.size() ? paths[std::size_t(index) + 1] : QString();
}

// Flips an option item's check mark and gives the new state.
bool toggle(MenuItem *item)
{
    if (!item)
        return false;
    item->setChecked(!item->Checked());
    return item->Checked();
}

} // namespace

QSize WshowMedia::moviePlayerSize(int width, int height, int mw, int mh, bool autoResize)
{
    const int room = std::max(0, height - barAllowance);
    // A sound (no picture size) takes the whole width like auto-resize.
    if (autoResize || mw <= 0 || mh <= 0)
        return {std::max(0, width), room};
    int pw = std::max(0, width);
    int ph = int(double(pw) * mh / mw);
    if (room < ph) {
        if (mw < mh) {
            ph = room;
            pw = int(double(ph) * mw / mh);
            if (width < pw) {
                const double r = double(width) / pw;
                pw = int(pw * r);
                ph = int(ph * r);
            }
        } else {
            const double r = double(room) / ph;
            pw = int(pw * r);
            ph = int(ph * r);
        }
    }
    return {std::max(0, pw), std::max(0, ph)};
}

QString WshowMedia::formatQTversion(quint32 value)
{
    QString text = QString::number(value, 16).toUpper();
    for (int i = int(text.size()); i >= 1; --i)
        text.insert(i, QLatin1Char('.'));
    return text + QLatin1Char(':');
}

quint32 WshowMedia::versionNumber(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char('.'));
    quint32 value = 0;
    for (int i = 0; i < 3; ++i) {
        const uint part = i < parts.size() ? parts[i].toUInt() : 0;
        value = (value << 8) | std::min<uint>(part, 0xFF);
    }
    return value;
}

// The version of the playback component: the running Qt's, as a hex
// number (6.4.2 reads 6.0.4.0.2.:), or "not installed:" without playback.
QString WshowMedia::getQTversion(const char *running) const
{
    if (!MoviePlayer::PlaybackInstalled())
        return QStringLiteral("not installed:");
    return formatQTversion(versionNumber(QString::fromLatin1(running)));
}

// ---- Movies ----------------------------------------------------------------------

void WshowMedia::showmovies(int index)
{
    if (!RecordsModule::quicktimeisinstalled) {
        Dialogs::MsgBox(QStringLiteral("No quickTime."));
        return;
    }
    m_MoviePlayer1->show();
    m_MoviePlayer1->setEnabled(true);
    m_MoviePlayer1->setAutoResize(moviescaleflag);
    m_MoviePlayer1->resize(Width(), std::max(0, Height() - barAllowance));
    m_MoviePlayer1->Refresh();
    if (!openInPlayer(pathAt(themovies, index)))
        return;
    m_Canvas1->hide();
    m_Canvas1->setEnabled(false);
    play(3, index);
}

// Opens path for the player; a missing file shows the not-found label and
// leaves the player with what it held.
bool WshowMedia::openInPlayer(const QString &path)
{
    FileMedia = path;
    themovie = Movie::Open(path);
    if (!themovie) {
        m_STnotFound->setEnabled(true);
        m_STnotFound->show();
        m_STnotFound->raise();
        return false;
    }
    m_STnotFound->hide();
    m_STnotFound->setEnabled(false);
    return true;
}

// Makes the opened movie or sound the current medium of kind and plays it.
void WshowMedia::play(int kind, int index)
{
    CheckMenu(mediatypenumber, mediaindexnumber, false);
    mediatypenumber = kind;
    mediaindexnumber = index;
    CheckMenu(kind, index, true);
    const std::shared_ptr<Movie> opened = themovie;
    m_MoviePlayer1->Clear();
    // A movie's own size arrives once it has loaded (MovieSized); until then
    // the player takes the room a sound would.
    sizePlayerForMovie(0, 0);
    m_MoviePlayer1->setMovie(opened);
    m_MoviePlayer1->Play();
}

void WshowMedia::sizePlayerForMovie(int mw, int mh)
{
    const QSize size = moviePlayerSize(Width(), Height(), mw, mh, moviescaleflag || mediatypenumber == 2);
    m_MoviePlayer1->resize(size);
}

void WshowMedia::MoviePlayer1_Close()
{
    m_MoviePlayer1->Stop();
    m_MoviePlayer1->Clear();
}

bool WshowMedia::_resizeVideo_Action()
{
    moviescaleflag = toggle(ResizeVideo());
    return false;
}

bool WshowMedia::_pairPicSound_Action()
{
    ispaired = toggle(PairPicSound());
    return false;
}

// ---- Sounds ----------------------------------------------------------------------

void WshowMedia::showsounds(int index)
{
    if (!RecordsModule::quicktimeisinstalled) {
        Dialogs::MsgBox(QStringLiteral("No quicktime installed."));
        return;
    }
    if (!soundDeviceThere())
        return;
    m_MoviePlayer1->show();
    m_MoviePlayer1->setEnabled(true);
    m_MoviePlayer1->setAutoResize(true);
    if (openInPlayer(pathAt(thesounds, index)))
        play(2, index);
}

// A sound plays only to a sound device (a movie plays without one, silent).
// Without one the user is told, once for the viewer rather than at each
// sound; should a device appear, sounds play again.
bool WshowMedia::soundDeviceThere()
{
    if (MoviePlayer::SoundDeviceAvailable())
        return true;
    if (!m_toldNoSoundDevice) {
        m_toldNoSoundDevice = true;
        Dialogs::MsgBox(QStringLiteral("No sound device is available."));
    }
    return false;
}

// ---- Web entries ---------------------------------------------------------------------

void WshowMedia::showwebsites(int index)
{
    CheckMenu(mediatypenumber, mediaindexnumber, false);
    mediatypenumber = 4;
    mediaindexnumber = index;
    CheckMenu(4, index, true);
    const QString location = pathAt(thesites, index);
    const QString kind = pathAt(sitekinds, index);
    if (kind == QLatin1String("wF")) {
        // A local page opens only when it is what it claims to be.
        if (const QString why = MediaFiles::launch(kind, location); !why.isEmpty())
            Dialogs::MsgBox(why);
        return;
    }
    if (QString why; !WebBrowser::ShowURL(location, &why))
        Dialogs::MsgBox(why);
}

// ---- Help ----------------------------------------------------------------------------

bool WshowMedia::_ZORVHelpWindow_Action()
{
    WHelp *help = WHelp::Instance();
    if (RecordsModule::wgetmediaisopen) {
        help->setTitle(QStringLiteral("Get Media Help"));
        help->EditField1()->setPlainText(Hgetmedia());
        help->Show();
        return false;
    }
    const QString v = getQTversion();
    help->setTitle(QStringLiteral("Show Media Help"));
    QString heading = QStringLiteral("Movies and sounds play through Qt Multimedia; ZORV was made with Qt version ")
                      + formatQTversion(quint32(QT_VERSION)) + QStringLiteral(" ") + CR
                      + QStringLiteral("Qt Multimedia on your computer is version ") + v + CR;
    if (v != QLatin1String("not installed:")) {
        heading += QStringLiteral("if your version is not at least current with programmed version, ") + CR
                   + QStringLiteral("some media may not play as it should (or may not play at all).") + CR + CR;
    } else {
        heading += QStringLiteral("install Qt Multimedia (the Debian packages libqt6multimedia6 and "
                                  "qt6-multimedia-dev) to use Movie and Sound Media,")
                   + CR + QStringLiteral("they can not play now since Qt Multimedia is not installed.") + CR + CR;
    }
    help->EditField1()->setPlainText(QString(heading + Hshowmedia()).replace(CR, QLatin1Char('\n')));
    help->Show();
    return false;
}
