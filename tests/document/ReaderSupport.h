#pragma once
// What the reader's tests share: an empty open document before each test,
// documents written to files and loaded the way File > Open loads them.

#include "DocBytes.h"
#include "../app/AppStartFixture.h"

#include "TestSupport.h"
#include "app/App.h"
#include "model/GraphicsModule.h"
#include "model/ParametersModule.h"
#include "model/RecordsModule.h"
#include "platform/FolderItem.h"
#include "platform/ScriptedDialogs.h"
#include "platform/TextArea.h"
#include "timeline/NewTimelineW.h"

#include <QFile>
#include <QFontDatabase>

#include <gtest/gtest.h>

namespace ReaderSupport {

// A font this machine has, so that a document naming it keeps it.
inline QString installedFont()
{
    const QStringList families = QFontDatabase::families();
    return families.isEmpty() ? QString() : families.first();
}

// The open document made empty, as the open commands do before a load.
inline void resetDocument()
{
    App::initializeAll();
    ParametersModule::system_font = QStringLiteral("System Font For Tests");
    GraphicsModule::fontZORVsys = QStringLiteral("ZORV System Font");
    ScriptedDialogs::clear();
}

inline FolderItemPtr writeFile(const QByteArray &bytes, const QString &name = QStringLiteral("doc.zorv"))
{
    const QString path = TestSupport::scratchFolder() + QLatin1Char('/') + name;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        ADD_FAILURE() << "cannot write " << path.toStdString();
    return FolderItem::GetFolderItem(path);
}

// Loads bytes as File > Open would; true when the reader took the file.
inline bool load(const QByteArray &bytes, const QString &name = QStringLiteral("doc.zorv"))
{
    App::f = writeFile(bytes, name);
    return App::LoadTheFile(App::f);
}

inline bool damagedReported()
{
    return ScriptedDialogs::messages().join(QLatin1Char('\n')).contains(QLatin1String("damaged"));
}

} // namespace ReaderSupport

// A started application (menu bar, temporary placement database, main
// timeline window) with an empty document.
class ReaderFixture : public AppStartFixture {
protected:
    void SetUp() override
    {
        AppStartFixture::SetUp();
        App::Event_Open();
        ReaderSupport::resetDocument();
        font = ReaderSupport::installedFont();
        ASSERT_FALSE(font.isEmpty()) << "the tests need one installed font";
    }
    NewTimelineW &mainWindow() { return *RecordsModule::w_timeline[0]; }

    QString font;
};
