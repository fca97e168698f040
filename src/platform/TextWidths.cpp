#include "platform/TextWidths.h"

#include "platform/Graphics.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QHash>

namespace TextWidths {

namespace {

struct FontEntry {
    QFont font;
    QHash<QString, double> widths;
};

// A font as drawing code names it: the pixel size is whole, as the font
// takes it.
struct FontKey {
    QString name;
    int pixels = 0;
    int style = 0;
    bool operator==(const FontKey &) const = default;
};

size_t qHash(const FontKey &k, size_t seed = 0)
{
    return qHashMulti(seed, k.name, k.pixels, k.style);
}

// Bounded so that a long session measuring ever new texts cannot grow
// without end: past the limit the widths start afresh.
constexpr qsizetype maxWidths = 1'000'000;

struct Cache {
    QFont applicationFont;
    QHash<FontKey, FontEntry> fonts;
    qsizetype widthCount = 0;
    // Drawing code asks for one font many times in a row.
    FontKey lastKey;
    FontEntry *last = nullptr;
};

Cache &cache()
{
    static Cache c;
    return c;
}

FontEntry &entry(const QString &name, double pixelSize, bool bold, bool italic, bool underline)
{
    Cache &c = cache();
    const QFont app = QApplication::font();
    if (!(app == c.applicationFont)) {
        c.fonts.clear();
        c.widthCount = 0;
        c.applicationFont = app;
        c.last = nullptr;
    }
    const FontKey key{name, pixelSize > 0 ? int(pixelSize + 0.5) : 0,
                      (bold ? 1 : 0) + (italic ? 2 : 0) + (underline ? 4 : 0)};
    if (c.last && key == c.lastKey)
        return *c.last;
    auto it = c.fonts.find(key);
    if (it == c.fonts.end())
        it = c.fonts.insert(key, FontEntry{Graphics::makeFont(name, pixelSize, bold, italic, underline), {}});
    c.lastKey = key;
    c.last = &it.value();
    return it.value();
}

} // namespace

const QFont &font(const QString &name, double pixelSize, bool bold, bool italic, bool underline)
{
    return entry(name, pixelSize, bold, italic, underline).font;
}

double width(const QString &name, double pixelSize, bool bold, bool italic, bool underline, const QString &text)
{
    FontEntry &e = entry(name, pixelSize, bold, italic, underline);
    if (const auto found = e.widths.constFind(text); found != e.widths.constEnd())
        return found.value();
    Cache &c = cache();
    if (c.widthCount >= maxWidths) {
        for (FontEntry &f : c.fonts)
            f.widths.clear();
        c.widthCount = 0;
    }
    const double w = QFontMetricsF(e.font).horizontalAdvance(text);
    e.widths.insert(text, w);
    ++c.widthCount;
    return w;
}

} // namespace TextWidths
