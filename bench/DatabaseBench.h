#pragma once
// What the database benchmarks share: the application with scripted dialogs
// whose unanswered questions pass silently, and the window on the default
// database file in Documents.

#include "BenchSupport.h"
#include "app/App.h"
#include "database/WDatabase.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <functional>
#include <sqlite3.h>

namespace DatabaseBench {

inline void startApplication()
{
    static bool started = false;
    if (started)
        return;
    started = true;
    BenchSupport::startScripted();
    ScriptedDialogs::setFailureHandler([](const QString &) {});
}

inline QString defaultFile()
{
    const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QDir().mkpath(docs);
    return QDir(docs).filePath(QStringLiteral("ZORVdatabase"));
}

inline WDatabase *connectDefault()
{
    App::databaseexists = true;
    return WDatabase::Instance();
}

inline void closeWindow(WDatabase *w)
{
    w->Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Runs the insert statement count times in one transaction on the file,
// bind setting the statement's values for row i.
inline void insertRows(const QString &file, const char *insert, int count,
                       const std::function<void(sqlite3_stmt *, int i)> &bind)
{
    sqlite3 *db = nullptr;
    sqlite3_open(file.toUtf8().constData(), &db);
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(db, insert, -1, &st, nullptr);
    for (int i = 0; i < count; ++i) {
        bind(st, i);
        sqlite3_step(st);
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

// A new default database, filled by fill through SQLite directly, kept in a
// temporary folder as the template of every run; returns its path.
inline QString makeTemplate(const std::function<void(sqlite3 *)> &fill)
{
    static QTemporaryDir dir;
    static int made = 0;
    const QString path = dir.filePath(QStringLiteral("filled%1.sqlite").arg(++made));
    QFile::remove(defaultFile());
    ScriptedDialogs::answerPath(defaultFile());
    closeWindow(WDatabase::Instance());
    sqlite3 *db = nullptr;
    sqlite3_open(defaultFile().toUtf8().constData(), &db);
    fill(db);
    sqlite3_close(db);
    QFile::copy(defaultFile(), path);
    return path;
}

// The window on a fresh copy of a template, all records listed.
inline WDatabase *windowOnCopyOf(const QString &templatePath)
{
    QFile::remove(defaultFile());
    QFile::copy(templatePath, defaultFile());
    WDatabase *w = connectDefault();
    ScriptedDialogs::clear();
    return w;
}

} // namespace DatabaseBench
