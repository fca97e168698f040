/*
 * Gives a window's runtime class name as text, or an empty string for null.
 */
#include "app/WindowClass.h"

#include "platform/Window.h"

#include <cxxabi.h>
#include <cstdlib>
#include <typeinfo>

QString windowClassName(const Window *w)
{
    if (!w)
        return {};
    const char *mangled = typeid(*w).name();
    int status = 0;
    char *plain = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    const QString name = QString::fromLatin1(status == 0 && plain ? plain : mangled);
    // The name is already copied; free accepts the null a failed demangling leaves.
    std::free(plain);
    return name;
}
