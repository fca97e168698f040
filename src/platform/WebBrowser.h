#pragma once
// Opens a web page in the user's browser through the desktop. Only http and
// https addresses are handed on: nothing else (files, programs, other
// schemes) is ever opened from here. Where nothing opens web addresses, the
// desktop services' notice stays off the terminal: the caller tells the user.

#include <QString>
#include <functional>

namespace WebBrowser {

// Hands url to the browser; false when it is no web address or nothing
// opened it, and then *why (when given) says which in the user's words.
bool ShowURL(const QString &url, QString *why = nullptr);

// Called instead of the desktop while set, so that tests see what would have
// opened; an empty function restores the desktop.
void setOpener(std::function<bool(const QString &url)> opener);

} // namespace WebBrowser
