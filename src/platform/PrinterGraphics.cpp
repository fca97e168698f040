/*
 * Carries pictures and text to a paged Qt device through one painter that stays open from
 * construction to destruction, and supplies a one-pixel image for measuring text. Drawing does
 * nothing if the painter failed to begin. A flag follows whether the current page is still bare,
 * since that picks how a picture is put on it.
 */
#include "platform/PrinterGraphics.h"

#include "platform/Picture.h"

#include <QPagedPaintDevice>
#include <QPainter>

QPaintDevice *PrinterGraphics::layoutDevice()
{
    const int dpi = Resolution();
    // An image keeps its resolution in whole dots per metre, so 300 dpi gives 11811.02, rounded to
    // 11811. The image is rebuilt only when this number changes.
    const int dotsPerMeter = int(dpi / 0.0254 + 0.5);
    if (m_measure.isNull() || m_measure.dotsPerMeterX() != dotsPerMeter) {
        m_measure = QImage(1, 1, QImage::Format_ARGB32_Premultiplied);
        m_measure.setDotsPerMeterX(dotsPerMeter);
        m_measure.setDotsPerMeterY(dotsPerMeter);
    }
    return &m_measure;
}

void PrinterGraphics::blockPrinted(double, double, double, double, const QString &)
{
}

PagedPrinterGraphics::PagedPrinterGraphics(QPagedPaintDevice &device)
    : m_device(device), m_painter(std::make_unique<QPainter>())
{
    if (!m_painter->begin(&m_device))
        return;
    // A picture goes on the page with the pixels it has on the screen: Qt's
    // PDF engine would otherwise store it as a JPEG, whose blotches show
    // round the coloured labels.
    m_painter->setRenderHint(QPainter::LosslessImageRendering);
}

PagedPrinterGraphics::~PagedPrinterGraphics()
{
    if (m_painter->isActive())
        m_painter->end();
}

bool PagedPrinterGraphics::isActive() const
{
    return m_painter->isActive();
}

int PagedPrinterGraphics::Width() const
{
    return m_device.pageLayout().paintRectPixels(Resolution()).width();
}

int PagedPrinterGraphics::Height() const
{
    return m_device.pageLayout().paintRectPixels(Resolution()).height();
}

int PagedPrinterGraphics::Resolution() const
{
    return m_device.logicalDpiX();
}

void PagedPrinterGraphics::NextPage()
{
    if (isActive())
        m_device.newPage();
    m_pageBlank = true;
}

void PagedPrinterGraphics::DrawPicture(const Picture &picture, double x, double y, double w, double h, double sx,
                                       double sy, double sw, double sh)
{
    if (!isActive())
        return;
    // The blank-page way holds only until something may have been drawn; a later picture could lie
    // over earlier marks.
    if (m_pageBlank)
        picture.drawOntoBlankPage(*m_painter, QRectF(x, y, w, h), QRectF(sx, sy, sw, sh));
    else
        picture.drawOntoPage(*m_painter, QRectF(x, y, w, h), QRectF(sx, sy, sw, sh));
    m_pageBlank = false;
}

QPainter *PagedPrinterGraphics::painter()
{
    m_pageBlank = false; // what is drawn through it is not known
    return isActive() ? m_painter.get() : nullptr;
}
