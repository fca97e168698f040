#pragma once
// The movie player control: plays one movie or sound file in a video area
// with a small controller bar (play/pause, position, mute and volume, a frame
// step). Playback comes from Qt Multimedia, which loads files
// asynchronously: a movie's size is known only once its resolution arrives,
// and the player reports it through MovieSized then.
//
// The decoding back-end is behind MediaBackend, so tests run the player on a
// fake one; the real one is QMediaPlayer with QAudioOutput and QVideoWidget.
// A player makes its back-end when it is first given a movie: until a sound
// or movie plays, Qt Multimedia's own back end is not loaded. The player
// gets a sound output only while the system has a sound device: Qt 6.4's
// FFmpeg back end crashes writing sound to no device.
//
// The FFmpeg back-end of Debian's Qt Multimedia is chosen at start-up
// (QT_MEDIA_BACKEND=ffmpeg unless the user set one): it needs no GStreamer
// plug-in packages. Loading the plug-in costs start-up time, hence the late
// back-end. Qt Multimedia 6.4 prints lines nobody asked for (">>>> listing
// codecs", "Checking HW acceleration for decoder ...", "No HW accelerators
// found...", "PulseAudioService: ..."): a MessageFilter keeps them back while
// the plug-in loads, while the sound devices are asked for, and for each
// back-end's whole life, since its decoding threads log. Sound devices are
// asked when the back-end is made, before each play and at each change of the
// list; without one a movie plays silent. tests/app/ProgramStartTest.cpp
// starts the built program and checks it printed no codec listing and loaded
// no media plug-in.

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QPushButton;
class QSlider;
class QToolButton;

// A file opened to be played: nothing more than its path until it loads.
class Movie {
public:
    // A movie for an existing regular file; null for anything else.
    static std::shared_ptr<Movie> Open(const QString &path);
    QString Path() const { return m_path; }

private:
    explicit Movie(QString path) : m_path(std::move(path)) {}
    QString m_path;
};

// What the player asks of a decoding back-end.
class MediaBackend {
public:
    virtual ~MediaBackend() = default;
    // The widget the video is drawn in (owned by the player once given).
    virtual QWidget *videoWidget() = 0;
    virtual void setSource(const QString &path) = 0; // empty: no source
    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void stop() = 0;
    virtual bool isPlaying() const = 0;
    virtual qint64 duration() const = 0; // milliseconds; 0 until known
    virtual qint64 position() const = 0;
    virtual void setPosition(qint64 ms) = 0;
    virtual void setVolume(float volume) = 0;
    virtual void setMuted(bool muted) = 0;
    virtual void stepFrame(int direction) = 0;
    // Gives the player the default sound device (on) or no sound output.
    virtual void setSoundOutput(bool on) = 0;

    // Set by the player: the back-end reports through these.
    std::function<void(int width, int height)> videoSize; // resolution known (0 x 0 for sound)
    std::function<void()> loaded;                        // the source opened; duration known
    std::function<void(const QString &error)> failed;     // the source cannot be played
    std::function<void(bool playing)> playingChanged;
    std::function<void()> positionChanged;
    std::function<void()> soundDevicesChanged; // a sound device came or went
};

class MoviePlayer : public QWidget {
    Q_OBJECT
public:
    explicit MoviePlayer(QWidget *parent = nullptr);
    ~MoviePlayer() override;

    // Whether this system can play movies and sounds: a Qt Multimedia
    // back end is installed (asked without loading it), or, once one is
    // loaded, it decodes some format. Tests force an answer.
    static bool PlaybackInstalled();
    static void setPlaybackInstalledHook(std::optional<bool> forced);
    // Whether the system has a sound device to play to, as Qt lists them
    // now (asking loads the back end). Tests stand in for the list.
    static bool SoundDeviceAvailable();
    static void setSoundDeviceHook(std::optional<bool> forced);
    // Makes the back-end of every player made afterwards (tests: a fake).
    static void setBackendFactory(std::function<std::unique_ptr<MediaBackend>()> factory);
    // Picks the Qt Multimedia back-end before the first player is made.
    static void chooseBackend();

    bool AutoResize() const { return m_autoResize; }
    void setAutoResize(bool on) { m_autoResize = on; }
    std::shared_ptr<Movie> movie() const { return m_movie; }
    void setMovie(std::shared_ptr<Movie> movie);
    void Play();
    void Stop();
    // 0 pauses, any other rate plays at normal speed.
    void setRate(double rate);
    double Rate() const { return m_rate; }
    // Stops and drops the movie.
    void Clear();
    void Refresh() { update(); }
    bool isPlaying() const;
    qint64 Duration() const;
    // The back-end, made at the first need.
    MediaBackend &backend();

    // Events: the window closes the player; playing started; the movie's
    // resolution arrived (0 x 0 for a sound); the movie cannot be played.
    std::function<void()> CloseEvent;
    std::function<void()> PlayEvent;
    std::function<void(int width, int height)> MovieSized;
    std::function<void()> LoadFailed;

    // The height of the controller bar under the video.
    static constexpr int barHeight = 26;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildBar();
    void wireBackend();
    void updateBar();
    void routeSound();
    void raise(const std::function<void()> &handler);
    QRect videoArea() const;

    std::unique_ptr<MediaBackend> m_backend;
    std::shared_ptr<Movie> m_movie;
    bool m_autoResize = false;
    double m_rate = 0;
    QWidget *m_bar = nullptr;
    QToolButton *m_playButton = nullptr;
    QSlider *m_position = nullptr;
    QToolButton *m_mute = nullptr;
    QSlider *m_volume = nullptr;
    QToolButton *m_stepBack = nullptr;
    QToolButton *m_stepForward = nullptr;
    bool m_settingPosition = false;
};
