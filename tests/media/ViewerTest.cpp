// The media viewer: loading a record's media into its submenus, the picture
// display (fit, zoom, drag, resize), movies and sounds on a fake player
// back-end (and sounds through the real one, with and without a sound
// device), web entries, and its keys.

#include "KeyClosesAWindow.h"
#include "MediaFixture.h"
#include "NoWebBrowser.h"
#include "PrintedMessages.h"

#include "app/Menu.h"
#include "media/MediaRefs.h"
#include "media/WgetMedia.h"
#include "model/RecordsModule_menus.h"
#include "platform/Canvas.h"
#include "platform/MenuItem.h"
#include "platform/MoviePlayer.h"
#include "platform/Picture.h"
#include "platform/WebBrowser.h"

#include <QBuffer>
#include <QDataStream>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <cmath>

namespace {

// A player back-end that plays nothing and remembers what it was told.
class FakeBackend : public MediaBackend {
public:
    QWidget *videoWidget() override { return &m_video; }
    void setSource(const QString &path) override { source = path; playing = false; }
    void play() override { setPlaying(!source.isEmpty()); }
    void pause() override { setPlaying(false); }
    void stop() override { setPlaying(false); }
    bool isPlaying() const override { return playing; }
    qint64 duration() const override { return 0; }
    qint64 position() const override { return 0; }
    void setPosition(qint64) override {}
    void setVolume(float) override {}
    void setMuted(bool) override {}
    void stepFrame(int) override {}
    void setSoundOutput(bool on) override { soundOutput = on; }

    QString source;
    bool playing = false;
    bool soundOutput = false;

private:
    void setPlaying(bool on)
    {
        playing = on;
        if (playingChanged)
            playingChanged(on);
    }
    QWidget m_video;
};

class Viewer : public MediaFixture {
protected:
    void SetUp() override
    {
        MediaFixture::SetUp();
        MoviePlayer::setBackendFactory([] { return std::make_unique<FakeBackend>(); });
        // The fake stands in for a player on a machine with a sound device.
        MoviePlayer::setSoundDeviceHook(true);
        WebBrowser::setOpener([this](const QString &url) {
            opened << url;
            return true;
        });
        for (MenuItem *option : {PairPicSound(), ResizeVideo()})
            option->setChecked(false);
    }
    void TearDown() override
    {
        MoviePlayer::setBackendFactory(nullptr);
        MoviePlayer::setPlaybackInstalledHook(std::nullopt);
        MoviePlayer::setSoundDeviceHook(std::nullopt);
        WebBrowser::setOpener(nullptr);
        MediaFixture::TearDown();
    }

    // Document event key with those entries ("p", name, path) on record key.
    void media(const QString &key, const std::vector<std::array<QString, 3>> &entries)
    {
        std::vector<MediaRefs::Entry> list;
        for (const auto &[kind, name, path] : entries) {
            list.push_back({kind, name});
            RecordsModule::getfileinfodic.SetValue(MediaRefs::fileInfoKey(key, kind, name), path);
        }
        RecordsModule::MediaDic.SetValue(key, MediaRefs::mediaString(list));
    }
    QString png(const QString &name, int width, int height)
    {
        QImage image(width, height, QImage::Format_RGB32);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                image.setPixel(x, y, qRgb(255 * x / width, 120, 255 * y / height));
        const QString path = dir.path() + '/' + name;
        EXPECT_TRUE(image.save(path, "PNG"));
        return path;
    }
    // A camera's photo as a JPEG: red left half, blue right half.
    QString photo(const QString &name, int width, int height)
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::red);
        QPainter(&image).fillRect(width / 2, 0, width - width / 2, height, Qt::blue);
        const QString path = dir.path() + '/' + name;
        EXPECT_TRUE(image.save(path, "JPG"));
        return path;
    }
    WshowMedia *open(const QString &key)
    {
        RecordsModule::DealWithMedia(key);
        return WshowMedia::Find();
    }
    // Qt Multimedia's own player and the system's own sound devices from
    // here on; false when no back end is installed.
    static bool realPlayer()
    {
        MoviePlayer::setBackendFactory(nullptr);
        MoviePlayer::setSoundDeviceHook(std::nullopt);
        return MoviePlayer::PlaybackInstalled();
    }
    // Why the real player cannot be tried without a sound device here;
    // empty when it can (as on CI).
    static QString whyNotWithoutASoundDevice()
    {
        if (!realPlayer())
            return QStringLiteral("no Qt Multimedia back-end on this machine");
        if (MoviePlayer::SoundDeviceAvailable())
            return QStringLiteral("this machine has a sound device");
        return {};
    }
    static FakeBackend &backend(WshowMedia *v) { return static_cast<FakeBackend &>(v->MoviePlayer1()->backend()); }
    static QStringList elements(MenuItem *(*element)(int))
    {
        QStringList texts;
        for (int i = 0; element(i); ++i)
            texts << element(i)->Text();
        return texts;
    }
    QStringList opened;
};

