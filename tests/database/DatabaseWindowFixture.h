#pragma once
// The database window on a fresh default database, with the application's
// menu bar and commands bound as the program's start-up binds them, and
// records put into it directly.

#include "DatabaseFixture.h"
#include "app/App.h"
#include "app/Menu.h"
#include "app/Startup.h"
#include "database/WDatabase.h"
#include "model/ParametersModule.h"
#include "model/RecordsModule.h"
#include "platform/Database.h"
#include "platform/ListBox.h"
#include "platform/MenuDispatcher.h"
#include "platform/ScriptedDialogs.h"
#include "timeline/NewTimelineW.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QStandardPaths>
#include <gtest/gtest.h>

class DatabaseWindowFixture : public ::testing::Test {
protected:
    static QString documentsFile()
    {
        return QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).filePath("ZORVdatabase");
    }

    void SetUp() override
    {
        ParametersModule::initTimeConstants();
        ParametersModule::resetDateConstants();
        QDir().mkpath(QFileInfo(documentsFile()).path());
        QFile::remove(documentsFile());
        App::databaseexists = false;
        App::weareconnected = false;
        // An item no command takes greys by itself; the window's own
        // greying is seen only beside the application's commands.
        Startup::_Startup();
        ScriptedDialogs::answerPath(documentsFile());
        w = WDatabase::Instance();
        ScriptedDialogs::clear();
        ASSERT_TRUE(App::weareconnected);
    }

    void TearDown() override
    {
        holdModifiers(Qt::NoModifier);
        // Main timeline windows refuse to close outside a quit unless taken
        // out of the main place.
        for (int guard = 0; Window::WindowCount() > 0 && guard < 50; ++guard) {
            Window *open = Window::WindowAt(0);
            if (auto *t = dynamic_cast<NewTimelineW *>(open))
                t->index = -1;
            open->Close();
        }
        RecordsModule::w_timeline.assign(1, nullptr);
        App::LoopTheWindows = false;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        MenuDispatcher::clearAppMenuHandlers();
        App::setMenuBar(nullptr);
        Menu::ReleaseInstance();
        QFile::remove(documentsFile());
        App::databaseexists = false;
    }

    struct Row {
        const char *name;
        const char *category = "";
        const char *key = "";      // ZORVtime
        const char *filepath = "";
        const char *recordtype = "event";
        const char *date2 = "";
        const char *description = "";
        const char *filename = "";
    };

    // Inserts the rows into table with ids from firstId on; then lists all records.
    void addRows(const std::vector<Row> &rows, const char *table = "zorv_records", int firstId = 1)
    {
        int id = firstId;
        for (const Row &r : rows) {
            ASSERT_TRUE(RecordsModule::db->SQLExecute(
                QStringLiteral("insert into %1 (name, category, recordtype, date1, time1, date2, time2, description, "
                               "ZORVtime, filename, filepath, id, color, timezone) values (?,?,?,'2000/01/01','12:00:00',?,?,?,?,?,?,?,'1,2,3','')")
                    .arg(table),
                {r.name, r.category, r.recordtype, r.date2, *r.date2 ? "13:00:00" : "", r.description, r.key,
                 r.filename, r.filepath, id++}));
        }
        RecordsModule::db->Commit();
        w->ShowRecords(0);
    }

    QString sql(const QString &query) const { return DatabaseFixture::value(documentsFile(), query); }

    // The texts of one column of a pane, top to bottom.
    static QStringList column(const ListBox *list, int c)
    {
        QStringList out;
        for (int r = 0; r < list->ListCount(); ++r)
            out << list->Cell(r, c);
        return out;
    }

    // Holds the modifiers as a click carrying them would tell the keyboard.
    static void holdModifiers(Qt::KeyboardModifiers modifiers)
    {
        QWidget target;
        QMouseEvent click(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::LeftButton,
                          modifiers);
        QApplication::sendEvent(&target, &click);
    }

    WDatabase *w = nullptr;
};
