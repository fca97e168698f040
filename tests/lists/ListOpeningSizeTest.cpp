// The list windows at the size they open with, on the documents of
// tests/data: every heading and date whole, the first 20 characters of
// every name, the window on the screen and still free to be narrowed; and
// the document keeps the window sizes it stores.

#include "../search/SearchFixture.h"
#include "ListFixture.h"
#include "common/HeadingDrag.h"

#include "database/WDatabase.h"
#include "import/IcsReader.h"
#include "import/Wical1.h"
#include "media/WmediaList.h"
#include "lists/SpanList.h"
#include "lists/Window3.h"
#include "platform/ScreenPlacement.h"

#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTreeView>

namespace {

using ListTest::drawnText;
using ListTest::kNameChars;

// The height and width fields of a document's window lines LE (event list)
// and LS (span list).
QStringList storedSizes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList sizes;
    // Lines end in a control character.
    QByteArray bytes = file.readAll();
    for (char &ch : bytes)
        ch = ch >= 0 && ch < ' ' ? '\n' : ch;
    for (const QByteArray &line : bytes.split('\n')) {
        for (const char *tag : {"LE,", "LS,"}) {
            if (line.startsWith(tag)) {
                const QList<QByteArray> fields = line.split(',');
                sizes << QString::fromLatin1(tag) + fields.value(3) + u',' + fields.value(4).trimmed();
            }
        }
    }
    return sizes;
}

class ListOpeningSize : public SearchFixture {
protected:
    static QString databaseFile()
    {
        return QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).filePath("ZORVdatabase");
    }

    void SetUp() override
    {
        SearchFixture::SetUp();
        QDir().mkpath(QFileInfo(databaseFile()).path());
        QFile::remove(databaseFile());
        App::databaseexists = false;
        App::weareconnected = false;
        App::Event_OpenDocument(TestSupport::dataPath(QStringLiteral("centuries.zorv")));
        ASSERT_EQ(RecordsModule::Ecount, 40);
    }

    void TearDown() override
    {
        SearchFixture::TearDown();
        App::window3isnewfile = false;
        App::spanlistisnewfile = false;
        QFile::remove(databaseFile());
        App::databaseexists = false;
        App::weareconnected = false;
    }

    template <class List> static List *openList(bool (*command)())
    {
        command();
        List *w = List::Find();
        w->systemActivated();
        return w;
    }

    // The database window as it opens on a database that holds the document.
    static WDatabase *openDatabase()
    {
        ScriptedDialogs::answerPath(databaseFile());
        WDatabase *w = WDatabase::Instance();
        ScriptedDialogs::clear();
        w->filecheck();
        w->_DatabaseADDXtoDB_Action();
        w->Close();
        w = WDatabase::Instance();
        return w;
    }

    // The database window opened on a new database, then given the
    // document's records while it is open.
    static WDatabase *databaseAfterItsFirstRecords()
    {
        ScriptedDialogs::answerPath(databaseFile());
        WDatabase *w = WDatabase::Instance();
        ScriptedDialogs::clear();
        w->filecheck();
        EXPECT_EQ(w->listbox1(0)->ListCount(), 0);
        w->_DatabaseADDXtoDB_Action();
        return w;
    }

    static Wical1 *importWindow()
    {
        IcsReader calendar;
        const FolderItemPtr file = FolderItem::GetFolderItem(TestSupport::dataPath(QStringLiteral("calendar.ics")));
        EXPECT_TRUE(Wical1::readCalendar(file, calendar));
        Wical1 *w = Wical1::Instance();
        w->WakeUp(file, std::move(calendar));
        return w;
    }
};

struct Case {
    const char *window;
    std::function<Window *()> open;
    std::function<ListBox *(Window *)> list;
    std::vector<int> whole; // dates, times, numbers: every cell whole
    std::vector<int> names; // at least their first 20 characters
    int minimumWidth;       // the window's own
    bool rows = true;       // false: a list with headings only
};

// Every heading, every cell of the whole columns and the first characters
// of the names' cells read in the window as it opens, which is on the
// screen and may still be narrowed to its minimum.
void expectReadable(const Case &c)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    SCOPED_TRACE(c.window);
    Window *w = c.open();
    ASSERT_NE(w, nullptr);
    w->Show();
    QCoreApplication::processEvents();
    const ListBox &list = *c.list(w);
    const QTreeView &view = *list.view();
    ASSERT_EQ(list.ListCount() > 0, c.rows);
    if (const QString shots = qEnvironmentVariable("ZORV_SHOTS"); !shots.isEmpty())
        w->grab().save(shots + QStringLiteral("/opening-") + QString::fromLatin1(c.window).replace(u' ', u'-')
                       + QStringLiteral(".png"));

    // Rows wider than the screen: the window takes the screen's width (its
    // frame's side borders then stand beside it) and the list scrolls sideways.
    const bool widerThanScreen = list.ReadableWidth() > list.width() && w->Width() == screen.width();
    // A window whose own minimum is wider than the screen cannot be on it.
    if (c.minimumWidth <= screen.width() && !widerThanScreen) {
        EXPECT_TRUE(screen.contains(frameWithTitleBar(*w))) << "off the screen";
    }
    for (int col = 0; col < list.ColumnCount(); ++col) {
        if (!view.isColumnHidden(col)) {
            EXPECT_GE(view.columnWidth(col), view.header()->sectionSizeHint(col))
                << "heading cut: " << list.Heading(col).toStdString();
        }
    }
    EXPECT_EQ(view.horizontalScrollBar()->maximum() > 0, widerThanScreen) << "the columns are wider than the list";
    for (int row = 0; row < list.ListCount(); ++row) {
        for (int col : c.whole)
            EXPECT_EQ(drawnText(list, row, col), list.Cell(row, col)) << "row " << row << " column " << col;
        for (int col : c.names) {
            const QString shown = drawnText(list, row, col);
            EXPECT_TRUE(shown.startsWith(list.Cell(row, col).left(kNameChars)))
                << "row " << row << " column " << col << ": " << shown.toStdString();
        }
    }

    // Opened wide, the window may still be narrowed by the user to its
    // own minimum.
    w->setSize(1, w->Height());
    EXPECT_EQ(w->Width(), c.minimumWidth);
}

