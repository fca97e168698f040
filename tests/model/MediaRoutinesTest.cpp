#include "model/GraphicsModule.h"
#include "model/GraphicsModule_media.h"
#include "platform/MenuBar.h"
#include "platform/MenuDispatcher.h"
#include "platform/ScriptedDialogs.h"
#include "platform/Speech.h"

#include <gtest/gtest.h>

using namespace GraphicsModule;

namespace {

QImage whitePicture(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(Qt::white);
    return picture;
}

// What the speech engine was asked to do, and whether it can speak at all.
class FakeSpeech : public SpeechBackend {
public:
    explicit FakeSpeech(QStringList &log, bool works) : m_log(log), m_works(works) {}
    bool say(const QString &text) override
    {
        m_log << "say:" + text;
        return m_works;
    }
    void stop() override { m_log << "stop"; }

private:
    QStringList &m_log;
    bool m_works;
};

class SpeechRoutines : public ::testing::Test {
protected:
    void install(bool works) { previous = Speech::setBackend(std::make_unique<FakeSpeech>(log, works)); }
    void TearDown() override
    {
        Speech::setBackend(std::move(previous));
        MenuDispatcher::setAppMenuBar(previousBar);
        canitspeek = true;
    }
    // An application bar holding a checked "Use speech" item.
    MenuItem *useSpeechItem()
    {
        previousBar = MenuDispatcher::appMenuBar();
        auto *menu = new MenuItem("Options");
        auto *item = new MenuItem("Use speech");
        item->setName("Musespeech");
        item->setChecked(true);
        menu->Append(item);
        bar.Append(menu);
        MenuDispatcher::setAppMenuBar(&bar);
        return item;
    }

    QStringList log;
    std::unique_ptr<SpeechBackend> previous;
    MenuBar bar;
    MenuBar *previousBar = nullptr;
};

// Stand-ins for the two media windows: all mediamapclose needs of them.
struct GetMediaWindow : Window {
    bool iamshowing = true;
};
struct ShowMediaWindow : Window {
    bool iamshowing = true;
};
struct OtherWindow : Window {
    bool iamshowing = true;
};

} // namespace

