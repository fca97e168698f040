#include "platform/MoviePlayer.h"

#include "platform/Application.h"
#include "platform/MessageFilter.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QJsonObject>
#include <QMediaDevices>
#include <QMediaFormat>
#include <QMediaMetaData>
#include <QMediaPlayer>
#include <QPluginLoader>
#include <QResizeEvent>
#include <QSlider>
#include <QStyle>
#include <QToolButton>
#include <QUrl>
#include <QVideoWidget>

#include <algorithm>
#include <climits>

namespace {

std::optional<bool> &forcedInstalled()
{
    static std::optional<bool> forced;
    return forced;
}

std::optional<bool> &forcedSoundDevice()
{
    static std::optional<bool> forced;
    return forced;
}

std::function<std::unique_ptr<MediaBackend>()> &backendFactory()
{
    static std::function<std::unique_ptr<MediaBackend>()> factory;
    return factory;
}

// What Qt Multimedia 6.4 prints on the terminal that no user asked for,
// kept back while its objects live: the FFmpeg back end's codec listing as
// it loads, its choice of decoder for each movie, the video output's
// drawing without a graphics back end, and the sound client's failure to
// reach a sound server (the viewer says itself when there is no sound
// device).
bool mediaNoise(QtMsgType, const QString &message)
{
    static const QLatin1String noise[] = {
        QLatin1String(">>>> listing codecs"), QLatin1String("Checking HW acceleration for decoder"),
        QLatin1String("No HW accelerators found"), QLatin1String("Checking HW context:"),
        QLatin1String("Using above hw context."), QLatin1String("QRhi* initializeRHI(QRhi*) : No RHI backend"),
        QLatin1String("PulseAudioService:")};
    const QString line = message.trimmed();
    return std::any_of(std::begin(noise), std::end(noise), [&](QLatin1String start) { return line.startsWith(start); });
}

// Whether the back end decodes any format, once it is loaded.
std::optional<bool> &backendDecodes()
{
    static std::optional<bool> decodes;
    return decodes;
}

// Qt Multimedia loads its back end (a plug-in) with the first object that
// needs it. That waits for the first sound or movie: loading costs start-up
// time.
void loadBackend()
{
    if (backendDecodes())
        return;
    const MessageFilter quiet(&mediaNoise);
    backendDecodes() = !QMediaFormat().supportedFileFormats(QMediaFormat::Decode).isEmpty();
}

// Whether a back end is installed for the one Qt will load (named by
// QT_MEDIA_BACKEND, or any), read from the plug-ins' metadata without
// loading one.
bool backendInstalled()
{
    const QString wanted = qEnvironmentVariable("QT_MEDIA_BACKEND").toLower();
    for (const QString &folder : QCoreApplication::libraryPaths()) {
        const QDir plugins(folder + QStringLiteral("/multimedia"));
        for (const QString &name : plugins.entryList(QDir::Files)) {
            const QJsonObject meta = QPluginLoader(plugins.filePath(name)).metaData();
            if (meta.value(QLatin1String("IID")).toString() != QLatin1String("org.qt-project.Qt.QPlatformMediaPlugin"))
                continue;
            const QJsonArray keys = meta.value(QLatin1String("MetaData")).toObject().value(QLatin1String("Keys")).toArray();
            if (wanted.isEmpty() || keys.contains(QJsonValue(wanted)))
                return true;
        }
    }
    return false;
}

// Qt Multimedia's player, audio output and video widget.
class QtMediaBackend : public MediaBackend {
public:
    QtMediaBackend()
    {
        m_video = new QVideoWidget;
        m_player.setVideoOutput(m_video);
        QObject::connect(&m_devices, &QMediaDevices::audioOutputsChanged, [this] {
            if (soundDevicesChanged)
                soundDevicesChanged();
        });
        QObject::connect(&m_player, &QMediaPlayer::mediaStatusChanged, [this](QMediaPlayer::MediaStatus status) {
            if (status == QMediaPlayer::LoadedMedia && loaded)
                loaded();
            if (status == QMediaPlayer::InvalidMedia && failed)
                failed(m_player.errorString());
        });
        QObject::connect(&m_player, &QMediaPlayer::errorOccurred, [this](QMediaPlayer::Error, const QString &text) {
            if (failed)
                failed(text);
        });
        QObject::connect(&m_player, &QMediaPlayer::metaDataChanged, [this] { reportSize(); });
        QObject::connect(&m_player, &QMediaPlayer::hasVideoChanged, [this](bool) { reportSize(); });
        QObject::connect(&m_player, &QMediaPlayer::playbackStateChanged, [this](QMediaPlayer::PlaybackState s) {
            if (playingChanged)
                playingChanged(s == QMediaPlayer::PlayingState);
        });
        QObject::connect(&m_player, &QMediaPlayer::positionChanged, [this](qint64) {
            if (positionChanged)
                positionChanged();
        });
    }

