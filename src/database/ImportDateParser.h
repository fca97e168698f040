#pragma once
// The readers of one imported date and one imported time: dodate turns a
// year, month and day given as texts into the database date text
// ("1998/05/07", "-500/03/01"), doTime a time text into the database time
// text ("13:05:00"). Both return false and put a short message in place of
// their result when the text is refused; the row check shows that message
// in the import rows list.

#include <QString>

class ImportDateParser {
public:
    // The import options dodate reads (the window reads them at each call).
    bool dashSeparator = false; // the date separator is "-": a leading "-" cannot mean BC
    bool shortYear = false;     // "2 digit year"
    int twoDigit = 0;           // 0 " -": 19yy above yearinshort, else 20yy; 1 " =": always 20yy
    int yearinshort = 0;        // the last two digits of the current year

    // bcTag empty means none; fillMissing lets an empty month or day stand
    // for 1. The result is the date text or the message.
    bool dodate(QString year, QString month, QString day, const QString &bcTag, bool fillMissing,
                QString &result) const;
    // clock: 0 "0- 23 H", 1 "1-12AM PM", 2 "0-11AM PM". The time text
    // becomes the database time text or the message.
    static bool doTime(QString &time, int clock);
    // The text without any whitespace character.
    static QString withoutWhitespace(const QString &text);
};
