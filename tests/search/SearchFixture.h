#pragma once
// A started application with an empty document for the search tests, a
// pump that hands the event loop a turn at every record, and helpers that
// put records into the open timeline and write small documents to disk.

#include "../app/AppStartFixture.h"
#include "../document/DocBytes.h"

#include "TestSupport.h"
#include "app/App.h"
#include "model/RecordsModule.h"
#include "platform/EventPump.h"
#include "platform/FolderItem.h"
#include "platform/ListBox.h"
#include "platform/ScriptedDialogs.h"
#include "search/WSearch.h"
#include "search/Wfind.h"

#include <QApplication>
#include <QFile>
#include <QMouseEvent>

#include <gtest/gtest.h>

// A record of a document written by writeDocument.
struct DocRecord {
    QString name;
    QString text = QStringLiteral("NoText");
    QString start = QStringLiteral("2000,01,01,00,00,00");
    QString end = QStringLiteral("2001,01,01,00,00,00"); // spans only
    QString zone = QStringLiteral("RECORDNIL");
};

class SearchFixture : public AppStartFixture {
protected:
    void SetUp() override
    {
        AppStartFixture::SetUp();
        App::Event_Open();
        App::initializeAll();
        App::theFileIsChanged = false;
        App::fname.clear();
        EventPump::setSliceMs(0);
        ScriptedDialogs::clear();
        RecordsModule::searchNotFirstRecent = false;
        // The search settings at the start of a run (the dialog's tests
        // read them; App::Event_Open set the three that start true).
        RecordsModule::searchstringtext.clear();
        RecordsModule::searchString.clear();
        RecordsModule::searchRecent = false;
        RecordsModule::searchDataBase = false;
        RecordsModule::searchComment = false;
        RecordsModule::searchWholeword = false;
        RecordsModule::searchCaseSensitive = false;
    }

    void TearDown() override
    {
        EventPump::setHook(nullptr);
        holdModifiers(Qt::NoModifier);
        EventPump::setSliceMs(20);
        Window::setModalHook(nullptr);
        AppStartFixture::TearDown();
    }

    static int addEvent(const QString &name, const QString &text = QStringLiteral("NoText"),
                        const QString &date = QStringLiteral("2000,01,01,00,00,00"))
    {
        using namespace RecordsModule;
        const std::size_t i = std::size_t(++Ecount);
        Ename.at(i) = name;
        Etext.at(i) = text;
        Estring.at(i) = date;
        return Ecount;
    }

    static int addSpan(const QString &name, const QString &text = QStringLiteral("NoText"),
                       const QString &start = QStringLiteral("2000,01,01,00,00,00"),
                       const QString &end = QStringLiteral("2001,01,01,00,00,00"))
    {
        using namespace RecordsModule;
        const std::size_t i = std::size_t(++Scount);
        Sname.at(i) = name;
        Stext.at(i) = text;
        Sstring.at(i)[1] = start;
        Sstring.at(i)[2] = end;
        return Scount;
    }

    // The search settings as the dialog stores them, then a new search.
    static Wfind *search(const QString &text, bool wholeWord = false, bool caseSensitive = false)
    {
        RecordsModule::searchstringtext = text;
        RecordsModule::searchString = WSearch::pattern(text);
        RecordsModule::searchWholeword = wholeWord;
        RecordsModule::searchCaseSensitive = caseSensitive;
        Wfind *w = Wfind::Instance();
        w->wakeup(false);
        return w;
    }

    // The bytes of a document of the current version holding these
    // records (the records part only, which is all the search reads).
    static DocBytes documentBytes(const std::vector<DocRecord> &events, const std::vector<DocRecord> &spans,
                                  const QString &version = QStringLiteral("1.1"))
    {
        const bool zones = version == QLatin1String("1.1");
        DocBytes d;
        d.line(QStringLiteral("ZORVversion,") + version);
        if (zones)
            d.line(QStringLiteral("FILETZNIL"));
        d.line(QString::number(events.size()));
        for (std::size_t i = 0; i < events.size(); ++i)
            d.line(events[i].start + QStringLiteral(";%1;").arg(i + 1) + events[i].name + QStringLiteral(";0,0,0;0"));
        for (const DocRecord &r : events)
            d.block(r.text);
        for (const DocRecord &r : events)
            if (zones)
                d.line(r.zone);
        d.line(QStringLiteral("0"));
        d.line(QString::number(spans.size()));
        for (std::size_t i = 0; i < spans.size(); ++i)
            d.line(spans[i].start + QLatin1Char(';') + spans[i].end + QStringLiteral(";%1;").arg(i + 1) + spans[i].name +
                   QStringLiteral(";0,0,0;0"));
        for (const DocRecord &r : spans)
            d.block(r.text);
        for (const DocRecord &r : spans)
            if (zones)
                d.line(r.zone);
        d.line(QStringLiteral("0"));
        return d;
    }

    static QString writeBytes(const QByteArray &bytes, const QString &name, const QString &folder = {})
    {
        const QString dir = folder.isEmpty() ? TestSupport::scratchFolder() : folder;
        const QString path = dir + QLatin1Char('/') + name;
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
            ADD_FAILURE() << "cannot write " << path.toStdString();
        return path;
    }

    static QString writeDocument(const QString &name, const std::vector<DocRecord> &events,
                                 const std::vector<DocRecord> &spans = {}, const QString &folder = {})
    {
        return writeBytes(documentBytes(events, spans).bytes(), name, folder);
    }

    // The recent-files list, most recent first.
    static void setRecentFiles(const QStringList &paths)
    {
        App::RecentFilesSTRINGS.assign(std::size_t(std::max<qsizetype>(1, paths.size())), QString());
        for (qsizetype i = 0; i < paths.size(); ++i)
            App::RecentFilesSTRINGS[std::size_t(i)] = paths[i];
        App::RecentFilesCount = int(paths.size());
    }

    // Holds the modifiers as a click carrying them would tell the keyboard.
    static void holdModifiers(Qt::KeyboardModifiers modifiers)
    {
        QWidget target;
        QMouseEvent click(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::LeftButton,
                          modifiers);
        QApplication::sendEvent(&target, &click);
    }

    // A column of the Found list, top to bottom.
    static QStringList column(const Wfind *w, int c)
    {
        QStringList out;
        for (int r = 0; r < w->ListBox1()->ListCount(); ++r)
            out << w->ListBox1()->Cell(r, c);
        return out;
    }
};
