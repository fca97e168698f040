// A font's layout tables are outside input: broken ones are read as
// something, within their bytes, and never hang the reading.

#include "platform/LongContexts.h"

#include <QFile>
#include <QRawFont>
#include <gtest/gtest.h>

#include <random>
#include <utility>
#include <vector>

namespace {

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

} // namespace

TEST(LongContexts, BrokenLayoutTablesAreReadWithinTheirBytes)
{
    QFile file(QStringLiteral("/usr/share/fonts/truetype/firacode/FiraCode-Regular.ttf"));
    if (!file.open(QIODevice::ReadOnly))
        GTEST_SKIP() << "Fira Code is not installed (Debian package fonts-firacode)";
    const QByteArray font = file.readAll();
    const auto tables = tablesOf(font, {"GSUB", "GPOS", "GDEF"});
    ASSERT_EQ(tables.size(), 3u);
    const LongContexts::Refusals whole = LongContexts::of(QRawFont(font, 12));
    EXPECT_FALSE(whole.pairs.empty()) << "the unbroken font's long rules";
    std::mt19937 random(7);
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
        LongContexts::of(raw);
    }
}
