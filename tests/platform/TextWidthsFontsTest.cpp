// Names measured and drawn font by font, as the shaping model gives them,
// against the text engine shaping each name whole: the fonts a desktop
// commonly has, and fonts whose shaping looks at more than two characters
// (contextual alternates, long ligatures).

#include "platform/Graphics.h"
#include "platform/ImageBlit.h"
#include "platform/TextWidths.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <random>

namespace {

struct FontUnderTest {
    const char *family;
    const char *package; // the Debian package that brings it
};

std::ostream &operator<<(std::ostream &out, const FontUnderTest &f)
{
    return out << f.family;
}

// Deterministic names as a timeline holds them: words with accented
// letters, digits, punctuation and spaces. Past a document's first names
// (which the model is confirmed on) some hold sequences a font may shape
// by looking at three or more characters.
class NameMaker {
public:
    QString next()
    {
        QString name;
        const int words = 1 + pick(5);
        for (int w = 0; w < words; ++w) {
            if (w > 0)
                name += separators[pick(std::size(separators))];
            name += word();
        }
        if (++made > 200 && pick(4) == 0)
            name.insert(pick(int(name.size()) + 1), QString::fromUtf8(sequences[pick(std::size(sequences))]));
        return name;
    }

private:
    int pick(std::size_t n) { return int(random() % n); }

    QString word()
    {
        switch (pick(6)) {
        case 0:
            return QString::number(random() % 100000);
        case 1:
            return QString::number(random() % 3000) + QString::fromUtf8(numberEnds[pick(std::size(numberEnds))]);
        default: {
            QString w;
            for (int n = 2 + pick(8); n > 0; --n)
                w += QString::fromUtf8(letters[pick(std::size(letters))]);
            if (pick(3) == 0)
                w[0] = w[0].toUpper();
            return w;
        }
        }
    }

