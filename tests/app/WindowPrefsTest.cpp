// The window placement row in the temporary database: made at start-up,
// applied by a window while its flag is set, stored when it closes, and the
// file gone at the end of the run.

#include "AppStartFixture.h"

#include "app/WindowPrefs.h"
#include "platform/Database.h"
#include "platform/RecordSet.h"
#include "platform/ScreenPlacement.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>

#include <sys/stat.h>

namespace {

// Runs the storing and applying of window placements against a real temporary database, with one
// plain window standing in for each kind of window. Set-up makes a new database and window for
// each test through the shared RecordsModule globals, and the tests that make or close the
// database again change those same globals. A typical test places the window, stores it, moves it
// elsewhere and applies the row, so that a matching frame can only have come from the database.
// Frames are listed as top, left, height, width throughout.
class WindowPrefsTest : public AppStartFixture {
protected:
    void SetUp() override
    {
        AppStartFixture::SetUp();
        RecordsModule::tempisopened = App::createtemp();
        // A fatal failure in set-up makes GoogleTest skip the test body, so no test runs with
        // window still null.
        ASSERT_TRUE(RecordsModule::tempisopened);
        window = Window::Make<Window>();
    }

    // Gives -1 when there is no row, a value no test expects, so a missing row cannot pass for a
    // column holding 0.
    static int column(const char *name)
    {
        auto row = WindowPrefs::selectRow();
        return row ? row->Field(name).IntegerValue() : -1;
    }

    // Height comes before width here, but setSize takes the width first. The tests use unequal
    // sides, so a swap of the two shows.
    static void place(Window &w, int top, int left, int height, int width)
    {
        w.setTop(top);
        w.setLeft(left);
        w.setSize(width, height);
    }

    static QList<int> frame(const Window &w) { return {w.Top(), w.Left(), w.Height(), w.Width()}; }

    // This process's open files that had the name path, as /proc/self/fd
    // links them (the link names the file's last name).
    static QStringList heldFiles(const QString &path)
    {
        QStringList held;
        // QDir::System is needed because a link to a file without a name counts as broken, and Qt
        // lists broken links only with this filter.
        QDirIterator fds(QStringLiteral("/proc/self/fd"), QDir::Files | QDir::System);
        while (fds.hasNext()) {
            const QString link = fds.next();
            const QString target = QFileInfo(link).symLinkTarget();
            // Linux adds " (deleted)" to the link's target once the file's name is gone, so both
            // forms count as the same file.
            if (target == path || target == path + QStringLiteral(" (deleted)"))
                held << link;
        }
        return held;
    }