TEST(TrimPicture, CutsTheWhiteBelowTheLowestContentRow)
{
    struct Case {
        const char *name;
        QSize size;
        QPoint content; // (-1, -1): all white
        int height;     // expected
        bool same;      // the very same image comes back
    } cases[] = {
        {"content in row 49 of 300", {80, 300}, {40, 49}, 59, false},
        {"content in row 200 of 300", {80, 300}, {40, 200}, 210, false},
        {"content within 10 rows of the bottom", {80, 300}, {0, 291}, 300, true},
        {"bottom-left pixel keeps all", {80, 300}, {0, 299}, 300, true},
        {"all white and tall", {80, 300}, {-1, -1}, 10, false},
        {"all white, 10 rows", {80, 10}, {-1, -1}, 10, true},
        {"all white, 4 rows", {80, 4}, {-1, -1}, 4, true},
        {"content in the top row", {80, 300}, {79, 0}, 10, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QImage picture = whitePicture(c.size.width(), c.size.height());
        if (c.content.x() >= 0)
            picture.setPixel(c.content, qRgb(254, 255, 255)); // anything but pure white counts
        const QImage before = picture;
        trimpicture(picture);
        EXPECT_EQ(picture.width(), c.size.width());
        EXPECT_EQ(picture.height(), c.height);
        EXPECT_EQ(picture.cacheKey() == before.cacheKey(), c.same);
        EXPECT_EQ(picture, before.copy(0, 0, before.width(), c.height)); // only the bottom is cut
    }
}

// A screen's picture (two or three pixels a point) is cut in points, as
// the same drawing at a pixel a point is: a point counts as drawn where its
// middle row is. The faint edge of a name drawn at the screen's
// resolution, reaching into the top of the next point, does not count: at
// a pixel a point that row is white, and the copy would grow by a row with
// the scale. A box's solid edge there does: a pixel a point rounds the box
// into the point.
TEST(TrimPicture, APictureOfAScreensRatioIsCutWhereItsPointsAreDrawn)
{
    struct Case {
        const char *name;
        double ratio;
        int row;    // the lowest row drawn, in pixels, below points 95 to 99 drawn whole
        QRgb ink;
        int height; // points kept
    } cases[] = {
        {"the lower half of point 100", 2, 201, qRgb(200, 200, 200), 110},
        {"only the top of point 100: a glyph's faint edge", 2, 200, qRgb(200, 200, 200), 109},
        {"only the top of point 100: a box's solid edge", 2, 200, qRgb(20, 120, 200), 110},
        {"the middle of point 100", 3, 301, qRgb(200, 200, 200), 110},
        {"the bottom of point 100", 3, 302, qRgb(0, 0, 0), 109},
        {"a pixel a point", 1, 100, qRgb(250, 250, 250), 110},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QImage picture = whitePicture(int(80 * c.ratio), int(300 * c.ratio));
        picture.setDevicePixelRatio(c.ratio);
        for (int y = int(95 * c.ratio); y < int(100 * c.ratio); ++y)
            picture.setPixel(7, y, qRgb(0, 0, 0));
        picture.setPixel(7, c.row, c.ink);
        trimpicture(picture);
        EXPECT_EQ(picture.height(), int(c.height * c.ratio));
        EXPECT_EQ(picture.devicePixelRatio(), c.ratio);
    }
}

// A short cut shares the rows of the uncut picture: drawing on the result
// must not reach the picture it came from.
TEST(TrimPicture, DrawingOnTheResultLeavesTheUncutPictureAlone)
{
    QImage picture = whitePicture(20, 100);
    picture.setPixel(3, 70, qRgb(0, 0, 0));
    const QImage before = picture;
    trimpicture(picture);
    ASSERT_EQ(picture.height(), 80);
    picture.setPixel(3, 10, qRgb(1, 2, 3));
    picture.fill(Qt::black);
    EXPECT_EQ(before.pixel(3, 10), qRgb(255, 255, 255));
    EXPECT_EQ(before.pixel(3, 79), qRgb(255, 255, 255));
    EXPECT_EQ(picture.pixel(3, 79), qRgb(0, 0, 0));
}

TEST(TrimPicture, KeepsEveryRowAboveTheCut)
{
    QImage picture = whitePicture(20, 100);
    for (int y = 0; y < 30; ++y)
        picture.setPixel(y % 20, y, qRgb(y, 0, 0));
    trimpicture(picture);
    ASSERT_EQ(picture.height(), 39);
    for (int y = 0; y < 30; ++y)
        EXPECT_EQ(picture.pixel(y % 20, y), qRgb(y, 0, 0)) << y;
}

// A premultiplied picture is cut where its unpremultiplied copy would be:
// white at any opacity is background, a transparent pixel is content.
TEST(TrimPicture, PremultipliedPicturesCutLikeTheirPlainCopies)
{
    const QRgb pixels[] = {qRgba(255, 255, 255, 128), qRgba(0, 0, 0, 0), qRgba(254, 255, 255, 200),
                           qRgba(255, 255, 255, 1), qRgba(250, 250, 250, 255)};
    for (const QRgb pixel : pixels) {
        SCOPED_TRACE(pixel);
        QImage premultiplied(30, 80, QImage::Format_ARGB32_Premultiplied);
        premultiplied.fill(Qt::white);
        premultiplied.setPixelColor(5, 40, QColor::fromRgba(pixel));
        QImage plain = premultiplied.convertToFormat(QImage::Format_ARGB32);
        trimpicture(premultiplied);
        trimpicture(plain);
        EXPECT_EQ(premultiplied.height(), plain.height());
        EXPECT_EQ(premultiplied.format(), QImage::Format_ARGB32_Premultiplied);
    }
}

TEST_F(SpeechRoutines, SpeakingInterruptsAndAsksNothing)
{
    install(true);
    Speakit("Battle of Hastings\r1066");
    stopspeakingit();
    EXPECT_EQ(log, QStringList({"say:Battle of Hastings\r1066", "stop"}));
    EXPECT_TRUE(ScriptedDialogs::shown().isEmpty());
    EXPECT_TRUE(canitspeek);
}

TEST_F(SpeechRoutines, WithoutSpeechTheUserIsToldAndSpeechIsSwitchedOff)
{
    MenuItem *useSpeech = useSpeechItem();
    install(false);
    Speakit("Battle of Hastings");
    EXPECT_EQ(ScriptedDialogs::messages(), QStringList({"no speech in extension folder"}));
    EXPECT_FALSE(useSpeech->Checked());
    EXPECT_FALSE(canitspeek);

    stopspeakingit(); // its callers expect it to return quietly
    EXPECT_EQ(ScriptedDialogs::messages().size(), 1);
}

TEST_F(SpeechRoutines, WithoutSpeechOrMenuTheRoutineStillGoesOn)
{
    previousBar = MenuDispatcher::appMenuBar();
    MenuDispatcher::setAppMenuBar(nullptr);
    install(false);
    Speakit("x");
    EXPECT_FALSE(canitspeek);
    EXPECT_EQ(ScriptedDialogs::lastMessage(), "no speech in extension folder");
}

TEST(MediaMapClose, HidesBothMediaWindowsAndNothingElse)
{
    auto *getMedia = Window::Make<GetMediaWindow>();
    auto *showMedia = Window::Make<ShowMediaWindow>();
    auto *other = Window::Make<OtherWindow>();
    for (Window *w : std::initializer_list<Window *>{getMedia, showMedia, other})
        w->Show();

    mediamapcloseOf<GetMediaWindow, ShowMediaWindow>();
    EXPECT_FALSE(getMedia->Visible());
    EXPECT_FALSE(getMedia->iamshowing);
    EXPECT_FALSE(showMedia->Visible());
    EXPECT_FALSE(showMedia->iamshowing);
    EXPECT_FALSE(getMedia->isClosed()) << "hidden, not closed";
    EXPECT_TRUE(other->Visible());
    EXPECT_TRUE(other->iamshowing);

    for (Window *w : std::initializer_list<Window *>{getMedia, showMedia, other})
        w->Close();
}

TEST(MediaMapClose, WithoutMediaWindowsNoneIsMade)
{
    const int before = Window::WindowCount();
    mediamapcloseOf<GetMediaWindow, ShowMediaWindow>();
    EXPECT_EQ(Window::WindowCount(), before);
}
