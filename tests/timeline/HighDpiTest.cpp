// The timeline on a screen of scale factor 1.5 and 2: what each view draws,
// through the user's steps, compared with scale 1, and what leaves the
// program (a copy, a print) at its scale-1 size. A scale factor is taken
// only before the application starts, so each scale runs in a child
// process of this program (DISABLED_ below) that writes what it drew;
// this test compares the children's pictures. ZORV_SHOTS=<folder> keeps
// them to look at.

#include "TimelineFixture.h"

#include "ScaledChild.h"

#include "lists/WSpanCompare.h"
#include "media/MediaRefs.h"
#include "media/WshowMedia.h"
#include "model/RecordsModule_menus.h"
#include "picture/NewGraph.h"
#include "platform/Canvas.h"
#include "platform/FolderItem.h"
#include "platform/ScrollBar.h"
#include "platform/TextArea.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QLineEdit>
#include <QProcess>
#include <QTextStream>
#include <QWindow>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The steps a child draws, in order, each a picture of the view's canvas.
const char *const steps[] = {"line",          "line-zoomed", "line-stretched", "line-resized", "record-picture",
                             "clock",         "clock-resized", "picture", "span-sizes", "media"};

// A photo's colours change from pixel to pixel: enlarged from fewer pixels
// it shows rows repeated.
QImage grainyPhoto(int width, int height)
{
    QImage photo(width, height, QImage::Format_RGB32);
    for (int y = 0; y < photo.height(); ++y)
        for (int x = 0; x < photo.width(); ++x) {
            const int grain = int((quint32(x) * 2654435761u ^ quint32(y) * 40503u) >> 27) - 16;
            photo.setPixel(x, y, qRgb(std::clamp(255 * x / photo.width() + grain, 0, 255), 120,
                                      std::clamp(255 * y / photo.height() + grain, 0, 255)));
        }
    return photo;
}

void sendKey(QWidget &w, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString &text)
{
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, key, modifiers, text);
        QApplication::sendEvent(&w, &event);
    }
    QCoreApplication::processEvents();
}

// A mouse event on the canvas at a point of its own, along the window
// system's path (the canvas maps it to the handlers).
void sendMouse(QWidget &canvas, QEvent::Type type, QPoint at, Qt::MouseButtons buttons,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(at), canvas.mapToGlobal(QPointF(at)), button, buttons, modifiers);
    QApplication::sendEvent(&canvas, &event);
}

void click(QWidget &canvas, QPoint at, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    sendMouse(canvas, QEvent::MouseButtonPress, at, Qt::LeftButton, modifiers);
    sendMouse(canvas, QEvent::MouseButtonRelease, at, Qt::NoButton, modifiers);
}

void drag(QWidget &canvas, QPoint from, QPoint to, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    sendMouse(canvas, QEvent::MouseButtonPress, from, Qt::LeftButton, modifiers);
    sendMouse(canvas, QEvent::MouseMove, (from + to) / 2, Qt::LeftButton, modifiers);
    sendMouse(canvas, QEvent::MouseMove, to, Qt::LeftButton, modifiers);
    sendMouse(canvas, QEvent::MouseButtonRelease, to, Qt::NoButton, modifiers);
    QCoreApplication::processEvents();
}

QImage opaque(const QImage &image)
{
    return image.convertToFormat(QImage::Format_RGB32);
}

// The colour most of a picture has: the canvas's own behind the drawing.
QRgb backgroundOf(const QImage &image)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb most = 0;
    int count = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > count)
            most = it.key(), count = it.value();
    return most;
}

