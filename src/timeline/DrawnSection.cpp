/*
 * Measures a styled piece of text through the graphics of a small picture. The three size
 * functions share one picture, made and styled at the first of them, so SetFrom has to come before
 * any measurement. SectionText is passed at each width call and may change later.
 */
#include "timeline/DrawnSection.h"

#include "platform/Picture.h"
#include "timeline/FormattedTextRun.h"

Graphics *DrawnSection::measuring()
{
    // A section copied after this point shares the picture with its original.
    if (!MyPicture) {
        MyPicture = Picture::Make(128, 128, 32);
        if (!MyPicture)
            return nullptr;
        SetTo(MyPicture->graphics());
    }
    return &MyPicture->graphics();
}

int DrawnSection::SectionTextHeight()
{
    Graphics *g = measuring();
    return g ? int(g->TextHeight()) : 0;
}

int DrawnSection::SectionTextAscent()
{
    Graphics *g = measuring();
    return g ? int(g->TextAscent()) : 0;
}

int DrawnSection::SectionWidth()
{
    Graphics *g = measuring();
    return g ? int(g->StringWidth(SectionText)) : 0;
}

void DrawnSection::SetTo(Graphics &g) const
{
    g.TextFont = TextFont;
    g.TextSize = TextSize;
    g.Bold = Bold;
    g.Italic = Italic;
    g.Underline = Underline;
    g.ForeColor = TextColor;
}

void DrawnSection::SetFrom(const FormattedTextRun &run)
{
    Bold = run.Bold;
    Italic = run.Italic;
    Underline = run.Underline;
    TextFont = run.TextFont;
    TextSize = run.TextSize;
    TextColor = run.TextColor;
}
