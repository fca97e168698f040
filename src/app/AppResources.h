#pragma once
// The help texts, the version readme, the pictures and the two cursors that
// the program carries inside itself (embedded with the Qt resource system,
// so none can be missing). Each is reached through one global accessor named
// after it, fetched on first use and held from then on:
//   - a text is read at most once per run: if that first read finds nothing,
//     the text stays empty for the run;
//   - a picture or cursor is tried again at every call until one was found,
//     then the same object is returned every time.
// Only the shutdown routine releases the held texts and cursors
// (AppResources::releaseAll); pictures stay until the process ends.
//
// Resources are embedded under the names the code asks for (H_medialist, ...).

#include <QCursor>
#include <QImage>
#include <QString>

#include <memory>

// ---- Help texts and the version readme ----
QString thehelptext();       // general help
QString HEditEvents();       // event editor
QString HEditSpans();        // span editor
QString Htimeline();         // timeline window
QString Hglobalsettings();   // settings window
QString Hshowmedia();        // media viewer
QString HeventList();        // event and span lists
QString Hgetmedia();         // get-media window
QString Hmedialist();        // media list
QString Hical();             // iCalendar import window
QString Hdbgeneral();        // database window, general
QString Hdbexport();         // database window, export mode
QString Hbimport();          // database window, import mode
QString Hdbedit();           // database window, editable-records mode
QString Hdbrecords();        // database window, records mode
QString Hdbfiles();          // database window, files mode
QString Hdbdisplay();        // database window, display settings
QString Hdbcontrol();        // database window, trash and control
QString Hprinting();         // print settings window
QString Hnewgraph();         // timeline picture window
QString H_AxisDisplay();     // axis picker
QString Htimezones();        // time-zone window
QString ZORVversionreadme(); // the version readme

// ---- Pictures (null only if the embedded file could not be decoded) ----
std::shared_ptr<QImage> ZORVblueearth();     // 32 x 32 globe of the editors' time-zone button
std::shared_ptr<QImage> ZORVmapTZ();         // 614 x 342 world map of the time-zone picker
std::shared_ptr<QImage> sandkeeperpiccopy(); // 577 x 443 backdrop of the disclaimer window

// ---- Cursors ----
std::shared_ptr<QCursor> tapemeasure();   // the tape measure; hot spot at the tape's hook (1, 16)
std::shared_ptr<QCursor> subsortcursor(); // the second sort; hot spot at the arrow's tip (1, 1)

namespace AppResources {

// Where the embedded resources live.
inline const QString helpFolder = QStringLiteral(":/help");
inline const QString pictureFolder = QStringLiteral(":/pictures");
inline const QString cursorFolder = QStringLiteral(":/cursors");

// Drops the held texts (in the fixed order of the accessors above) and then
// the two cursors. A text accessor called afterwards gives the empty text:
// a text is never read twice in one run.
void releaseAll();

// One text resource. The first call of value() marks it loaded before it
// reads, so a missing or unreadable file leaves the text empty for good.
// The file is taken as it is (UTF-8, line endings and tabs untouched).
class HeldText {
public:
    HeldText(QString folder, QString fileName);
    QString value();
    void release() { m_permaText.clear(); }
    bool loaded() const { return m_loaded; }

private:
    QString m_path;
    bool m_loaded = false;
    QString m_permaText;
};

// One picture resource, tried again while nothing could be read.
class HeldPicture {
public:
    HeldPicture(QString folder, QString fileName);
    std::shared_ptr<QImage> value();

private:
    QString m_path;
    std::shared_ptr<QImage> m_pic;
};

// One cursor resource: a small image and the hot spot within it.
class HeldCursor {
public:
    HeldCursor(QString folder, QString fileName, int hotX, int hotY);
    std::shared_ptr<QCursor> value();
    void release() { m_permacursor.reset(); }

private:
    QString m_path;
    int m_hotX;
    int m_hotY;
    std::shared_ptr<QCursor> m_permacursor;
};

} // namespace AppResources
