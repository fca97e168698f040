#include "app/MakerContact.h"

#include <QSettings>

namespace {

QString setting(const char *key, const char *placeholder)
{
    const QString value = QSettings().value(QLatin1String(key)).toString().trimmed();
    return value.isEmpty() ? QString::fromLatin1(placeholder) : value;
}

} // namespace

namespace MakerContact {

QString host()
{
    return setting("maker/host", "www.example.org");
}

QString page()
{
    // Only a web page is ever opened from here: anything else falls back.
    const QString value = setting("maker/page", "https://www.example.org/");
    return value.startsWith(QLatin1String("https://"), Qt::CaseInsensitive) ? value
                                                                              : QStringLiteral("https://www.example.org/");
}

QString reportAddress()
{
    return setting("maker/reportAddress", "reports@example.org");
}

} // namespace MakerContact
