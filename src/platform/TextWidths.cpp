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

// Bounded so that a long session measuring ever new texts cannot grow
// without end: past the limit the widths start afresh.
constexpr qsizetype maxWidths = 1'000'000;

struct Cache {
    QFont applicationFont;
    QHash<QString, FontEntry> fonts;
    qsizetype widthCount = 0;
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
    }
    const QString key = name + QChar(0x1f) + QString::number(pixelSize) + QChar(0x1f)
                        + QChar(u'0' + (bold ? 1 : 0) + (italic ? 2 : 0) + (underline ? 4 : 0));
    auto it = c.fonts.find(key);
    if (it == c.fonts.end())
        it = c.fonts.insert(key, FontEntry{Graphics::makeFont(name, pixelSize, bold, italic, underline), {}});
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
