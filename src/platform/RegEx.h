#pragma once
// The framework's regular-expression matcher on QRegularExpression (PCRE2).
//
// What the program expects beyond Qt's own behaviour:
// - matching ignores letter case unless CaseSensitive is set, accented
//   letters included ("févr" finds "FÉVR");
// - Greedy = false is a matcher-wide lazy mode: every quantifier takes as
//   few characters as it can, not only those marked with "?";
// - Replace changes the first match unless ReplaceAllMatches is set; "all"
//   means successive non-overlapping matches from left to right;
// - replacement texts understand "$1".."$9" and "\1".."\3" (a captured
//   group, empty when it took no part), "$&" (the whole match) and "$'"
//   (the text after the match); every other character is literal;
// - Search() without a text goes on in the last searched text where the
//   previous match ended, one character further after an empty match, so a
//   pattern such as "a*" cannot loop for ever;
// - positions are 0-based byte offsets into the UTF-8 form of the text;
// - a bad pattern raises RegExException carrying Qt's description of the
//   fault, at the first search or replace that needs the pattern.

#include "platform/Exceptions.h"

#include <QRegularExpression>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

struct RegExOptions {
    bool CaseSensitive = false;     // letter case matters
    bool Greedy = true;             // false: every quantifier is lazy
    bool ReplaceAllMatches = false; // Replace changes every match, not the first
};

// One match of a RegEx: element 0 is the whole match, 1.. the groups.
class RegExMatch {
public:
    RegExMatch(const QString &target, const QRegularExpressionMatch &match);

    // The whole match counts as one: a pattern with two groups gives 3.
    int SubExpressionCount() const { return static_cast<int>(m_strings.size()); }
    // The text of group i (0 the whole match); empty when the group took no
    // part. An index outside 0..count-1 is an OutOfBoundsException.
    QString SubExpressionString(int i) const;
    // The 0-based byte offset of group i in the UTF-8 form of the searched
    // text; -1 when the group took no part.
    long long SubExpressionStartB(int i) const;
    // The 0-based character (UTF-16 unit) positions where group i starts
    // and ends; -1 when the group took no part.
    qsizetype SubExpressionStart(int i) const;
    qsizetype SubExpressionEnd(int i) const;

private:
    std::vector<QString> m_strings;
    std::vector<long long> m_startsB;
    std::vector<qsizetype> m_starts;
    std::vector<qsizetype> m_ends;
};

class RegEx {
public:
    QString SearchPattern;
    QString ReplacementPattern;
    RegExOptions Options;
    // Byte offset at which Search() goes on; set by every search to the end
    // of its match (one character further after an empty match), and back
    // to 0 by a search that finds nothing.
    long long SearchStartPosition = 0;

    // The first match in target from its start (or from byte offset
    // startB); nil when there is none.
    std::shared_ptr<RegExMatch> Search(const QString &target, long long startB = 0);
    // The next match in the last searched text, from SearchStartPosition.
    std::shared_ptr<RegExMatch> Search();

    // target with the first match (or every match) replaced by the
    // expanded ReplacementPattern.
    QString Replace(const QString &target);

    // The number of successive non-overlapping matches in target (one
    // character further after an empty match), without making match
    // objects: for counting over many texts.
    int CountMatches(const QString &target);
    // Whether the pattern compiles with the options; when not, error gets
    // the fault's description (the text a search would raise).
    bool IsValid(QString *error = nullptr);

private:
    const QRegularExpression &compiled();
    std::shared_ptr<RegExMatch> searchFrom(qsizetype startChar);
    // Calls f with each successive non-overlapping match of target (one
    // character further after an empty match) until f returns false.
    void forEachMatch(const QString &target, const std::function<bool(const QRegularExpressionMatch &)> &f);
    QString expandReplacement(const QString &target, const QRegularExpressionMatch &m) const;

    QRegularExpression m_regex;
    QString m_compiledPattern;
    QRegularExpression::PatternOptions m_compiledOptions;
    bool m_hasCompiled = false;
    QString m_lastTarget; // the text Search() goes on in
};