// Sample i of a 440 Hz tone at 8 kHz.
qint16 toneSample(quint32 i)
{
    return qint16(std::lround(8000 * std::sin(2 * M_PI * 440 * i / 8000.0)));
}

// A one-second tone as an AIFF file: 440 Hz, 8 kHz, mono, 16 bits.
QByteArray toneAiff()
{
    const quint32 frames = 8000;
    QByteArray samples;
    QDataStream wave(&samples, QIODevice::WriteOnly); // AIFF is big-endian, as QDataStream
    for (quint32 i = 0; i < frames; ++i)
        wave << toneSample(i);
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.writeRawData("FORM", 4);
    out << quint32(4 + 26 + 16 + samples.size());
    out.writeRawData("AIFF", 4);
    out.writeRawData("COMM", 4);
    out << quint32(18) << quint16(1) << frames << quint16(16);
    // The rate as an 80-bit extended number: 8000 = 1.953125 x 2^12.
    out << quint16(0x3FFF + 12) << quint64(quint64(8000) << (63 - 12));
    out.writeRawData("SSND", 4);
    out << quint32(8 + samples.size()) << quint32(0) << quint32(0);
    out.writeRawData(samples.constData(), int(samples.size()));
    return bytes;
}

// Numbers as a RIFF file stores them: little-endian, 16 or 32 bits.
template <typename... Values>
QByteArray le(Values... values)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    (out << ... << values);
    return bytes;
}

// A RIFF chunk: its four-letter id, its size and its data, padded to even.
QByteArray riffChunk(const char *id, const QByteArray &data)
{
    const QByteArray bytes = QByteArray(id, 4) + le(quint32(data.size())) + data;
    return data.size() % 2 ? bytes + '\0' : bytes;
}

QByteArray riffList(const char *type, const QByteArray &data)
{
    return riffChunk("LIST", QByteArray(type, 4) + data);
}

// A one-second movie with a sound track as an uncompressed AVI file: ten
// frames of 32 x 24 pictures and the 440 Hz tone, 8 kHz, 16 bits.
QByteArray toneMovieAvi()
{
    const quint32 width = 32, height = 24, frames = 10, rate = 8000, perFrame = rate / frames;
    const quint32 frameSize = width * height * 3;
    const quint32 unknownQuality = ~0u;
    // Each stream header: type, handler, flags, priority and language,
    // initial frames, scale, rate, start, length, buffer size, quality,
    // sample size, frame rectangle.
    const QByteArray video = riffList(
        "strl",
        riffChunk("strh", "vidsDIB " + le(0u, 0u, 0u, 1u, frames, 0u, frames, frameSize, unknownQuality, 0u)
                                      + le(qint16(0), qint16(0), qint16(width), qint16(height)))
            + riffChunk("strf", le(40u, width, height, quint16(1), quint16(24), 0u, frameSize, 0u, 0u, 0u, 0u)));
    const QByteArray audio = riffList(
        "strl",
        riffChunk("strh", "auds" + le(0u, 0u, 0u, 0u, 1u, rate, 0u, rate, perFrame * 2, unknownQuality, 2u, 0u, 0u))
            + riffChunk("strf", le(quint16(1), quint16(1), rate, rate * 2, quint16(2), quint16(16), quint16(0))));
    // Microseconds a frame, bytes a second, padding, flags (has an index),
    // frames, initial frames, streams, buffer size, width, height.
    const QByteArray header = riffChunk(
        "avih", le(1000000u / frames, frameSize * frames, 0u, 0x10u, frames, 0u, 2u, frameSize, width, height)
                    + le(0u, 0u, 0u, 0u));
    QByteArray movi, index;
    for (quint32 f = 0; f < frames; ++f) {
        QByteArray sound;
        for (quint32 k = 0; k < perFrame; ++k)
            sound += le(toneSample(f * perFrame + k));
        const std::pair<const char *, QByteArray> chunks[] = {{"00db", QByteArray(int(frameSize), char(25 * f))},
                                                              {"01wb", sound}};
        for (const auto &[id, data] : chunks) {
            index += QByteArray(id, 4) + le(0x10u, quint32(4 + movi.size()), quint32(data.size()));
            movi += riffChunk(id, data);
        }
    }
    return riffChunk("RIFF", "AVI " + riffList("hdrl", header + video + audio) + riffList("movi", movi)
                                 + riffChunk("idx1", index));
}

