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
    struct Entry {
        int number;          // position in the events, or within the level
        QRgb color;          // the record's colour, when listed in colour
        QString name;
        QString from, to;    // record dates; an event has only from
        QString text;        // the record's text, when listed
    };
    struct Level {
        int level;
        std::vector<Entry> spans;
    };

    // An entry's lines, each but the last ended by a line separator.
    QString lines(const QString &number, const Entry &entry, bool span) const;

    QString m_font;          // font name and pixel size of the whole listing
    int m_size = 12;
    bool m_withTime = true;  // dates with their time of day
    bool m_addtext = false;
    bool m_colours = false;
    std::vector<Entry> m_events;
    std::vector<Level> m_levels;
};
