#pragma once
// A name the user gave (a file's, a view's) where it shares a line with
// other text: a question, a message, a menu item. A name may be 255 bytes
// long, far wider than the screen; one wider than its room is cut in the
// middle with "…", so that its start and its end (a file's type, the
// number a copy was given) both still show.
//
// Made once for a font and asked for many names (a menu of thousands of
// categories shows each), it measures the font once, when a name first
// needs it, and most names by the program's text model: a look-up a
// character instead of shaping.

#include <QFont>
#include <QString>

#include <memory>

namespace TextWidths {
struct LearntModel;
}

class ShownName {
public:
    // Names in font; by default the application's, which messages are shown in.
    explicit ShownName(const QFont &font);
    ShownName();

    // name, cut in the middle to room() where it is wider.
    QString cut(const QString &name) const;
    // The most a name takes: fifty of the font's average characters.
    int room() const;

private:
    void measureFont() const;
    bool surelyFits(const QString &name) const;

    QFont m_font;
    mutable int m_room = -1;      // -1 until the font is measured
    mutable int m_pixelSize = 0;  // the font's whole pixel size, for the text model
    mutable std::shared_ptr<const TextWidths::LearntModel> m_model; // the text model of the font, or null
};
