#pragma once
// Routines the timeline and database windows share for what goes with a
// selected record: trimming the copied picture, speaking the record, and
// putting away the media windows when the record panel closes.
//
// trimpicture counts a point as drawn where its middle row of pixels is (at an
// even ratio the row above too, with solid ink), so the faint edges of text
// drawn at scale 2 do not make a view's copy a row taller than at scale 1.

#include "platform/Window.h"

#include <QImage>
#include <QString>

#include <vector>

namespace GraphicsModule {

// Cuts the white space off the bottom of picture, keeping the lowest row
// that holds anything but pure white (255, 255, 255) and the nine rows below
// it. The top and the sides are never cut; a picture with nothing to cut is
// left as it is (the same image, not a copy). Should no smaller picture be
// made, the caller's picture is left as it was. Rows are counted in points:
// a picture of a screen's pixel ratio keeps the rows of the points a
// picture of one pixel a point would keep.
void trimpicture(QImage &picture);

// Speaks text, cutting off any speech in progress. Without speech it shows
// "no speech in extension folder", unchecks "Use speech" and clears
// canitspeek; the caller goes on either way.
void Speakit(const QString &text);

// Silences any speech in progress.
void stopspeakingit();

// Hides the get-media window and the media viewer (GetMedia and ShowMedia)
// when they are open, clearing their iamshowing flags: they showed the media
// of a record that is no longer selected. They are hidden, not closed, so
// they keep their contents and place; none is made. The windows are gathered
// first, since hiding one may change the order of the open windows.
template <class GetMedia, class ShowMedia> void mediamapcloseOf()
{
    std::vector<Window *> open;
    for (int i = 0; i < Window::WindowCount(); ++i)
        open.push_back(Window::WindowAt(i));
    for (Window *w : open) {
        if (auto *getMedia = dynamic_cast<GetMedia *>(w)) {
            getMedia->iamshowing = false;
            getMedia->Hide();
        } else if (auto *showMedia = dynamic_cast<ShowMedia *>(w)) {
            showMedia->iamshowing = false;
            showMedia->Hide();
        }
    }
}
// mediamapclose() itself is mediamapcloseOf<WgetMedia, WshowMedia>(); it is
// declared with the media windows.

} // namespace GraphicsModule
