#pragma once
// The media viewer: the media of one record, an event or span of the open
// document (keys "E3", "S1") or a record of the timeline database (its id).
// One medium shows at a time: a picture fitted into the canvas, which can be
// dragged and zoomed; a movie or a sound in the movie player; web addresses
// open in the browser. The record's media are listed in the four submenus of
// the viewer's own media menu, which stands in for the "Options" menus while
// the viewer is in front.
//
// Bodies: WshowMedia.cpp (window, controls, events, keys, menus),
// WshowMedia_load.cpp (wakeup, SetMeUp, CheckMenu, List, add Media),
// WshowMedia_pictures.cpp (picture display), WshowMedia_play.cpp (movies,
// sounds, web pages, help).
//
// A picture file is read under a 1,024 MB decoding limit, its only size limit
// (a 48-megapixel photo shows); all scaling is done once into drawpic, and a
// zoom whose copy would pass 64 megapixels is refused. Without a sound device
// a sound is not played and the viewer says "No sound device is available."
// once per viewer; a movie plays silent. A web entry's kind ("w" or "wF") is
// kept beside its path, so a local page is never decided by the "F-" of its
// menu text: "w" opens only http/https through WebBrowser, "wF" goes through
// MediaFiles::launch. Placement rows below 64 x 64 are ignored. Tab and Delete
// step the timeline window whose record is shown
// (NewTimelineW::stepFromMediaWindow).

#include "platform/Window.h"

#include <QSize>
#include <QString>
#include <memory>
#include <vector>

class Canvas;
class Graphics;
class Label;
class Movie;
class MoviePlayer;
class Picture;
class QLabel;

class WshowMedia : public Window, public ImplicitInstance<WshowMedia> {
    Q_OBJECT
public:
    WshowMedia();
    ~WshowMedia() override;

    // ---- Controls ----
    MoviePlayer *MoviePlayer1() const { return m_MoviePlayer1; }
    Canvas *Canvas1() const { return m_Canvas1; }
    QLabel *STnotFound() const { return m_STnotFound; }

    // ---- Loading (wakeup and the submenus) ----
    // Loads the record thesentkey (isdb: a database record) and shows it;
    // a record without media opens the get-media window beside the viewer.
    void wakeup(bool isdb);
    void SetMeUp();
    // Sets (on) or clears the check marks of kind's submenu and element.
    void CheckMenu(int kind, int position, bool on);
    bool _mmpics_Action(int index);
    bool _mmsnds_Action(int index);
    bool _mmmovies_Action(int index);
    bool _mmweb_Action(int index);

    // ---- Commands ----
    bool _zorvmedialist_Action();
    bool _zorvmediaaddMedia_Action();
    bool _OptionsGetMediaPosition_Action();
    bool _zorvmediamagnify_Action();
    bool _zorvmediashrink_Action();
    bool _zorvmediadefault_Action();
    bool _pairPicSound_Action();
    bool _resizeVideo_Action();
    bool _ZORVHelpWindow_Action();

    // ---- Showing one medium (position from 0 in its submenu) ----
    void showpics(int index);
    void showmovies(int index);
    void showsounds(int index);
    void showwebsites(int index);

    // ---- Picture canvas ----
    bool Canvas1_MouseDown(int x, int y);
    void Canvas1_MouseDrag(int x, int y);
    void Canvas1_MouseUp(int x, int y);
    void Canvas1_MouseEnter();
    void Canvas1_MouseExit();
    void Canvas1_Paint(Graphics &g);

    // ---- Movie player ----
    void MoviePlayer1_Close();
    void MoviePlayer1_Play() {}
    // The player's size for a movie of mw x mh in a window of w x h: the
    // whole width less the bar's allowance, keeping the movie's proportions
    // unless autoResize. Never negative; a sound (0 x 0) takes the
    // auto-resize size.
    static QSize moviePlayerSize(int w, int h, int mw, int mh, bool autoResize);
    // The playback version text: hex digits each followed by ".", then ":".
    static QString formatQTversion(quint32 value);
    // A version text "major.minor.patch" as Qt numbers its versions
    // (0xMMNNPP); missing or unreadable parts count 0.
    static quint32 versionNumber(const QString &text);
    // The version of the Qt library this run uses (running, as qVersion()
    // gives it), which need not be the one the program was built with.
    QString getQTversion(const char *running = qVersion()) const;

    // The largest drawn picture a zoom may make, in pixels.
    static constexpr qint64 maxDrawnPixels = qint64(64) * 1000 * 1000;

    // ---- Properties ----
    QString thesentkey = QStringLiteral("Nil"); // the record asked for
    QString mykey = QStringLiteral("Nil");      // the record loaded; "Nil" none
    QString FileMedia;                          // path of the medium opened last
    std::shared_ptr<Movie> themovie;
    int w = 0, h = 0;                           // displayed picture size
    int scalewidth = 0, scaleheight = 0;        // fitted size at zoom 1
    double scale = 0;
    std::shared_ptr<Picture> mediapic;          // the picture as read
    std::vector<QString> themovies{QString()};  // paths by submenu position + 1
    std::vector<QString> thesounds{QString()};
    std::vector<QString> thepics{QString()};
    std::vector<QString> thesites{QString()};
    // The stored kind of each web entry ("w" or "wF"), parallel to thesites:
    // a local page is known by its kind, never by the name it shows.
    std::vector<QString> sitekinds{QString()};
    int CmidH = 0, CmidW = 0;
    int CstartX = 0, CstartY = 0;
    int MxF = 1;
    int holdX = 0, holdY = 0;
    int mpwidth = 0, mpheight = 0;
    std::shared_ptr<Picture> drawpic;           // mediapic scaled to w x h
    bool iamshowing = false;
    bool isdb = false;
    QString dbname;
    int mediatypenumber = 0;                    // 1 picture, 2 sound, 3 movie, 4 web
    int mediaindexnumber = 0;
    bool ispaired = false;
    bool moviescaleflag = false;
    QString typeName;                           // "Event" or "Span"
    QString recordname;
    QString thiskey;

protected:
    void Event_Open() override;
    bool Event_Close() override;
    void Event_Activate() override;
    void Event_Deactivate() override;
    void Event_EnableMenuItems() override;
    bool Event_KeyDown(const QString &key) override;
    void Event_Resized() override;

private:
    void Layout();
    void CreateControls();
    void AddMenuHandlers();
    bool storedPlacementUsable() const;
    void hideCanvasAndPlayer();
    void showGetMediaFor(const QString &type, const QString &name, const QString &key);
    bool showGetMediaForDatabase();
    QString mediaStringOf(const QString &key, bool &found);
    void loadEntries(const QString &media);
    void showFirstMedium(const QString &media);
    bool pathMissing(const QString &path);
    void fit();
    void centre();
    bool draw();
    void clampStart(int &x, int &y) const;
    void zoomTo(int factor);
    void sizePlayerForMovie(int mw, int mh);
    bool openInPlayer(const QString &path);
    bool soundDeviceThere();
    void play(int kind, int index);

    MoviePlayer *m_MoviePlayer1 = nullptr;
    Canvas *m_Canvas1 = nullptr;
    QLabel *m_STnotFound = nullptr;
    bool m_dragging = false;
    int m_dragX = 0, m_dragY = 0;               // the shift shown during a drag
    bool m_toldNoSoundDevice = false;           // the user knows sounds cannot play
};

namespace GraphicsModule {
// Hides the get-media window and the media viewer when they are open.
void mediamapclose();
} // namespace GraphicsModule
