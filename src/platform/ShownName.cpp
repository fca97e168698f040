#include "platform/ShownName.h"

#include "platform/TextWidths.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>

namespace {

// Whether name surely fits room in font by the program's text model (a
// look-up a character once the font's characters and pairs are learnt),
// a tenth of the room to spare for the model's whole pixel size.
bool surelyFits(const QString &name, const QFont &font, int room)
{
    const std::optional<double> width =
        TextWidths::modelWidth(font.family(), QFontInfo(font).pixelSize(), font.bold(), font.italic(), name);
    return width && *width <= 0.9 * room;
}

} // namespace

namespace ShownName {

int room(const QFont &font)
{
    return 50 * QFontMetrics(font).averageCharWidth();
}

QString cut(const QString &name, const QFont &font)
{
    // A menu of thousands of categories shows every name: those that fit
    // are seldom shaped. Twenty characters fill the room only where they
    // average two and a half average characters each (the widest letters,
    // an ideograph and an emoji are about two).
    if (name.size() <= 20)
        return name;
    const int pixels = room(font);
    if (surelyFits(name, font, pixels))
        return name;
    return QFontMetrics(font).elidedText(name, Qt::ElideMiddle, pixels);
}

QString cut(const QString &name)
{
    return cut(name, QApplication::font());
}

} // namespace ShownName
