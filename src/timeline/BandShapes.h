#pragma once
// The shapes a band picture of a timeline window gained since it was drawn
// into the window's picture: a filter step that adds records draws only
// those over what is there, since shapes drawn twice darken at their edges
// and a hundred thousand names cost time to draw again.

#include <memory>

class Picture;

// A vector picture of band's size holding band's shapes from position first
// on; drawn where the band goes, it places and clips them as the band would.
std::shared_ptr<Picture> shapesAddedSince(const Picture &band, int first);
