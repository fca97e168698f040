// Record pictures behind a timeline view: the lookup in the record's media,
// the fit to the window or to the media rectangle, the fading mask, and the
// pictures that cannot be shown.

#include "TimelineFixture.h"

#include "app/Menu.h"
#include "lists/SpanList.h"
#include "media/WshowMedia.h"
#include "platform/Canvas.h"
#include "platform/Clipboard.h"
#include "platform/GroupBox.h"
#include "platform/MenuDispatcher.h"
#include "platform/Picture.h"
#include "platform/RadioButton.h"
#include "platform/Slider.h"
#include "platform/TextArea.h"
#include "dialogs/WbackgroundTransparency.h"

#include <QImage>
#include <QPainter>

using namespace RecordsModule;

namespace {

class RecordPictures : public TimelineFixture {
protected:
    void SetUp() override
    {
        TimelineFixture::SetUp();
        main().setSize(600, 420);
        ScriptedDialogs::clear();
    }
    // Event 1 has these media entries (kind, name) and these stored paths.
    static void giveMedia(const QString &header, const QStringList &entries, const QMap<QString, QString> &paths)
    {
        MediaDic.SetValue(QStringLiteral("E1"), header + entries.join(QStringLiteral("\t\t")));
        for (auto it = paths.begin(); it != paths.end(); ++it)
            getfileinfodic.SetValue(QStringLiteral("E1p") + it.key(), it.value());
    }
    void TearDown() override
    {
        MediaDic = {};
        getfileinfodic = {};
        TimelineFixture::TearDown();
    }
    Picture &backdrop() { return *main().CLine->Backdrop(); }
};

const QString cannotFind = QStringLiteral("It seems ZORV can not find picture for record:");

} // namespace

TEST_F(RecordPictures, FitsThePictureToTheWindowOrTheMediaRectangle)
{
    struct Case {
        int w, h;
        bool rectangle;
        QRect expected;
    } cases[] = {
        {100, 50, false, QRect(0, 50, 600, 300)},
        {50, 100, false, QRect(200, 0, 200, 400)},
        {30, 30, true, QRect(0, 0, 55, 55)}, // 90 x 90 at (-35, -35): only its lower right shows
    };
    NewTimelineW &w = main();
    for (const Case &c : cases) {
        w.Background_scale_to_rectangle = c.rectangle;
        const QString path = pictureFile(QStringLiteral("p.png"), c.w, c.h);
        w.Backgroundaddpic(*FolderItem::GetFolderItem(path));
        ASSERT_NE(w.CLine->Backdrop(), nullptr);
        EXPECT_EQ(backdrop().Width(), 600);
        EXPECT_EQ(backdrop().Height(), 400);
        const QRect box = redBox(backdrop());
        EXPECT_NEAR(box.left(), c.expected.left(), 1) << c.w << "x" << c.h;
        EXPECT_NEAR(box.top(), c.expected.top(), 1) << c.w << "x" << c.h;
        EXPECT_NEAR(box.width(), c.expected.width(), 1) << c.w << "x" << c.h;
        EXPECT_NEAR(box.height(), c.expected.height(), 1) << c.w << "x" << c.h;
    }
    EXPECT_TRUE(ScriptedDialogs::messages().isEmpty());
}

TEST_F(RecordPictures, TheMaskFadesByTheTransparencyValue)
{
    NewTimelineW &w = main();
    w.background_transparency_value = 200;
    w.Backgroundaddpic(*FolderItem::GetFolderItem(pictureFile(QStringLiteral("p.png"), 60, 40)));
    EXPECT_EQ(backdrop().Mask()->Pixel(300, 200), RGB(200, 200, 200));
    // Drawn over white, the faded red is mostly white.
    QImage out(600, 400, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::white);
    QPainter p(&out);
    backdrop().drawInto(p, QRectF(0, 0, 600, 400), QRectF(0, 0, 600, 400));
    p.end();
    const QColor c = out.pixelColor(300, 200);
    EXPECT_EQ(c.red(), 255);
    EXPECT_NEAR(c.green(), 200, 3);
}

TEST_F(RecordPictures, APictureThatCannotBeShownKeepsTheBackdrop)
{
    NewTimelineW &w = main();
    const QString good = pictureFile(QStringLiteral("good.png"), 60, 40);
    const QString empty = QDir(TestSupport::scratchFolder()).filePath(QStringLiteral("empty.png"));
    QFile(empty).open(QIODevice::WriteOnly);
    const QString folder = TestSupport::scratchFolder();
    struct Case {
        const char *what;
        QString path;
        int windowHeight;
    } cases[] = {
        {"missing file", folder + QStringLiteral("/none.png"), 420},
        {"no picture in the file", empty, 420},
        {"a folder", folder, 420},
    };
    for (const Case &c : cases) {
        w.setSize(600, 420);
        w.Backgroundaddpic(*FolderItem::GetFolderItem(good));
        const auto before = w.CLine->Backdrop();
        w.setSize(600, c.windowHeight);
        ScriptedDialogs::clear();
        w.Backgroundaddpic(*FolderItem::GetFolderItem(c.path));
        EXPECT_TRUE(ScriptedDialogs::lastMessage().startsWith(cannotFind)) << c.what;
        EXPECT_EQ(w.CLine->Backdrop(), before) << c.what;
    }
}

