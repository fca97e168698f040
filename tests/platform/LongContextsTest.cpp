// A font's layout tables are outside input: broken ones are read as
// something, within their bytes and within one budget of steps and bytes,
// and a font whose tables spend the budget is shaped whole.

#include "platform/LongContexts.h"

#include <QDir>
#include <QFile>
#include <QRawFont>
#include <gtest/gtest.h>

#include <random>
#include <utility>
#include <vector>

namespace {

using LongContexts::byteBudget;
using LongContexts::stepBudget;

// Where the tables of these tags lie in an OpenType file: (offset, length).
std::vector<std::pair<qsizetype, qsizetype>> tablesOf(const QByteArray &file, std::initializer_list<const char *> tags)
{
    auto u16 = [&](qsizetype at) { return qsizetype(uchar(file[at])) << 8 | uchar(file[at + 1]); };
    auto u32 = [&](qsizetype at) { return u16(at) << 16 | u16(at + 2); };
    std::vector<std::pair<qsizetype, qsizetype>> found;
    for (qsizetype i = 0, n = u16(4); i < n; ++i) {
        const qsizetype record = 12 + 16 * i;
        for (const char *t : tags)
            if (file.mid(record, 4) == t)
                found.emplace_back(u32(record + 8), u32(record + 12));
    }
    return found;
}

// The font file with the table of this tag replaced: the new one is put at
// the end and the directory pointed at it.
QByteArray withTable(QByteArray file, const char *tag, const QByteArray &table)
{
    auto put32 = [&](qsizetype at, quint32 v) {
        for (int i = 0; i < 4; ++i)
            file[at + i] = char(v >> (24 - 8 * i));
    };
    const qsizetype n = qsizetype(uchar(file[4])) << 8 | uchar(file[5]);
    while (file.size() % 4)
        file.append('\0');
    for (qsizetype i = 0; i < n; ++i) {
        const qsizetype record = 12 + 16 * i;
        if (file.mid(record, 4) == tag) {
            put32(record + 8, quint32(file.size()));
            put32(record + 12, quint32(table.size()));
        }
    }
    return file + table;
}

QByteArray fontFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A layout table written big-endian, with places filled in later.
struct ContextWriter {
    QByteArray bytes;
    qsizetype u16(int v)
    {
        bytes.append(char(v >> 8)).append(char(v));
        return bytes.size() - 2;
    }
    void tag(const char *t) { bytes.append(t, 4); }
    void set16(qsizetype at, int v)
    {
        bytes[at] = char(v >> 8);
        bytes[at + 1] = char(v);
    }
};

// A layout table of scripts script records all naming one script of
// langSys language systems (the script's offset points back into the
// records, whose tag reads as the script's language-system count).
QByteArray scriptFlood(int scripts, int langSys)
{
    ContextWriter w;
    w.u16(1), w.u16(0);              // version 1.0
    w.u16(10), w.u16(0), w.u16(0);   // script list; no features, no lookups
    w.u16(scripts);
    for (int s = 0; s < scripts; ++s) {
        w.u16(0), w.u16(langSys); // tag: no default language system, the count
        w.u16(2);                 // offset: the first record's tag
    }
    return w.bytes;
}

// A substitution table whose one "calt" lookup holds definitions
// chained-context subtables, each with a class definition of its own that
// gives every glyph of the first 0x231 the class 0xffff.
QByteArray classFlood(int definitions)
{
    ContextWriter w;
    w.u16(1), w.u16(0);
    const qsizetype header = w.u16(0), featureAt = w.u16(0), lookupAt = w.u16(0);
    w.set16(header, int(w.bytes.size()));
    w.u16(0); // no scripts
    const qsizetype features = w.bytes.size();
    w.set16(featureAt, int(features));
    w.u16(1), w.tag("calt"), w.u16(8);
    w.u16(0), w.u16(1), w.u16(0); // the feature: lookup 0
    const qsizetype lookups = w.bytes.size();
    w.set16(lookupAt, int(lookups));
    w.u16(1), w.u16(4);
    const qsizetype lookup = w.bytes.size();
    w.u16(6), w.u16(0), w.u16(definitions);
    std::vector<qsizetype> offsets;
    for (int i = 0; i < definitions; ++i)
        offsets.push_back(w.u16(0));
    for (int i = 0; i < definitions; ++i) {
        const qsizetype s = w.bytes.size();
        w.set16(offsets[std::size_t(i)], int(s - lookup));
        w.u16(2), w.u16(28), w.u16(34), w.u16(34), w.u16(34); // coverage, three class definitions
        w.u16(1), w.u16(14);                                  // one rule set
        w.u16(1), w.u16(4);                                   // of one rule
        w.u16(1), w.u16(0xffff), w.u16(1), w.u16(0), w.u16(0); // backtrack of class 0xffff
        w.u16(1), w.u16(1), w.u16(1);                         // coverage: glyph 1
        w.u16(2), w.u16(1), w.u16(1), w.u16(0x231), w.u16(0xffff); // classes
    }
    return w.bytes;
}

// Glyphs 1 to 0x231 are the characters from the space on.
LongContexts::Tables plainFont(QByteArray gsub, QByteArray gpos = {})
{
    LongContexts::Tables t;
    t.glyphs = 1000;
    t.characterGlyphs.assign(LongContexts::characterCount, 0);
    for (std::size_t c = 0x20; c < LongContexts::characterCount; ++c)
        t.characterGlyphs[c] = quint32(c - 0x1f);
    t.gsub = std::move(gsub);
    t.gpos = std::move(gpos);
    return t;
}

constexpr qint64 placeBytes = 65536 * 80; // a place for each class, each of at least 80 bytes

} // namespace

