/*
 * Parses and checks an address before anything may open it, then hands it to the replacement
 * opener if one is set, otherwise to the desktop. A failed check or a failed opening each leaves a
 * refusal sentence. An empty sentence is what counts as success.
 */
#include "platform/WebBrowser.h"

#include "platform/MessageFilter.h"

#include <QDesktopServices>
#include <QUrl>

namespace {

std::function<bool(const QString &)> &opener()
{
    static std::function<bool(const QString &)> replacement;
    return replacement;
}

// What Qt prints when the machine has no program to open web addresses
// with (no xdg-open, no browser it knows) or its platform plug-in opens
// none.
bool noBrowserNotice(QtMsgType type, const QString &message)
{
    return type == QtWarningMsg
        && (message.startsWith(QLatin1String("Unable to detect a web browser to launch"))
            || message.startsWith(QLatin1String("This plugin does not support QPlatformServices::openUrl()")));
}

bool open(const QUrl &address)
{
    // The replacement's false is reported just as the desktop's would be.
    if (opener())
        return opener()(address.toString());
    const MessageFilter quiet(&noBrowserNotice);
    return QDesktopServices::openUrl(address);
}

} // namespace

namespace WebBrowser {

bool ShowURL(const QString &url, QString *why)
{
    const QUrl address(url.trimmed(), QUrl::StrictMode);
    const QString scheme = address.scheme().toLower();
    QString refusal;
    // The host test also stops "https:page", which has an allowed scheme but names no site.
    if (!address.isValid() || address.host().isEmpty() || (scheme != QLatin1String("https") && scheme != QLatin1String("http")))
        refusal = QStringLiteral("Only web addresses (http or https) can be opened: ") + url;
    else if (!open(address))
        refusal = QStringLiteral("This web address is not opened: the system has no program that opens web addresses.");
    // Written on success too, so text from an earlier refusal is cleared.
    if (why)
        *why = refusal;
    return refusal.isEmpty();
}

void setOpener(std::function<bool(const QString &url)> replacement)
{
    opener() = std::move(replacement);
}

} // namespace WebBrowser
