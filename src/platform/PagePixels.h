#pragma once
// A picture's pixels put on a printed page nothing has been drawn on yet,
// without loss and in a fraction of the bytes. Qt's PDF engine deflates
// every byte of an image it is given losslessly, three a pixel, while a
// timeline is mostly black lines on white: those go as an opaque image of
// one bit a pixel (its white is the paper's, the page being blank), and
// only bands of rows holding any other colour go as the pixels themselves,
// over it, the layer left white beneath them. A band runs from a white row
// to a white row, so where a viewer places the two images a fraction of a
// dot apart, white meets white. Where bands would cover most of the
// picture, the pixels go whole. Either way they go opaque, as they look on
// the paper: under a mask, the pixels it hides would go black, and a viewer
// or printer that smooths an image as it scales it mixes them into the
// edges of what shows. On a page drawn on already, where what is beneath
// must show, the hidden pixels take the colours beside them instead.

#include <functional>

class QImage;
class QPainter;
class QRect;
class QRectF;

namespace PagePixels {

// Draws the source rectangle of image (whole pixels, premultiplied ARGB32)
// into dest. shown(first, last) gives the pixels as they are drawn anywhere
// (white made transparent where the picture asks for it), current at least
// in rows first to last: drawn where image cannot be gone through.
void draw(QPainter &painter, const QRectF &dest, const QImage &image, const QRect &source,
          const std::function<const QImage &(int first, int last)> &shown);

// Pixels (premultiplied ARGB32) for a page already drawn on, where what is
// beneath shows through them: unpremultiplied, each wholly transparent
// pixel given the colour of a pixel that shows beside it (white far from
// any), not black. Qt's PDF engine writes those colours under the mask as
// they are, so a viewer or printer that smooths mixes like colours at the
// edges of what shows.
QImage withHiddenColours(const QImage &pixels);

} // namespace PagePixels
