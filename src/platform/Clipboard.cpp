#include "platform/Clipboard.h"

#include "platform/StyledText.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace {

const QString kPng = QStringLiteral("image/png");
const QString kSvg = QStringLiteral("image/svg+xml");

// Clipboard contents whose PNG form is encoded only when a receiver asks
// for it: encoding a stretched timeline took longer than the whole copy.
class PendingData : public QMimeData
{
public:
    void offerPng(const QImage &image)
    {
        m_pngSource = image;
        m_png.clear();
    }

    bool hasFormat(const QString &mimeType) const override
    {
        return (mimeType == kPng && !m_pngSource.isNull()) || QMimeData::hasFormat(mimeType);
    }

    QStringList formats() const override
    {
        QStringList list = QMimeData::formats();
        if (!m_pngSource.isNull() && !list.contains(kPng))
            list.append(kPng);
        return list;
    }

protected:
    QVariant retrieveData(const QString &mimeType, QMetaType type) const override
    {
        if (mimeType != kPng || m_pngSource.isNull())
            return QMimeData::retrieveData(mimeType, type);
        if (m_png.isEmpty()) {
            QBuffer buffer(&m_png);
            buffer.open(QIODevice::WriteOnly);
            if (!m_pngSource.save(&buffer, "PNG"))
                m_png.clear();
        }
        return m_png;
    }

private:
    QImage m_pngSource;
    mutable QByteArray m_png;
};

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

// The program's texts end their lines with CR, as its files do; the
// programs that paste them expect this platform's line ends.
void Clipboard::setText(const QString &text)
{
    pending().setText(ReplaceLineEndings(text, EndOfLine()));
}

void Clipboard::setHTML(const QString &html)
{
    pending().setHtml(html);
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
    // PNG offered as well, for receivers that do not convert Qt's own image form.
    static_cast<PendingData &>(data).offerPng(image);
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
        m_pending = std::make_unique<PendingData>();
    return *m_pending;
}
