/*
 * Reads dates and times out of written text along two separate paths. For free text,
 * InitializeR_months sets up shared matchers that must already exist, ParseEndFill cuts normalised
 * text down to its date, and parseYear finds the year's spelling in the text and leaves what it
 * noticed in parseR_bcFlag and is_abbrev. For short typed input, R_quick first brings separators
 * and letters into one form and then searches for a date and a time independently, so either may
 * be found without the other. Its second overload unpacks that result into the caller's variables.
 */
#include "model/RecordsModule_dateText.h"

#include "app/App.h"
#include "model/DateTextMatchers.h"
#include "model/RecordsModule.h"
#include "platform/Arrays.h"
#include "platform/TextHelpers.h"

#include <algorithm>

namespace RecordsModule {

namespace {

// The stand-in for a removed word until r_x1 takes the marks out.
const QString kMark = QStringLiteral(" xxxxxx ");

// The number that field n of text cut at sep starts with, 0 when none; a
// number beyond the 32-bit range saturates.
int fieldValue(const QString &text, const QString &sep, int n)
{
    return Int32(Val(NthField(text, sep, n)));
}

// The present year's last two digits.
int presentTwoDigits()
{
    return Date().Year() % 100;
}

// The year text itself when the present's two digits have reached the
// written two-digit year, else that year in the 1900s.
QString centuryOf(const QString &year, const QString &twoDigits)
{
    // Equality counts as reached: when the present year ends in 26, a written "26" returns year as
    // it is, while "27" becomes "1927".
    return presentTwoDigits() >= Int32(Val(twoDigits)) ? year : QStringLiteral("19") + twoDigits;
}

// Patterns of the English month names and the foreign ones, by month.
const char *const kEnglishMonths[13] = {
    "",
    R"re(Jan\.?u?a?r?y?)re",
    R"re(Feb\.?r?u?a?r?y?)re",
    R"re(Mar\.?c?h?)re",
    R"re(Apr\.?i?L?)re",
    R"re(may\.?)re",
    R"re(jun\.?e?)re",
    R"re(jul\.?y?)re",
    R"re(aug\.?u?s?t?)re",
    R"re(sep\.?t?\.?e?m?b?e?r?)re",
    R"re(oct\.?o?b?e?r?)re",
    R"re(nov\.?e?m?b?e?r?)re",
    R"re(dec\.?e?m?b?e?r?)re",
};

// French, German, Dutch, Danish, Norwegian, Swedish, Italian, Spanish,
// Portuguese and Finnish names and their abbreviations.
const char *const kForeignMonths[13] = {
    "",
    R"re((Janvi?e?r?\.?)|(Januari?\.?)|(Genn?a?i?o?\.?)|(Janei?r?o?\.?)|(Ener?o?\.?)|(Tammikuu))re",
    R"re((Févr?i?e?r?\.?)|(Februari?\.?)|(Febbr?a?i?o?\.?)|(Feve?r?e?i?r?o?\.?)|(Febrer?o?\.?)|(Helmikuu))re",
    R"re((Mars\.?)|(März?\.?)|(Marzo?\.?)|(Março?\.?)|(Marcha\.?)|(Marts)|(Maaliskuu))re",
    R"re((Avri?l?\.?)|(Aprile\.?)|(Abri?l?\.?)|(Huhtikuu))re",
    R"re((Mai)|(Mag\.?)|(Può\.?)|(Pode?\.?)|(Pued?e?\.?)|(May\.?o?)|(Maj)|(Toukokuu))re",
    R"re((Juin\.?)|(Giug?n?o?\.?)|(Junho?\.?)|(Junio?\.?)|(Kesäkuu))re",
    R"re((Juill?e?t?\.?)|(Lugl?i?o?\.?)|(Julho?\.?)|(Julio?\.?)|(Heinäkuu))re",
    R"re((Août?\.?)|(Agos?t?o?\.?)|(Augusti)|(Elokuu))re",
    R"re((Septi?embre\.?)|(Sett?e?m?b?r?e?o?\.?)|(Syyskuu))re",
    R"re((Octobre\.?)|(Okto?b?e?r?\.?)|(Otto?b?r?e?\.?)|(Outu?b?r?o?\.?)|(Octub?r?e?\.?)|(Lokakuu))re",
    R"re((Novembre\.?)|(Novembro\.?)|(Novie?m?b?r?e?\.?)|(Marraskuu))re",
    R"re((Déce?m?b?r?e?\.?)|(Deze?m?b?e?r?\.?)|(Dici?e?m?b?r?e?\.?)|(Desember)|(Joulukuu))re",
};

// A word between two blanks that differs from every month abbreviation and
// from "BC" in one of its first three characters, with no digit after it.
const char *const kInnerWord =
    R"re( [^JMFASONDB0-9 ][^ 0-9]* | B[^C][^ 0-9]* | J[^au][^ 0-9]* | F[^e][^ 0-9]* | M[^a][^ 0-9]* )re"
    R"re(| A[^pu][^ 0-9]* | S[^e][^ 0-9]* | O[^c][^ 0-9]* | N[^o][^ 0-9]* | D[^e][^ 0-9]* )re"
    R"re(| Ja[^n][^ 0-9]* | Fe[^b][^ 0-9]* | Ma[^ry][^ 0-9]* | Ap[^r][^ 0-9]* | Ju[^nl][^ 0-9]* )re"
    R"re(| Au[^g][^ 0-9]* | Se[^p][^ 0-9]* | Oc[^t][^ 0-9]* | No[^v][^ 0-9]* | De[^c][^ 0-9]* )re";

// The same test for the first word of the text.
const char *const kFirstWord =
    R"re((^[^JMFASONDB0-9 ][^ 0-9]* |^B[^C][^ 0-9]* |^J[^au][^ 0-9]* |^F[^e][^ 0-9]* |^M[^a][^ 0-9]* )re"
    R"re(|^A[^pu][^ 0-9]* |^S[^e][^ 0-9]* |^O[^c][^ 0-9]* |^N[^o][^ 0-9]* |^D[^e][^ 0-9]* )re"
    R"re(|^Ja[^n][^ 0-9]* |^Fe[^b][^ 0-9]* |^Ma[^ry][^ 0-9]* |^Ap[^r][^ 0-9]* |^Ju[^nl][^ 0-9]* )re"
    R"re(|^Au[^g][^ 0-9]* |^Se[^p][^ 0-9]* |^Oc[^t][^ 0-9]* |^No[^v][^ 0-9]* |^De[^c][^ 0-9]* ))re";

// A word that begins with a month abbreviation and goes on with letters, or
// "BC" run into another character.
const char *const kMonthRunOn =
    R"re( Jan[^ 0-9]+| Feb[^ 0-9]+| Mar[^ 0-9]+| Apr[^ 0-9]+| May[^ 0-9]+| Jun[^ 0-9]+)re"
    R"re(| Jul[^ 0-9]+| Aug[^ 0-9]+| Sep[^ 0-9]+| Oct[^ 0-9]+| Nov[^ 0-9]+| Dec[^ 0-9]+| BC[^ ])re";

} // namespace

// Changes the matchers in place, so everything that shares them sees the new settings. A second
// call writes the same patterns and options again but takes the month names afresh from monthstr.
void InitializeR_months()
{
    RegEx &chop = deref(rchop);
    chop.SearchPattern = QStringLiteral(R"re((Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec|\d*))re");
    chop.ReplacementPattern = QStringLiteral("$&$'");
    chop.Options.Greedy = false;

    RegEx &inner = deref(rx);
    // Case matters to this pattern: a lower-case "may" fits its first alternative and would be
    // marked like any other word, so month names must be capitalised before it runs.
    inner.Options.CaseSensitive = true;
    inner.Options.ReplaceAllMatches = true;

    // The inner pattern needs a blank on both sides and so cannot match a word at the very start
    // of the text; this one is anchored there instead.
    RegEx &first = deref(r_xs);
    first.Options.Greedy = false;
    first.SearchPattern = QString::fromUtf8(kFirstWord);
    first.ReplacementPattern = kMark;
    first.Options.CaseSensitive = true;

    // Each match uses up the blank on both sides, so two words parted by a single blank cannot
    // both match in one pass, while two blanks between them let both match.
    inner.SearchPattern = QString::fromUtf8(kInnerWord);
    inner.ReplacementPattern = kMark;

    RegEx &runOn = deref(rxMON);
    runOn.Options.ReplaceAllMatches = true;
    runOn.SearchPattern = QString::fromUtf8(kMonthRunOn);
    // Copied from inner, so inner's replacement has to be set before this line.
    runOn.ReplacementPattern = inner.ReplacementPattern;

    // A number caught between two removed words goes with them: " foo  12  bar " is marked as "
    // xxxxxx  12  xxxxxx " and then shrinks to one mark. The pattern asks for two blanks on each
    // side of the number.
    RegEx &between = deref(R_X);
    between.SearchPattern = QStringLiteral(R"re(xxxxxx  \d*  xxxxxx)re");
    between.ReplacementPattern = kMark;
    between.Options.ReplaceAllMatches = true;

    // The mark is matched together with its own blanks and leaves one blank behind, so the words
    // around it do not run together.
    RegEx &unmark = deref(r_x1);
    unmark.Options.ReplaceAllMatches = true;
    unmark.SearchPattern = kMark;
    unmark.ReplacementPattern = QStringLiteral(" ");

    // Starts at 1 because slot 0 holds the BC matcher, which is set up separately below.
    for (int i = 1; i <= 12; ++i)
        deref(at(R_english, i)).SearchPattern = QString::fromUtf8(kEnglishMonths[i]);
    RegEx &bc = deref(at(R_english, 0));
    bc.SearchPattern = QStringLiteral("BC|B.C.");
    bc.Options.ReplaceAllMatches = true;
    bc.ReplacementPattern = QStringLiteral("BC");
    for (int i = 1; i <= 12; ++i)
        deref(at(R_months, i)).SearchPattern = QString::fromUtf8(kForeignMonths[i]);
    for (int i = 1; i <= 12; ++i) {
        RegEx &foreign = deref(at(R_months, i));
        // The foreign and the English matcher of a month write the same monthstr entry, so later
        // steps meet one spelling whatever the language. monthstr must be filled before this runs.
        foreign.ReplacementPattern = at(monthstr, i);
        foreign.Options.ReplaceAllMatches = true;
        RegEx &english = deref(at(R_english, i));
        english.ReplacementPattern = at(monthstr, i);
        english.Options.ReplaceAllMatches = true;
    }
}

void ParseForeignMonths(QString &text)
{
    DateTextMatchers().ParseForeignMonths(text);
}

// Copies the first 28 characters, then walks on one character at a time until a blank ends the
// date or the text runs out.
QString ParseEndFill(const QString &text)
{
    QString result = text.left(28);
    qsizetype pos = 28;
    const auto isDigit = [&](qsizetype i) { return i < text.size() && text[i] >= u'0' && text[i] <= u'9'; };
    for (;;) {
        const bool atEnd = pos >= text.size();
        // With " 44 BC then" after the first 28 characters, the blank before "44" is passed
        // because a digit follows, the next because "BC" is near, and the one before "then" stops
        // the walk, giving 34 characters.
        const bool goOn = atEnd || text[pos] != u' ' || isDigit(pos + 1)
                          || text.mid(pos, 5).contains(QStringLiteral("BC"), Qt::CaseInsensitive);
        if (!goOn)
            break;
        if (!atEnd)
            result += text[pos];
        ++pos;
        // Running off the end returns before the AD step, so text of 28 characters or fewer comes
        // back unchanged.
        if (pos >= text.size())
            return result;
    }
    RegEx ad = DateTextMatchers::matcher(QStringLiteral(R"re(\sAD\s|\sA\.D\.\s)re"), QStringLiteral(" "), false);
    return ad.Replace(result);
}

// Looks for the year in the text from its longest form to its shortest, dropping one leading
// character at a time: "2008", "008", "08". The first form that occurs decides the result.
QString parseYear(const QString &year, const QString &text, const Date &reference)
{
    App::theErrorWindow = QStringLiteral("1m");
    // Both flags are shared state and are cleared on each call, so a finding from an earlier text
    // cannot carry over.
    is_abbrev = false;
    parseR_bcFlag = false;

    RegEx bc = DateTextMatchers::matcher(QStringLiteral(R"re(\d+\s?BC)re"), QString(), false);
    if (bc.Search(text))
        parseR_bcFlag = true;

    // Each alternative repeats its own separator, so "3/4/44" matches but "3/4-44" does not.
    RegEx numeric = DateTextMatchers::matcher(
        QStringLiteral(R"re((\d\d?/\d\d?/\d{2,4}|\d\d?\.\d\d?\.\d{2,4}|\d\d?-\d\d?-\d{2,4}))re"), QString(), false);
    if (auto m = numeric.Search(text)) {
        Date alone;
        // The numeric part is parsed without the words around it. If it fails to parse or gives
        // another day, is_abbrev stays false and the 19xx rule below is not applied.
        if (ParseDate(m->SubExpressionString(0), alone) && alone.LongDate() == reference.LongDate())
            is_abbrev = true;
    }

    const auto occurs = [&](const QString &part) { return text.contains(part, Qt::CaseInsensitive); };
    // An empty year returns here, because an empty text occurs in every text.
    if (occurs(year))
        return year;
    if (occurs(year.mid(1)))
        return year.mid(1);
    // right(2) and mid(2) agree for a four-digit year, but for "12008" they are "08" and "008",
    // and centuryOf needs exactly the two digits.
    if (occurs(year.mid(2)))
        return is_abbrev ? centuryOf(year, year.right(2)) : year.mid(2);
    // No tail of the year occurred in the text, so what is left after three characters is used
    // without being looked up.
    QString candidate = year.mid(3);
    if (candidate.size() >= 3)
        return QString();
    // Padded to two digits, so "2008" gives "08" here.
    if (candidate.size() == 1)
        candidate.prepend(u'0');
    return is_abbrev ? centuryOf(year, candidate) : candidate;
}

QString parseendsfill1(const QString &text)
{
    return DateTextMatchers().parseendsfill1(text);
}

QuickDate R_quick(const QString &order, const QString &text)
{
    RegEx separator = DateTextMatchers::matcher(QStringLiteral(R"re(\.|-)re"), QStringLiteral("/"), true);
    RegEx ampm = DateTextMatchers::matcher(QStringLiteral("(a|p)"), QStringLiteral(" $1 "), false);
    RegEx bcMark = DateTextMatchers::matcher(QStringLiteral("b|bc"), QStringLiteral(" bc "), false);
    RegEx semicolon = DateTextMatchers::matcher(QStringLiteral(";"), QStringLiteral(":"), true);

    // Separators are unified first, so "3.4.44b" reaches the date search as "3/4/44" with its
    // letter set apart by blanks.
    QString work = text + u' ';
    work = ampm.Replace(bcMark.Replace(separator.Replace(work)));
    RegEx &quickDate = deref(Rquick);
    RegEx &quickTime = deref(rquickT);
    // Rquick and rquickT are shared, and this setting stays on them after the return.
    quickDate.Options.Greedy = false;
    quickTime.Options.Greedy = false;
    work = semicolon.Replace(work);

    QuickDate q;
    const bool yearFirst = order.compare(QStringLiteral("y"), Qt::CaseInsensitive) == 0;
    const bool monthFirst = order.compare(QStringLiteral("m"), Qt::CaseInsensitive) == 0;
    const bool dayFirst = order.compare(QStringLiteral("d"), Qt::CaseInsensitive) == 0;
    // The year-first order has its year in front, so it has a pattern of its own.
    RegEx yearFirstDate =
        DateTextMatchers::matcher(QStringLiteral(R"re((?<!\d)\d{1,11}/\d\d?/\d\d?(?!\d))re"), QString(), false);
    const auto date = yearFirst ? yearFirstDate.Search(work) : quickDate.Search(work);
    // An order other than y, m or d still runs the search but fills in no date.
    if (date && (yearFirst || monthFirst || dayFirst)) {
        const QString found = date->SubExpressionString(0);
        const QString slash = QStringLiteral("/");
        const int yearField = yearFirst ? 1 : 3;
        // Kept as text because 11 digits can exceed an int. The loop stops at one digit, so "0044"
        // becomes "44" and "000" becomes "0".
        QString digits = NthField(found, slash, yearField).trimmed();
        while (digits.size() > 1 && digits.startsWith(u'0'))
            digits.remove(0, 1);
        q.yearDigits = digits;
        const int a = fieldValue(found, slash, 1), b = fieldValue(found, slash, 2), c = fieldValue(found, slash, 3);
        // "3/4/2008" is month 3, day 4 in the m order and month 4, day 3 in the d order;
        // "2001/2/3" in the y order is month 2, day 3.
        q.month = yearFirst ? b : monthFirst ? a : b;
        q.day = yearFirst ? c : monthFirst ? b : a;
        q.month = std::max(q.month, 1);
        q.day = std::max(q.day, 1);
        q.bc = work.contains(u'b', Qt::CaseInsensitive);
        q.dateFound = true;
    }

    const auto time = quickTime.Search(work);
    if (!time)
        return q;
    const QString found = time->SubExpressionString(0);
    const QString colon = QStringLiteral(":");
    q.hour = fieldValue(found, colon, 1);
    q.minute = fieldValue(found, colon, 2);
    q.second = CountFields(found, colon) == 3 ? fieldValue(found, colon, 3) : 0;
    // Leaves with the typed numbers already stored but timeFound still false. Hour 24 itself
    // passes as a time.
    if (q.hour > 24)
        return q;
    q.timeFound = true;
    // "10:30p" becomes 22:30, "12p" hours stay 12 and "12a" hours become 0. An hour of 13 or more
    // is left alone by either letter.
    if (const auto mark = ampm.Search(work)) {
        const QString letter = mark->SubExpressionString(0).toLower();
        if (letter == u"p" && q.hour < 12)
            q.hour += 12;
        else if (letter == u"a" && q.hour == 12)
            q.hour = 0;
    }
    return q;
}

void R_quick(const QString &order, const QString &text, int &year, int &month, int &day, int &hour, int &minute,
             int &second, bool &bc, bool &dateFound, bool &timeFound)
{
    const QuickDate q = R_quick(order, text);
    dateFound = q.dateFound;
    if (q.dateFound) {
        year = Int32(Val(q.yearDigits));
        month = q.month;
        day = q.day;
        bc = q.bc;
    }
    timeFound = q.timeFound;
    // An hour above 24 is handed on too, with its minute and second, although timeFound is false,
    // so a caller can tell it from no time at all.
    if (q.timeFound || q.hour > 24) {
        hour = q.hour;
        minute = q.minute;
        second = q.second;
    }
}

} // namespace RecordsModule
