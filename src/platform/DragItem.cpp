#include "platform/DragItem.h"

#include <QDir>
#include <QFile>
#include <QDrag>
#include <QMimeData>
#include <QPixmap>
#include <QWidget>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QUrl>

namespace {

std::function<void(const QMimeData &)> &runHook()
{
    static std::function<void(const QMimeData &)> hook;
    return hook;
}

// The folder of the dragged picture files, removed when the program ends.
QTemporaryDir &dragFolder()
{
    static QTemporaryDir folder;
    return folder;
}

// The picture as a new PNG file; an empty URL when none can be written.
QUrl pictureFile(const QImage &picture)
{
    if (!dragFolder().isValid())
        return {};
    QTemporaryFile file(QDir(dragFolder().path()).filePath(QStringLiteral("picture-XXXXXX.png")));
    file.setAutoRemove(false);
    if (!file.open() || !picture.save(&file, "PNG"))
        return {};
    return QUrl::fromLocalFile(file.fileName());
}

// The text as a new file of that name in a folder of its own; an empty URL
// when none can be written.
QUrl textFile(const QString &text, const QString &fileName)
{
    if (!dragFolder().isValid() || fileName.isEmpty() || fileName.contains(QLatin1Char('/')))
        return {};
    QTemporaryDir folder(QDir(dragFolder().path()).filePath(QStringLiteral("text-XXXXXX")));
    folder.setAutoRemove(false);
    if (!folder.isValid())
        return {};
    QFile file(folder.filePath(fileName));
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0)
        return {};
    return QUrl::fromLocalFile(file.fileName());
}

} // namespace

void DragItem::removeFiles()
{
    dragFolder().remove();
}

void DragItem::setText(const QString &text, const QString &fileName)
{
    m_text = text;
    m_textFileName = fileName;
}

DragItem::DragItem(QWidget *source, int x, int y, int width, int height)
    : m_source(source), m_point(x, y), m_size(width, height)
{
}

void DragItem::setRunHook(std::function<void(const QMimeData &)> hook)
{
    runHook() = std::move(hook);
}

void DragItem::Drag()
{
    auto data = std::make_unique<QMimeData>();
    if (!m_picture.isNull()) {
        data->setImageData(m_picture);
        const QUrl file = pictureFile(m_picture);
        if (!file.isEmpty())
            data->setUrls({file});
    } else if (!m_textFileName.isEmpty()) {
        data->setText(m_text);
        const QUrl file = textFile(m_text, m_textFileName);
        if (!file.isEmpty())
            data->setUrls({file});
    }
    if (runHook()) {
        runHook()(*data);
        return;
    }
    auto *drag = new QDrag(m_source);
    drag->setMimeData(data.release());
    if (m_source)
        drag->setPixmap(m_source->grab(QRect(m_point, m_size)));
    drag->setHotSpot(QPoint(0, 0));
    drag->exec(Qt::CopyAction);
}
