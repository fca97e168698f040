#pragma once
// One piece of a laid-out line in one style. It measures itself on its own
// small off-screen picture, styled once when the picture is first needed.

#include "platform/Color.h"

#include <QString>

#include <memory>

class FormattedTextRun;
class Graphics;
class Picture;

class DrawnSection {
public:
    QString SectionText; // a whole run's text, or the words of a wrapped run that fit, each with its space

    int SectionTextHeight();
    int SectionTextAscent();
    // Applies the section's style to g.
    void SetTo(Graphics &g) const;
    // Takes the run's style (not its text, not its alignment).
    void SetFrom(const FormattedTextRun &run);
    int SectionWidth();

private:
    // The measuring graphics; null when no picture could be made.
    Graphics *measuring();

    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    int TextSize = 0;
    QString TextFont;
    Color TextColor = RGB(0, 0, 0);
    std::shared_ptr<Picture> MyPicture; // owns the measuring graphics; made at the first measurement
};
