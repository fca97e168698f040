#pragma once
// Reading a timeline document of any version, from "ZORVversion,0.9" to the
// current "ZORVversion,1.1", into the record store, the drawing globals, the
// saved views and the window placement row, then deriving what the file
// does not hold (record seconds with their zone shifts, span text colours,
// the latest-ending span and the span end order).
//
// The reader treats every byte as hostile. Counts are bounded by what the
// rest of the file can hold, every loop stops at the end of the file,
// lengths below 0 are refused and every index the file gives (time order
// places, categories, update list, media keys) is checked. A file that ends
// early or holds inconsistent values still loads what is consistent; the
// reader then counts it as damaged, warns the user and leaves the document
// unsaved, so that Save As is the natural next step.
//
// App::LoadTheFile (DocumentReader.cpp) runs one reader over one stream.
// The stages live in files by concern: records (DocumentReader_records),
// update list to window data (DocumentReader_extras), views and stamps
// (DocumentReader_views), closing blocks and the end of the load
// (DocumentReader_closing), derivations (DocumentReader_derive).
//
// OpenFile serves File > Open, File > Merge and the find-in-files walk: the
// header line is checked from the first 256 bytes before the rest is read, and
// a file larger than DocumentItemBytes::maxDocument (4 GiB) is refused unread,
// its size given. A stored value the program cannot use is damage repaired
// where it is read, and the warning names it (its first twelve problems): a
// record date, view date or axis zero time that gives no seconds (or none once
// shifted by its record's zone), and an empty record date, becomes
// "0,01,01,00,00,00" (a repaired record date has the time orders made again
// from the seconds, since the extent is read off them); a font size outside 1
// to 100 its start-of-run size; a view's size and clock margin and a stamp's
// place and size are held within 100,000 pixels (margins and sizes at least
// 0), a view's events margin within 0 to 200 and a stamp's text size within 0
// to 500. Lines and text blocks are read as views into the stream's bytes
// (ReadPStringView, ReadView, valid until Close()), and a record line of ASCII
// bytes is split at ";" before any decoding: only the fields become texts.

#include "platform/DatabaseRecord.h"
#include "platform/Dictionary.h"
#include "platform/FolderItem.h"

#include <QByteArrayView>
#include <QColor>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class ExtFloat;

class BinaryStream;
class NewTimelineW;
class ZORVtimezone;
class stamp;
class windowViewPoint;

class DocumentReader {
    // The merge reads a second document with the same primitives and gates.
    friend class MergeReader;

public:
    // Text of a document: UTF-8, or MacRoman from the first versions.
    static QString documentText(QByteArrayView bytes);
    static bool isAscii(QByteArrayView bytes);
    // The message of a file that cannot be read as a timeline document.
    static QString couldNotOpenText() { return QStringLiteral("could not open file."); }
    // Why, under it, when the file's first bytes are not a document's.
    static QString notADocumentText() { return QStringLiteral("The file is not a timeline document."); }
    // The warning shown after a damaged file was loaded as far as it was
    // consistent, naming what was found wrong.
    static QString damagedFileText(const QStringList &problems);

    // The file opened read-only (it is read into memory in one go), when it
    // exists, can be read and starts with a timeline document's header line;
    // otherwise nothing, after showing "could not open file." with why as
    // its explanation. Callers open before they reset the open document, so
    // that a file that cannot be read leaves the open document as it was.
    static std::shared_ptr<BinaryStream> Open(const FolderItemPtr &f);
    // The file's bytes as a stream, when it is a regular file that starts
    // with a timeline document's header line and is no larger than any
    // document (DocumentItemBytes::maxDocument). The header is checked from
    // the first bytes, before the rest is read. Otherwise nothing, with no
    // message: *why (when given) then holds a sentence for the user saying
    // why (missing, not readable, not a document, too large).
    static std::shared_ptr<BinaryStream> OpenFile(const FolderItemPtr &f, QString *why = nullptr);

    // The header line's version field made comparable: "0" for "0.9" and for
    // fields of more than two dot-separated parts, else the field itself.
    // Empty when the line is not a timeline document's header.
    static QString versionOf(const QString &header);
    // Compares two version texts of digits with at most one point, exactly
    // as decimals (no rounding): below 0, 0 or above 0.
    static int compareVersions(const QString &a, const QString &b);

    // ---- the read-only walk of a document's records part ----
    // (DocumentReader_walk.cpp) One item of the records part as the walk
    // meets it, in file order. The walk changes nothing of the program.
    struct RecordsItem {
        enum Kind {
            Events,     // the event count line: index holds the count
            EventLine,  // index 1..n: the event's line
            EventTexts, // where the event text blocks begin (index 0)
            EventText,  // index 1..n: offset of the block's count line, bytes its text
            EventZone,  // index 1..n: the event's zone line (documents above version 1)
            Spans,      // the span count line: index holds the count
            SpanLine, SpanTexts, SpanText, SpanZone
        };
        Kind kind;
        int index;
        qint64 offset;        // byte offset from the start of the file
        QByteArrayView bytes; // the line's or text's bytes, valid during the call
    };
    enum class WalkResult { Done, Stopped, Unreadable };
    // Walks the records part of f (the events with their texts and zones,
    // the event categories skipped, the spans with theirs) and hands each
    // item to visit; visit returns false to stop the walk. The file is
    // checked whole before the first item is handed on: a missing file, one
    // that is not a timeline document, is cut short or claims counts beyond
    // its bytes gives Unreadable without a message and without any item.
    static WalkResult WalkRecords(const FolderItemPtr &f, const std::function<bool(const RecordsItem &)> &visit);

    explicit DocumentReader(std::shared_ptr<BinaryStream> stream);

