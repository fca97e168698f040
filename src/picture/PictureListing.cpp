#include "picture/PictureListing.h"

#include "model/GraphicsModule.h"
#include "model/RecordsModule.h"
#include "model/RecordsModule_dates.h"
#include "picture/NewGraph.h"
#include "platform/TextHelpers.h"

#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace {

// Runs of text written with one colour each: pieces of the same colour are
// joined and inserted as one.
class ListingWriter {
public:
    ListingWriter(QTextDocument &document, const QTextCharFormat &format) : m_cursor(&document), m_format(format)
    {
        m_cursor.beginEditBlock();
    }
    ~ListingWriter()
    {
        flush();
        m_cursor.endEditBlock();
    }
    void write(const QString &text, QRgb color)
    {
        if (color != m_color)
            flush();
        m_color = color;
        m_pending += text;
    }

private:
    void flush()
    {
        if (m_pending.isEmpty())
            return;
        m_format.setForeground(QColor::fromRgba(m_color));
        m_cursor.movePosition(QTextCursor::End);
        m_cursor.insertText(m_pending, m_format);
        m_pending.clear();
    }

    QTextCursor m_cursor;
    QTextCharFormat m_format;
    QRgb m_color = qRgb(0, 0, 0);
    QString m_pending;
};

// A record's lines share one paragraph, broken by line separators; only its
// last line end starts a new one. A long listing is then a third as many
// paragraphs, which is what writing and laying it out cost. The text area's
// text still gives a CR for every line end.
const QString kLineEnd = QStringLiteral("\n");
const QString LS{QChar(QChar::LineSeparator)};
const QRgb blackRgb = qRgb(0, 0, 0);

// A record no longer in the store (deleted since the picture was made) is left out.
bool inStore(int r, int count, std::size_t size)
{
    return r >= 1 && r <= count && std::size_t(r) < size;
}

} // namespace

PictureListing::PictureListing(const NewGraph &g, bool addtext, bool colours)
    : m_font(GraphicsModule::fontboxes), m_size(GraphicsModule::fontboxsize), m_withTime(g.ngdisplaytime),
      m_addtext(addtext), m_colours(colours)
{
    using namespace RecordsModule;
    auto colour = [&](const Color &c) { return colours ? c.rgba() : blackRgb; };
    m_events.reserve(g.NGevent.size());
    if (addtext)
        m_eventTexts.reserve(g.NGevent.size());
    for (std::size_t i = 1; i < g.NGevent.size(); ++i) {
        const int r = g.NGevent[i]->record;
        if (inStore(r, Ecount, Ename.size())) {
            const auto k = std::size_t(r);
            m_events.push_back({int(i), colour(Ecolor[k]), Ename[k], Estring[k]});
            if (addtext)
                m_eventTexts.push_back(Etext[k]);
        }
    }
    const QString comma = QStringLiteral(",");
    std::size_t n = 0; // runs through the spans of every level
    for (int L = 1; L <= g.NumberOfSpanLevels; ++L) {
        Level &level = m_levels.emplace_back(Level{L, {}, {}, {}});
        const int count = Int32(Val(NthField(g.spansperlevel, comma, L)));
        const std::size_t left = g.NGspan.size() > n + 1 ? g.NGspan.size() - 1 - n : 0;
        const std::size_t most = std::min(std::size_t(std::max(0, count)), left);
        level.spans.reserve(most);
        level.ends.reserve(most);
        if (addtext)
            level.texts.reserve(most);
        for (int k = 1; k <= count && n + 1 < g.NGspan.size(); ++k) {
            const int r = g.NGspan[++n]->record;
            if (!inStore(r, Scount, Sname.size()))
                continue;
            const auto s = std::size_t(r);
            level.spans.push_back({k, colour(Scolor[s]), Sname[s], Sstring[s][1]});
            level.ends.push_back(Sstring[s][2]);
            if (addtext)
                level.texts.push_back(Stext[s]);
        }
    }
}

QString PictureListing::lines(const QString &number, const Entry &e, const QString *to, const QString *text) const
{
    auto date = [&](const QString &d) { return RecordsModule::makedatestring(d, true, m_withTime); };
    QString line = number + QStringLiteral(") ") + e.name + QStringLiteral("   [") + date(e.from);
    if (to)
        line += QStringLiteral("  TO  ") + date(*to);
    line += QStringLiteral("]");
    return text ? line + LS + *text + LS + kLineEnd : line + kLineEnd;
}

void PictureListing::write(QTextDocument &document) const
{
    QTextCharFormat format;
    QFont font(m_font);
    font.setPixelSize(std::max(1, m_size));
    format.setFont(font);

    ListingWriter out(document, format);
    out.write(QStringLiteral("Events") + kLineEnd + kLineEnd, blackRgb);
    // The texts are listed for every entry or for none.
    auto textOf = [this](const std::vector<QString> &texts, std::size_t i) {
        return m_addtext ? &texts[i] : nullptr;
    };
    for (std::size_t i = 0; i < m_events.size(); ++i)
        out.write(lines(QString::number(m_events[i].number), m_events[i], nullptr, textOf(m_eventTexts, i)),
                  m_events[i].color);
    for (const Level &level : m_levels) {
        const QString heading = QStringLiteral("Spans:  Level ") + QString::number(level.level) + kLineEnd;
        out.write(m_addtext ? heading : kLineEnd + kLineEnd + heading, blackRgb);
        const QString prefix = QString::number(level.level) + QStringLiteral(".");
        for (std::size_t i = 0; i < level.spans.size(); ++i) {
            const Entry &e = level.spans[i];
            out.write(lines(prefix + QString::number(e.number), e, &level.ends[i], textOf(level.texts, i)), e.color);
        }
    }
}
