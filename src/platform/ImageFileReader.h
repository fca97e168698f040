#pragma once
// Picture files decoded within a memory limit. A picture over the limit is
// refused before it is decoded, so the refusal is the caller's to report:
// Qt's reader would also print a line of its own on the terminal.
//
// The limit is the caller's (the media viewer's, the timeline backdrop's),
// reckoned as Qt's reader does: at the scaled size where the format decodes
// straight at it. Qt's own allocation limit stays as the last guard.

#include <QImage>
#include <QSize>
#include <QString>

namespace ImageFileReader {

// The picture in the file at path, decoded at scaledSize when that is
// valid and turned upright from its camera tags when autoTransform is set.
// Null when the file holds no picture the readers know, or when the decoded
// image would take more than limitMegabytes.
QImage read(const QString &path, int limitMegabytes, QSize scaledSize = QSize(), bool autoTransform = false);

} // namespace ImageFileReader