namespace {

// Crafted tables whose counts ask for more than any font's, and what their
// reading must spend.
struct Crafted {
    const char *name;
    LongContexts::Tables tables;
    bool exhausted;
    qint64 stepsAtLeast, bytesAtLeast;
};

void expectChargedToOneBudget(const Crafted &c)
{
    SCOPED_TRACE(c.name);
    LongContexts::Spent spent;
    const LongContexts::Refusals r = LongContexts::of(c.tables, &spent);
    EXPECT_EQ(spent.exhausted, c.exhausted);
    EXPECT_LE(spent.steps, stepBudget);
    EXPECT_LE(spent.bytes, byteBudget);
    EXPECT_GE(spent.steps, c.stepsAtLeast);
    EXPECT_GE(spent.bytes, c.bytesAtLeast);
    EXPECT_EQ(r.characters.all(), c.exhausted) << "an exhausted budget is whole shaping";
}

} // namespace

// Every loop is charged to one budget, and a reading that spends it reports
// every character as shaped over long contexts.
TEST(LongContexts, CraftedTablesAreChargedToOneBudget)
{
    const Crafted cases[] = {
        {"1,000 scripts of 100 language systems", plainFont(scriptFlood(1000, 100)), false, 1000 * 100, 0},
        {"two tables of 60% of the budget each",
         plainFont(scriptFlood(int(stepBudget * 6 / 1000), 100), scriptFlood(int(stepBudget * 6 / 1000), 100)), true,
         stepBudget - 2, 0},
        {"two class definitions of class 0xffff", plainFont(classFlood(2)), false, 0, 2 * placeBytes},
        {"200 class definitions of class 0xffff", plainFont(classFlood(200)), true, 0, byteBudget - placeBytes},
    };
    for (const Crafted &c : cases)
        expectChargedToOneBudget(c);
}

// The largest table the counts allow, on its own: should the budget not
// hold, the cases above have failed already instead of waiting behind it.
TEST(LongContexts, TheLargestCraftedTableStopsAtTheBudget)
{
    expectChargedToOneBudget(
        {"65,535 scripts of 65,535 language systems", plainFont(scriptFlood(65535, 65535)), true, stepBudget - 2, 0});
}