    QWidget *videoWidget() override { return m_video; }
    // Qt 6.4's FFmpeg back end, given a file URL whose path has letters
    // beyond ASCII (a sound named "Crête", a folder "Œuvres"), loads
    // nothing and says nothing: the player reads the file opened here
    // instead, its URL only naming it. A file that cannot be opened goes
    // by its URL, for the player to say why it cannot be played.
    void setSource(const QString &path) override
    {
        const QUrl url = path.isEmpty() ? QUrl() : QUrl::fromLocalFile(path);
        std::unique_ptr<QFile> file;
        if (!path.isEmpty()) {
            file = std::make_unique<QFile>(path);
            if (!file->open(QIODevice::ReadOnly))
                file.reset();
        }
        if (file)
            m_player.setSourceDevice(file.get(), url);
        else
            m_player.setSource(url);
        // The file the player read until now is let go only once it has another.
        m_file = std::move(file);
    }
    void play() override { m_player.play(); }
    void pause() override { m_player.pause(); }
    void stop() override { m_player.stop(); }
    bool isPlaying() const override { return m_player.playbackState() == QMediaPlayer::PlayingState; }
    qint64 duration() const override { return m_player.duration(); }
    qint64 position() const override { return m_player.position(); }
    void setPosition(qint64 ms) override { m_player.setPosition(ms); }
    void setVolume(float volume) override { m_audio.setVolume(volume); }
    void setMuted(bool muted) override { m_audio.setMuted(muted); }
    void stepFrame(int direction) override
    {
        // About one frame at 25 frames a second; Qt has no frame step.
        m_player.pause();
        m_player.setPosition(std::max<qint64>(0, m_player.position() + direction * 40));
    }
    void setSoundOutput(bool on) override
    {
        // The output is made with the device that was the default then,
        // which may be none: it is given the default each time.
        if (on)
            m_audio.setDevice(QMediaDevices::defaultAudioOutput());
        m_player.setAudioOutput(on ? &m_audio : nullptr);
    }

private:
    void reportSize()
    {
        if (!videoSize)
            return;
        const QSize size = m_player.hasVideo() ? m_player.metaData().value(QMediaMetaData::Resolution).toSize()
                                               : QSize(0, 0);
        if (!m_player.hasVideo() || size.isValid())
            videoSize(std::max(0, size.width()), std::max(0, size.height()));
    }

    // Made first and ended last: the decoding threads log while the
    // player lives.
    MessageFilter m_quiet{&mediaNoise};
    std::unique_ptr<QFile> m_file; // what the player reads; it ends before it
    QMediaPlayer m_player;
    QAudioOutput m_audio;
    QMediaDevices m_devices;
    QVideoWidget *m_video = nullptr;
};

QToolButton *barButton(QWidget *parent, QStyle::StandardPixmap icon, const QString &tip)
{
    auto *b = new QToolButton(parent);
    b->setIcon(parent->style()->standardIcon(icon));
    b->setToolTip(tip);
    b->setAutoRaise(true);
    return b;
}

} // namespace