// Blocks of 8 x 8 points unlike each other in the picture at scale 1 and
// the scaled one brought down to scale 1's size: one has ink (a few
// pixels away from the background) where the other has none in that block
// or the blocks around it, or their mean colours differ by more than a
// grey step of 48 in a channel. Text rasterised at another size, or a line
// half a point off (a one-point line at scale 2 covers two half rows of
// points), moves ink within a block or to the next; a missing name, label,
// line or span leaves a region without ink.
int differingBlocks(const QImage &one, const QImage &scaled, int &blocks)
{
    const QImage a = opaque(one);
    const QImage b = opaque(scaled.scaled(one.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    const QRgb back = backgroundOf(a);
    const auto inked = [back](QRgb p) {
        return std::max({std::abs(qRed(p) - qRed(back)), std::abs(qGreen(p) - qGreen(back)),
                         std::abs(qBlue(p) - qBlue(back))}) > 40;
    };
    const int across = a.width() / 8, down = a.height() / 8;
    std::vector<char> inkA(std::size_t(across * down)), inkB(inkA.size());
    std::vector<bool> meanDiffers(inkA.size());
    for (int by = 0; by < down; ++by)
        for (int bx = 0; bx < across; ++bx) {
            long sum[2][3] = {};
            int ink[2] = {};
            for (int y = by * 8; y < by * 8 + 8; ++y)
                for (int x = bx * 8; x < bx * 8 + 8; ++x) {
                    const QRgb pa = a.pixel(x, y), pb = b.pixel(x, y);
                    sum[0][0] += qRed(pa), sum[0][1] += qGreen(pa), sum[0][2] += qBlue(pa);
                    sum[1][0] += qRed(pb), sum[1][1] += qGreen(pb), sum[1][2] += qBlue(pb);
                    ink[0] += inked(pa);
                    ink[1] += inked(pb);
                }
            const std::size_t i = std::size_t(by * across + bx);
            inkA[i] = ink[0] >= 2;
            inkB[i] = ink[1] >= 2;
            for (int c = 0; c < 3; ++c)
                meanDiffers[i] = meanDiffers[i] || std::abs(sum[0][c] - sum[1][c]) / 64 > 48;
        }
    const auto inkNear = [&](const std::vector<char> &ink, int bx, int by) {
        for (int y = std::max(0, by - 1); y <= std::min(down - 1, by + 1); ++y)
            for (int x = std::max(0, bx - 1); x <= std::min(across - 1, bx + 1); ++x)
                if (ink[std::size_t(y * across + x)])
                    return true;
        return false;
    };
    int differing = 0;
    for (int by = 0; by < down; ++by)
        for (int bx = 0; bx < across; ++bx) {
            const std::size_t i = std::size_t(by * across + bx);
            differing += meanDiffers[i] || (inkA[i] && !inkNear(inkB, bx, by)) || (inkB[i] && !inkNear(inkA, bx, by));
        }
    blocks = across * down;
    return differing;
}

// Of the neighbouring pixel rows that an enlarged scale-1 picture takes
// from one row (rows d and d + 1 with the same point row), the share that
// are the same wherever a row has ink: 1 for an enlarged copy, well below
// for text and lines drawn at the screen's resolution.
double sameRowShare(const QImage &scaled, double scale)
{
    const QImage b = opaque(scaled);
    int pairs = 0, same = 0;
    for (int d = 0; d + 1 < b.height(); ++d) {
        if (int(d / scale) != int((d + 1) / scale))
            continue;
        const auto *r0 = reinterpret_cast<const QRgb *>(b.constScanLine(d));
        const auto *r1 = reinterpret_cast<const QRgb *>(b.constScanLine(d + 1));
        bool ink = false;
        for (int x = 0; x < b.width() && !ink; ++x)
            ink = (r0[x] & 0xffffff) != 0xffffff || (r1[x] & 0xffffff) != 0xffffff;
        if (!ink)
            continue;
        ++pairs;
        same += std::equal(r0, r0 + b.width(), r1);
    }
    return pairs == 0 ? 1 : double(same) / pairs;
}

QString readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

} // namespace

class HighDpi : public TimelineFixture {
protected:
    // Runs the drawing child at scale into folder, on a screen of 3200 x
    // 2000 pixels (the offscreen one is 800 x 600, too small for the window
    // at scale 2); its output on failure.
    static QString runChild(const QString &scale, const QString &folder)
    {
        return runChildOn(R"([{"name": "wide", "x": 0, "y": 0, "width": 3200, "height": 2000,
                              "logicalDpi": 96, "logicalBaseDpi": 96}])",
                          scale, folder, QStringLiteral("DISABLED_DrawTheStepsAtThisScale"));
    }

    // Runs the child test named on the offscreen screens given (a JSON
    // list), at scale, writing into folder; its output on failure.
    static QString runChildOn(const char *screens, const QString &scale, const QString &folder, const QString &test)
    {
        return ScaledChild::run(QStringLiteral("HighDpi.") + test, scale, screens, folder,
                                QStringLiteral("ZORV_HIDPI_OUT"));
    }
};

