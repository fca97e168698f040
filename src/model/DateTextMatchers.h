#pragma once
// The matchers that read free date text for ParseForeignMonths and
// parseendsfill1, made once for many texts: an import holds one for all its
// rows instead of building its patterns again for every date (building them
// cost more than using them). The month matchers made at start-up
// (R_english, R_months, rx, ...) are shared and used as they are.
//
// One object serves one thread: a matcher keeps what it last searched.

#include "platform/RegEx.h"

#include <QString>

class DateTextMatchers {
public:
    DateTextMatchers();

    // A matcher of the date readers: case-insensitive and greedy; all
    // replaces every match, not only the first.
    static RegEx matcher(const QString &pattern, const QString &replacement, bool all);

    // What RecordsModule::ParseForeignMonths does to text (see there).
    void ParseForeignMonths(QString &text);
    // What RecordsModule::parseendsfill1 gives for text (see there).
    QString parseendsfill1(const QString &text);

private:
    RegEx m_ad, m_bc, m_white, m_comma, m_space, m_longWord, m_ordinal, m_halfDay, m_dayFirst;
    RegEx m_anyAD; // "AD" or "A.D." anywhere, also inside a word
};
