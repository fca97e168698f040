/*
 * Lays out a folder of sample files on disk and then, steered by a random number function, chooses
 * paths from it for file dialogs and drops. prepare() has to run first, since the choosers name or
 * look up files that it makes. The folder is read anew whenever its contents matter, so no list
 * has to be kept in step with the disk. Chance comes in through m_pick alone: the same numbers
 * over the same files give the same paths. Names for saving point to a sibling folder, where a
 * running count keeps them apart.
 */
#include "ExplorerFiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>

namespace {

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    // A short write counts as a failure, though the partial file stays behind.
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// A short Sun audio file: 8-bit mu-law, 8000 Hz, one channel.
QByteArray auSound()
{
    // The length is given because the header holds zero bytes, at which a plain C string would
    // end.
    QByteArray b("\x2e\x73\x6e\x64\0\0\0\x18\0\0\x0f\xa0\0\0\0\x01\0\0\x1f\x40\0\0\0\x01", 24);
    // A ramp of 40 steps from 0x80 to 0x80 + 39 * 3 = 0xf5, which stays within a byte. 4000
    // samples at 8000 a second last half a second.
    for (int i = 0; i < 4000; ++i)
        b.append(char(0x80 + (i % 40) * 3));
    return b;
}

// Sixty rows of five tab-separated fields with the name last, then a line whose date can't be
// read. Row 0 starts with 1000/1/1 and row 59 with 2003/12/4; days stop at 28, so each date exists
// in its month.
QByteArray tabText()
{
    QByteArray b;
    const char *const names[] = {"Harvest", "Ünïcödé fair", "Flood", "\"quoted\"", "Storm;wind", ""};
    for (int i = 0; i < 60; ++i) {
        b += QByteArray::number(1000 + i * 17) + '/' + QByteArray::number(1 + i % 12) + '/' + QByteArray::number(1 + i % 28);
        // Both forms hold four tabs, which keeps the name in the fifth field: two rows in three
        // have a time in the second field, the others a second date, a year later, in the third.
        b += i % 3 ? "\t12:00:00\t\t\t" : "\t\t" + QByteArray::number(1001 + i * 17) + "/01/01\t\t";
        b += names[i % 6];
        b += '\n';
    }
    return b + "not a date\tat all\n";
}

// Turns a filter such as "Pictures (*.png *.jpg)" into "*.png" and "*.jpg". Only the first pair of
// parentheses is read, and a filter without any is taken as the patterns themselves.
QStringList patternsOf(const QFileDialog *dialog)
{
    QStringList patterns;
    static const QRegularExpression inParens(QStringLiteral("\\(([^)]*)\\)"));
    for (const QString &filter : dialog->nameFilters()) {
        const auto m = inParens.match(filter);
        patterns += (m.hasMatch() ? m.captured(1) : filter).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    }
    return patterns;
}

} // namespace

ExplorerFiles::ExplorerFiles(const QString &scratch, std::function<std::size_t(std::size_t)> pick)
    : m_scratch(scratch), m_files(scratch + QStringLiteral("/files")), m_pick(std::move(pick))
{
}