// The child: opens the document, draws each step and writes what it drew
// (the canvas's pixels), what the pointer found and what left the program.
TEST_F(HighDpi, DISABLED_DrawTheStepsAtThisScale)
{
    const QString out = qEnvironmentVariable("ZORV_HIDPI_OUT");
    ASSERT_FALSE(out.isEmpty());
    QFile resultFile(out + QStringLiteral("/results.txt"));
    ASSERT_TRUE(resultFile.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QTextStream results(&resultFile);
    App::Event_OpenDocument(TestSupport::dataPath(QStringLiteral("centuries.zorv")));
    NewTimelineW &w = main();
    w.Show();
    w.activateWindow();
    QCoreApplication::processEvents();
    auto shot = [&](const char *name, QWidget &canvas) {
        QCoreApplication::processEvents();
        EXPECT_TRUE(canvas.grab().toImage().save(out + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png")));
    };
    results << "ratio " << w.devicePixelRatioF() << "\n";
    shot("line", *w.CLine);

    // The pointer: a press on event marks selects their records, the
    // axis readout and the tape give dates.
    for (int m : {3, 12, 25, 38}) {
        const QPoint mark(w.a1eventpoints[std::size_t(m)] + w.Lineleft, w.eventplacement - 10 + w.eHeight);
        click(*w.CLine, mark);
        results << "press " << mark.x() << "," << mark.y() << " selects " << w.mytype << w.myRecord << "\n";
    }
    w.EditField1->hide();
    click(*w.CLine, QPoint(200, w.eventplacement + 5));
    results << "axis readout " << w.Stlineplot->text() << "\n";
    w._tapeMeasureMenuItem_Action();
    drag(*w.CLine, QPoint(100, w.eventplacement + 5), QPoint(260, w.eventplacement + 5));
    results << "tape " << w.EditField2->text() << "\n";
    w.EditField2->hide();

    // A zoom by the tape, then Stretch Line X3 scrolled to the middle.
    drag(*w.CLine, QPoint(150, w.eventplacement + 5), QPoint(450, w.eventplacement + 5), Qt::ControlModifier);
    results << "zoomed to " << w.W_tlstart << " - " << w.W_tlend << "\n";
    shot("line-zoomed", *w.CLine);
    sendKey(w, Qt::Key_3, Qt::ControlModifier, QStringLiteral("3"));
    w.ScrollBar1->setValue(w.ScrollBar1->Maximum() / 2);
    results << "stretched " << w.imageMultiply << " scrolled " << w.Lineleft << "\n";
    shot("line-stretched", *w.CLine);
    w.setSize(800, 560);
    QCoreApplication::processEvents();
    shot("line-resized", *w.CLine);

    // What leaves the program: the view copied, and printed.
    w._copyCopymediapics_Action();
    QGuiApplication::clipboard()->image().save(out + QStringLiteral("/copy.png"));
    w._copypartspan_Action();
    QGuiApplication::clipboard()->image().save(out + QStringLiteral("/spans-copy.png"));
    // A record's photo behind the view, decoded at the screen's resolution.
    const QString backPath = out + QStringLiteral("/back.png");
    ASSERT_TRUE(grainyPhoto(900, 700).save(backPath));
    w.Backgroundaddpic(*FolderItem::GetFolderItem(backPath));
    ASSERT_TRUE(w.CLine->Backdrop());
    EXPECT_TRUE(w.CLine->Backdrop()->toImage().save(out + QStringLiteral("/record-picture.png")));
    w._copyCopymediapics_Action();
    const QImage recordCopy = QGuiApplication::clipboard()->image();
    results << "copy with the record's photo " << recordCopy.width() << "x" << recordCopy.height() << "\n";
    w.backgroundBlank();
    ScriptedDialogs::answerYes(true); // the page setup, none being stored
    ScriptedDialogs::answerYes(true); // the printer dialog
    const auto log = printRecorded(w, [](Window4 &) {});
    for (const PrintLogEntry &e : log->of(PrintLogEntry::Kind::Picture))
        results << "printed picture " << e.x << "," << e.y << " " << e.width << "x" << e.height << " of "
                << e.sourceWidth << "x" << e.sourceHeight << "\n";

    // The picture window of the line view, and its copy.
    w._Timelinepicture_Action();
    NewGraph &picture = *RecordsModule::w_LinePics.back();
    picture.Show();
    shot("picture", *picture.Canvas1);
    picture._editcopy_Action();
    const QImage pictureCopy = QGuiApplication::clipboard()->image();
    results << "picture copy " << pictureCopy.width() << "x" << pictureCopy.height() << "\n";
    // What Save as Picture writes: the PNG's pixels and the SVG's size.
    const QImage saved = picture.outputImage();
    results << "picture saved " << saved.width() << "x" << saved.height() << "\n";
    const QByteArray svg = picture.outputSVG();
    results << "picture svg " << svg.mid(svg.indexOf("<svg"), svg.indexOf('>', svg.indexOf("<svg")) - svg.indexOf("<svg"))
            << "\n";
    picture.close();

    // The clock view, then the window at its first size again.
    sendKey(w, Qt::Key_Y, Qt::ControlModifier, QStringLiteral("y"));
    ASSERT_FALSE(w.z1isALine);
    shot("clock", *w.Ccircle);
    w._copyCopymediapics_Action();
    const QImage clockCopy = QGuiApplication::clipboard()->image();
    results << "clock copy " << clockCopy.width() << "x" << clockCopy.height() << "\n";
    w.setSize(654, 314);
    QCoreApplication::processEvents();
    shot("clock-resized", *w.Ccircle);

    // The span sizes, and a photo larger than the viewer (colours that
    // change from pixel to pixel, as a photo's do) fitted into it.
    WSpanCompare *sizes = WSpanCompare::Instance();
    sizes->wakeup(0);
    sizes->Show();
    shot("span-sizes", *sizes->Canvas1());
    const QImage photo = grainyPhoto(1600, 1000);
    const QString photoPath = out + QStringLiteral("/photo.png");
    ASSERT_TRUE(photo.save(photoPath));
    RecordsModule::tempisopened = App::createtemp();
    RecordsModule::MediaDic.SetValue(QStringLiteral("E1"), MediaRefs::mediaString({{QStringLiteral("p"), QStringLiteral("photo.png")}}));
    RecordsModule::getfileinfodic.SetValue(
        MediaRefs::fileInfoKey(QStringLiteral("E1"), QStringLiteral("p"), QStringLiteral("photo.png")), photoPath);
    RecordsModule::DealWithMedia(QStringLiteral("E1"));
    WshowMedia *viewer = WshowMedia::Find();
    ASSERT_TRUE(viewer);
    shot("media", *viewer->Canvas1());
}

// Each step at each scale against scale 1: the same size in points, the
// same marks, labels and spans in the same places, drawn at the screen's
// resolution; the pointer finds the same records and dates; the copy and
// the print keep their scale-1 size.
TEST_F(HighDpi, EachViewDrawsAtEveryScaleAsAtScaleOne)
{
    const QString shots = qEnvironmentVariable("ZORV_SHOTS");
    const QString root = shots.isEmpty() ? TestSupport::scratchFolder() + QStringLiteral("/hidpi") : shots;
    const QString one = root + QStringLiteral("/scale-1");
    const QString failure = runChild(QStringLiteral("1"), one);
    ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
    const QString oneResults = readAll(one + QStringLiteral("/results.txt"));
    ASSERT_TRUE(oneResults.startsWith(QStringLiteral("ratio 1\n")));
    for (const QString &scaleText : {QStringLiteral("1.5"), QStringLiteral("2")}) {
        const double scale = scaleText.toDouble();
        const QString folder = root + QStringLiteral("/scale-") + scaleText;
        const QString childFailure = runChild(scaleText, folder);
        EXPECT_TRUE(childFailure.isEmpty()) << childFailure.toStdString();
        const QString results = readAll(folder + QStringLiteral("/results.txt"));
        EXPECT_EQ(results.section(QLatin1Char('\n'), 1), oneResults.section(QLatin1Char('\n'), 1))
            << "scale " << scale << ": pointer, copy and print as at scale 1";
        for (const char *step : steps) {
            const QString name = QLatin1String(step) + QStringLiteral(".png");
            const QImage atOne(one + QLatin1Char('/') + name), scaled(folder + QLatin1Char('/') + name);
            ASSERT_FALSE(atOne.isNull() || scaled.isNull()) << step;
            EXPECT_LE(std::abs(scaled.width() - atOne.width() * scale), 1) << step << " at " << scale;
            EXPECT_LE(std::abs(scaled.height() - atOne.height() * scale), 1) << step << " at " << scale;
            int blocks = 0;
            const int differing = differingBlocks(atOne, scaled, blocks);
            EXPECT_LE(differing, blocks / 100) << step << " at " << scale << ": " << differing << " of " << blocks
                                              << " blocks unlike scale 1";
            EXPECT_LT(sameRowShare(scaled, scale), 0.9) << step << " at " << scale << ": an enlarged copy";
        }
        // What leaves the program has scale 1's size: at a whole-number
        // scale exactly, the view (cut ten rows below its lowest drawing
        // however far the faint edges of its text reach at scale 2) and the
        // spans part (its names drawn with scale 1's hinting, so that its
        // lowest name reaches as far as at scale 1). At 1.5 the painter
        // blends the edges of boxes, which may reach a row further or less.
        for (const char *file : {"/copy.png", "/spans-copy.png"}) {
            const QImage copyOne(one + QLatin1String(file)), copyScaled(folder + QLatin1String(file));
            EXPECT_EQ(copyScaled.width(), copyOne.width()) << file << " at " << scale;
            EXPECT_LE(std::abs(copyScaled.height() - copyOne.height()), scale == 2 ? 0 : 1) << file << " at " << scale;
        }
        const QImage copyOne(one + QStringLiteral("/copy.png")), copyScaled(folder + QStringLiteral("/copy.png"));
        int blocks = 0;
        EXPECT_LE(differingBlocks(copyOne, copyScaled, blocks), blocks / 100) << "the copy at " << scale;
    }
}

// The child: the main window shown on the first screen (scale 1), then
// moved to the second (scale 2), where its pictures are made again at the
// new ratio and shown pixel for pixel.
TEST_F(HighDpi, DISABLED_MoveToTheOtherScreen)
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    ASSERT_EQ(screens.size(), 2);
    App::Event_OpenDocument(TestSupport::dataPath(QStringLiteral("centuries.zorv")));
    NewTimelineW &w = main();
    w.Show();
    QCoreApplication::processEvents();
    ASSERT_EQ(w.devicePixelRatioF(), 1);
    ASSERT_TRUE(w.PictureToGo && w.drawbuffer && w.cbuffer && w.cdrawbuffer);
    ASSERT_EQ(w.PictureToGo->PixelRatio(), 1);
    QWindow *native = w.windowHandle();
    ASSERT_TRUE(native);
    native->setScreen(screens[1]);
    native->setPosition(screens[1]->geometry().topLeft() + QPoint(20, 20));
    QCoreApplication::processEvents();
    ASSERT_EQ(w.devicePixelRatioF(), 2);
    for (const auto *picture : {&w.PictureToGo, &w.drawbuffer, &w.cbuffer, &w.cdrawbuffer}) {
        ASSERT_TRUE(*picture);
        EXPECT_EQ((*picture)->PixelRatio(), 2);
    }
    const QImage shown = w.CLine->grab().toImage();
    EXPECT_LT(sameRowShare(shown, 2), 0.9) << "the line view shown enlarged from its old pictures";
}

TEST_F(HighDpi, AWindowMovedToAScreenOfAnotherScaleMakesItsPicturesAgain)
{
    const QString failure =
        runChildOn(R"([{"name": "one", "x": 0, "y": 0, "width": 1600, "height": 1000,
                        "logicalDpi": 96, "logicalBaseDpi": 96},
                       {"name": "two", "x": 1600, "y": 0, "width": 3200, "height": 2000,
                        "logicalDpi": 192, "logicalBaseDpi": 96}])",
                   QStringLiteral("1"), TestSupport::scratchFolder() + QStringLiteral("/hidpi-move"),
                   QStringLiteral("DISABLED_MoveToTheOtherScreen"));
    EXPECT_TRUE(failure.isEmpty()) << failure.toStdString();
}