std::shared_ptr<Movie> Movie::Open(const QString &path)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists() || !info.isFile())
        return nullptr;
    return std::shared_ptr<Movie>(new Movie(info.absoluteFilePath()));
}

MoviePlayer::MoviePlayer(QWidget *parent) : QWidget(parent)
{
    buildBar();
    updateBar();
}

MoviePlayer::~MoviePlayer()
{
    if (!m_backend)
        return;
    // The back-end's callbacks point at this player: silence them first.
    m_backend->videoSize = nullptr;
    m_backend->loaded = nullptr;
    m_backend->failed = nullptr;
    m_backend->playingChanged = nullptr;
    m_backend->positionChanged = nullptr;
    m_backend->soundDevicesChanged = nullptr;
}

bool MoviePlayer::PlaybackInstalled()
{
    if (forcedInstalled())
        return *forcedInstalled();
    // Once loaded, the back end answers itself; before, its plug-in's
    // presence answers, so that asking loads nothing.
    return backendDecodes() ? *backendDecodes() : backendInstalled();
}

MediaBackend &MoviePlayer::backend()
{
    if (!m_backend) {
        if (backendFactory()) {
            m_backend = backendFactory()();
        } else {
            loadBackend();
            m_backend = std::make_unique<QtMediaBackend>();
        }
        QWidget *video = m_backend->videoWidget();
        video->setParent(this);
        video->setGeometry(videoArea());
        video->show();
        wireBackend();
        m_backend->setMuted(m_mute->isChecked());
        m_backend->setVolume(float(m_volume->value()) / 100.0f);
        routeSound();
    }
    return *m_backend;
}

bool MoviePlayer::SoundDeviceAvailable()
{
    if (forcedSoundDevice())
        return *forcedSoundDevice();
    loadBackend();
    const MessageFilter quiet(&mediaNoise);
    return !QMediaDevices::defaultAudioOutput().isNull();
}

void MoviePlayer::setSoundDeviceHook(std::optional<bool> forced)
{
    forcedSoundDevice() = forced;
}

void MoviePlayer::setPlaybackInstalledHook(std::optional<bool> forced)
{
    forcedInstalled() = forced;
}

void MoviePlayer::setBackendFactory(std::function<std::unique_ptr<MediaBackend>()> factory)
{
    backendFactory() = std::move(factory);
}

void MoviePlayer::chooseBackend()
{
    // Debian's Qt Multimedia ships a GStreamer and an FFmpeg back-end; the
    // FFmpeg one needs no further plug-in packages. A user's own choice wins.
    if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
}

void MoviePlayer::setMovie(std::shared_ptr<Movie> movie)
{
    m_movie = std::move(movie);
    // A player that never had a movie has nothing to drop.
    if (m_movie || m_backend)
        backend().setSource(m_movie ? m_movie->Path() : QString());
    updateBar();
}

void MoviePlayer::Play()
{
    if (!m_movie)
        return;
    m_rate = 1;
    routeSound();
    backend().play();
}

void MoviePlayer::Stop()
{
    m_rate = 0;
    if (m_backend)
        m_backend->stop();
}

void MoviePlayer::setRate(double rate)
{
    // A rate of 0 is a pause here: Qt's playback rate 0 would not stop.
    m_rate = rate;
    if (!m_movie)
        return;
    if (rate == 0) {
        backend().pause();
        return;
    }
    routeSound();
    backend().play();
}

void MoviePlayer::Clear()
{
    Stop();
    m_movie.reset();
    if (m_backend)
        m_backend->setSource(QString());
    updateBar();
}

bool MoviePlayer::isPlaying() const
{
    return m_backend && m_backend->isPlaying();
}

qint64 MoviePlayer::Duration() const
{
    return m_backend ? m_backend->duration() : 0;
}

