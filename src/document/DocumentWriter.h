#pragma once
// The timeline document in its current version ("ZORVversion,1.1"), made
// from the open document and handed on in pieces of about a megabyte to a
// stream that puts the file in place only when it is complete
// (App::Savethefile).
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
// is not built at all (failed()); nor is one larger than any document the
// readers take (DocumentItemBytes::maxDocument).
//
// The views section is written even without a saved view ("VIEWS,0",
// "StampData", "ENDVIEWS"), so the axis defaults, font globals and unit
// thresholds after it always reach the file. The user is told of shortened
// names once per save. pack_tz.cpp holds pack_tz and Unpack_tz.

#include "platform/Color.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

class Window;
class ZORVtimezone;
namespace WindowPrefs {
struct Columns;
}
class stamp;
class windowViewPoint;

class DocumentWriter {
public:
    // What a line holds, named for the user should it have to be shortened:
    // "event 3", "font name", 'view "Overview"'. Made into text only then,
    // since a document has many thousands of lines and almost never a long
    // one. An empty label marks program-made text.
    struct Label {
        const char *kind = nullptr;
        int index = -1;                // -1: no number
        const QString *name = nullptr; // the name the user knows it by, shown instead of the number
        QString text() const;
    };

    // Where the document's bytes go, piece by piece and in order.
    // A piece is valid only during the call.
    using Sink = std::function<void(const QByteArray &)>;
    // Writes the whole document, section by section, to sink; false when it
    // cannot be written as it stands (failure() says why), in which case the
    // pieces already given must be thrown away. Writing may close hidden
    // tool windows so that their placements reach the placement row first.
    bool write(const Sink &sink);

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
                         const char *kind);
    void writeZoneLine(const ZORVtimezone *tz, const char *nilMarker, Label what);
    void writeFontsAndInversion();
    void writeNotes();
    void writeMedia();
    bool writeMediaGroup(const QString &key, bool isSpan);
    void writeWindowData();               // DocumentWriter_windows.cpp
    void writeDisplayParameters();        // DocumentWriter_windows.cpp
    void writeViews();
    void writeView(const windowViewPoint &v, int index);
    void writeStampGroup(const windowViewPoint &v, int index);
    void writeStamp(const stamp &s, Label what);
    void writeAxisDefaultsAndFontGlobals();

    // ---- Window data helpers (DocumentWriter_windows.cpp)
    QByteArray toolWindowLine(const char *tag, const WindowPrefs::Columns &columns, Window *w,
                              bool closeWhenHidden);
    QByteArray editorLine(const char *tag, const WindowPrefs::Columns &columns, const Window &editor,
                          bool placementPending);

    // ---- Items (DocumentWriter_items.cpp)
    // A line; shortened (and listed under what, when given) should it ever
    // be too long.
    void putLine(const QByteArray &bytes, Label what);
    void putLine(const QByteArray &bytes) { putLine(bytes, Label()); }
    // A line of program-made ASCII text, always short.
    void putLine(const char *ascii);
    // A line holding only a name, which is shortened when too long.
    void putNameLine(QStringView name, Label what);
    void putBlock(QByteArrayView bytes);
    // A text block of text in UTF-8.
    void putTextBlock(QStringView text);
    void putLong(qint32 value);
    void putBool(bool value);
    void noteShortened(Label what);

    // Lines built in place: the record sections write hundreds of thousands
    // of items, so their lines are appended piece by piece without
    // temporaries and get their length byte when closed.
    qsizetype openLine(); // where the line's text starts
    void appendUtf8(QStringView text);
    void appendNumber(qint64 n);
    void appendColour(const Color &c);
    void append(char c) { m_out.push_back(c); }
    void appendBytes(QByteArrayView bytes) { m_out.append(bytes.data(), static_cast<std::size_t>(bytes.size())); }
    qsizetype outSize() const { return static_cast<qsizetype>(m_out.size()); }
    // Bytes from..end of the buffer, as a copy.
    QByteArray outBytes(qsizetype from, qsizetype end) const { return QByteArray(m_out.data() + from, end - from); }
    // Closes the line opened at start; a line too long is cut at 255 bytes.
    void closeLine(qsizetype start, Label what);
    // Closes a line whose bytes nameAt..nameEnd are a name: when the line is
    // too long only the name is shortened, so the other fields stay whole.
    void closeNamedLine(qsizetype start, qsizetype nameAt, qsizetype nameEnd, Label what);
    // Room for n more bytes, growing the buffer by doubling.
    void ensureRoom(qsizetype n);

    // Hands the buffered bytes to the sink; between items only.
    void flush();
    void flushIfFull();

    // The buffer goes to the sink whenever it holds this much: a large
    // document then reuses the same memory instead of touching fresh pages.
    static constexpr qsizetype kChunk = 1 << 20;

    const Sink *m_sink = nullptr;
    // The bytes not yet given to the sink. A standard string, whose appends
    // are inline: a large save makes millions of them.
    std::string m_out;
    QStringList m_shortened;
    QString m_failure;
    qint64 m_written = 0; // bytes handed to the sink
    std::string m_scratch; // a text block's bytes before its count is known
};
