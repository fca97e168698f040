#include "platform/WordAdvances.h"

#include "TestSupport.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <gtest/gtest.h>

#include <random>

namespace {

// Names as users of these scripts type them: words of Urdu, Arabic with
// its vowel marks, Persian digits, Hebrew with points, Devanagari, Thai,
// Tamil, a Latin word, a number or an emoji among them, punctuation,
// doubled spaces, a name starting with a number or an emoji (whose
// surrogates have no direction of their own).
QStringList mixedScriptNames()
{
    const QStringList words = QStringLiteral(
        "پاکستان کی تاریخ لاہور میں جشن 444 12, ۱۴۰۲ كَتَبَ عَلَى שָׁלוֹם מִלָּה עולם! नमस्ते दिल्ली शांति "
        "สวัสดี ครับ தமிழ் மொழி day Lahore AV Ty fi e.g. 3.5 % - . : ' 👋🏽 🇵🇰 👨‍👩‍👧‍👦").split(u' ');
    std::mt19937 random(11);
    QStringList names = {QStringLiteral("👋🏽 444  नमस्ते दिल्ली"), QStringLiteral("🇵🇰 12 پاکستان کی تاریخ"),
                         QStringLiteral("12 جشن 444 لاہور میں")};
    for (int n = 0; n < 600; ++n) {
        QString name;
        for (int w = 0, count = 2 + int(random() % 7); w < count; ++w) {
            if (w > 0)
                name += random() % 5 ? QStringLiteral(" ") : QStringLiteral("  ");
            name += words[int(random() % words.size())];
        }
        names << name;
    }
    return names;
}

} // namespace

// Summed piece by piece, a text's first characters measure exactly what
// the engine counts for them in the whole text, in fonts of these scripts
// and in families the system resolves by script (where a number alone
// takes another font than beside the letters around it).
TEST(WordAdvances, PiecesAddUpToTheWholeTextsAdvance)
{
    const QStringList names = mixedScriptNames();
    int summed = 0;
    for (const QString &name : names)
        summed += WordAdvances::sumsByWord(name);
    EXPECT_GT(summed, names.size() / 2) << "too few names are summed by piece to show anything";
    for (const char *family : {"Noto Nastaliq Urdu", "Noto Naskh Arabic", "DejaVu Sans", "Liberation Serif",
                               "Noto Sans Hebrew", "Noto Sans Devanagari", "Noto Sans Thai", "Monospace", "Serif",
                               "Droid Sans Fallback", "Noto Color Emoji"}) {
        QFont font(QString::fromLatin1(family));
        font.setPointSize(12);
        const QFontMetricsF metrics(font);
        WordAdvances words(font);
        for (const QString &name : names) {
            for (const qsizetype chars : {name.size(), std::min<qsizetype>(name.size(), 20), qsizetype(7)}) {
                if (chars > name.size())
                    continue;
                ASSERT_EQ(words.firstChars(name, chars), metrics.horizontalAdvance(name, int(chars)))
                    << family << ": \"" << name.toStdString() << "\", first " << chars;
            }
        }
        EXPECT_TRUE(words.byWords()) << family << ": a sum was caught out";
    }
}

// A font whose kerning pulls a letter towards the space before it (a box
// font made by scripts/make_space_kerning_font.py): its sums are caught out
// by whole shaping, at once on its first texts, or by the sample later, and
// it is measured whole from then on.
TEST(WordAdvances, AFontKerningAcrossASpaceIsMeasuredWholeOnceCaughtOut)
{
    const int id = QFontDatabase::addApplicationFont(TestSupport::dataPath(QStringLiteral("space-kerning.ttf")));
    ASSERT_GE(id, 0);
    QFont font(QFontDatabase::applicationFontFamilies(id).value(0));
    font.setPixelSize(20);
    const QFontMetricsF metrics(font);
    const QString spaced = QStringLiteral("אבג דהו זחט 12 יכל");
    const QString oneWord = QStringLiteral("אבגדהוזחט");
    for (const int wordsFirst : {0, WordAdvances::SampleEvery - 1}) {
        SCOPED_TRACE(wordsFirst);
        WordAdvances words(font);
        for (int i = 0; i < wordsFirst; ++i)
            words.firstChars(i < WordAdvances::ConfirmFirst ? oneWord : spaced, oneWord.size());
        EXPECT_TRUE(words.byWords());
        EXPECT_EQ(words.firstChars(spaced, spaced.size()), metrics.horizontalAdvance(spaced));
        EXPECT_FALSE(words.byWords()) << "the kerning across the space was not caught";
        EXPECT_EQ(words.firstChars(spaced, 9), metrics.horizontalAdvance(spaced, 9));
    }
    QFontDatabase::removeApplicationFont(id);
}

// A font that draws the space but not the letters (a colour emoji font,
// whose letters come from its fallback) is shaped in runs of one font:
// Latin names, with numbers, emoji, brackets and apostrophes among their
// words (and words of Hebrew, Arabic, Devanagari and CJK), are summed by
// piece there, and the sums are exact; in a font that draws its letters
// (DejaVu Sans, which kerns across spaces) they are shaped whole.
TEST(WordAdvances, NamesInAFontLackingTheirLettersAreSummedByRun)
{
    const QStringList words = QStringLiteral("Meeting with Anna WAVE trip to Lisbon office first flight Zoë's "
                                             "T. yes, Av 12 444 3.5 \U0001f389 e.g. fjord jazz Ty (draft) [7] "
                                             "\u05e9\u05dc\u05d5\u05dd (\u0645\u0631\u062d\u0628\u0627) "
                                             "\u0928\u092e\u0938\u094d\u0924\u0947 \u6771\u4eac")
                                  .split(u' ');
    std::mt19937 random(3);
    QStringList names;
    for (int n = 0; n < 300; ++n) {
        QString name;
        for (int w = 0, count = 2 + int(random() % 6); w < count; ++w)
            name += (w ? QStringLiteral(" ") : QString()) + words[int(random() % words.size())];
        names << name;
    }
    ASSERT_TRUE(QFontDatabase::families().contains(QStringLiteral("Noto Color Emoji")))
        << "fonts-noto-color-emoji (scripts/packages.sh)";
    for (const int points : {9, 12, 20}) {
        QFont font(QStringLiteral("Noto Color Emoji"));
        font.setPointSize(points);
        const QFontMetricsF metrics(font);
        WordAdvances byWord(font);
        EXPECT_TRUE(byWord.sums(QStringLiteral("Meeting with Anna")));
        for (const QString &name : names)
            for (const qsizetype chars : {name.size(), std::min<qsizetype>(name.size(), 20), qsizetype(7)})
                ASSERT_EQ(byWord.firstChars(name, std::min(chars, name.size())),
                          metrics.horizontalAdvance(name, int(std::min(chars, name.size()))))
                    << points << " pt: \"" << name.toStdString() << "\", first " << chars;
        EXPECT_TRUE(byWord.byWords()) << points << " pt: a sum was caught out";
    }
    EXPECT_FALSE(WordAdvances(QFont(QStringLiteral("DejaVu Sans"))).sums(QStringLiteral("Meeting with Anna")));
}