// A small JPEG whose frame header claims width x height: a reader judges
// it by that header before decoding anything.
QByteArray jpegClaiming(int width, int height)
{
    QImage small(16, 16, QImage::Format_RGB32);
    small.fill(Qt::gray);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    small.save(&buffer, "JPG");
    // Segments after the start marker: 0xFF, code, a two-byte length; the
    // frame header (0xC0) holds precision, height and width.
    for (int i = 2; i + 8 < bytes.size(); i += 2 + (uchar(bytes[i + 2]) << 8 | uchar(bytes[i + 3]))) {
        if (uchar(bytes[i + 1]) == 0xC0) {
            bytes[i + 5] = char(height >> 8);
            bytes[i + 6] = char(height);
            bytes[i + 7] = char(width >> 8);
            bytes[i + 8] = char(width);
            return bytes;
        }
    }
    ADD_FAILURE() << "no frame header";
    return bytes;
}

// Handles events until done() holds: it waits for what the player reports
// (should it never come, the test's time-out ends the run).
void waitUntil(const std::function<bool()> &done)
{
    while (!done())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// Whether a multimedia back end (a Qt Multimedia plug-in) is loaded in this
// process.
bool multimediaBackEndLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("mediaplugin");
}

// What was printed while a test listened.
QStringList &printedMessages()
{
    static QStringList printed;
    return printed;
}

void recordMessage(QtMsgType, const QMessageLogContext &, const QString &message)
{
    printedMessages() << message;
}

} // namespace

TEST_F(Viewer, APictureIsFittedCentredZoomedDraggedAndFittedAgainAtAResize)
{
    records({"E1"});
    media("E1", {{{"p", "big.png", png("big.png", 1000, 500)}}});
    WshowMedia *v = open("E1");
    ASSERT_TRUE(v);
    ASSERT_EQ(QSize(v->Canvas1()->width(), v->Canvas1()->height()), QSize(583, 311));
    EXPECT_TRUE(v->Canvas1()->isVisible());
    EXPECT_EQ(QSize(v->w, v->h), QSize(583, 291));
    EXPECT_EQ(QPoint(v->CstartX, v->CstartY), QPoint(0, 9));
    EXPECT_TRUE(MMpics(0)->Checked());
    // ZORV_SHOTS=<folder> keeps a picture of the viewer to look at.
    if (const QString shots = qEnvironmentVariable("ZORV_SHOTS"); !shots.isEmpty())
        v->grab().save(shots + QStringLiteral("/WshowMedia.png"));

    v->_zorvmediamagnify_Action();
    v->_zorvmediamagnify_Action();
    EXPECT_EQ(QSize(v->w, v->h), QSize(1749, 873));
    EXPECT_EQ(v->CstartX, -583);
    v->_zorvmediashrink_Action();
    EXPECT_EQ(QSize(v->w, v->h), QSize(1166, 582));
    EXPECT_EQ(QSize(v->drawpic->Width(), v->drawpic->Height()), QSize(1166, 582));

    const struct {
        int dx;
        int x;
    } drags[] = {{50, -242}, {400, 0}, {-400, -583}};
    for (const auto &d : drags) {
        v->CstartX = -292;
        ASSERT_TRUE(v->Canvas1_MouseDown(291, 155));
        v->Canvas1_MouseDrag(291 + d.dx, 155);
        EXPECT_EQ(v->CstartX, -292) << "the stored place changes only at the release";
        v->Canvas1_MouseUp(291 + d.dx, 155);
        EXPECT_EQ(v->CstartX, d.x) << d.dx;
    }

    v->setSize(800, 400);
    EXPECT_EQ(QSize(v->w, v->h), QSize(800, 399));
    EXPECT_EQ(v->MxF, 2);
    v->_zorvmediamagnify_Action();
    EXPECT_EQ(QSize(v->w, v->h), QSize(2400, 1197));
}

