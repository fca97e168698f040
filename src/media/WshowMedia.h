#pragma once
// The media viewer as the other media windows see it: the keys it is sent,
// its showing flag and its wakeup. Until the viewer itself is built, wakeup
// only records each call, so the get-media window's hand-over can be seen.

#include "platform/Window.h"

#include <QString>
#include <vector>

class WshowMedia : public Window, public ImplicitInstance<WshowMedia> {
    Q_OBJECT
public:
    WshowMedia();

    // Loads and shows the media of thesentkey; isdb for a database record.
    void wakeup(bool isdb);

    // What wakeup was called with, in order: the sent key and isdb.
    struct Wakeup {
        QString key;
        bool isdb = false;
    };
    std::vector<Wakeup> wakeups;

    QString mykey = QStringLiteral("Nil"); // the record whose media are shown; "Nil" none
    QString thesentkey;                    // the record to show next
    QString thiskey;
    QString dbname;                        // a database record's name
    QString typeName;                      // "Event" or "Span"
    QString recordname;
    bool iamshowing = false;
};

namespace GraphicsModule {
// Hides the get-media window and the media viewer when they are open.
void mediamapclose();
} // namespace GraphicsModule
