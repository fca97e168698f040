#pragma once
// The timeline document in its current version ("ZORVversion,1.1"), built in
// memory from the open document so that the file can be written in one go
// and put in place only when it is complete (App::Savethefile).
//
// Items of the document:
// - a line: one length byte n (0 to 255), then n bytes of UTF-8;
// - a text block: a line holding the byte count n in decimal, then n bytes;
// - a 4-byte integer, big-endian; a 1-byte boolean, 1 or 0.
//
// No line ever exceeds 255 bytes. A user name that would overflow its line
// is shortened at a UTF-8 character boundary and what was shortened is
// listed in shortened(), so the save can tell the user. A media entry key
// cannot be shortened without losing its link to the entry: such a document
// is not built at all (failed()).

#include "platform/Color.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <vector>

class Window;
class ZORVtimezone;
class stamp;
class windowViewPoint;

class DocumentWriter {
public:
    // The whole document, section by section. Building may close hidden tool
    // windows so that their placements reach the placement row first.
    QByteArray build();

    // The records and names that had to be shortened, e.g. "event 3".
    const QStringList &shortened() const { return m_shortened; }
    // True when the document cannot be written as it stands; failure() says why.
    bool failed() const { return !m_failure.isEmpty(); }
    const QString &failure() const { return m_failure; }

    // The longest line the document format can hold, in bytes.
    static constexpr int kMaxLine = 255;
    // bytes cut to at most max bytes without splitting a UTF-8 character.
    static QByteArray cutUtf8(const QByteArray &bytes, int max);
    // The colour text "r,g,b".
    static QByteArray colourText(const Color &c);

private:
    // ---- Sections, in the order they are written
    void writeRecords();                  // header, zones, events, spans, categories, update list
    void writeEvents();
    void writeSpans();
    void writeCategories(const std::vector<QString> &names, const std::vector<Color> &colours, int count,
                         const QString &what);
    void writeZoneLine(const ZORVtimezone *tz, const char *nilMarker, const QString &what);
    void writeFontsAndInversion();
    void writeNotes();
    void writeMedia();
    bool writeMediaGroup(const QString &key, bool isSpan);
    void writeWindowData();               // DocumentWriter_windows.cpp
    void writeDisplayParameters();        // DocumentWriter_windows.cpp
    void writeViews();
    void writeView(const windowViewPoint &v, int index);
    void writeStampGroup(const windowViewPoint &v, int index);
    void writeStamp(const stamp &s, const QString &what);
    void writeAxisDefaultsAndFontGlobals();

    // ---- Window data helpers (DocumentWriter_windows.cpp)
    QByteArray toolWindowLine(const char *tag, std::initializer_list<const char *> columns, Window *w,
                              bool closeWhenHidden);

    // ---- Items
    // A line of program-made text; shortened (and listed under what, when
    // given) should it ever be too long.
    void putLine(const QByteArray &bytes, const QString &what = QString());
    void putLine(const char *ascii) { putLine(QByteArray(ascii)); }
    // A line of prefix, name and suffix in which only the name gives way.
    void putNamedLine(const QByteArray &prefix, const QString &name, const QByteArray &suffix, const QString &what);
    void putBlock(const QByteArray &bytes);
    void putLong(qint32 value);
    void putBool(bool value);
    void noteShortened(const QString &what);

    QByteArray m_out;
    QStringList m_shortened;
    QString m_failure;
};