void ExplorerFiles::prepare(const QString &dataFolder)
{
    QDir().mkpath(m_files + QStringLiteral("/folder"));
    QDir().mkpath(m_scratch + QStringLiteral("/saves"));
    for (const QString &name : QDir(dataFolder).entryList({QStringLiteral("*.zorv"), QStringLiteral("*.ics"),
                                                           QStringLiteral("*.txt")}, QDir::Files)) {
        // QFile::copy does not overwrite, so a copy left from an earlier run has to go first.
        QFile::remove(m_files + QLatin1Char('/') + name);
        QFile::copy(dataFolder + QLatin1Char('/') + name, m_files + QLatin1Char('/') + name);
        // A copy takes over the permissions of its source; without this, files from a read-only
        // data folder could not be written to.
        QFile::setPermissions(m_files + QLatin1Char('/') + name, QFile::ReadOwner | QFile::WriteOwner);
    }
    // A folder of documents, some in a folder of its own, for the searches
    // a dropped folder starts: long enough that a step may come while one runs.
    QDir().mkpath(m_files + QStringLiteral("/folder/more"));
    const QStringList documents = QDir(dataFolder).entryList({QStringLiteral("*.zorv")}, QDir::Files, QDir::Name);
    // Copy 0 is "inside.zorv", 1 to 11 lie beside it and 12 to 15 in "more". Few documents are
    // used in turn: with three of them, copy 4 is made from documents[1].
    for (int i = 0; i < 16 && !documents.isEmpty(); ++i) {
        const QString copy = m_files + (i < 12 ? QStringLiteral("/folder/") : QStringLiteral("/folder/more/"))
                             + (i == 0 ? QStringLiteral("inside") : QStringLiteral("document %1").arg(i)) + QStringLiteral(".zorv");
        QFile::remove(copy);
        QFile::copy(dataFolder + QLatin1Char('/') + documents[i % documents.size()], copy);
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
    }
    // A document damaged as a user's may be: a month 13.
    QFile full(dataFolder + QStringLiteral("/writer_full.zorv"));
    if (full.open(QIODevice::ReadOnly))
        writeFile(m_files + QStringLiteral("/damaged.zorv"), full.readAll().replace("1999,12,31", "1999,13,31"));
    writeFile(m_files + QStringLiteral("/truncated.zorv"), QByteArray("\x0fZORVversion,1.1\x01", 17));
    writeFile(m_files + QStringLiteral("/events.txt"), tabText());
    writeFile(m_files + QStringLiteral("/empty.txt"), QByteArray());
    QImage picture(320, 200, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    // The painter is a temporary that ends with this statement, so the drawing is finished before
    // the picture is saved.
    QPainter(&picture).drawEllipse(40, 30, 200, 120);
    picture.save(m_files + QStringLiteral("/picture.png"));
    picture.save(m_files + QStringLiteral("/photo.jpg"));
    writeFile(m_files + QStringLiteral("/broken.jpg"), QByteArray("\xff\xd8\xff\xe0 not really", 16));
    writeFile(m_files + QStringLiteral("/tone.au"), auSound());
    writeFile(m_files + QStringLiteral("/song.mp3"), QByteArray("ID3\x03\0\0\0\0\0\0", 10) + QByteArray(500, '\x55'));
    // The literal is split after \x14 because the f that follows is a hex digit and would be read
    // as part of the escape.
    writeFile(m_files + QStringLiteral("/clip.mov"), QByteArray("\0\0\0\x14" "ftypqt  ", 12) + QByteArray(300, '\x11'));
    writeFile(m_files + QStringLiteral("/site.webloc"),
              "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>URL</key>"
              "<string>http://example.org/</string></dict></plist>\n");
    writeFile(m_files + QStringLiteral("/calendar-broken.ics"), "BEGIN:VCALENDAR\nBEGIN:VEVENT\nDTSTART:2001139\n");
}

QStringList ExplorerFiles::fixtures() const
{
    QStringList all;
    QDirIterator it(m_files, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        all << it.next();
    // Directory order is not fixed, so sorting is what makes an index from m_pick mean the same
    // path each time. Folders are in the list too.
    all.sort();
    return all;
}

// The count goes up with each call, so a name drawn twice still gives two paths, such as "saved
// 1.zorv" and "saved 2.zorv".
QString ExplorerFiles::fresh(const QString &suffix)
{
    static const char *const names[] = {"saved", "x y z", "Ünïcödé", "a.b", "long name of a saved file"};
    return m_scratch + QStringLiteral("/saves/%1 %2%3").arg(QString::fromUtf8(names[m_pick(std::size(names))]))
                           .arg(++m_saved)
                           .arg(suffix);
}

QString ExplorerFiles::pathFor(const QFileDialog *dialog)
{
    const QStringList patterns = patternsOf(dialog);
    // Drawn once for all dialog modes: 0 to 11 out of 100, so 12 in 100 answers are meant to be
    // unsuitable. A folder dialog then gets a picture file.
    const bool wrong = m_pick(100) < 12;
    if (dialog->fileMode() == QFileDialog::Directory) {
        return wrong ? m_files + QStringLiteral("/picture.png")
                     : (m_pick(2) ? m_files + QStringLiteral("/folder") : m_scratch + QStringLiteral("/saves"));
    }
    if (dialog->acceptMode() == QFileDialog::AcceptSave) {
        // A fresh name with the filter's own suffix; now and then one saved
        // before (the overwrite question) or a name without a suffix.
        QString suffix;
        for (const QString &p : patterns) {
            if (p.startsWith(QStringLiteral("*.")) && p.size() > 2) {
                // Drops the star: "*.zorv" gives ".zorv". The first pattern of this form wins, and
                // without one the name gets no suffix.
                suffix = p.mid(1);
                break;
            }
        }
        const QStringList saved = QDir(m_scratch + QStringLiteral("/saves")).entryList(QDir::Files, QDir::Name);
        // Half of the wrong answers reuse a saved file, if there is one; the rest go on to a fresh
        // name without a suffix.
        if (wrong && !saved.isEmpty() && m_pick(2))
            return m_scratch + QStringLiteral("/saves/") + saved[qsizetype(m_pick(std::size_t(saved.size())))];
        return fresh(wrong ? QString() : suffix);
    }
    const QStringList all = fixtures();
    QStringList fitting;
    for (const QString &path : all) {
        if (QFileInfo(path).isFile() && QDir::match(patterns, QFileInfo(path).fileName()))
            fitting << path;
    }
    // A missing file comes up in 3 of 100 open dialogs, whatever was drawn for wrong.
    if (m_pick(100) < 3)
        return m_files + QStringLiteral("/missing.zorv");
    // A wrong answer draws from the whole list, folders included, and may still hit a fitting
    // file. The whole list also serves when nothing fits, and the folder itself when the list is
    // empty.
    const QStringList &from = wrong || fitting.isEmpty() ? all : fitting;
    return from.isEmpty() ? m_files : from[qsizetype(m_pick(std::size_t(from.size())))];
}

QStringList ExplorerFiles::forDrop(bool media)
{
    static const char *const mediaNames[] = {"picture.png", "photo.jpg", "broken.jpg", "tone.au",
                                             "song.mp3",    "clip.mov",  "site.webloc"};
    static const char *const documentNames[] = {"centuries.zorv", "writer_full.zorv", "damaged.zorv", "folder",
                                                "truncated.zorv"};
    QStringList paths;
    // n is drawn once, before the loop, and lies between 1 and 3. The same path may come up twice
    // in one drop.
    for (std::size_t i = 0, n = 1 + m_pick(3); i < n; ++i) {
        // The folder may have lost its files meanwhile (another process
        // cleaned the scratch folder up): a name is dropped then, whether
        // it exists or not.
        const QStringList all = m_pick(100) < 15 ? fixtures() : QStringList();
        if (!all.isEmpty()) {
            paths << all[qsizetype(m_pick(std::size_t(all.size())))];
        } else if (media) {
            paths << m_files + QLatin1Char('/') + QString::fromLatin1(mediaNames[m_pick(std::size(mediaNames))]);
        } else {
            paths << m_files + QLatin1Char('/') + QString::fromLatin1(documentNames[m_pick(std::size(documentNames))]);
        }
    }
    return paths;
}

// Only the folder test looks at the disk; a path that doesn't exist is judged by its suffix. That
// is what follows the last dot, so "a.b 3" is reported as "other (.b 3)".
QString ExplorerFiles::kindOf(const QString &path)
{
    const QFileInfo info(path);
    if (info.isDir())
        return QStringLiteral("folder");
    const QString s = info.suffix().toLower();
    if (s == QLatin1String("zorv"))
        return QStringLiteral("document");
    if (s == QLatin1String("ics"))
        return QStringLiteral("calendar");
    if (s == QLatin1String("txt"))
        return QStringLiteral("text");
    if (s == QLatin1String("png") || s == QLatin1String("jpg"))
        return QStringLiteral("picture");
    if (s == QLatin1String("au") || s == QLatin1String("mp3"))
        return QStringLiteral("sound");
    if (s == QLatin1String("mov"))
        return QStringLiteral("movie");
    if (s == QLatin1String("webloc"))
        return QStringLiteral("web location");
    return s.isEmpty() ? QStringLiteral("no suffix") : QStringLiteral("other (.%1)").arg(s);
}
