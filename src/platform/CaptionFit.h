#pragma once
// Captions laid out for a screen of 72 dots per inch are too big for their
// boxes here. fit makes a caption whole where it was placed: a button's
// (radio, check box) grows to the right; a one-line label's font steps down
// until its text fits, to 7 points at the least.

class QWidget;

namespace CaptionFit {
void fit(QWidget *control);
}