// The arrows scroll a zoomed picture each its own way, Tab and Backspace
// step the record, only while held: after each of them closed a window,
// Down scrolls down and nothing else.
TEST_F(Viewer, AKeyThatClosedAWindowLeavesTheArrowsTheirOwnWay)
{
    records({"E1"});
    media("E1", {{{"p", "big.png", png("big.png", 1000, 500)}}});
    WshowMedia *v = open("E1");
    ASSERT_TRUE(v);
    v->isdb = false;
    v->_zorvmediamagnify_Action();
    v->_zorvmediamagnify_Action();
    for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Left, Qt::Key_Up, Qt::Key_Tab, Qt::Key_Backspace}) {
        v->CstartX = -300;
        v->CstartY = -100;
        keyClosesAWindow(key, v);
        QTest::keyClick(v->windowHandle(), Qt::Key_Down);
        EXPECT_EQ(QPoint(v->CstartX, v->CstartY), QPoint(-300, -100 - int(0.6 * v->Canvas1()->height())))
            << "after " << QKeySequence(key).toString().toStdString();
    }
}

// A camera's 24-megapixel photo shows, fitted into the canvas; a picture
// beyond what the reader may allocate is refused with the message and the
// photo stays.
TEST_F(Viewer, ACameraPhotoShowsFittedAndAPictureBeyondTheReadLimitIsRefused)
{
    records({"E1"});
    media("E1", {{{"p", "photo.jpg", photo("photo.jpg", 6000, 4000)}},
                 {{"p", "huge.jpg", file("huge.jpg", jpegClaiming(20000, 20000))}}});
    WshowMedia *v = open("E1");
    ASSERT_TRUE(v);
    EXPECT_EQ(ScriptedDialogs::messages(), QStringList());
    ASSERT_TRUE(v->mediapic);
    EXPECT_EQ(QSize(v->mediapic->Width(), v->mediapic->Height()), QSize(6000, 4000));
    EXPECT_EQ(QSize(v->w, v->h), QSize(467, 311));
    ASSERT_TRUE(v->drawpic);
    EXPECT_EQ(QSize(v->drawpic->Width(), v->drawpic->Height()), QSize(467, 311));
    const QColor left = v->drawpic->Pixel(100, 150), right = v->drawpic->Pixel(360, 150);
    EXPECT_TRUE(left.red() > 200 && left.blue() < 60) << left.name().toStdString();
    EXPECT_TRUE(right.blue() > 200 && right.red() < 60) << right.name().toStdString();
    if (const QString shots = qEnvironmentVariable("ZORV_SHOTS"); !shots.isEmpty())
        v->grab().save(shots + QStringLiteral("/WshowMedia-photo.png"));

    v->_mmpics_Action(1);
    EXPECT_EQ(ScriptedDialogs::messages(), QStringList({"EITHER Not Enough Memory OR Picture Can Not Be Opened"}));
    EXPECT_EQ(v->mediapic->Width(), 6000) << "the photo shown stays";
    EXPECT_TRUE(MMpics(0)->Checked());
}

TEST_F(Viewer, AMissingPictureShowsNotFoundAndKeepsTheCheckMark)
{
    records({"E1"});
    const QString gone = png("gone.png", 10, 10);
    media("E1", {{{"p", "a.png", png("a.png", 40, 30)}}, {{"p", "gone.png", gone}}});
    QFile::remove(gone);
    WshowMedia *v = open("E1");
    EXPECT_EQ(QSize(v->w, v->h), QSize(40, 30)) << "a small picture keeps its size";
    EXPECT_FALSE(v->Canvas1_MouseDown(5, 5)) << "and starts no drag";
    v->_mmpics_Action(1);
    EXPECT_TRUE(v->STnotFound()->isVisible());
    EXPECT_EQ(v->STnotFound()->text(), "Media File Not Found");
    EXPECT_FALSE(v->Canvas1()->isVisible());
    EXPECT_TRUE(MMpics(0)->Checked());
    EXPECT_FALSE(MMpics(1)->Checked());
}

