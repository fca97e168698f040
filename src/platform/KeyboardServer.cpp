/*
 * Both functions go through Qt's X connection, looked up anew at each call, and so need no set-up
 * or state of their own. In a build without XCB they answer false and nothing.
 */
#include "platform/KeyboardServer.h"

#include <QGuiApplication>

#if defined(ZORV_XCB)
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <cstdlib>
#endif

#if defined(ZORV_XCB) && QT_CONFIG(xcb)
namespace {

// Qt's own connection to the X server; null under any other window system.
xcb_connection_t *serverConnection()
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

} // namespace
#endif

bool KeyboardServer::available()
{
#if defined(ZORV_XCB) && QT_CONFIG(xcb)
    return serverConnection() != nullptr;
#else
    return false;
#endif
}

std::optional<std::bitset<256>> KeyboardServer::keysDown()
{
#if defined(ZORV_XCB) && QT_CONFIG(xcb)
    xcb_connection_t *connection = serverConnection();
    if (!connection)
        return std::nullopt;
    // This waits for the server's reply. xcb allocates it with malloc and leaves it to the caller,
    // hence the std::free below.
    xcb_query_keymap_reply_t *reply = xcb_query_keymap_reply(connection, xcb_query_keymap(connection), nullptr);
    if (!reply)
        return std::nullopt;
    std::bitset<256> down;
    // Eight keys to a byte, lowest bit first: keycode 38 is bit 6 of byte 4.
    for (std::size_t code = 0; code < down.size(); ++code)
        down[code] = reply->keys[code / 8] & (1u << (code % 8));
    std::free(reply);
    return down;
#else
    return std::nullopt;
#endif
}