TEST_F(ListOpeningSize, EveryListWindowOpensWideEnoughToReadItsRows)
{
    const Case cases[] = {
        {"Events list", [] { return openList<Window3>(&App::_WindowsEventList_Action); },
         [](Window *w) { return static_cast<Window3 *>(w)->ListBox1(); }, {3}, {1, 2}, 500},
        {"Spans list", [] { return openList<SpanList>(&App::_WindowsSpansList_Action); },
         [](Window *w) { return static_cast<SpanList *>(w)->ListBox1(); }, {3, 4}, {1, 2, 5}, 500},
        {"database window", [this] { return openDatabase(); },
         [](Window *w) { return static_cast<WDatabase *>(w)->listbox1(0); }, {1, 2, 3, 4}, {0, 5, 6},
         600},
        {"Found", [] { return search(QStringLiteral("of")); },
         [](Window *w) { return static_cast<Wfind *>(w)->ListBox1(); },
         {CellSequence, CellField, CellKind, CellCount}, {CellName, CellFile}, 300},
        {"iCalendar import window", [] { return importWindow(); },
         [](Window *w) { return static_cast<Wical1 *>(w)->iLB(); }, {1, 2, 3, 4, 5}, {0, 7}, 913},
        {"Media List", [] {
             WmediaList *w = WmediaList::Instance();
             w->setmeup();
             return w;
         },
         [](Window *w) { return static_cast<WmediaList *>(w)->ListBox1(); }, {}, {}, 500, false},
    };
    for (const Case &c : cases)
        expectReadable(c);
}

// A database window opened empty widens when its first records arrive, as
// it would have opened with them.
TEST_F(ListOpeningSize, TheDatabaseWindowWidensForItsFirstRecords)
{
    expectReadable({"database window after its first records", [] { return databaseAfterItsFirstRecords(); },
                    [](Window *w) { return static_cast<WDatabase *>(w)->listbox1(0); }, {1, 2, 3, 4}, {0, 5, 6}, 600});
}

// A name width the user set in the database window stays through its
// modes: EditAble Records and back to Show ALL.
TEST_F(ListOpeningSize, TheDatabaseWindowKeepsTheUsersWidthThroughItsModes)
{
    WDatabase *w = openDatabase();
    w->Show();
    QCoreApplication::processEvents();
    ListBox &list = *w->listbox1(0);
    const int narrowed = list.view()->columnWidth(0) - 40;
    TestSupport::dragHeadingEdge(list, 0, -40);
    ASSERT_EQ(list.view()->columnWidth(0), narrowed) << "the drag did not reach the heading";
    w->_DatabaseSHOWEDITABLES_Action();
    QCoreApplication::processEvents();
    w->_DatabaseShowALL_Action();
    QCoreApplication::processEvents();
    EXPECT_EQ(list.ColumnWidthActual(0), narrowed);
}

// The lists open widened, but the document is saved with the sizes it
// has when they were never opened: the widening never reaches the file.
TEST_F(ListOpeningSize, TheDocumentKeepsTheListSizesItStores)
{
    const QString copy = TestSupport::scratchFolder() + QStringLiteral("/kept.zorv");
    ASSERT_TRUE(App::Savethefile(*FolderItem::GetFolderItem(copy)));
    const QStringList stored = storedSizes(copy);
    ASSERT_EQ(stored.size(), 2);
    Window3 *events = openList<Window3>(&App::_WindowsEventList_Action);
    SpanList *spans = openList<SpanList>(&App::_WindowsSpansList_Action);
    events->Show();
    spans->Show();
    ASSERT_GT(spans->Width(), 500) << "the span list opens widened";
    ASSERT_TRUE(App::Savethefile(*FolderItem::GetFolderItem(copy)));
    EXPECT_EQ(storedSizes(copy), stored) << "saved while open";
    events->Close();
    spans->Close();
    ASSERT_TRUE(App::Savethefile(*FolderItem::GetFolderItem(copy)));
    EXPECT_EQ(storedSizes(copy), stored) << "saved after closing";
}

} // namespace