    Window *window = nullptr;
};

TEST_F(WindowPrefsTest, TheFirstRowHasItsFlagAndEmptyColumns)
{
    auto rows = RecordsModule::T_db->SQLSelect("SELECT * FROM windowprefs");
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(rows->RecordCount(), 1);
    EXPECT_EQ(rows->FieldCount(), 41);
    rows->MoveFirst();
    EXPECT_TRUE(rows->Field("flag").BooleanValue());
    EXPECT_EQ(rows->Field("window3H").IntegerValue(), 0);
    EXPECT_EQ(rows->Field("NGraph").StringValue(), "");
    EXPECT_EQ(WindowPrefs::readText(WindowPrefs::PictureTextColumn), "");
}

// The database's file is in the temporary folder under no name from its
// making on, so that however the run ends nothing of it stays there; only
// the run holds it, readable by its owner alone.
TEST_F(WindowPrefsTest, TheDatabaseFileHasNoNameIsOwnerOnlyAndGoneAtTheEnd)
{
    const QString first = RecordsModule::T_file->AbsolutePath();
    EXPECT_TRUE(first.startsWith(SpecialFolder::Temporary()->AbsolutePath()));
    EXPECT_FALSE(QFileInfo::exists(first));
    const QStringList held = heldFiles(first);
    // Fatal on a mismatch, because held[0] is read next.
    ASSERT_EQ(held.size(), 1);
    struct stat info {};
    // stat follows the /proc link to the open file itself, which works although its path no longer
    // exists.
    ASSERT_EQ(::stat(QFile::encodeName(held[0]).constData(), &info), 0);
    // The mask keeps the group and other bits: mode 0600 gives 0, while 0640 would give 040.
    EXPECT_EQ(info.st_mode & 077, 0u);
    // With no links left, the kernel frees the file when its last descriptor closes, even after a
    // crash.
    EXPECT_EQ(info.st_nlink, 0u);
    EXPECT_GT(info.st_size, 0) << "the table and its row are in the file";

    // Making it again gives a new file and lets the old one go.
    ASSERT_TRUE(App::createtemp());
    const QString second = RecordsModule::T_file->AbsolutePath();
    EXPECT_NE(second, first);
    EXPECT_EQ(heldFiles(first), QStringList());
    EXPECT_EQ(heldFiles(second).size(), 1);
    // 0 and not -1 shows that the new database has its row too.
    EXPECT_EQ(column("window3T"), 0);

    App::Event_Close();
    EXPECT_EQ(heldFiles(second), QStringList());
    EXPECT_FALSE(QFileInfo::exists(second));
    EXPECT_FALSE(RecordsModule::tempisopened);
    EXPECT_EQ(App::theerrorapp, "A44");
}

TEST_F(WindowPrefsTest, WithoutATemporaryFolderNoDatabaseIsMadeAndNothingIsSaid)
{
    // A null result means the variable was unset, as opposed to set but empty; the restoring below
    // tells the two apart.
    const QByteArray tmp = qgetenv("TMPDIR");
    const QString blocker = SpecialFolder::Temporary()->AbsolutePath() + "/not-a-folder";
    // A plain file where a parent folder would have to be, so the path below it can be neither
    // opened nor created.
    QFile(blocker).open(QIODevice::WriteOnly);
    qputenv("TMPDIR", (blocker + "/tmp").toUtf8());
    const bool made = App::createtemp();
    // The environment belongs to the whole process, so it is put back before anything is checked.
    tmp.isNull() ? qunsetenv("TMPDIR") : qputenv("TMPDIR", tmp);
    QFile::remove(blocker);
    EXPECT_FALSE(made);
    RecordsModule::tempisopened = made;

    // Set from the start, so that the refusal below comes from the missing database and not from a
    // clear flag.
    bool flag = true;
    place(*window, 50, 60, 200, 300);
    WindowPrefs::storePlacement(*window, WindowPrefs::EventList, flag);
    EXPECT_FALSE(WindowPrefs::applyPlacement(*window, WindowPrefs::EventList, flag));
    EXPECT_EQ(frame(*window), (QList<int>{50, 60, 200, 300}));
}

TEST_F(WindowPrefsTest, AWindowReopensWhereItWasClosed)
{
    bool flag = false;
    place(*window, 40, 30, 200, 300);
    EXPECT_FALSE(WindowPrefs::applyPlacement(*window, WindowPrefs::EventList, flag))
        << "before its first closing a window keeps its layout placement";
    EXPECT_EQ(frame(*window), (QList<int>{40, 30, 200, 300}));

    place(*window, 120, 80, 250, 410);
    // The flag is passed by reference, and storing sets it; that is what lets the next opening
    // apply the row.
    WindowPrefs::storePlacement(*window, WindowPrefs::EventList, flag);
    EXPECT_TRUE(flag);
    EXPECT_EQ(column("window3T"), 120);
    EXPECT_EQ(column("window3W"), 410);

    place(*window, 10, 10, 100, 100);
    EXPECT_TRUE(WindowPrefs::applyPlacement(*window, WindowPrefs::EventList, flag));
    EXPECT_EQ(frame(*window), (QList<int>{120, 80, 250, 410}));
    EXPECT_TRUE(flag) << "the list applies the row at every opening";

    // A second store updates the one row.
    place(*window, 7, 8, 150, 160);
    WindowPrefs::storePlacement(*window, WindowPrefs::EventList, flag);
    EXPECT_EQ(RecordsModule::T_db->SQLSelect("SELECT * FROM windowprefs")->RecordCount(), 1);
    EXPECT_EQ(column("window3T"), 7);
}

TEST_F(WindowPrefsTest, TheCategoryWindowsWidthAndHeightGoToTheirOwnColumns)
{
    bool flag = false;
    place(*window, 100, 90, 333, 444);
    WindowPrefs::storePlacement(*window, WindowPrefs::Categories, flag);
    EXPECT_EQ(column("wcategoriesH"), 333);
    EXPECT_EQ(column("wcategoriesW"), 444);
    EXPECT_EQ(column("window3H"), 0) << "no other window's columns change";
}

TEST_F(WindowPrefsTest, AnEditorAppliesALoadedRowOnce)
{
    ASSERT_TRUE(RecordsModule::T_db->SQLExecute("UPDATE windowprefs SET window1T = 210, window1L = 220"));
    place(*window, 5, 6, 200, 300);
    bool flag = true;
    // With the last argument true the flag is cleared once the row is applied; the event list's
    // calls leave it out and their flag stays set.
    EXPECT_TRUE(WindowPrefs::applyPlacement(*window, WindowPrefs::EventEditor, flag, true));
    EXPECT_EQ(frame(*window), (QList<int>{210, 220, 200, 300})) << "an editor keeps its size";
    EXPECT_FALSE(flag);
    place(*window, 5, 6, 200, 300);
    EXPECT_FALSE(WindowPrefs::applyPlacement(*window, WindowPrefs::EventEditor, flag, true));
    EXPECT_EQ(window->Top(), 5);
}

TEST_F(WindowPrefsTest, PlacementTextsOfFiveFieldsPlaceThePictureWindows)
{
    place(*window, 11, 12, 130, 140);
    EXPECT_EQ(WindowPrefs::placementText("NG", *window), "NG,11,12,130,140");
    WindowPrefs::storeText(WindowPrefs::PictureColumn, WindowPrefs::placementText("NG", *window));
    EXPECT_EQ(WindowPrefs::readText(WindowPrefs::PictureColumn), "NG,11,12,130,140");

    struct Case {
        const char *text;
        bool applied;
        QList<int> frame;
    };
    // A text needs exactly five fields: four or six are refused and the window keeps 1, 2, 100,
    // 110. A field that is no number, or is empty, does not refuse the text.
    const Case cases[] = {
        {"NGT,50,60,170,180", true, {50, 60, 170, 180}},
        {"NG,50,60,170", false, {1, 2, 100, 110}},
        {"NG,50,60,170,180,9", false, {1, 2, 100, 110}},
        {"", false, {1, 2, 100, 110}},
        // A top of 0 would put the title bar above the screen: it comes down.
        {"NG,x,60,,180", true, {-1, 60, 0, 180}},
    };
    // The least top that keeps the title bar visible: with the available area starting at 0 and a
    // title bar of 30, a stored top of 0 becomes 30.
    const int firstTop = QGuiApplication::primaryScreen()->availableGeometry().top() + titleBarHeightOf(*window);
    for (const Case &c : cases) {
        place(*window, 1, 2, 100, 110);
        EXPECT_EQ(WindowPrefs::applyPlacementText(*window, c.text), c.applied) << c.text;
        // An expected height of 0 marks the case where only top and left are compared; its -1 is a
        // placeholder, replaced by firstTop.
        if (c.frame[2] > 0)
            EXPECT_EQ(frame(*window), c.frame) << c.text;
        else
            EXPECT_EQ(QList<int>({window->Top(), window->Left()}), QList<int>({firstTop, c.frame[1]})) << c.text;
    }
}

} // namespace