TEST_F(RecordPictures, TheLookupTakesTheFirstPictureWithAStoredPath)
{
    NewTimelineW &w = main();
    const QString path = pictureFile(QStringLiteral("second.png"), 100, 50);
    struct Case {
        const char *what;
        QString header;
        QStringList entries;
        QMap<QString, QString> paths;
        bool found;
    } cases[] = {
        {"no media", QString(), {}, {}, false},
        {"no pictures counted", "00,01,00,00;", {"s\tsong", "p\tpic"}, {{"pic", path}}, false},
        {"no picture with a path", "01,01,00,00;", {"s\tsong", "p\tpic"}, {}, false},
        {"a relative path", "01,00,00,00;", {"p\tpic"}, {{"pic", "second.png"}}, false},
        {"first without a path", "02,00,00,00;", {"p\tfirst", "P\tsecond"}, {{"second", path}}, true},
    };
    for (const Case &c : cases) {
        MediaDic = {};
        getfileinfodic = {};
        if (!c.header.isNull())
            giveMedia(c.header, c.entries, c.paths);
        w.CLine->setBackdrop(nullptr);
        EXPECT_EQ(w.BackgroundpicDicDoFile(QStringLiteral("E1")), c.found) << c.what;
        EXPECT_EQ(w.CLine->Backdrop() != nullptr, c.found) << c.what;
    }
    // Blanking wipes the picture and keeps the backdrop.
    w.backgroundBlank();
    EXPECT_TRUE(redBox(backdrop()).isEmpty());
}

// "pic on timeline" on shows the panel's record's picture at once; off
// blanks the view's backdrop; a panel showing a note draws nothing.
TEST_F(RecordPictures, PicOnTimelineFollowsThePanelsRecord)
{
    NewTimelineW &w = main();
    buildMain();
    w.Show();
    ASSERT_EQ(w.etoprint[1], 1);
    giveMedia(QStringLiteral("01,00,00,00;"), {QStringLiteral("p\tpic")},
              {{QStringLiteral("pic"), pictureFile(QStringLiteral("p.png"), 100, 50)}});
    w.EditField1->hide();
    MenuDispatcher::choose(mediatest());
    EXPECT_TRUE(w.backgroundDoDraw);
    EXPECT_EQ(w.CLine->Backdrop(), nullptr);
    w.Event_EnableMenuItems();
    EXPECT_TRUE(mediatest()->Checked());
    w._mediatest_Action();
    EXPECT_FALSE(w.backgroundDoDraw);

    w.EditField1->show();
    w.tabrecord = 1;
    w.mytype = QStringLiteral("N");
    w._mediatest_Action();
    EXPECT_EQ(w.CLine->Backdrop(), nullptr);
    w._mediatest_Action();
    w.mytype = QStringLiteral("E");
    w._mediatest_Action();
    ASSERT_NE(w.CLine->Backdrop(), nullptr);
    EXPECT_FALSE(redBox(backdrop()).isEmpty());
    w._mediatest_Action();
    EXPECT_TRUE(redBox(backdrop()).isEmpty());
}

// With a span in the panel, "pic on timeline" also points the span list,
// made hidden when it is not open, at that span's row in time order.
TEST_F(RecordPictures, PicOnTimelinePointsTheSpanListAtThePanelsSpan)
{
    NewTimelineW &w = main();
    buildMain();
    w.Show();
    ASSERT_GT(w.printedspans.size(), 2u);
    const int span = w.printedspans[2];
    w.EditField1->show();
    w.tabrecord = 2;
    w.mytype = QStringLiteral("S");
    w._mediatest_Action();
    SpanList *list = SpanList::Instance();
    EXPECT_TRUE(list->isHidden());
    EXPECT_TRUE(list->messagefrom);
    EXPECT_EQ(list->Windex, w.index);
    EXPECT_EQ(Ssorted[std::size_t(list->AV + 1)], span);
    list->Close();
}

