// Opening a document whose run-time menu groups are large: 5,000 notes,
// 5,000 event and 5,000 span categories and 2,000 saved views, each an item
// of a submenu of the application's bar, shown by the application window.
// The open must take at most 0.5 s (run a Release build; the peak is
// reported as the counter peak_MB). Then such a submenu first shown: its
// 5,000 items rendered and laid out, with names of 16 and of 32 characters
// (the longer ones are measured for the cut of a name too long).

#include "app/App.h"
#include "app/Menu.h"
#include "model/RecordsModule.h"
#include "platform/Arrays.h"
#include "platform/FolderItem.h"
#include "platform/MenuBar.h"
#include "platform/MenuItem.h"
#include "platform/MenuRenderer.h"
#include "timeline/windowViewPoint.h"

#include "BenchSupport.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>

namespace {

using namespace BenchSupport;

// Names in no order, so that sorting them is real work.
QString scrambledName(const char *kind, int i)
{
    return QStringLiteral("%1 %2").arg(QLatin1String(kind)).arg((i * 7919) % 100003);
}

void fillDocument(int notes, int categories, int views)
{
    using namespace RecordsModule;
    App::initializeAll();
    redim(notenames, notes);
    redim(filenotes, notes);
    for (int k = 0; k <= notes; ++k) {
        notenames[k] = scrambledName("note", k);
        filenotes[k] = QStringLiteral("the text of a note");
    }
    EventCategoriesRedimension(categories);
    SpanCategoriesRedimension(categories);
    ECategoryCount = ScategoryCount = categories;
    for (int c = 1; c <= categories; ++c) {
        Ecategorys[c] = scrambledName("event category", c);
        SCategorys[c] = scrambledName("span category", c);
    }
    // One event and one span, so that the open shows the timeline.
    Ecount = Scount = 1;
    Estring[1] = QStringLiteral("2000,01,01,00,00,00");
    Ename[1] = QStringLiteral("an event");
    Esorted[1] = 1;
    Sstring[1][1] = QStringLiteral("2000,06,01,00,00,00");
    Sstring[1][2] = QStringLiteral("2001,01,01,00,00,00");
    Sname[1] = QStringLiteral("a span");
    Ssorted[1] = 1;
    Wviewpoints.clear();
    for (int v = 0; v < views; ++v) {
        auto view = std::make_shared<windowViewPoint>();
        view->name = scrambledName("view", v);
        view->dimensions = QStringLiteral("44,10,400,700");
        view->setableMargins = QStringLiteral("15,20");
        view->starttime = QStringLiteral("2000,01,01,00,00,00");
        view->endtime = QStringLiteral("2001,01,01,00,00,00");
        view->AxisParameters = QStringLiteral("4,3,36,4,4");
        Wviewpoints.push_back(view);
    }
    wviewpointscount = views;
}

void BM_OpenDocumentWithLargeMenus(benchmark::State &state)
{
    startApplication();
    static QTemporaryDir dir;
    const FolderItemPtr file = std::make_shared<FolderItem>(dir.path() + QStringLiteral("/menus.zorv"));
    fillDocument(5000, 5000, 2000);
    if (!App::Savethefile(*file)) {
        state.SkipWithError("the save failed");
        return;
    }
    for (auto _ : state) {
        // File > Open of the document, over the same document opened before.
        App::theFileIsChanged = false;
        App::prefileopen(1, file->AbsolutePath());
        QCoreApplication::processEvents();
        if (RecordsModule::ECategoryCount != 5000 || !thenotes(5000) || !Wview(1999) || !showNoCategory2(5000))
            state.SkipWithError("the open did not fill the menus");
    }
    state.counters["peak_MB"] = peakMegabytes();
}
BENCHMARK(BM_OpenDocumentWithLargeMenus)->Unit(benchmark::kMillisecond)->Iterations(3);

// A submenu of 5,000 names of state.range(0) characters, first shown.
void BM_ShowASubmenuOf5000Names(benchmark::State &state)
{
    startApplication();
    MenuBar bar;
    auto *top = new MenuItem(QStringLiteral("Window"));
    bar.Append(top);
    auto *group = new MenuItem(QStringLiteral("Show Category"));
    top->Append(group);
    for (int i = 0; i < 5000; ++i) {
        const QString name = QStringLiteral("category of the ancient world %1").arg((i * 7919) % 100003, 5, 10, QLatin1Char('0'));
        group->Append(new MenuItem(name.right(int(state.range(0)))));
    }
    for (auto _ : state) {
        QMenuBar qtBar;
        MenuRenderer renderer(&bar, &qtBar);
        QMenu *menu = renderer.menuFor(group);
        if (!menu || menu->actions().size() != 5000) {
            state.SkipWithError("the submenu was not rendered");
            return;
        }
        benchmark::DoNotOptimize(menu->sizeHint());
    }
}
BENCHMARK(BM_ShowASubmenuOf5000Names)->Arg(16)->Arg(32)->Unit(benchmark::kMillisecond);

} // namespace