TEST_F(Viewer, AMagnifyPastThePixelBudgetIsRefusedAndChangesNothing)
{
    records({"E1"});
    media("E1", {{{"p", "big.png", png("big.png", 1000, 500)}}});
    WshowMedia *v = open("E1");
    for (int i = 0; i < 30; ++i)
        v->_zorvmediamagnify_Action();
    const int factor = v->MxF;
    EXPECT_LE(qint64(v->w) * v->h, WshowMedia::maxDrawnPixels);
    EXPECT_TRUE(ScriptedDialogs::messages().contains("Not enough memory for picture."));
    v->_zorvmediamagnify_Action();
    EXPECT_EQ(v->MxF, factor);
}

TEST_F(Viewer, ThePlayerKeepsTheMoviesProportionsUnderItsBar)
{
    const struct {
        int mw, mh;
        bool autoResize;
        QSize player;
    } cases[] = {
        {640, 480, false, {268, 201}}, {480, 640, false, {150, 201}}, {1000, 100, false, {583, 58}},
        {300, 300, false, {201, 201}}, {320, 240, false, {268, 201}}, {640, 480, true, {583, 201}},
        {0, 0, false, {583, 201}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(WshowMedia::moviePlayerSize(583, 311, c.mw, c.mh, c.autoResize), c.player) << c.mw << "x" << c.mh;
    EXPECT_EQ(WshowMedia::moviePlayerSize(583, 60, 640, 480, false), QSize(0, 0)) << "never negative";
    EXPECT_EQ(WshowMedia::formatQTversion(0x7308000), "7.3.0.8.0.0.0.:");
}

// The help names the Qt the program was built with and, as the one on this
// computer, the Qt library the run uses.
TEST_F(Viewer, TheHelpReportsTheRunningQtVersion)
{
    const std::pair<const char *, quint32> versions[] = {
        {"6.4.2", 0x060402}, {"6.10.1", 0x060A01}, {"7.0", 0x070000}, {"", 0}, {"6.x.3", 0x060003},
    };
    for (const auto &[text, number] : versions)
        EXPECT_EQ(WshowMedia::versionNumber(QString::fromLatin1(text)), number) << text;
    WshowMedia *viewer = WshowMedia::Instance();
    const QString running = WshowMedia::formatQTversion(WshowMedia::versionNumber(QString::fromLatin1(qVersion())));
    MoviePlayer::setPlaybackInstalledHook(true);
    EXPECT_EQ(viewer->getQTversion(), running);
    // A library other than the build's is reported as itself.
    EXPECT_EQ(viewer->getQTversion("7.3.1"), "7.0.3.0.1.:");
    MoviePlayer::setPlaybackInstalledHook(false);
    EXPECT_EQ(viewer->getQTversion(), "not installed:");
    viewer->Close();
}

TEST_F(Viewer, ARecordOpensOnItsMovieOrWithoutPlaybackOnItsFirstPicture)
{
    records({"E1"});
    const QString movie = file("m.mov");
    media("E1", {{{"p", "a.png", png("a.png", 20, 20)}},
                 {{"p", "b.png", png("b.png", 20, 20)}},
                 {{"p", "c.png", png("c.png", 20, 20)}},
                 {{"v", "m.mov", movie}},
                 {{"s", "s.wav", file("s.wav")}},
                 {{"wF", "page", file("page.html", "<html></html>")}}});
    WshowMedia *v = open("E1");
    EXPECT_EQ(v->mediatypenumber, 3);
    EXPECT_TRUE(MMmovies(0)->Checked());
    EXPECT_FALSE(v->Canvas1()->isVisible());
    EXPECT_EQ(backend(v).source, movie);
    EXPECT_TRUE(v->MoviePlayer1()->isPlaying());
    EXPECT_EQ(elements(&MMpics), QStringList({"a.png", "b.png", "c.png"}));
    EXPECT_EQ(elements(&MMweb), QStringList({"F-page"}));

    // Going to the back pauses; coming forward again does not resume.
    auto *other = Window::Make<Window>();
    other->Show();
    EXPECT_FALSE(v->MoviePlayer1()->isPlaying());
    v->Show();
    EXPECT_FALSE(v->MoviePlayer1()->isPlaying());
    other->Close();
    v->Close();

    MoviePlayer::setPlaybackInstalledHook(false);
    v = open("E1");
    EXPECT_EQ(v->mediatypenumber, 1);
    EXPECT_TRUE(v->Canvas1()->isVisible());
    EXPECT_EQ(elements(&MMmovies), QStringList({"none"}));
    EXPECT_EQ(elements(&MMsnds), QStringList({"none"}));

    // A record with one picture leaves element 0 only.
    records({"E1", "E2"});
    media("E2", {{{"p", "d.png", png("d.png", 20, 20)}}});
    v = open("E2");
    EXPECT_EQ(elements(&MMpics), QStringList({"d.png"}));
}

TEST_F(Viewer, WebEntriesOpenOnlyWebAddressesAndCommandWClosesForAFreshReload)
{
    records({"E1"});
    media("E1", {{{"w", "evil", "javascript:alert(1)"}}, {{"w", "example", "https://example.org/x"}}});
    WshowMedia *v = open("E1");
    EXPECT_FALSE(v->Canvas1()->isVisible()) << "web entries open only when chosen";
    v->_mmweb_Action(0);
    EXPECT_TRUE(opened.isEmpty());
    v->_mmweb_Action(1);
    EXPECT_EQ(opened, QStringList({"https://example.org/x"}));
    EXPECT_TRUE(MMweb(1)->Checked());
    EXPECT_FALSE(MMweb(0)->Checked());

    typeKey(v, Qt::Key_W, "w", true);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(WshowMedia::Find());
    v = open("E1");
    EXPECT_EQ(v->mykey, "E1");
    EXPECT_EQ(elements(&MMweb), QStringList({"evil", "example"}));
}

// A web address nothing opens is told as such; only an address that is no
// web address gets the scheme's reason. On a machine without a browser the
// desktop services' own notice stays off the terminal.
TEST_F(Viewer, AWebAddressNothingOpensSaysWhyAndPrintsNothing)
{
    const QString noProgram = "This web address is not opened: the system has no program that opens web addresses.";
    records({"E1"});
    media("E1", {{{"w", "example", "http://example.org/x"}}, {{"w", "evil", "javascript:alert(1)"}}});
    WshowMedia *v = open("E1");
    WebBrowser::setOpener([](const QString &) { return false; });
    ScriptedDialogs::clear();
    v->_mmweb_Action(0);
    v->_mmweb_Action(1);
    EXPECT_EQ(ScriptedDialogs::messages(),
              QStringList({noProgram, "Only web addresses (http or https) can be opened: javascript:alert(1)"}));

    if (const QString browser = TestSupport::webBrowserHere(); !browser.isEmpty())
        GTEST_SKIP() << "this machine has " << browser.toStdString() << ": the address would open in a browser";
    WebBrowser::setOpener(nullptr);
    ScriptedDialogs::clear();
    QString printed;
    {
        const PrintedMessages terminal;
        v->_mmweb_Action(0);
        printed = terminal.text();
    }
    EXPECT_EQ(ScriptedDialogs::messages(), QStringList({noProgram}));
    EXPECT_EQ(printed, QString());
}

TEST_F(Viewer, ARecordWithoutMediaOpensTheGetMediaWindowBesideTheViewer)
{
    records({"Battle"});
    WshowMedia *v = open("E1");
    ASSERT_TRUE(v->Visible());
    ASSERT_TRUE(RecordsModule::wgetmediaisopen);
    EXPECT_EQ(MediaControls::labelText(WgetMedia::Find()->STname()), "Battle");
    EXPECT_FALSE(v->Canvas1()->isVisible());
    v->Close();
    EXPECT_FALSE(RecordsModule::wgetmediaisopen) << "closing the viewer closes it too";
}

// Qt Multimedia's back end waits for the first sound or movie: a viewer
// showing a picture has not loaded it, and loading it prints nothing.
TEST_F(Viewer, TheMultimediaBackEndLoadsQuietlyWithTheFirstSound)
{
    if (multimediaBackEndLoaded())
        GTEST_SKIP() << "an earlier test of this run loaded the back end";
    if (!realPlayer())
        GTEST_SKIP() << "no Qt Multimedia back-end on this machine";
    EXPECT_FALSE(multimediaBackEndLoaded()) << "asking whether playback is installed loads none";
    records({"E1"});
    const QString sound = file("one.aiff", toneAiff());
    media("E1", {{{"p", "a.png", png("a.png", 20, 20)}}, {{"s", "one.aiff", sound}}});
    printedMessages().clear();
    const QtMessageHandler kept = qInstallMessageHandler(&recordMessage);
    WshowMedia *v = open("E1");
    const bool loadedForAPicture = multimediaBackEndLoaded();
    // The sound chosen from the viewer's menu: asking for a sound device
    // loads the back end. With a device the sound plays to its end; this
    // machine (and CI) has none, and the viewer says so.
    v->_mmsnds_Action(0);
    const bool device = MoviePlayer::SoundDeviceAvailable();
    MoviePlayer *player = v->MoviePlayer1();
    const bool started = player->isPlaying();
    waitUntil([player] { return !player->isPlaying(); });
    qInstallMessageHandler(kept);
    EXPECT_FALSE(loadedForAPicture);
    EXPECT_TRUE(multimediaBackEndLoaded());
    if (device) {
        EXPECT_TRUE(started);
        EXPECT_NEAR(double(player->Duration()), 1000.0, 50.0);
        EXPECT_FALSE(v->STnotFound()->isVisible());
    } else {
        EXPECT_FALSE(started);
        EXPECT_EQ(ScriptedDialogs::messages(), QStringList({"No sound device is available."}));
    }
    const QString printed = printedMessages().join('\n');
    EXPECT_FALSE(printed.contains("listing codecs")) << printed.toStdString();
    v->Close();
}

// Also where the file's path has letters beyond ASCII, in its name or its
// folder's: Qt 6.4's FFmpeg back end, given such a path as a file URL,
// loads nothing and says nothing.
TEST_F(Viewer, ASoundWrittenByTheTestLoadsThroughTheRealPlayer)
{
    if (!realPlayer())
        GTEST_SKIP() << "no Qt Multimedia back-end on this machine";
    const struct {
        const char *name;
        const char *folder;
    } cases[] = {{"one.aiff", ""}, {"crête été.aiff", ""}, {"one.aiff", "Musique/Œuvres"}};
    for (const auto &c : cases) {
        const QString path = file(QString::fromUtf8(c.name), toneAiff(), QString::fromUtf8(c.folder));
        SCOPED_TRACE(path.toStdString());
        MoviePlayer player;
        player.setMovie(Movie::Open(path));
        // Bounded: a sound that never loads would otherwise hold the run.
        EXPECT_TRUE(QTest::qWaitFor([&player] { return player.Duration() > 0; }, 60000));
        EXPECT_NEAR(double(player.Duration()), 1000.0, 50.0);
    }
}

// Qt 6.4's FFmpeg back end, given a sound to play with no sound device,
// crashes on its audio thread: the viewer opening a record whose only
// medium is a tone says that no sound device is there and plays nothing.
// The question goes to Qt's own list of this machine's devices.
TEST_F(Viewer, ASoundWithoutASoundDeviceIsNotPlayedAndTheViewerSaysSo)
{
    if (const QString why = whyNotWithoutASoundDevice(); !why.isEmpty())
        GTEST_SKIP() << why.toStdString();
    records({"E1"});
    media("E1", {{{"s", "tone.aiff", file("tone.aiff", toneAiff())}}});
    WshowMedia *v = open("E1");
    // A sound that did start is waited for to its end, where it crashed.
    waitUntil([v] { return !v->MoviePlayer1()->isPlaying(); });
    EXPECT_EQ(ScriptedDialogs::messages(), QStringList({"No sound device is available."}));
    EXPECT_FALSE(v->MoviePlayer1()->movie()) << "the sound was not given to the player";

    // ZORV_SHOTS=<folder> keeps a picture of a new viewer telling the user,
    // through the program's own message box.
    const QString shots = qEnvironmentVariable("ZORV_SHOTS");
    if (shots.isEmpty())
        return;
    v->Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    std::unique_ptr<DialogsBackend> scripted = Dialogs::setBackend(nullptr);
    // The box is drawn over the viewer where each stands on the screen.
    QTimer::singleShot(0, [&shots] {
        QWidget *box = QApplication::activeModalWidget();
        QImage shot(QGuiApplication::primaryScreen()->size(), QImage::Format_RGB32);
        shot.fill(Qt::darkGray);
        QPainter painter(&shot);
        for (QWidget *window : {static_cast<QWidget *>(WshowMedia::Find()), box})
            if (window)
                painter.drawPixmap(window->geometry().topLeft(), window->grab());
        painter.end();
        shot.save(shots + QStringLiteral("/WshowMedia-no-sound.png"));
        if (box)
            box->close();
    });
    open("E1");
    Dialogs::setBackend(std::move(scripted));
}

// With no sound device a movie plays its pictures without sound and a
// sound is not played: the viewer says so once, not at each sound. When a
// device appears the playing movie gets it, and sounds play again.
TEST_F(Viewer, WithoutASoundDeviceAMoviePlaysSilentAndSoundsWaitForADevice)
{
    MoviePlayer::setSoundDeviceHook(false);
    records({"E1"});
    const QString movie = file("m.mov"), sound = file("b.aiff");
    media("E1", {{{"v", "m.mov", movie}}, {{"s", "a.aiff", file("a.aiff")}}, {{"s", "b.aiff", sound}}});
    WshowMedia *v = open("E1");
    EXPECT_EQ(backend(v).source, movie);
    EXPECT_TRUE(backend(v).playing);
    EXPECT_FALSE(backend(v).soundOutput);
    EXPECT_EQ(ScriptedDialogs::messages(), QStringList()) << "a movie plays without a word";

    v->_mmsnds_Action(0);
    v->_mmsnds_Action(1);
    EXPECT_EQ(ScriptedDialogs::messages(), QStringList({"No sound device is available."}));
    EXPECT_EQ(backend(v).source, movie) << "the movie plays on";
    EXPECT_TRUE(MMmovies(0)->Checked());

    MoviePlayer::setSoundDeviceHook(true);
    backend(v).soundDevicesChanged();
    EXPECT_TRUE(backend(v).soundOutput);
    v->_mmsnds_Action(1);
    EXPECT_EQ(backend(v).source, sound);
    EXPECT_TRUE(backend(v).playing);
    EXPECT_TRUE(MMsnds(1)->Checked());

    MoviePlayer::setSoundDeviceHook(false);
    backend(v).soundDevicesChanged();
    EXPECT_FALSE(backend(v).soundOutput) << "a device gone is no longer written to";
    EXPECT_EQ(ScriptedDialogs::messages(), QStringList({"No sound device is available."}));
}

// A movie with a sound track plays its pictures to the end, silent and
// without a word, where there is no sound device: given a sound output
// there, Qt 6.4's FFmpeg back end crashed on its audio thread.
TEST_F(Viewer, AMovieWithoutASoundDevicePlaysItsPicturesSilentToTheEnd)
{
    if (const QString why = whyNotWithoutASoundDevice(); !why.isEmpty())
        GTEST_SKIP() << why.toStdString();
    records({"E1"});
    media("E1", {{{"v", "tone.avi", file("tone.avi", toneMovieAvi())}}});
    WshowMedia *v = open("E1");
    MoviePlayer *player = v->MoviePlayer1();
    ASSERT_TRUE(player->isPlaying());
    waitUntil([player] { return !player->isPlaying(); });
    EXPECT_EQ(player->Duration(), 1000);
    EXPECT_GE(player->backend().position(), 900) << "its pictures played to the last";
    EXPECT_FALSE(v->STnotFound()->isVisible());
    EXPECT_EQ(ScriptedDialogs::messages(), QStringList());
}

// Playing a movie and a sound through Qt Multimedia's FFmpeg back end prints
// nothing on the terminal, from the first use of the back end (its loading,
// the sound devices asked for) to the viewer's close: not the decoder it
// chose nor the sound client's failure to reach a sound server.
TEST_F(Viewer, PlayingAMovieAndASoundPrintsNothing)
{
    if (!realPlayer())
        GTEST_SKIP() << "no Qt Multimedia back-end on this machine";
    records({"E1"});
    media("E1", {{{"v", "tone.avi", file("tone.avi", toneMovieAvi())}}, {{"s", "tone.aiff", file("tone.aiff", toneAiff())}}});
    QString printed;
    {
        const PrintedMessages terminal;
        WshowMedia *v = open("E1");
        MoviePlayer *player = v->MoviePlayer1();
        waitUntil([player] { return !player->isPlaying(); });
        v->_mmsnds_Action(0); // played where there is a sound device, else the viewer says so
        waitUntil([player] { return !player->isPlaying(); });
        v->Close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        printed = terminal.text();
    }
    EXPECT_EQ(printed, QString());
}
