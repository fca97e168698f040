#pragma once
// A started application with an empty document, a placement database, a
// folder of media files for the test, and the beep and the launcher
// replaced by recorders. A timeline database with the two media tables is
// connected on request.

#include "app/AppStartFixture.h"

#include "media/MediaControls.h"
#include "media/WshowMedia.h"
#include "platform/Beep.h"
#include "platform/Database.h"
#include "platform/DatabaseRecord.h"
#include "platform/FolderItem.h"
#include "platform/Keyboard.h"
#include "platform/RecordSet.h"
#include "platform/ScriptedDialogs.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>

class MediaFixture : public AppStartFixture {
protected:
    void SetUp() override
    {
        AppStartFixture::SetUp();
        RecordsModule::tempisopened = App::createtemp();
        using namespace RecordsModule;
        MediaDic = {};
        getfileinfodic = {};
        MediaCount = 0;
        Ecount = Scount = 0;
        quicktimeisinstalled = true;
        App::theFileIsChanged = false;
        App::weareconnected = false;
        App::wgetMediaisnewfile = App::wmediaListisnewfile = App::wshowmediaisnewfile = false;
        App::f.reset();
        App::fname.clear();
        db.reset();
        setBeepHook([this] { ++beeps; });
        FolderItem::setLauncher([this](const QString &path) {
            launched << path;
            return true;
        });
        ASSERT_TRUE(dir.isValid());
    }

    void TearDown() override
    {
        setBeepHook(nullptr);
        FolderItem::setLauncher(nullptr);
        Keyboard::releaseAll();
        RecordsModule::db.reset();
        App::weareconnected = false;
        AppStartFixture::TearDown();
    }

    // Events and spans of those names.
    static void records(const QStringList &events, const QStringList &spans = {})
    {
        using namespace RecordsModule;
        Ecount = int(events.size());
        Scount = int(spans.size());
        for (int i = 0; i < Ecount; ++i)
            Ename[std::size_t(i + 1)] = events[i];
        for (int i = 0; i < Scount; ++i)
            Sname[std::size_t(i + 1)] = spans[i];
    }

    // A file of that name (in sub, a folder of the test's folder) with the bytes given.
    QString file(const QString &name, const QByteArray &bytes = "data", const QString &sub = QString())
    {
        const QString folder = sub.isEmpty() ? dir.path() : dir.path() + '/' + sub;
        QDir().mkpath(folder);
        QFile f(folder + '/' + name);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return QFileInfo(f).absoluteFilePath();
    }
    // A real picture file (its content is a JPEG whatever its name).
    QString picture(const QString &name, const QString &sub = QString(), int side = 8)
    {
        QImage image(side, side, QImage::Format_RGB32);
        image.fill(Qt::blue);
        const QString path = file(name, QByteArray(), sub);
        image.save(path, "JPG");
        return path;
    }
    QString folder(const QString &sub) const { return dir.path() + '/' + sub; }

    static std::unique_ptr<QMimeData> fileDrop(const QString &path)
    {
        auto data = std::make_unique<QMimeData>();
        data->setUrls({QUrl::fromLocalFile(path)});
        return data;
    }

    // A connected timeline database with the media tables.
    Database &connectDatabase()
    {
        auto made = std::make_shared<Database>(dir.path() + "/timeline.db");
        EXPECT_TRUE(made->CreateDatabaseFile());
        made->SQLExecute("create table mediadic(id integer, content string)");
        made->SQLExecute("create table mediacontent(id integer, m_id integer, mediapath string)");
        made->Commit();
        RecordsModule::db = made;
        App::weareconnected = true;
        return *made;
    }
    // A database record holding those entries, with paths path1, path2, ...
    static void databaseRecord(Database &d, qint64 id, const QString &media, const QStringList &paths)
    {
        DatabaseRecord dic;
        dic.IntegerColumn("id", id);
        dic.Column("content", media);
        d.InsertRecord("mediadic", dic);
        for (int k = 0; k < paths.size(); ++k) {
            DatabaseRecord row;
            row.IntegerColumn("id", id);
            row.IntegerColumn("m_id", k + 1);
            row.Column("mediapath", paths[k]);
            d.InsertRecord("mediacontent", row);
        }
        d.Commit();
    }
    // The record's mediacontent rows as "m_id:path", in m_id order.
    static QStringList paths(Database &d, qint64 id)
    {
        QStringList found;
        const auto rs = d.SQLSelect("SELECT * FROM mediacontent WHERE id = ? ORDER BY m_id", {id});
        for (rs->MoveFirst(); !rs->EOF_(); rs->MoveNext())
            found << QString::number(rs->Field("m_id").IntegerValue()) + ':' + rs->Field("mediapath").StringValue();
        return found;
    }
    static QString content(Database &d, qint64 id)
    {
        const auto rs = d.SQLSelect("SELECT * FROM mediadic WHERE id = ?", {id});
        rs->MoveFirst();
        return rs->EOF_() ? QStringLiteral("(none)") : rs->Field("content").StringValue();
    }

    static QString text(const QLabel *l) { return MediaControls::labelText(l); }
    static QColor color(const QLabel *l) { return MediaControls::labelColor(l); }

    // A key typed at w with or without Command (Ctrl here); true when taken.
    static bool typeKey(QWidget *w, Qt::Key key, const QString &keyText, bool command)
    {
        const Qt::KeyboardModifiers mods = command ? Qt::ControlModifier : Qt::NoModifier;
        QKeyEvent press(QEvent::KeyPress, key, mods, keyText);
        QApplication::sendEvent(w, &press);
        const bool taken = press.isAccepted();
        QKeyEvent release(QEvent::KeyRelease, key, mods, keyText);
        QApplication::sendEvent(w, &release);
        Keyboard::releaseAll();
        return taken;
    }

    QTemporaryDir dir;
    int beeps = 0;
    QStringList launched;
};

static inline const QString TAB = QStringLiteral("\t");
