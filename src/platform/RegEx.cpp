#include "platform/RegEx.h"

#include "platform/Arrays.h"

namespace {

// Length in UTF-8 bytes of the code point that starts at text[i], and how
// many UTF-16 units it takes. A lone surrogate becomes U+FFFD in UTF-8.
int utf8Bytes(QStringView text, qsizetype i, int *units)
{
    const char16_t c = text[i].unicode();
    *units = 1;
    if (c < 0x80)
        return 1;
    if (c < 0x800)
        return 2;
    if (QChar::isHighSurrogate(c) && i + 1 < text.size() && QChar::isLowSurrogate(text[i + 1].unicode())) {
        *units = 2;
        return 4;
    }
    return 3;
}

long long byteOffsetOf(QStringView text, qsizetype charIndex)
{
    long long bytes = 0;
    int units = 1;
    for (qsizetype i = 0; i < charIndex && i < text.size(); i += units)
        bytes += utf8Bytes(text, i, &units);
    return bytes;
}

// The first character boundary at or after byte offset b; text.size() + 1
// when b lies beyond the end, where nothing can match any more.
qsizetype charIndexOf(QStringView text, long long b)
{
    long long bytes = 0;
    int units = 1;
    qsizetype i = 0;
    while (i < text.size() && bytes < b) {
        bytes += utf8Bytes(text, i, &units);
        i += units;
    }
    return bytes < b ? text.size() + 1 : i;
}

// One code point further than i (a surrogate pair counts as one).
qsizetype stepPast(QStringView text, qsizetype i)
{
    if (i < text.size()) {
        int units = 1;
        utf8Bytes(text, i, &units);
        return i + units;
    }
    return i + 1;
}

} // namespace

RegExMatch::RegExMatch(const QString &target, const QRegularExpressionMatch &match)
{
    const int count = match.lastCapturedIndex() + 1;
    const int groups = std::max(count, match.regularExpression().captureCount() + 1);
    for (int i = 0; i < groups; ++i) {
        const qsizetype start = i < count ? match.capturedStart(i) : -1;
        m_strings.push_back(start < 0 ? QString() : match.captured(i));
        m_startsB.push_back(start < 0 ? -1 : byteOffsetOf(target, start));
        m_starts.push_back(start);
        m_ends.push_back(start < 0 ? -1 : match.capturedEnd(i));
    }
}

qsizetype RegExMatch::SubExpressionStart(int i) const
{
    return at(m_starts, i);
}

qsizetype RegExMatch::SubExpressionEnd(int i) const
{
    return at(m_ends, i);
}

QString RegExMatch::SubExpressionString(int i) const
{
    return at(m_strings, i);
}

long long RegExMatch::SubExpressionStartB(int i) const
{
    return at(m_startsB, i);
}

const QRegularExpression &RegEx::compiled()
{
    QRegularExpression::PatternOptions opts = QRegularExpression::NoPatternOption;
    if (!Options.CaseSensitive)
        opts |= QRegularExpression::CaseInsensitiveOption;
    if (!Options.Greedy)
        opts |= QRegularExpression::InvertedGreedinessOption;
    if (!m_hasCompiled || m_compiledPattern != SearchPattern || m_compiledOptions != opts) {
        m_regex = QRegularExpression(SearchPattern, opts);
        m_compiledPattern = SearchPattern;
        m_compiledOptions = opts;
        m_hasCompiled = true;
    }
    if (!m_regex.isValid())
        throw RegExException(QStringLiteral("%1 (at offset %2 of the pattern)")
                                 .arg(m_regex.errorString())
                                 .arg(m_regex.patternErrorOffset()));
    return m_regex;
}

std::shared_ptr<RegExMatch> RegEx::Search(const QString &target, long long startB)
{
    m_lastTarget = target;
    return searchFrom(charIndexOf(m_lastTarget, std::max(0LL, startB)));
}

std::shared_ptr<RegExMatch> RegEx::Search()
{
    return searchFrom(charIndexOf(m_lastTarget, std::max(0LL, SearchStartPosition)));
}

std::shared_ptr<RegExMatch> RegEx::searchFrom(qsizetype startChar)
{
    const QRegularExpression &re = compiled();
    // After the last match the next Search() starts again at the beginning.
    if (startChar > m_lastTarget.size()) {
        SearchStartPosition = 0;
        return nullptr;
    }
    const QRegularExpressionMatch m = re.match(m_lastTarget, startChar);
    if (!m.hasMatch()) {
        SearchStartPosition = 0;
        return nullptr;
    }
    qsizetype next = m.capturedEnd(0);
    if (m.capturedLength(0) == 0)
        next = stepPast(m_lastTarget, next);
    // Past the end is kept past the end so the next Search() finds nothing
    // more instead of matching the empty tail again.
    SearchStartPosition = next > m_lastTarget.size() ? byteOffsetOf(m_lastTarget, m_lastTarget.size()) + 1
                                                     : byteOffsetOf(m_lastTarget, next);
    return std::make_shared<RegExMatch>(m_lastTarget, m);
}

void RegEx::forEachMatch(const QString &target, const std::function<bool(const QRegularExpressionMatch &)> &f)
{
    const QRegularExpression &re = compiled();
    qsizetype pos = 0;
    // The engine checks the whole text's encoding on every call unless told
    // not to: once the first match has checked it, the later ones skip that,
    // else going over every match of a long text costs its length squared.
    auto check = QRegularExpression::NoMatchOption;
    while (pos <= target.size()) {
        const QRegularExpressionMatch m = re.match(target, pos, QRegularExpression::NormalMatch, check);
        if (!m.hasMatch() || !f(m))
            break;
        check = QRegularExpression::DontCheckSubjectStringMatchOption;
        pos = m.capturedLength(0) == 0 ? stepPast(target, m.capturedEnd(0)) : m.capturedEnd(0);
    }
}

int RegEx::CountMatches(const QString &target)
{
    int count = 0;
    forEachMatch(target, [&count](const QRegularExpressionMatch &) {
        ++count;
        return true;
    });
    return count;
}

bool RegEx::IsValid(QString *error)
{
    try {
        compiled();
        return true;
    } catch (const RegExException &e) {
        if (error)
            *error = e.Message();
        return false;
    }
}

QString RegEx::Replace(const QString &target)
{
    QString out;
    qsizetype copied = 0; // target[0, copied) is already in out
    forEachMatch(target, [&](const QRegularExpressionMatch &m) {
        out += QStringView(target).mid(copied, m.capturedStart(0) - copied);
        out += expandReplacement(target, m);
        copied = m.capturedEnd(0);
        return Options.ReplaceAllMatches;
    });
    out += QStringView(target).mid(copied);
    return out;
}

QString RegEx::expandReplacement(const QString &target, const QRegularExpressionMatch &m) const
{
    const QString &r = ReplacementPattern;
    QString out;
    for (qsizetype i = 0; i < r.size(); ++i) {
        const QChar c = r[i];
        const QChar n = i + 1 < r.size() ? r[i + 1] : QChar();
        if (c == u'$' && n >= u'1' && n <= u'9') {
            out += m.captured(n.digitValue());
            ++i;
        } else if (c == u'\\' && n >= u'1' && n <= u'3') {
            out += m.captured(n.digitValue());
            ++i;
        } else if (c == u'$' && n == u'&') {
            out += m.captured(0);
            ++i;
        } else if (c == u'$' && n == u'\'') {
            out += QStringView(target).mid(m.capturedEnd(0));
            ++i;
        } else {
            out += c;
        }
    }
    return out;
}
