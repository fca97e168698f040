#pragma once
// The lines of a tab-separated text export of database records: the title
// line, one line per record and its date, time and tag columns, made from
// the options of the export panel as they stood when the export began.
//
// The format: columns separated by one TAB, no quoting. A cell never breaks
// it: each TAB, CR or LF inside a cell (a CR LF pair counting as one) is
// written as one space, so every record is one line of the same columns.
//
// The export (WDatabase_export, _exportpanel) takes exactly the selected rows,
// one line each, lines ending in LF, through an atomic TextOutputStream: a
// database error or failed write leaves no partial file and an older file
// whole. Characters the encoding lacks become "?" and are counted in one
// message. Under "Year Only" the titles and empty end columns are one column a
// date, as the dates are.

#include <QString>

// The export panel's options, read from its controls once per export.
struct TextExportOptions {
    bool titles = false;   // CBtitles: a title line first
    bool time = true;      // CBtime
    bool join = true;      // CBjoin: the time shares the date's column
    bool category = false; // CBcat
    bool file = false;     // CBfile
    bool text = false;     // CBtext: the description
    bool tags = false;     // CBetag: the time number tags
    bool endDates = true;  // CBenddates
    bool endDup = true;    // PMeventD2 row 0: an event repeats its start as its end
    bool padYears = true;  // CBepad
    bool bcRecords = false; // CBeBC: under " - ", records before the common era are written
    QString bcTag = QStringLiteral("BC"); // EFeBCtag
    int dateFormat = 0;    // PMedateformat row: 0 YMD, 1 DMY, 2 MDY, 3 year only, -1 none
    int separator = 0;     // PMeseperator row: 0 "/", 1 "-", 2 ".", -1 none
    int clock = 0;         // PMeclock row: 0 0-23, 1 12-11 AM/PM, 2 0-11 AM/PM, -1 none
};

// The cells of one records-list row that an export reads.
struct TextExportRow {
    QString name, date1, time1, date2, time2, category, file;
};

class TextExportWriter {
public:
    explicit TextExportWriter(TextExportOptions options) : o(std::move(options)) {}

    // The title line: the names of the columns the options give.
    QString titleLine() const;
    // True when the options leave the row out (a record before the common
    // era under the " - " separator without the BC tag).
    bool skips(const TextExportRow &row) const;
    // The record's line. description is written when the options ask for
    // the text; a record without one gets an empty column.
    QString recordLine(const TextExportRow &row, const QString &description) const;

    // One date's columns from a stored date ("y/mm/dd") and time
    // ("hh:mm:ss"), with the TAB that goes before them.
    QString dateGroup(const QString &date, const QString &time) const;
    // The time number tag of a record date string ("y,m,d,h,m,s"): "-" for
    // an instant before second zero, else "0", then the whole seconds
    // zero-padded to 20 digits.
    static QString timeTag(const QString &recordDateString);
    // The record date string of a stored date and time.
    static QString recordDateString(const QString &date, const QString &time);
    // The cell with each TAB, CR, LF or CR LF made one space.
    static QString cleanCell(const QString &cell);

private:
    // The columns a date takes: under "Year Only" a date is one column
    // whatever the time options say, and the titles and empty end columns
    // follow it, so that every line has the title line's columns.
    int dateColumns() const;
    QString dateTitles(int which) const; // 0 the start alone, 1 the start, 2 the end
    QString timeText(const QString &time) const;
    QString yearText(const QString &year) const;

    TextExportOptions o;
};
