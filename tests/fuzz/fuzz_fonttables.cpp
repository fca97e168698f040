// A font's layout tables, as the text measuring reads them: whatever the
// tables say, the reading stays within its budget of steps and bytes, and
// a reading that spends it gives every character (the font is shaped
// whole). An input is the glyph count, the characters' glyphs as runs and
// the GSUB, GPOS and GDEF tables:
//   u16 glyphs, u16 runs, runs x (u16 first character, u16 its glyph,
//   u16 characters), then three times (u32 length, bytes); big-endian,
//   cut short where the input ends.
// With ZORV_FUZZ_FONT_SEEDS set to a folder, the installed fonts are
// written there in that form first, as seeds.

#include "FuzzSupport.h"

#include "platform/LongContexts.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRawFont>

#include <cstdlib>

namespace {

class Reader {
public:
    Reader(const uint8_t *data, size_t size) : m_data(data), m_size(size) {}
    quint32 u16()
    {
        return quint32(byte()) << 8 | byte();
    }
    QByteArray bytes(quint32 length)
    {
        const size_t n = std::min<size_t>(length, m_size - m_at);
        QByteArray out(reinterpret_cast<const char *>(m_data + m_at), qsizetype(n));
        m_at += n;
        return out;
    }

private:
    uint8_t byte() { return m_at < m_size ? m_data[m_at++] : 0; }
    const uint8_t *m_data;
    size_t m_size;
    size_t m_at = 0;
};

LongContexts::Tables tablesOf(const uint8_t *data, size_t size)
{
    Reader in(data, size);
    LongContexts::Tables t;
    t.glyphs = in.u16();
    t.characterGlyphs.assign(LongContexts::characterCount, 0);
    for (quint32 runs = in.u16(); runs > 0; --runs) {
        const quint32 first = in.u16(), glyph = in.u16(), count = in.u16();
        for (quint32 i = 0; i < count && first + i < LongContexts::characterCount; ++i)
            t.characterGlyphs[first + i] = glyph + i;
    }
    for (QByteArray *table : {&t.gsub, &t.gpos, &t.gdef}) {
        const quint32 length = in.u16() << 16 | in.u16();
        *table = in.bytes(length);
    }
    return t;
}

void put16(QByteArray &out, quint32 v)
{
    out.append(char(v >> 8)).append(char(v));
}

QByteArray inputOf(const LongContexts::Tables &t)
{
    QByteArray runs;
    int count = 0;
    for (quint32 c = 0; c < LongContexts::characterCount; ++c) {
        const quint32 g = t.characterGlyphs[c];
        if (g == 0 || (c > 0 && t.characterGlyphs[c - 1] + 1 == g))
            continue;
        quint32 n = 1;
        while (c + n < LongContexts::characterCount && t.characterGlyphs[c + n] == g + n)
            ++n;
        put16(runs, c), put16(runs, g), put16(runs, n);
        ++count;
    }
    QByteArray out;
    put16(out, quint32(t.glyphs)), put16(out, quint32(count));
    out += runs;
    for (const QByteArray *table : {&t.gsub, &t.gpos, &t.gdef}) {
        put16(out, quint32(table->size()) >> 16), put16(out, quint32(table->size()));
        out += *table;
    }
    return out;
}

void writeSeeds(const QString &folder)
{
    QDir().mkpath(folder);
    QDirIterator fonts(QStringLiteral("/usr/share/fonts"), {"*.ttf", "*.otf"}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (fonts.hasNext()) {
        const QString path = fonts.next();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QRawFont font(file.readAll(), 12);
        QFile seed(folder + '/' + QFileInfo(path).completeBaseName());
        if (font.isValid() && seed.open(QIODevice::WriteOnly))
            seed.write(inputOf(LongContexts::tablesOf(font)));
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzSupport::start(argc, argv);
    if (qEnvironmentVariableIsSet("ZORV_FUZZ_FONT_SEEDS"))
        writeSeeds(qEnvironmentVariable("ZORV_FUZZ_FONT_SEEDS"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    LongContexts::Spent spent;
    const LongContexts::Refusals r = LongContexts::of(tablesOf(data, size), &spent);
    if (spent.steps > LongContexts::stepBudget || spent.bytes > LongContexts::byteBudget)
        std::abort(); // the reading went past its budget
    if (spent.exhausted && !r.characters.all())
        std::abort(); // a reading that stopped short gave what it had not read
    if (!r.followers.empty() && r.followers.size() != LongContexts::characterCount)
        std::abort();
    return 0;
}