void MoviePlayer::buildBar()
{
    m_bar = new QWidget(this);
    auto *row = new QHBoxLayout(m_bar);
    row->setContentsMargins(2, 0, 2, 0);
    row->setSpacing(2);
    m_playButton = barButton(m_bar, QStyle::SP_MediaPlay, tr("Play"));
    m_stepBack = barButton(m_bar, QStyle::SP_MediaSeekBackward, tr("Step back"));
    m_stepForward = barButton(m_bar, QStyle::SP_MediaSeekForward, tr("Step forward"));
    m_position = new QSlider(Qt::Horizontal, m_bar);
    m_mute = barButton(m_bar, QStyle::SP_MediaVolume, tr("Mute"));
    m_mute->setCheckable(true);
    m_volume = new QSlider(Qt::Horizontal, m_bar);
    m_volume->setRange(0, 100);
    m_volume->setValue(100);
    m_volume->setMaximumWidth(70);
    row->addWidget(m_playButton);
    row->addWidget(m_stepBack);
    row->addWidget(m_stepForward);
    row->addWidget(m_position, 1);
    row->addWidget(m_mute);
    row->addWidget(m_volume);
    connect(m_playButton, &QToolButton::clicked, this, [this] { raise([this] { setRate(isPlaying() ? 0 : 1); }); });
    // The bar works only with a movie, which has made the back end; mute
    // and volume set before it are given to it when it is made.
    connect(m_stepBack, &QToolButton::clicked, this, [this] {
        if (m_backend)
            m_backend->stepFrame(-1);
    });
    connect(m_stepForward, &QToolButton::clicked, this, [this] {
        if (m_backend)
            m_backend->stepFrame(1);
    });
    connect(m_position, &QSlider::valueChanged, this, [this](int v) {
        if (!m_settingPosition && m_backend)
            m_backend->setPosition(v);
    });
    connect(m_mute, &QToolButton::toggled, this, [this](bool muted) {
        if (m_backend)
            m_backend->setMuted(muted);
    });
    connect(m_volume, &QSlider::valueChanged, this, [this](int v) {
        if (m_backend)
            m_backend->setVolume(float(v) / 100.0f);
    });
}

void MoviePlayer::wireBackend()
{
    m_backend->videoSize = [this](int w, int h) {
        if (MovieSized)
            raise([&] { MovieSized(w, h); });
    };
    m_backend->loaded = [this] { updateBar(); };
    m_backend->failed = [this](const QString &) {
        if (LoadFailed)
            raise([&] { LoadFailed(); });
    };
    m_backend->playingChanged = [this](bool playing) {
        updateBar();
        if (playing && PlayEvent)
            raise([&] { PlayEvent(); });
    };
    m_backend->positionChanged = [this] { updateBar(); };
    m_backend->soundDevicesChanged = [this] { routeSound(); };
}

// The sound output follows the devices there are now, asked again before
// each play should a change have gone unannounced.
void MoviePlayer::routeSound()
{
    backend().setSoundOutput(SoundDeviceAvailable());
}

void MoviePlayer::updateBar()
{
    const bool playing = isPlaying();
    m_playButton->setIcon(style()->standardIcon(playing ? QStyle::SP_MediaPause : QStyle::SP_MediaPlay));
    m_settingPosition = true;
    m_position->setRange(0, int(std::min<qint64>(Duration(), INT_MAX)));
    m_position->setValue(int(std::min<qint64>(m_backend ? m_backend->position() : 0, INT_MAX)));
    m_settingPosition = false;
    m_bar->setEnabled(m_movie != nullptr);
}

void MoviePlayer::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const QRect video = videoArea();
    if (m_backend)
        m_backend->videoWidget()->setGeometry(video);
    m_bar->setGeometry(0, video.height(), width(), std::min(barHeight, height()));
}

QRect MoviePlayer::videoArea() const
{
    return QRect(0, 0, width(), std::max(0, height() - barHeight));
}

void MoviePlayer::raise(const std::function<void()> &handler)
{
    Application::guarded(handler);
}
