/*
 * Builds timeline documents byte by byte in memory, so that tests know exactly what the reader is
 * given. DocBytes appends primitive forms to one buffer and returns itself, so the order of the
 * chained calls is the order in the file. The free functions join these forms into sections, and
 * fullDocument puts the sections together; nothing marks a field's type, so a call left out or
 * moved shifts all that follows.
 */
#pragma once
// Hand-made timeline documents for the reader's tests: the byte forms of the
// file (length-prefixed lines, counted text blocks, big-endian 4-byte
// numbers, 1-byte booleans), and a complete current document with every
// section that the tests change where they need to.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtEndian>

class DocBytes {
public:
    DocBytes &line(const QString &text)
    {
        const QByteArray b = text.toUtf8();
        // The length is a single byte and counts UTF-8 bytes, not characters, so a line may hold
        // at most 255 bytes.
        m_bytes += static_cast<char>(b.size());
        m_bytes += b;
        return *this;
    }
    DocBytes &lines(const QStringList &texts)
    {
        for (const QString &t : texts)
            line(t);
        return *this;
    }
    DocBytes &block(const QString &text)
    {
        const QByteArray b = text.toUtf8();
        // The count goes ahead as a decimal text line, again in bytes: "zweiter Text ä" has 14
        // characters but is written as "15" and 15 bytes. Empty text gives the line "0" and
        // nothing after it.
        line(QString::number(b.size()));
        m_bytes += b;
        return *this;
    }
    DocBytes &i32(qint32 v)
    {
        char b[4];
        qToBigEndian(v, b);
        // The length is passed explicitly because small numbers contain zero bytes: 1 is stored as
        // 0, 0, 0, 1.
        m_bytes += QByteArray(b, 4);
        return *this;
    }
    DocBytes &z(bool v)
    {
        m_bytes += v ? '\1' : '\0';
        return *this;
    }
    DocBytes &raw(const QByteArray &b)
    {
        // Adds no length of its own; a caller that needs one writes it first, as addStamp does.
        m_bytes += b;
        return *this;
    }
    qsizetype size() const { return m_bytes.size(); }
    const QByteArray &bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

// One stamp record.
inline void addStamp(DocBytes &d, int left, const QString &text, const QString &font)
{
    // Stamp text has a third form: a 4-byte binary count and then the bytes, so "zwölf" is
    // preceded by 6. With left = 1 the four numbers in front are 1, 20, 101 and 60.
    d.i32(left).i32(20).i32(left + 100).i32(60).i32(static_cast<qint32>(text.toUtf8().size())).raw(text.toUtf8());
    d.z(true).line(font).i32(12).i32(2).i32(100).i32(40).line(QStringLiteral("10,20,30")).z(false).i32(1);
}

// The window data a current document writes after its media.
inline void addWindowData(DocBytes &d)
{
    d.lines({QStringLiteral("WindowData"), QStringLiteral("Sys,900,1400"), QStringLiteral("RE,11,12"), QStringLiteral("RS,13,14"),
             QStringLiteral("LE,15,16,300,400"), QStringLiteral("LS,17,18,310,410"), QStringLiteral("T1,40,50,500,900,60,70,250,90"),
             QStringLiteral("T2,40,50,500,900,60,70,250,90"), QStringLiteral("LC,19,20,320,420"), QStringLiteral("GS,21,22,24,160,25,25"),
             QStringLiteral("MG,23,24"), QStringLiteral("MS,25,26,330,430"), QStringLiteral("ML,27,28,340,440"),
             QStringLiteral("MorePara"), QStringLiteral("dothecircle;false"), QStringLiteral("EndMpara"),
             QStringLiteral("NGT,1,2,3,4"), QStringLiteral("NG,5,6,7,8")});
}

// What follows the stamps: the axis defaults and the font globals.
inline void addClosingBlocks(DocBytes &d, const QString &font)
{
    d.lines({QStringLiteral("AxisDefaults"), QStringLiteral("11,12,13"), QStringLiteral("14,15,16"), QStringLiteral("17,18,19")});
    d.line(QStringLiteral("FontGlobals")).line(font).line(font).line(font);
    // Fifteen binary numbers and one boolean byte stand between text lines here, so a reader has
    // to switch forms at exactly these points.
    for (qint32 v : {11, 12, 13, 70, 71, 72, 30, 89, 165, 40, 76, 178, 50, 63, 191})
        d.i32(v);
    d.z(true);
    d.lines({QStringLiteral("2"), QStringLiteral("40"), QStringLiteral("1970,01,01,00,00,00"), QStringLiteral("TRUE"), QStringLiteral("6,5,40,7,8")});
}

// A version 1.1 document with every section. `zone` is a packed time zone.
// It holds 2 events, 2 event categories, 3 spans, 1 span category, update
// list "0,2", 2 notes (not in name order), media for event 1 and span 2, the window data with
// the parameter block, 2 views (the first with 2 line stamps, the second with
// 1 clock stamp), the axis defaults and the font globals.
inline DocBytes fullDocument(const QString &font, const QString &zone = QStringLiteral("EST\tF\t10,20\tNew York\t-5"))
{
    const QString utc = QStringLiteral("UTC\tF\t-150,-150\t\t0");
    DocBytes d;
    d.line(QStringLiteral("ZORVversion,1.1")).line(zone);
    // The second event's name contains the field separator: splitting at each semicolon gives six
    // pieces instead of five, so the fields after the name have to be counted from the end.
    d.line(QStringLiteral("2"))
        .line(QStringLiteral("2001,05,06,07,08,09;2;Late;255,0,0;1"))
        .line(QStringLiteral("1999,01,02,03,04,05;1;Early; with semicolon;0,0,255;2"));
    d.block(QStringLiteral("first text")).block(QString::fromUtf8("zweiter Text \xc3\xa4"));
    // One line for each event, in the order of the events; the spans get three such lines further
    // down.
    d.line(utc).line(QStringLiteral("RECORDNIL"));
    d.line(QStringLiteral("2")).line(QStringLiteral("Work;10,20,30")).line(QStringLiteral("Home;40,50,60"));
    d.line(QStringLiteral("3"))
        .line(QStringLiteral("1990,01,01,00,00,00;1995,01,01,00,00,00;2;Alpha;200,200,200;1"))
        .line(QStringLiteral("1980,01,01,00,00,00;2000,01,01,00,00,00;3;Beta;0,0,0;0"))
        .line(QStringLiteral("1985,01,01,00,00,00;1990,06,01,00,00,00;1;Gamma;128,128,128;0"));
    d.block(QStringLiteral("a")).block(QString()).block(QStringLiteral("ccc"));
    d.line(QStringLiteral("RECORDNIL")).line(utc).line(QStringLiteral("RECORDNIL"));
    d.line(QStringLiteral("1")).line(QStringLiteral("Trips;1,2,3"));
    d.block(QStringLiteral("0,2"));
    d.line(font).line(font).line(font);
    d.line(QStringLiteral("80,81,82,20,30,40"));
    // The number ahead of the notes is one less than the notes that follow: 1 for "beta" and
    // "alpha".
    d.line(QStringLiteral("1")).line(QStringLiteral("beta")).block(QStringLiteral("note B")).line(QStringLiteral("alpha")).block(QStringLiteral("note A"));
    d.line(QStringLiteral("2,3"));
    d.line(QStringLiteral("E1")).block(QStringLiteral("01,00,00,01;p\tpic.jpg\t\tw\tMuseum"));
    // The key joins the record, the entry's letter and its name: E1, p and pic.jpg. Each entry
    // listed in the block above needs its own key and block.
    d.line(QStringLiteral("E1ppic.jpg")).block(QStringLiteral("/pics/pic.jpg"));
    d.line(QStringLiteral("E1wMuseum")).block(QStringLiteral("http://example.org/"));
    d.lines({QStringLiteral("allforthat"), QStringLiteral("allforthat")});
    d.line(QStringLiteral("S2")).block(QStringLiteral("00,01,00,00;s\tsong.mp3"));
    d.line(QStringLiteral("S2ssong.mp3")).block(QStringLiteral("/snd/song.mp3"));
    // Here the second end mark is a counted block, so a line "10" precedes its ten bytes; event 1
    // above ends with two plain lines.
    d.line(QStringLiteral("allforthat")).block(QStringLiteral("allforthat"));
    addWindowData(d);
    d.line(QStringLiteral("VIEWS,2"));
    for (int v = 0; v < 2; ++v) {
        // The text booleans vary in case on purpose of coverage: "true", "False", "True" and
        // "false" all occur in the views.
        d.lines({QStringLiteral("44,10,400,700"), QStringLiteral("1980,01,01,00,00,00"), QStringLiteral("2001,01,01,00,00,00"),
                 QStringLiteral("view %1").arg(v), QStringLiteral("15,20"), v == 0 ? QStringLiteral("true") : QStringLiteral("False")});
        d.block(QStringLiteral("E filter %1").arg(v)).block(QString());
        d.lines({QStringLiteral("1,2,3"), QStringLiteral("4,5,6"), QStringLiteral("7,8,9"), QStringLiteral("45"), QStringLiteral("2"),
                 QStringLiteral("1990,01,01,00,00,00"), QStringLiteral("True"), QStringLiteral("false"), QStringLiteral("1991,01,01,00,00,00"),
                 QStringLiteral("0001,00,00,00,00,00"), QStringLiteral("5,4,37,5,6")});
    }
    d.line(QStringLiteral("StampData"));
    // Each view has a count of line stamps with their records, then the same for clock stamps. The
    // counts run 2, 0 for the first view and 0, 1 for the second, and a zero must still be
    // written.
    d.i32(2);
    addStamp(d, 1, QStringLiteral("first"), font);
    addStamp(d, 2, QString::fromUtf8("zw\xc3\xb6lf"), font);
    d.i32(0);
    d.i32(0);
    d.i32(1);
    addStamp(d, 3, QStringLiteral("clock"), QStringLiteral("No Such Font Anywhere"));
    d.line(QStringLiteral("ENDVIEWS"));
    addClosingBlocks(d, font);
    return d;
}
