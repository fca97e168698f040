#pragma once
// What the database benchmarks share: the application with scripted dialogs
// whose unanswered questions pass silently, and the window on the default
// database file in Documents.

#include "BenchSupport.h"
#include "app/App.h"
#include "database/WDatabase.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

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

} // namespace DatabaseBench
