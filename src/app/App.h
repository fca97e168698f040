#pragma once
// The application object: its state and handlers are static members, since
// the program has exactly one and every window reaches it directly.

#include <QString>

class App {
public:
    // The last error location codes stored on entry by window methods,
    // module routines and application methods; the error window shows them.
    static inline QString theErrorWindow;
    static inline QString theErrorMethod;
    static inline QString theerrorapp;
};
