#pragma once
// Opens a web page in the user's browser through the desktop. Only http and
// https addresses are handed on: nothing else (files, programs, other
// schemes) is ever opened from here.

#include <QString>
#include <functional>

namespace WebBrowser {

// Hands url to the browser; false when it is no web address or the desktop
// refused it.
bool ShowURL(const QString &url);

// Called instead of the desktop while set, so that tests see what would have
// opened; an empty function restores the desktop.
void setOpener(std::function<bool(const QString &url)> opener);

} // namespace WebBrowser