    static constexpr const char *letters[] = {
        "a", "e", "i", "o", "u", "y", "b", "c", "d", "f", "g", "h", "j", "k", "l", "m", "n", "p", "q", "r", "s",
        "t", "v", "w", "x", "z", "A", "T", "V", "W", "Y", "L", "P", "é", "è", "ê", "ë", "à", "â", "ä", "ü", "ö",
        "ï", "ç", "ñ", "ø", "ß", "å", "Å", "Æ", "œ", "Ł", "ž", "č", "ő", "ğ", "ı", "ff", "fi", "fl", "Th", "st"};
    static constexpr const char *separators[] = {" ", " ", " ", "-", "'", ". ", ", ", ": ", "; ", " (", ") ",
                                                 "/", " & ", " « ", " » ", " “", "” ", " — ", " – ", "_"};
    static constexpr const char *numberEnds[] = {"", "s", "th", ".", "%", "-", "/12", ":30", "h", "e"};
    static constexpr const char *sequences[] = {
        "-->", "<=>", "www", "ffi", "ffl", "Th", "<!--", "===", "!==", "...", "::", "||", "->", "=>", "<-",
        "/*", "*/", "**", "0xF0", "1920x1080", "&&", "++", "<<", ">>=", "|>", "<|", "~~", ":=", "#{", "www."};
    std::mt19937 random{2024};
    int made = 0;
};

constexpr double namedSizes[] = {10, 15};
constexpr int namesPerFont = 3000;
constexpr int nameBand = 34;     // each name's strip of an image, taller than any size above
constexpr int bandsPerImage = 32;

class TextWidthsFont : public ::testing::TestWithParam<FontUnderTest> {};

// Whether a band of two images holds the same pixels.
bool sameNameBand(const QImage &a, const QImage &b, int index)
{
    for (int y = index * nameBand; y < (index + 1) * nameBand; ++y)
        if (std::memcmp(a.constScanLine(y), b.constScanLine(y), std::size_t(a.bytesPerLine())) != 0)
            return false;
    return true;
}

TEST_P(TextWidthsFont, NamesMeasureAndDrawAsShapedWhole)
{
    const FontUnderTest &f = GetParam();
    const QString family = QString::fromUtf8(f.family);
    if (!QFontDatabase::families().contains(family))
        GTEST_SKIP() << f.family << " is not installed (Debian package " << f.package << ")";
    for (const double size : namedSizes) {
        TextWidths::forgetTexts();
        const QFontMetricsF metrics(Graphics::makeFont(family, size));
        QImage kept(700, nameBand * bandsPerImage, QImage::Format_ARGB32_Premultiplied), shaped = kept;
        std::optional<QPainter> keptPainter, shapedPainter;
        std::optional<ImageBlit> target;
        QString names[bandsPerImage];
        NameMaker maker;
        for (int i = 0; i < namesPerFont; ++i) {
            const int b = i % bandsPerImage;
            if (b == 0) {
                kept.fill(Qt::white);
                shaped.fill(Qt::white);
                keptPainter.emplace(&kept);
                shapedPainter.emplace(&shaped);
                target = ImageBlit::of(*keptPainter);
                ASSERT_TRUE(target);
            }
            const QString name = names[b] = maker.next();
            const double w = TextWidths::width(family, size, false, false, false, name);
            ASSERT_EQ(w, metrics.horizontalAdvance(name)) << f.family << ' ' << size << ": " << name.toStdString();
            const TextWidths::KeptText k = TextWidths::keep(family, size, false, false, name);
            ASSERT_EQ(TextWidths::width(k), w) << f.family << ' ' << size << ": " << name.toStdString();
            // Upright at fractions of a pixel, each name in its own band.
            const QTransform m = QTransform::fromTranslate(350 + (i % 7) * 0.37, b * nameBand + nameBand * 0.7);
            keptPainter->setTransform(m);
            keptPainter->setPen(Qt::black);
            if (!TextWidths::blitCentred(*target, k, m, qPremultiply(QColor(Qt::black).rgba())))
                TextWidths::draw(*keptPainter, family, size, false, false, false, name, -w / 2);
            TextWidths::setReuseShapes(false);
            shapedPainter->setTransform(m);
            shapedPainter->setPen(Qt::black);
            TextWidths::draw(*shapedPainter, family, size, false, false, false, name, -w / 2);
            TextWidths::setReuseShapes(true);
            if (b + 1 < bandsPerImage && i + 1 < namesPerFont)
                continue;
            keptPainter.reset();
            shapedPainter.reset();
            for (int j = 0; j <= b; ++j)
                ASSERT_TRUE(sameNameBand(kept, shaped, j)) << f.family << ' ' << size << ": " << names[j].toStdString();
        }
        // Never caught out by the texts it is confirmed on: still in use.
        EXPECT_TRUE(TextWidths::shapesByModel(family, size, false, false)) << f.family << ' ' << size;
    }
}

// What a list measures its names by (the model, or pieces cut before
// spaces where a word holds a ligature or a longer rule) is what the text
// engine gives the whole name, in every installed family, upright and
// italic: names as users write them, and names whose words begin, end and
// hold ligatures beside single, double and leading spaces. So is a name
// cut after its first characters, as a list shows a long name: those
// characters as the engine counts them in the whole name (the kerning
// across the cut, a ligature across it whole), cut at every place of the
// edged names and after the twentieth character of the others, by the
// thread that learns and from what it learnt.
TEST(TextWidthsFonts, ListMeasuresAreTheShapedWidthInEveryInstalledFont)
{
    const QStringList edged = {QStringLiteral("first flight off"), QStringLiteral("a staff  cliff fifth"),
                               QStringLiteral(" office affluent "), QStringLiteral("T fi. Yffi, f f"),
                               QStringLiteral("coffee  --> waffle ... fjord"), QStringLiteral("Th st ff www fl")};
    int piecesTaken = 0, cutsTaken = 0;
    for (const QString &family : QFontDatabase::families()) {
        if (QFontDatabase::isPrivateFamily(family))
            continue;
        for (const bool italic : {false, true}) {
            for (const double size : {13.0, 17.0}) {
                TextWidths::forgetTexts();
                const QFontMetricsF metrics(Graphics::makeFont(family, size, false, italic));
                NameMaker maker;
                QStringList names = edged;
                for (int i = 0; i < 400; ++i)
                    names << maker.next();
                for (const QString &name : names) {
                    const std::optional<double> w = TextWidths::modelWidth(family, size, false, italic, name);
                    if (!w)
                        continue;
                    piecesTaken += name.contains(QStringLiteral("f")) ? 1 : 0;
                    ASSERT_EQ(*w, metrics.horizontalAdvance(name))
                        << family.toStdString() << ' ' << size << (italic ? " italic: " : ": ") << name.toStdString();
                }
                // Then again from what was learnt, as a list's row makers measure.
                for (const bool learnt : {false, true}) {
                    const std::shared_ptr<const TextWidths::LearntModel> model =
                        learnt ? TextWidths::learntModel(family, size, false, italic) : nullptr;
                    if (learnt && !model)
                        continue;
                    for (qsizetype i = 0; i < names.size(); i += i < edged.size() ? 1 : 4) {
                        const QString &name = names[i];
                        const bool edge = i < edged.size();
                        for (qsizetype chars = edge ? 1 : 20; chars < name.size(); chars += edge ? 1 : name.size()) {
                            bool byPieces = false;
                            const std::optional<double> w =
                                learnt ? TextWidths::learntCutWidth(*model, name, chars, &byPieces)
                                       : TextWidths::cutWidth(family, size, false, italic, name, chars);
                            cutsTaken += w ? 1 : 0;
                            if (w) {
                                ASSERT_EQ(*w, metrics.horizontalAdvance(name, int(chars)))
                                    << family.toStdString() << ' ' << size << (italic ? " italic: " : ": ")
                                    << name.toStdString() << " cut after " << chars << (learnt ? ", learnt" : "");
                            }
                        }
                    }
                }
                // Never caught out by whole shaping where it was confirmed.
                EXPECT_EQ(TextWidths::measuresByPieces(family, size, false, italic),
                          TextWidths::shapesByModel(family, size, false, italic))
                    << family.toStdString() << ' ' << size << (italic ? " italic" : "");
            }
        }
    }
    EXPECT_GT(piecesTaken, 0);
    EXPECT_GT(cutsTaken, 0);
}

// Off the thread that learns (a list's row makers), a name whose words the
// model refuses is measured from the pieces shaped already, and taken only
// as that thread confirms it: a measure that does not add up turns pieces
// off for the font, and such names are then left to whole shaping.
TEST(TextWidthsFonts, PiecesMeasuredOffTheLearningThreadAreConfirmedThere)
{
    const QString family = QStringLiteral("DejaVu Sans"), name = QStringLiteral("first flight off");
    const double size = 13;
    TextWidths::forgetTexts();
    ASSERT_TRUE(TextWidths::modelWidth(family, size, false, false, name)); // its pieces shaped and kept
    const std::shared_ptr<const TextWidths::LearntModel> model = TextWidths::learntModel(family, size, false, false);
    ASSERT_TRUE(model);
    EXPECT_FALSE(TextWidths::learntWidth(*model, name)) << "by pieces only where they are confirmed";
    bool byPieces = false;
    const std::optional<double> w = TextWidths::learntWidth(*model, name, &byPieces);
    ASSERT_TRUE(w);
    EXPECT_TRUE(byPieces);
    EXPECT_EQ(*w, QFontMetricsF(Graphics::makeFont(family, size, false, false)).horizontalAdvance(name));
    EXPECT_TRUE(TextWidths::piecesHold(family, size, false, false, name, *w));

    EXPECT_FALSE(TextWidths::piecesHold(family, size, false, false, name, *w + 1));
    EXPECT_FALSE(TextWidths::measuresByPieces(family, size, false, false));
    byPieces = false;
    EXPECT_FALSE(TextWidths::learntWidth(*TextWidths::learntModel(family, size, false, false), name, &byPieces));
    TextWidths::forgetTexts();
}

// Off the thread that learns, a text is measured in the one pass that sums
// its characters: one that is not plain text (empty, a control character,
// a soft hyphen, a character beyond the Latin ones) has no learnt width,
// however much of the rest the model holds.
TEST(TextWidthsFonts, ATextNotPlainHasNoLearntWidth)
{
    const QString family = QStringLiteral("DejaVu Sans");
    const double size = 13;
    TextWidths::forgetTexts();
    ASSERT_TRUE(TextWidths::modelWidth(family, size, false, false, QStringLiteral("Anna Berg ~")));
    const std::shared_ptr<const TextWidths::LearntModel> model = TextWidths::learntModel(family, size, false, false);
    ASSERT_TRUE(model);
    ASSERT_TRUE(TextWidths::learntWidth(*model, QStringLiteral("Anna Berg")));
    for (const QString &text : {QString(), QStringLiteral("Anna\tBerg"), QStringLiteral("Anna\nBerg"),
                                QStringLiteral("Anna\u00adBerg"), QStringLiteral("Anna\u007fBerg"),
                                QStringLiteral("Anna\u0085Berg"), QStringLiteral("Anna\u0250"),
                                QStringLiteral("Anna \u4e00"), QStringLiteral("\U0001F600")}) {
        bool byPieces = false;
        EXPECT_FALSE(TextWidths::learntWidth(*model, text, &byPieces)) << text.toStdString();
        EXPECT_FALSE(TextWidths::modelWidth(family, size, false, false, text)) << text.toStdString();
    }
    // What the model learnt meanwhile still keeps those characters out.
    const std::shared_ptr<const TextWidths::LearntModel> after = TextWidths::learntModel(family, size, false, false);
    EXPECT_FALSE(TextWidths::learntWidth(*after, QStringLiteral("Anna\u00adBerg")));
    EXPECT_FALSE(TextWidths::learntWidth(*after, QStringLiteral("Anna\tBerg")));
    TextWidths::forgetTexts();
}

INSTANTIATE_TEST_SUITE_P(
    Fonts, TextWidthsFont,
    ::testing::Values(FontUnderTest{"DejaVu Sans", "fonts-dejavu-core"},
                      FontUnderTest{"DejaVu Serif", "fonts-dejavu-core"},
                      FontUnderTest{"Liberation Sans", "fonts-liberation"},
                      FontUnderTest{"Liberation Serif", "fonts-liberation"},
                      FontUnderTest{"Noto Sans", "fonts-noto-core"},
                      FontUnderTest{"Fira Code", "fonts-firacode"},
                      FontUnderTest{"Linux Libertine O", "fonts-linuxlibertine"},
                      FontUnderTest{"EB Garamond", "fonts-ebgaramond"}),
    [](const ::testing::TestParamInfo<FontUnderTest> &info) {
        std::string name = info.param.family;
        std::erase(name, ' ');
        return name;
    });

} // namespace
