// The document's window data, display parameters and picture window
// placements: where the windows stood, so a reopened document puts them back.
// Every line is always written, in its place, whatever windows exist: the
// lines are read back by position.

#include "document/DocumentWriter.h"

#include "app/App.h"
#include "app/WindowPrefs.h"
#include "dialogs/Wglobalsettings.h"
#include "editors/Wcategories.h"
#include "editors/Window1.h"
#include "lists/SpanList.h"
#include "lists/Window3.h"
#include "editors/Window2.h"
#include "media/WgetMedia.h"
#include "media/WmediaList.h"
#include "model/GraphicsModule.h"
#include "model/RecordsModule.h"
#include "picture/NewGraph.h"
#include "platform/Database.h"
#include "platform/RecordSet.h"
#include "platform/Window.h"
#include "platform/TextArea.h"
#include "timeline/NewTimelineW.h"

#include <QGuiApplication>
#include <QHash>
#include <QScreen>

#include <algorithm>
#include <array>
#include <limits>

namespace {

// The one row of the window placement table, by lower-case column name;
// empty when the temporary database or the row is missing.
QHash<QString, QVariant> placementRow()
{
    QHash<QString, QVariant> row;
    const auto &db = RecordsModule::T_db;
    if (!db)
        return row;
    const auto rs = db->SQLSelect(QStringLiteral("SELECT * FROM windowprefs"));
    if (!rs)
        return row;
    rs->MoveFirst();
    if (!rs->EOF_())
        for (int i = 1; i <= rs->FieldCount(); ++i) {
            DatabaseField f = rs->IdxField(i);
            row.insert(f.Name().toLower(), f.Value());
        }
    rs->Close();
    return row;
}

qint32 rowInt(const QHash<QString, QVariant> &row, const char *column)
{
    const qint64 v = DatabaseField::toInt64(row.value(QString::fromLatin1(column).toLower()));
    return static_cast<qint32>(std::clamp<qint64>(v, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()));
}

// The open window that is g, found by address among the open windows so that
// a picture window closed since it was listed is never touched.
Window *openWindowOf(const NewGraph *g)
{
    if (!g)
        return nullptr;
    for (int i = 0; i < Window::WindowCount(); ++i)
        if (Window *w = Window::WindowAt(i); w && dynamic_cast<const NewGraph *>(w) == g)
            return w;
    return nullptr;
}

bool isOpenWindow(const Window *target)
{
    for (int i = 0; target && i < Window::WindowCount(); ++i)
        if (Window::WindowAt(i) == target)
            return true;
    return false;
}

QByteArray frameLine(const char *tag, const Window &w)
{
    return QByteArray(tag) + QByteArray::number(w.Top()) + ',' + QByteArray::number(w.Left()) + ','
           + QByteArray::number(w.Height()) + ',' + QByteArray::number(w.Width());
}

// The main timeline window as a window, when it is one.
const Window *mainTimelineWindow()
{
    const NewTimelineW *t = RecordsModule::w_timeline.empty() ? nullptr : RecordsModule::w_timeline[0];
    return dynamic_cast<const Window *>(t);
}

// The tag, then the values in decimal joined by commas.
QByteArray numbersLine(const char *tag, const std::vector<qint64> &values)
{
    QByteArray line(tag);
    for (std::size_t i = 0; i < values.size(); ++i)
        line += (i ? "," : "") + QByteArray::number(values[i]);
    return line;
}

} // namespace

// A tool window's line: a visible window gives its current frame; otherwise
// the window is closed first (its close handler brings the placement row up
// to date, unless closeWhenHidden is false) and the row gives the values.
// A window that is not made yet (w null) is read from the row alone, and
// without a row every value is 0.
QByteArray DocumentWriter::toolWindowLine(const char *tag, const WindowPrefs::Columns &columns, Window *w,
                                          bool closeWhenHidden)
{
    const std::size_t count = columns.height ? 4 : 2;
    std::vector<qint64> values;
    if (w && w->Visible()) {
        // A list widened to read at its opening keeps the document's size.
        const auto *list = dynamic_cast<const RecordList *>(w);
        const QSize size = list ? list->sizeToStore() : QSize(w->Width(), w->Height());
        const std::array<qint64, 4> frame{w->Top(), w->Left(), size.height(), size.width()};
        values.assign(frame.begin(), frame.begin() + static_cast<std::ptrdiff_t>(count));
    } else {
        if (w && closeWhenHidden)
            w->Close();
        const auto row = placementRow();
        for (const char *column : {columns.top, columns.left, columns.height, columns.width})
            if (values.size() < count)
                values.push_back(rowInt(row, column));
    }
    return numbersLine(tag, values);
}

