#include "platform/WebBrowser.h"

#include <QDesktopServices>
#include <QUrl>

namespace {

std::function<bool(const QString &)> &opener()
{
    static std::function<bool(const QString &)> replacement;
    return replacement;
}

} // namespace

namespace WebBrowser {

bool ShowURL(const QString &url)
{
    const QUrl address(url.trimmed(), QUrl::StrictMode);
    const QString scheme = address.scheme().toLower();
    if (!address.isValid() || address.host().isEmpty() || (scheme != QLatin1String("https") && scheme != QLatin1String("http")))
        return false;
    if (opener())
        return opener()(address.toString());
    return QDesktopServices::openUrl(address);
}

void setOpener(std::function<bool(const QString &url)> replacement)
{
    opener() = std::move(replacement);
}

} // namespace WebBrowser
