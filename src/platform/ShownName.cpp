#include "platform/ShownName.h"

#include <QApplication>
#include <QFontMetrics>

namespace ShownName {

int room(const QFont &font)
{
    return 50 * QFontMetrics(font).averageCharWidth();
}

QString cut(const QString &name, const QFont &font)
{
    return QFontMetrics(font).elidedText(name, Qt::ElideMiddle, room(font));
}

QString cut(const QString &name)
{
    return cut(name, QApplication::font());
}

} // namespace ShownName
