#pragma once
// The files a run's user has at hand, in the scratch folder's "files"
// folder: documents, a damaged one among them, calendars, tab-separated
// text for the database import, pictures, sounds, a movie, a web location
// and a folder of documents. File dialogs are given one of a kind their filter accepts
// most of the time, and saves a fresh name in "saves", so that no fixture
// is overwritten; drops carry them too.

#include <QString>
#include <QStringList>
#include <functional>

class QFileDialog;

class ExplorerFiles {
public:
    // pick(n) returns a number below n (the run's random generator).
    ExplorerFiles(const QString &scratch, std::function<std::size_t(std::size_t)> pick);

    // Makes the fixtures (the data folder's files copied, the rest written).
    void prepare(const QString &dataFolder);

    // The path to type into a file dialog: a file of a kind its filter
    // accepts, a fresh name to save, or now and then a wrong one.
    QString pathFor(const QFileDialog *dialog);
    // Files for a drop: one to three of them, media, documents or a folder.
    QStringList forDrop(bool media);

    // The kind of a file by its name, for the reach report ("document",
    // "calendar", "picture", ...).
    static QString kindOf(const QString &path);

private:
    QStringList fixtures() const;
    QString fresh(const QString &suffix);

    QString m_scratch;
    QString m_files;
    std::function<std::size_t(std::size_t)> m_pick;
    int m_saved = 0;
};
