#pragma once
// What the text listing of a picture shows, taken from the record store at
// one moment: its events, then its spans level by level, each numbered,
// named and dated, with the record's text when asked, in black or in the
// records' colours. Taking it is cheap (the record texts are shared, not
// copied); writing it into a document is what costs, so a hidden text
// window can take a listing at once and write it when it is first read or
// shown, and still show the records as they were when it was asked for.

#include <QRgb>
#include <QString>

#include <vector>

class NewGraph;
class QTextDocument;

class PictureListing {
public:
    // The listing of picture as the record store holds it now; addtext lists
    // each record's text under its line, colours writes each entry in its
    // record's colour.
    PictureListing(const NewGraph &picture, bool addtext, bool colours);

    // Writes the listing into document (empty) in one edit block.
    void write(QTextDocument &document) const;

private:
    // A listing holds an entry for every record of a picture of 100,000
    // records: what only some entries list (a span's end, the record texts
    // when asked for) is kept apart, so the others do not carry it empty.
    struct Entry {
        int number;          // position in the events, or within the level
        QRgb color;          // the record's colour, when listed in colour
        QString name;
        QString from;        // record date; a span's start
    };
    struct Level {
        int level;
        std::vector<Entry> spans;
        std::vector<QString> ends;  // each span's end date
        std::vector<QString> texts; // each span's text, when listed
    };

    // An entry's lines, each but the last ended by a line separator; to is
    // a span's end date (none for an event), text the record's text.
    QString lines(const QString &number, const Entry &entry, const QString *to, const QString *text) const;

    QString m_font;          // font name and pixel size of the whole listing
    int m_size = 12;
    bool m_withTime = true;  // dates with their time of day
    bool m_addtext = false;
    bool m_colours = false;
    std::vector<Entry> m_events;
    std::vector<QString> m_eventTexts; // each event's text, when listed
    std::vector<Level> m_levels;
};