// The crafted table of the 393 KB that held the program for minutes, in a
// real font read through the text engine.
TEST(LongContexts, AFontWhoseTablesSpendTheBudgetIsShapedWhole)
{
    const QByteArray dejaVu = fontFile(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"));
    if (dejaVu.isEmpty())
        GTEST_SKIP() << "DejaVu Sans is not installed (Debian package fonts-dejavu-core)";
    ASSERT_FALSE(LongContexts::of(QRawFont(dejaVu, 12)).characters.all());
    const QRawFont broken(withTable(dejaVu, "GSUB", scriptFlood(65535, 65535)), 12);
    ASSERT_TRUE(broken.isValid());
    ASSERT_EQ(broken.fontTable("GSUB").size(), 393222);
    EXPECT_TRUE(LongContexts::of(broken).characters.all());
}

// The installed fonts' tables, long contextual rules and all, cost a small
// part of the budget: only broken tables are shaped whole for it.
TEST(LongContexts, RealFontsCostLittleOfTheBudget)
{
    int read = 0;
    for (const QString &folder : {QStringLiteral("/usr/share/fonts/truetype"), QStringLiteral("/usr/share/fonts/opentype")})
        for (const QString &sub : QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            for (const QFileInfo &f : QDir(folder + '/' + sub).entryInfoList({"*.ttf", "*.otf"}, QDir::Files)) {
                const QRawFont font(fontFile(f.filePath()), 12);
                if (!font.isValid())
                    continue;
                SCOPED_TRACE(f.fileName().toStdString());
                LongContexts::Spent spent;
                LongContexts::of(LongContexts::tablesOf(font), &spent);
                EXPECT_LT(spent.steps, stepBudget / 4);
                EXPECT_LT(spent.bytes, byteBudget / 4);
                ++read;
            }
    if (read == 0)
        GTEST_SKIP() << "no fonts are installed";
}

// Flipped bytes in a real font's tables: each reading stays within the
// budget (the sanitizer builds see that it stays within the bytes), and
// one that spends it gives every character.
TEST(LongContexts, BrokenLayoutTablesAreReadWithinTheirBytesAndBudget)
{
    const QByteArray font = fontFile(QStringLiteral("/usr/share/fonts/truetype/firacode/FiraCode-Regular.ttf"));
    if (font.isEmpty())
        GTEST_SKIP() << "Fira Code is not installed (Debian package fonts-firacode)";
    const auto tables = tablesOf(font, {"GSUB", "GPOS", "GDEF"});
    ASSERT_EQ(tables.size(), 3u);
    LongContexts::Spent spent;
    const LongContexts::Refusals whole = LongContexts::of(LongContexts::tablesOf(QRawFont(font, 12)), &spent);
    EXPECT_FALSE(whole.followers.empty()) << "the unbroken font's long rules";
    EXPECT_FALSE(spent.exhausted);
    std::mt19937 random(7);
    int changed = 0;
    for (int i = 0; i < 30; ++i) {
        QByteArray broken = font;
        for (int k = 0; k < 1 + i % 20; ++k) {
            const auto &[at, length] = tables[random() % tables.size()];
            // Mostly the headers and lists of offsets near a table's start.
            const qsizetype place = at + qsizetype(random() % std::max<qsizetype>(1, i % 2 ? 64 : length));
            broken[place] = char(random() % 3 == 0 ? 0xff : random() & 0xff);
        }
        const QRawFont raw(broken, 12);
        ASSERT_TRUE(raw.isValid());
        const LongContexts::Refusals r = LongContexts::of(LongContexts::tablesOf(raw), &spent);
        EXPECT_LE(spent.steps, stepBudget);
        EXPECT_LE(spent.bytes, byteBudget);
        if (spent.exhausted) {
            EXPECT_TRUE(r.characters.all());
        }
        changed += r.characters != whole.characters || r.followers != whole.followers;
    }
    EXPECT_GT(changed, 0) << "the flipped bytes reached what the tables say";
}