// The sheet starts from the window's values; the slider fades the picture
// shown at once, OK stores the fitting for later pictures.
TEST_F(RecordPictures, TheSettingsSheetFadesAtOnceAndFitsLater)
{
    NewTimelineW &w = main();
    w.Show();
    w.background_transparency_value = 40;
    w.Background_scale_to_rectangle = true;
    w.Backgroundaddpic(*FolderItem::GetFolderItem(pictureFile(QStringLiteral("p.png"), 60, 40)));
    EXPECT_TRUE(w._backgroundTransparency_Action());
    WbackgroundTransparency *sheet = nullptr;
    for (int i = 0; i < Window::WindowCount() && !sheet; ++i)
        sheet = dynamic_cast<WbackgroundTransparency *>(Window::WindowAt(i));
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->Slider1->Value(), 40);
    EXPECT_FALSE(sheet->RadioButton1[0]->Value());
    EXPECT_TRUE(sheet->RadioButton1[1]->Value());
    sheet->Slider1->setValue(230);
    EXPECT_EQ(w.background_transparency_value, 230);
    EXPECT_EQ(backdrop().Mask()->Pixel(5, 5), RGB(230, 230, 230));
    sheet->RadioButton1[0]->setValue(true);
    EXPECT_TRUE(w.Background_scale_to_rectangle); // only OK stores it
    sheet->PushButton1_Action();
    EXPECT_FALSE(w.Background_scale_to_rectangle);
    EXPECT_TRUE(sheet->isClosed() || !sheet->isVisible());
}

// The copy has the record picture underneath the timeline; a copy picture
// that cannot be made leaves the clipboard as it was.
TEST_F(RecordPictures, CopyWithMediaPicsPutsThePictureUnderTheView)
{
    NewTimelineW &w = main();
    buildMain();
    w.Show();
    MenuDispatcher::choose(EditCopy());
    const QImage plain = Clipboard().Picture();
    w.Backgroundaddpic(*FolderItem::GetFolderItem(pictureFile(QStringLiteral("p.png"), 60, 40)));
    EXPECT_TRUE(w._copyCopymediapics_Action());
    const QImage withPicture = Clipboard().Picture();
    ASSERT_FALSE(withPicture.isNull());
    EXPECT_EQ(withPicture.width(), plain.width());
    // Trimmed below the picture's last row, 399, when the timeline ends above it.
    EXPECT_EQ(withPicture.height(), std::max(plain.height(), 409));
    // Where the plain copy is white, the record picture shows.
    int whites = 0, reds = 0;
    for (int y = 0; y < plain.height(); y += 7)
        for (int x = 0; x < plain.width(); x += 7)
            if (QColor(plain.pixel(x, y)) == QColor(Qt::white)) {
                ++whites;
                const QColor c(withPicture.pixel(x, y));
                reds += c.red() > 200 && c.green() < 60;
            }
    EXPECT_GT(whites, 100);
    EXPECT_EQ(reds, whites);

    {
        Clipboard c;
        c.setText(QStringLiteral("kept"));
        c.Close();
    }
    Picture::setFailureHook([](int, int, int) { return true; });
    w._copyCopymediapics_Action();
    Picture::setFailureHook(nullptr);
    EXPECT_EQ(ScriptedDialogs::lastMessage(), QStringLiteral("no memory for buffer"));
    EXPECT_EQ(Clipboard().Text(), QStringLiteral("kept"));
}

TEST_F(RecordPictures, MediaOpensTheViewerOnThePanelsRecord)
{
    NewTimelineW &w = main();
    buildMain();
    w.Show();
    w.EditField1->show();
    w.mytype = QStringLiteral("S");
    w.myRecord = 1;
    w.Event_EnableMenuItems();
    EXPECT_TRUE(TimeLineMedia()->Enabled());
    EXPECT_FALSE(w._TimeLineMedia_Action());
    WshowMedia *viewer = WshowMedia::Instance();
    EXPECT_EQ(viewer->thesentkey, QStringLiteral("S") + QString::number(w.printedspans[1]));
    EXPECT_EQ(RecordsModule::whichtimelineformedia, &w);
    viewer->Close();
}

// The rectangle stays centred on the press point whichever way the drag
// went, and each view keeps its own.
TEST_F(RecordPictures, TheMediaRectangleIsCentredOnThePress)
{
    NewTimelineW &w = main();
    w.setMediaRectangle(false, 200, 150, 260, 190);
    EXPECT_EQ((std::vector<int>{w.Background_user_X, w.Background_User_Y, w.Background_user_width,
                                w.Background_user_height}),
              (std::vector<int>{200, 150, 60, 40}));
    w.setMediaRectangle(true, 200, 150, 140, 110);
    EXPECT_EQ((std::vector<int>{w.backgroundC_user_X, w.backgroundC_user_Y, w.backgroundC_user_width,
                                w.backgroundC_user_height}),
              (std::vector<int>{200, 150, 60, 40}));
    EXPECT_EQ(w.Background_user_X, 200);
    // A picture fitted to it is placed from its top-left corner.
    w.Background_scale_to_rectangle = true;
    w.Backgroundaddpic(*FolderItem::GetFolderItem(pictureFile(QStringLiteral("p.png"), 60, 40)));
    const QRect box = redBox(backdrop());
    EXPECT_EQ(box.topLeft(), QPoint(170, 130));
    EXPECT_NEAR(box.width(), 60, 1);
}