    // Reads the whole document into the program and makes the derivations;
    // the stream is closed afterwards.
    void Read();
    // Reads the header line and decides the version gates (the first step of Read).
    void ReadHeader();

    // The file ended early or held values that had to be corrected.
    bool Damaged() const { return !m_problems.isEmpty(); }
    // What was found wrong, one short text per problem, for the tests and
    // the error report.
    const QStringList &Problems() const { return m_problems; }

    // ---- version gates of the document ----
    bool hasZones() const { return m_hasZones; } // document, event and span zone lines
    bool hasUpdateList() const;     // the span auto-update list
    bool hasFontBlock() const;      // fonts, colour inversion and notes
    bool hasFourFieldInversion() const; // the colour-inversion line has four numbers
    bool hasMedia() const;
    bool hasWindowData() const;     // the tagged placement lines and the placement row
    bool hasViewAxis() const;       // hash width, text option, zero time, centring of each view
    bool hasViewAxisByDate() const; // by-date axis and unit thresholds of each view
    // The current version: every item the writer writes is present, so an
    // item missing at the end of the file means the file was cut short.
    bool isCurrentVersion() const { return hasZones(); }

private:
    // What the window data gives the main timeline window.
    struct MainWindowData {
        bool hasFrame = false; // the "T1" line: frame
        int top = 0, left = 0, height = 0, width = 0;
        bool hasPanel = false; // the "T1" line: record panel
        int panelTop = 0, panelLeft = 0, panelWidth = 0, panelHeight = 0;
        bool hasDrawing = false; // the "GS" line: events area height and clock margin
        int eventHeight = 0, cmargin = 0;
    };

    // One kind of categories: where they go and the records that use them.
    struct CategorySection {
        const char *kind; // "event" or "span"
        int &count;
        std::vector<QString> &names;
        std::vector<QColor> &colours;
        bool (*grow)(int);
        void (*addMenuItems)(const QString &name);
        std::vector<int> &recordCategory;
        int recordCount;
    };

    // ---- text helpers ----
    static bool isViewsLine(const QString &line);
    static bool textIs(const QString &text, const char *word); // letter case ignored
    static int numberField(const QString &text, int k);         // field k (from 1) of a comma list as a number

    // ---- primitives over the stream ----
    QString line();                 // a document line as text
    QByteArrayView lineBytes();     // a line's bytes, valid while the stream is open
    int countLine();                // a count line's number (0 when none)
    QString textBlock();            // a count line n, then n bytes of UTF-8 text
    QString rawText(qint64 n);      // n bytes of UTF-8 text; a length below 0 or beyond the file is damage
    std::shared_ptr<ZORVtimezone> zoneLine(const char *nilWord);
    qint32 readLong();
    bool readBoolean();
    bool atEnd() const;
    qint64 bytesLeft() const;
    // n when at least n items of at least minBytes each fit in the rest of
    // the file; otherwise as many as fit, and the file counts as damaged.
    int boundedCount(int n, qint64 minBytes, const char *what);
    // A required item is missing when the stream has run past its end.
    void checkNotCut(const char *where);
    void damage(const QString &problem);

    // ---- stages, in file order ----
    void readRecords();
    void readEvents();
    void readEventCategories();
    void readSpans();
    void readSpanCategories();
    void readCategories(const CategorySection &c);
    void keepLastLine(const std::optional<QByteArrayView> &line);
    void readUpdateList();
    void readFontBlock();
    void readColourInversion();
    void readNotes();
    void checkFonts();
    void readMedia();
    void readMediaGroup();
    void readWindowData();
    void readMainWindowLine(const QString &l);
    void readDrawingValues(const QString &gs);
    void readParameterBlock();
    void readOldParameterBlock();
    void readViews();
    void readView(int m);
    void readViewItems(windowViewPoint &v);
    void readStampGroups(int n);
    void readStamps(std::vector<std::shared_ptr<stamp>> &list, int &count);
    std::shared_ptr<stamp> readStamp();
    QString stampFont(const QString &name);
    void readAxisDefaults();
    void readFontGlobals();
    void finishLoad();
    void replacePlacementRow();
    void applyMainWindow();
    void setMainWindowAxis(NewTimelineW &w);
    void deriveRecords();
    void checkTimeOrders();
    // The seconds of a stored date, counted once. A date the program cannot
    // count with (also once shifted by a record's zone hours) is damage,
    // named by what and the record's number when there is one (index > 0),
    // and is repaired where it is stored.
    ExtFloat usableDate(QString &date, const char *what, int index = 0, float zoneHours = 0.0f);
    // Names the damaged date and repairs it; its seconds.
    ExtFloat repairedDate(QString &date, const char *what, int index);
    void checkViewValues(windowViewPoint &v);
    void checkStampValues(stamp &s);
    void checkFontSizes();

    std::shared_ptr<BinaryStream> m_stream;
    QString m_header;   // the first line, whole
    QString m_version;  // see versionOf
    bool m_hasZones = false; // the version is above 1 (asked once per record)
    QString m_current;  // the line handed from the views to the closing blocks
    bool m_viewsFound = false; // a "VIEWS" line was read
    QStringList m_problems;
    bool m_cutReported = false;
    Dictionary<QString, QString> m_fontAvailable; // stamp font name -> "true"/"false"
    std::optional<DatabaseRecord> m_placementRow;  // made when the document has window data
    MainWindowData m_mainWindow;
    std::vector<int> m_eventPlaces;  // event j's place in time order, as read
    int m_repairedDates = 0; // record, view and axis dates repaired so far
    bool m_eventOrderValid = true;
    bool m_spanOrderValid = true;
};
