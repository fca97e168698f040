#include "platform/AtomicFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

AtomicWriter::AtomicWriter(const QString &path) : m_path(path) {}

AtomicWriter::~AtomicWriter()
{
    discard();
}

bool AtomicWriter::open()
{
    const QFileInfo target(m_path);
    if (target.isDir()) {
        m_error = QStringLiteral("\"%1\" is a folder").arg(m_path);
        return false;
    }
    m_file = std::make_unique<QSaveFile>(m_path);
    // Writing straight into the target when no temporary file can be made
    // would lose the old file on a failed save: never fall back to that.
    m_file->setDirectWriteFallback(false);
    if (!m_file->open(QIODevice::WriteOnly)) {
        m_error = QStringLiteral("cannot create \"%1\": %2").arg(m_path, m_file->errorString());
        m_file.reset();
        return false;
    }
    return true;
}

bool AtomicWriter::write(const QByteArray &bytes)
{
    if (!m_file)
        return false;
    if (m_file->write(bytes) != bytes.size()) {
        m_writeFailed = true;
        if (m_error.isEmpty())
            m_error = QStringLiteral("cannot write \"%1\": %2").arg(m_path, m_file->errorString());
        return false;
    }
    return true;
}

qint64 AtomicWriter::pos() const
{
    return m_file ? m_file->pos() : 0;
}

qint64 AtomicWriter::size() const
{
    return m_file ? m_file->size() : 0;
}

bool AtomicWriter::seek(qint64 position)
{
    return m_file && position >= 0 && m_file->seek(position);
}

bool AtomicWriter::commit()
{
    if (!m_file) {
        if (m_error.isEmpty())
            m_error = QStringLiteral("\"%1\" is not open for writing").arg(m_path);
        return false;
    }
    if (m_writeFailed) {
        discard();
        return false;
    }
    const bool ok = m_file->commit();
    if (!ok && m_error.isEmpty())
        m_error = QStringLiteral("cannot save \"%1\": %2").arg(m_path, m_file->errorString());
    m_file.reset();
    return ok;
}

void AtomicWriter::discard()
{
    if (m_file)
        m_file->cancelWriting();
    m_file.reset();
}

bool AtomicWriter::isOpen() const
{
    return m_file != nullptr;
}

bool writeFileAtomically(const QString &path, const QByteArray &bytes, QString *error)
{
    AtomicWriter writer(path);
    const bool ok = writer.open() && writer.write(bytes) && writer.commit();
    if (!ok && error)
        *error = writer.errorText();
    return ok;
}

bool readWholeFile(const QString &path, QByteArray &bytes, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("cannot open \"%1\": %2").arg(path, file.errorString());
        return false;
    }
    bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        if (error)
            *error = QStringLiteral("cannot read \"%1\": %2").arg(path, file.errorString());
        return false;
    }
    return true;
}
