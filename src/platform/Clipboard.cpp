#include "platform/Clipboard.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace {

const QString kPng = QStringLiteral("image/png");
const QString kSvg = QStringLiteral("image/svg+xml");

const QMimeData *current()
{
    return QGuiApplication::clipboard()->mimeData();
}

} // namespace

Clipboard::Clipboard() = default;

Clipboard::~Clipboard()
{
    Close();
}

QString Clipboard::Text() const
{
    const QMimeData *data = current();
    return data && data->hasText() ? data->text() : QString();
}

bool Clipboard::HasText() const
{
    const QMimeData *data = current();
    return data && data->hasText();
}

void Clipboard::setText(const QString &text)
{
    pending().setText(text);
}

QImage Clipboard::Picture() const
{
    const QMimeData *data = current();
    if (!data)
        return {};
    if (data->hasImage()) {
        const QImage image = qvariant_cast<QImage>(data->imageData());
        if (!image.isNull())
            return image;
    }
    return data->hasFormat(kPng) ? QImage::fromData(data->data(kPng), "PNG") : QImage();
}

bool Clipboard::HasPicture() const
{
    const QMimeData *data = current();
    return data && (data->hasImage() || data->hasFormat(kPng));
}

QByteArray Clipboard::PictureSVG() const
{
    const QMimeData *data = current();
    return data && data->hasFormat(kSvg) ? data->data(kSvg) : QByteArray();
}

void Clipboard::setPicture(const QImage &image, const QByteArray &svg)
{
    if (image.isNull())
        return;
    QMimeData &data = pending();
    data.setImageData(image);
    // PNG spelled out as well, for receivers that do not convert Qt's own image form.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (image.save(&buffer, "PNG"))
        data.setData(kPng, png);
    if (!svg.isEmpty())
        data.setData(kSvg, svg);
}

void Clipboard::Close()
{
    if (m_pending)
        QGuiApplication::clipboard()->setMimeData(m_pending.release()); // the clipboard takes ownership
}

QMimeData &Clipboard::pending()
{
    if (!m_pending)
        m_pending = std::make_unique<QMimeData>();
    return *m_pending;
}
