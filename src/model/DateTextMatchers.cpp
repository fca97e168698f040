#include "model/DateTextMatchers.h"

#include "model/RecordsModule.h"
#include "model/RecordsModule_dateText.h"
#include "platform/Arrays.h"

DateTextMatchers::DateTextMatchers()
    : m_ad(matcher(QStringLiteral(R"re( AD | A\.D\. )re"), QStringLiteral(" "), true)),
      m_bc(matcher(QStringLiteral(R"re(BC|B\.C\.|bc|b\.c\.)re"), QStringLiteral("BC"), false)),
      m_white(matcher(QStringLiteral(R"re([\s]+)re"), QStringLiteral(" "), true)),
      m_comma(matcher(QStringLiteral(", "), QStringLiteral("  "), true)),
      // Doubling every blank gives each word a blank pair of its own, so the
      // word matchers also find a word right after another.
      m_space(matcher(QStringLiteral(" "), QStringLiteral("  "), true)),
      m_longWord(matcher(QStringLiteral(" [^ 0-9]{4,30} "), QStringLiteral(" "), true)),
      m_ordinal(matcher(QStringLiteral("st|nd|rd|th"), QString(), true)),
      // "AM" and "PM" are words the word matchers would take out, and with
      // them the half of the day: written onto their time ("10:30pm") they
      // stay, and the date parser reads them there.
      m_halfDay(matcher(QStringLiteral(R"re((\d:\d\d(:\d\d)?)\s*([ap])\.?m\.?(?![a-z]))re"),
                        QStringLiteral("$1$3m"), true)),
      m_dayFirst(matcher(QStringLiteral(R"re((\d\d?)[/\.-](\d\d?)[/\.-](\d*) )re"),
                         QStringLiteral(R"re( \2/\1/\3 )re"), true)),
      m_anyAD(matcher(QStringLiteral(R"re(([A][D])|([A]\.[D]\.))re"), QString(), false))
{
}

RegEx DateTextMatchers::matcher(const QString &pattern, const QString &replacement, bool all)
{
    RegEx r;
    r.SearchPattern = pattern;
    r.ReplacementPattern = replacement;
    r.Options.ReplaceAllMatches = all;
    return r;
}

void DateTextMatchers::ParseForeignMonths(QString &text)
{
    namespace R = RecordsModule;
    text = m_halfDay.Replace(text);
    text = m_ad.Replace(text);
    text = m_bc.Replace(text);
    for (int i = 1; i <= 12; ++i) {
        text = deref(at(R::R_english, i)).Replace(text);
        if (R::parse_checkForeign)
            text = deref(at(R::R_months, i)).Replace(text);
    }
    text = m_space.Replace(m_white.Replace(m_comma.Replace(m_white.Replace(text))));
    text = deref(R::rx).Replace(text);
    text = m_space.Replace(m_white.Replace(text));
    text = deref(R::rxMON).Replace(text);

    // A first word that is a lone "C" stays.
    RegEx &first = deref(R::r_xs);
    const auto m = first.Search(text);
    if (m && m->SubExpressionString(0).compare(QStringLiteral("C "), Qt::CaseInsensitive) != 0)
        text = first.Replace(text);
    text = m_space.Replace(m_white.Replace(text));

    // Each pass takes out at least one mark, so this ends.
    RegEx &between = deref(R::R_X);
    while (between.Search(text))
        text = m_space.Replace(m_white.Replace(between.Replace(text)));
    text = m_space.Replace(m_white.Replace(text));

    text = deref(R::r_x1).Replace(text);
    text = m_longWord.Replace(m_white.Replace(text));
    text = m_white.Replace(m_ordinal.Replace(text));
    text += u' ';

    if (!R::parse_abbSeting)
        text = m_dayFirst.Replace(text);
}

QString DateTextMatchers::parseendsfill1(const QString &text)
{
    return m_anyAD.Replace(text);
}