// A record editor's line: its top and left, shown or hidden (a hidden
// editor stays where the user left it and shows there again), unless a
// loaded document's placement still waits for the editor's next
// activation: the editor goes there, so the row gives it.
QByteArray DocumentWriter::editorLine(const char *tag, const WindowPrefs::Columns &columns, const Window &editor,
                                      bool placementPending)
{
    if (placementPending)
        return toolWindowLine(tag, columns, nullptr, false);
    return numbersLine(tag, {editor.Top(), editor.Left()});
}

void DocumentWriter::writeWindowData()
{
    putLine("WindowData");
    QScreen *screen = QGuiApplication::screens().isEmpty() ? nullptr : QGuiApplication::screens().first();
    const QRect avail = screen ? screen->availableGeometry() : QRect();
    putLine(numbersLine("Sys,", {avail.height(), avail.width()}));

    // Each tool window is passed as its single instance (made hidden when
    // needed); a window class not yet part of the program passes null.
    // An editor made here applies a pending placement as it opens: its
    // flag is read once it is made.
    const Window &eventEditor = *Window1::Instance();
    putLine(editorLine("RE,", WindowPrefs::EventEditor, eventEditor, App::window1isnewfile));
    const Window &spanEditor = *Window2::Instance();
    putLine(editorLine("RS,", WindowPrefs::SpanEditor, spanEditor, App::window2isnewfile));
    putLine(toolWindowLine("LE,", WindowPrefs::EventList, Window3::Instance(), true));
    putLine(toolWindowLine("LS,", WindowPrefs::SpanList, SpanList::Instance(), true));

    // The main window and its record panel (top, left, width, height), read
    // twice: the second line repeats the first.
    const Window *main = mainTimelineWindow();
    const NewTimelineW *mainTimeline = dynamic_cast<const NewTimelineW *>(main);
    for (const char *tag : {"T1,", "T2,"}) {
        const QRect p = mainTimeline ? mainTimeline->EditField1->geometry() : QRect();
        if (main)
            putLine(numbersLine(tag, {main->Top(), main->Left(), main->Height(), main->Width(), p.top(), p.left(),
                                      p.width(), p.height()}));
        else
            putLine(numbersLine(tag, {0, 0, 0, 0, 0, 0, 0, 0}));
    }

    putLine(toolWindowLine("LC,", WindowPrefs::Categories, Wcategories::Instance(), true));

    // The settings line goes on with three document settings.
    QByteArray gs = toolWindowLine("GS,", WindowPrefs::GlobalSettings, Wglobalsettings::Instance(), true);
    const NewTimelineW *t = RecordsModule::w_timeline.empty() ? nullptr : RecordsModule::w_timeline[0];
    const int eventHeight = t ? t->Eventheight : 0;
    const int margin = t ? t->cmargin : 0;
    for (int v : {RecordsModule::NameTextLength, eventHeight, margin, margin})
        gs += ',' + QByteArray::number(v);
    putLine(gs);

    putLine(toolWindowLine("MG,", WindowPrefs::GetMedia, WgetMedia::Find(), true));
    putLine(toolWindowLine("MS,", WindowPrefs::ShowMedia, nullptr, true));
    // The media list stays open, hidden, whatever it shows.
    putLine(toolWindowLine("ML,", WindowPrefs::MediaList, WmediaList::Find(), false));
}

void DocumentWriter::writeDisplayParameters()
{
    putLine("MorePara");
    putLine(GraphicsModule::DoTheCircle ? "dothecircle;true" : "dothecircle;false");
    putLine("EndMpara");

    // Only the first picture window built in this run, and only while it is
    // still open, gives its frame; otherwise the row keeps the line its
    // window's close left there.
    const NewGraph *first = RecordsModule::w_LinePics.empty() ? nullptr : RecordsModule::w_LinePics[0].get();
    Window *graph = App::newgraphopen || App::newgraphtextopen ? openWindowOf(first) : nullptr;
    Window *text = graph && App::newgraphtextopen && isOpenWindow(first->mytextW) ? first->mytextW : nullptr;
    if (text)
        putLine(frameLine("NGT,", *text));
    else
        putLine(DatabaseField::toText(placementRow().value(WindowPrefs::PictureTextColumn.toLower())).toUtf8());
    if (graph && App::newgraphopen)
        putLine(frameLine("NG,", *graph));
    else
        putLine(DatabaseField::toText(placementRow().value(WindowPrefs::PictureColumn.toLower())).toUtf8());
}
