// The window placement table: a row of values as a document leaves them
// (any text in any column), then every remembered window placed from it and
// the picture windows from their placement texts.

#include "FuzzSupport.h"

#include "app/WindowPrefs.h"
#include "model/RecordsModule.h"
#include "platform/Database.h"
#include "platform/DatabaseRecord.h"
#include "platform/Window.h"

#include <QStringList>

namespace {

const char *const kColumns[] = {
    "flag", "window1T", "window1L", "window2T", "window2L", "window3T", "window3L", "window3H", "window3W",
    "spanlistT", "spanlistL", "spanlistH", "spanlistW", "wtimelineT", "wtimelineL", "wtimelineH", "wtimelineW",
    "secondtlT", "secondtlL", "secondtlW", "secondtlH", "wcategoriesT", "wcategoriesL", "wcategoriesW",
    "wcategoriesH", "wglobalsettingsT", "wglobalsettingsL", "wgetmediaT", "wgetmediaL", "wshowmediaT",
    "wshowmediaL", "wshowmediaH", "wshowmediaW", "wmedialistT", "wmedialistL", "wmedialistH", "wmedialistW",
    "wdbT", "wdbL", "NGraph", "NGtext"};

Window *g_window = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzSupport::start(argc, argv);
    g_window = new Window;
    return 0;
}

// The input: one value a line, column by column in table order.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QStringList values = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size)).split(u'\n');
    DatabaseRecord row;
    for (qsizetype i = 0; i < values.size() && i < qsizetype(std::size(kColumns)); ++i)
        row.Column(QLatin1String(kColumns[i]), values[i]);
    Database &db = *RecordsModule::T_db;
    db.SQLExecute(QStringLiteral("DELETE FROM windowprefs"));
    db.InsertRecord(QStringLiteral("windowprefs"), row);
    db.Commit();
    using namespace WindowPrefs;
    for (const Columns &c : {EventEditor, SpanEditor, EventList, SpanList, Categories, GlobalSettings, GetMedia,
                             ShowMedia, MediaList}) {
        bool apply = true;
        applyPlacement(*g_window, c, apply);
    }
    applyPlacementText(*g_window, readText(PictureColumn));
    applyPlacementText(*g_window, readText(PictureTextColumn));
    FuzzSupport::forgetDialogs();
    return 0;
}
