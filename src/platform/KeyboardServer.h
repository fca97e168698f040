#pragma once
// The window system's own record of the keys held, where the program can
// ask for it: under X, the server's keymap, by X keycode (a key event's
// native scan code there). A key's release may reach a window that has gone,
// or no window of the program at all; the server still knows the key is up.

#include <bitset>
#include <optional>

namespace KeyboardServer {

// Whether the window system can be asked (no round trip).
bool available();

// The keys the keyboard holds now, by native scan code; nothing where the
// window system cannot tell (not X, or the server gave no answer). One
// round trip to the server.
std::optional<std::bitset<256>> keysDown();

} // namespace KeyboardServer
