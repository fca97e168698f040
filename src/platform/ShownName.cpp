#include "platform/ShownName.h"

#include "platform/TextWidths.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>

#include <algorithm>

ShownName::ShownName(const QFont &font) : m_font(font) {}

ShownName::ShownName() : ShownName(QApplication::font()) {}

void ShownName::measureFont() const
{
    if (m_room >= 0)
        return;
    m_room = 50 * QFontMetrics(m_font).averageCharWidth();
    m_pixelSize = QFontInfo(m_font).pixelSize();
    m_model = TextWidths::learntModel(m_font.family(), m_pixelSize, m_font.bold(), m_font.italic());
}

int ShownName::room() const
{
    measureFont();
    return m_room;
}

// By the text model, with a tenth of the room to spare for its whole pixel
// size: from what it has learnt where it can, else learning the name.
bool ShownName::surelyFits(const QString &name) const
{
    std::optional<double> width = m_model ? TextWidths::learntWidth(*m_model, name) : std::nullopt;
    if (!width)
        width = TextWidths::modelWidth(m_font.family(), m_pixelSize, m_font.bold(), m_font.italic(), name);
    return width && *width <= 0.9 * m_room;
}

// Whether every character of name is one of the Latin letters, digits and
// marks below U+0250.
static bool nameIsLatin(const QString &name)
{
    return std::all_of(name.begin(), name.end(), [](QChar c) { return c.unicode() < 0x250; });
}

QString ShownName::cut(const QString &name) const
{
    // Twenty Latin characters fill the room only where they average two
    // and a half average characters each (the widest letters are about
    // two): nearly every name is not measured at all. Other scripts have
    // wider characters (U+FDFD is over forty).
    if (name.size() <= 20 && nameIsLatin(name))
        return name;
    measureFont();
    if (surelyFits(name))
        return name;
    // Measured before it is cut: the engine's cut alone let a name of a
    // fallback font's very wide characters through whole in a menu's font.
    const QFontMetrics metrics(m_font);
    if (metrics.horizontalAdvance(name) <= m_room)
        return name;
    return metrics.elidedText(name, Qt::ElideMiddle, m_room);
}
