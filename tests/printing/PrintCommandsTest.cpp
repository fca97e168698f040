// The Print commands of the timeline and picture windows end to end, the
// records' text they print, and jobs printed into a PDF file.

#include "PrintingFixture.h"

#include "common/PdfImages.h"

#include "model/RecordsModule_menus.h"
#include "model/ZORVtimezone.h"
#include "picture/wPicText.h"
#include "platform/CheckBox.h"
#include "platform/Clipboard.h"
#include "platform/RadioButton.h"
#include "platform/ScriptedDialogs.h"
#include "platform/Slider.h"
#include "platform/Picture.h"
#include "platform/PopupMenu.h"
#include "platform/PrinterGraphics.h"
#include "platform/TextField.h"

#include <QAbstractEventDispatcher>
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPdfWriter>
#include <QPointer>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <QTemporaryDir>

#include <algorithm>
#include <iostream>

namespace {

using namespace PrintingModule;
using namespace RecordsModule;

// Fires the timers an object holds until it holds none, as the event loop
// would once each is due (a timer restarted while it fires fires again).
void runTimersOf(QObject *object)
{
    QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
    for (int round = 0; round < 100000; ++round) {
        const QList<QAbstractEventDispatcher::TimerInfo> timers = dispatcher->registeredTimers(object);
        if (timers.isEmpty())
            return;
        for (const QAbstractEventDispatcher::TimerInfo &timer : timers) {
            QTimerEvent due(timer.timerId);
            QCoreApplication::sendEvent(object, &due);
        }
    }
    ADD_FAILURE() << "the timers never stop";
}

class PrintCommands : public PrintingFixture {
protected:
    void SetUp() override
    {
        PrintingFixture::SetUp();
        buildMain();
    }

    // The Print Settings window answered with button (1 "Yes", 2 "No"),
    // after change has set its controls.
    void answerSettings(int button, std::function<void(Window4 &)> change = nullptr)
    {
        Window::setModalHook([this, button, change](Window *w) {
            auto *settings = qobject_cast<Window4 *>(w);
            ASSERT_TRUE(settings);
            ++m_settingsShown;
            settings->Event_Activate();
            if (change)
                change(*settings);
            button == 1 ? settings->PushButton1_Action() : settings->PushButton2_Action();
        });
    }
    int m_settingsShown = 0;
};

TEST_F(PrintCommands, ANewRunAsksForAPageSetupFirstAndItsCancelPrintsNothing)
{
    answerSettings(2);
    ScriptedDialogs::answerYes(false); // page setup
    EXPECT_FALSE(main()._fileprint_Action());
    EXPECT_EQ(m_settingsShown, 0) << "no Print Settings without a page setup";
    EXPECT_TRUE(log().entries.empty());
    ASSERT_EQ(ScriptedDialogs::shown().size(), 1);
    EXPECT_EQ(ScriptedDialogs::shown()[0].kind, ShownDialog::Kind::PageSetup);

    ScriptedDialogs::clear();
    ScriptedDialogs::answerYes(true);  // page setup
    ScriptedDialogs::answerYes(false); // the printer dialog, cancelled
    theHRdpi = 0;
    main()._fileprint_Action();
    EXPECT_EQ(m_settingsShown, 1);
    EXPECT_EQ(theHRdpi, 72) << "a cancelled printer dialog still stores";
    EXPECT_TRUE(log().entries.empty()) << "and prints nothing";

    ScriptedDialogs::clear();
    ScriptedDialogs::answerYes(true); // the printer dialog only: the setup is stored
    main()._fileprint_Action();
    EXPECT_EQ(ScriptedDialogs::shown().size(), 1);
    EXPECT_EQ(log().pages(), 1) << "\"No\": the picture's page alone";
    EXPECT_EQ(log().of(PrintLogEntry::Kind::Picture).size(), 2u) << "the view and its overlay";
}

TEST_F(PrintCommands, QuitWhileTheSettingsAreShownCancelsThePrint)
{
    storePage(72);
    Window::setModalHook([](Window *w) { qobject_cast<Window4 *>(w)->_filequit_Action(); });
    main()._fileprint_Action();
    EXPECT_TRUE(ScriptedDialogs::shown().isEmpty()) << "no printer dialog";
    EXPECT_TRUE(log().entries.empty());
}

// Escape on the settings sheet, as a key from the keyboard: the sheet goes
// as by its close box, and neither the printer dialog nor a page follows,
// from a timeline or a picture. The next print asks again and prints.
TEST_F(PrintCommands, EscapeOnTheSettingsSheetBacksOutOfThePrint)
{
    storePage(72);
    NewGraph &picture = pictureOfMain();
    struct Command {
        const char *what;
        std::function<void()> print;
    } const commands[] = {
        {"timeline", [this] { main()._fileprint_Action(); }},
        {"picture", [&picture] { picture._fileprint_Action(); }},
    };
    for (const Command &c : commands) {
        SCOPED_TRACE(c.what);
        ScriptedDialogs::clear();
        clearLog();
        bool closed = false;
        Window::setModalHook([&closed](Window *w) {
            auto *settings = qobject_cast<Window4 *>(w);
            ASSERT_TRUE(settings);
            settings->Event_Activate();
            settings->Slider1->setValue(40);
            HeldKeys keys({Qt::Key_Escape});
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QString(QChar(27)));
            QApplication::sendEvent(settings->focusWidget() ? settings->focusWidget() : settings, &press);
            closed = settings->isClosed();
        });
        c.print();
        EXPECT_TRUE(closed) << "the sheet stayed";
        EXPECT_TRUE(ScriptedDialogs::shown().isEmpty()) << "a printer dialog after Escape";
        EXPECT_TRUE(log().entries.empty()) << "printed after Escape";
        EXPECT_DOUBLE_EQ(pmagnification, 0.99) << "Escape stored the settings";
    }
    answerSettings(2);
    ScriptedDialogs::answerYes(true); // the printer dialog
    main()._fileprint_Action();
    EXPECT_EQ(m_settingsShown, 1);
    EXPECT_EQ(log().pages(), 1);
}

TEST_F(PrintCommands, ATimelinePrintListsItsRecordsAsTheTripExample)
{
    Ename[1] = QStringLiteral("Departure");
    Estring[1] = QStringLiteral("2004,05,17,00,00,00");
    Ename[2] = QStringLiteral("Arrival");
    Estring[2] = QStringLiteral("2004,05,19,00,00,00");
    E_tz[2] = std::make_shared<ZORVtimezone>();
    E_tz[2]->zone = 2;
    Sname[1] = QStringLiteral("Stay");
    Sstring[1] = {QString(), QStringLiteral("2004,05,17,00,00,00"), QStringLiteral("2004,05,19,00,00,00")};
    Scategory[1] = 0;
    Stext[1] = QStringLiteral("a week away");
    NewTimelineW &w = main();
    w.etoprint = {2, 1, 2};
    w.printedspans = {1, 1};
    ptitle = QStringLiteral("Trip");
    pusenotes = pdescriptions = ptime = useMonthnames = Printcolors = false;
    QTextDocument buffer;
    writeTimelineText(buffer, 0, {2, 1, 2}, {1, 1});
    const QString CR(QChar(13));
    const QStringList expected{"***** Trip *****",
                               "*** EVENTS:",
                               "1) Departure   [2004/05/17]",
                               "2) Arrival   [2004/05/19 [2]]",
                               "",
                               "",
                               "*** SPANS:",
                               "1) Stay   [2004/05/17 TO 2004/05/19]",
                               ""};
    EXPECT_EQ(buffer.toPlainText().split(QChar('\n')), expected);

    pdescriptions = true;
    writeTimelineText(buffer, 0, {2, 1, 2}, {1, 1});
    const QStringList lines = buffer.toPlainText().split(QChar('\n'));
    const int span = int(lines.indexOf(QStringLiteral("1) Stay   (No Category)")));
    ASSERT_GT(span, 0);
    EXPECT_EQ(lines.mid(span, 5), QStringList({"1) Stay   (No Category)", "2004/05/17 TO 2004/05/19",
                                               "Length = 0/00/02.00:00:00", "   a week away", ""}));
    // Printed, the text comes out line for line as it reads, blank lines kept.
    storePage(72);
    auto printLog = std::make_shared<PrintLog>();
    RecordingPrinter printer(thePageWidth, thePageHeight, 72, printLog);
    printTextPages(printer, buffer, {});
    const auto printed = printLog->of(PrintLogEntry::Kind::Block);
    ASSERT_FALSE(printed.empty());
    EXPECT_EQ(printed[0].text.split(QChar('\n')), lines);

    // Notes at the top without a title; a record no longer in the store is left out.
    notenames = {QStringLiteral("First")};
    filenotes = {QStringLiteral("the note")};
    pusenotes = pnotesAtTop = true;
    pdescriptions = false;
    ptitle.clear();
    w.etoprint = {2, 1, 99};
    writeTimelineText(buffer, 0, {2, 1, 99}, {1, 1});
    EXPECT_EQ(buffer.toPlainText().split(QChar('\n')).mid(0, 7),
              QStringList({"*** Notes: ", "0) First:", "the note", "", "*** EVENTS:  ", "", "1) Departure   [2004/05/17]"}));
    EXPECT_FALSE(buffer.toPlainText().contains(QStringLiteral("2) ")));
}

TEST_F(PrintCommands, ATimelinePrintWithTextPrintsItsListingAtThePrintSize)
{
    storePage(72);
    pusenotes = false;
    main().W_Name = QStringLiteral("The main line");
    answerSettings(1, [](Window4 &w) { w.PMsize->setListIndex(3); }); // 11 points
    ScriptedDialogs::answerYes(true);
    // Timeline window 3 with no picture window open: the size is the print size.
    w_timeline.resize(4, nullptr);
    w_timeline[3] = &main();
    const int mainIndex = main().index;
    main().index = 3;
    main()._fileprint_Action();
    main().index = mainIndex;
    w_timeline.resize(1);
    EXPECT_EQ(printsize, 11);
    const QStringList lines = bufferLines();
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines[0], QStringLiteral("***** ") + main().W_Name + QStringLiteral(" *****"));
    EXPECT_TRUE(lines.contains(QStringLiteral("*** SPANS:")));
    QTextCursor first(Window4::Instance()->EditField1->document());
    first.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
    EXPECT_DOUBLE_EQ(first.charFormat().font().pointSizeF(), 11.0) << "11 dots at 72 dpi";
    EXPECT_EQ(log().pages(), 2) << "the text from the next page on";
    const auto b = blocks();
    ASSERT_FALSE(b.empty());
    EXPECT_TRUE(b[0].text.startsWith(QStringLiteral("***** ")));

    // The kept text is not laid out behind the scenes (a lazy layout goes
    // on on its timer: that timer is run out here, as time would), and the
    // next job frees it.
    QPointer<QTextDocument> kept = Window4::Instance()->EditField1->document();
    QCoreApplication::processEvents();
    runTimersOf(kept->documentLayout());
    EXPECT_EQ(kept->lastBlock().layout()->lineCount(), 0);
    ScriptedDialogs::answerYes(true);
    main()._fileprint_Action();
    EXPECT_TRUE(kept.isNull());
    EXPECT_EQ(bufferLines()[0], lines[0]);
}

TEST_F(PrintCommands, APicturePrintWithoutTitleBringsItsListingAndLeavesTheClipboard)
{
    storePage(72);
    pusenotes = false;
    NewGraph &g = pictureOfMain();
    {
        Clipboard c;
        c.setText(QStringLiteral("keep me"));
        c.Close();
    }
    answerSettings(1, [](Window4 &w) { w.EFtitle->setText(QString()); });
    ScriptedDialogs::answerYes(true);
    EXPECT_FALSE(g._fileprint_Action());
    const QStringList lines = bufferLines();
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines.mid(0, 3), QStringList({"*****  *****", "", "Events"}));
    EXPECT_EQ(Clipboard().Text(), QStringLiteral("keep me"));
    const auto pictures = log().of(PrintLogEntry::Kind::Picture);
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0].sourceWidth, g.picwidth);

    // A text window the user closed is made again and lists the picture.
    g.mytextW->Close();
    ScriptedDialogs::answerYes(true);
    g._fileprint_Action();
    EXPECT_EQ(bufferLines().mid(0, 3), QStringList({"*****  *****", "", "Events"}));
    EXPECT_GT(bufferLines().size(), 4);
}

// A long text printed beside and below the picture and over further pages:
// no block of text lies over the picture or over another block, and every
// line of the buffer is printed once, in order. The same job into a PDF has
// the pages the recording printer counted (ZORV_SHOTS=<folder> keeps it).
TEST_F(PrintCommands, ALongTextGoesRoundThePictureAndOverThePagesWhole)
{
    storePage(72);
    notenames = {QStringLiteral("Long")};
    QStringList note;
    for (int i = 1; i <= 400; ++i)
        note << (i % 25 ? QStringLiteral("Note line %1.").arg(i)
                        : QStringLiteral("Note line %1 is a paragraph long enough to be wrapped over several lines "
                                         "of a column, and at times over the end of a column or of a page.")
                              .arg(i));
    filenotes = {note.join(QChar(13))};
    NewGraph &picture = pictureOfMain();
    struct Job {
        const char *name;
        bool fromPicture;
        std::function<void(Window4 &)> settings;
    } const jobs[] = {
        {"picture-two-columns-wrap-top-left", true,
         [](Window4 &w) {
             w.Slider1->setValue(50);
             w.rbvert[0]->setValue(true);
             w.Rbhor[0]->setValue(true);
             w.Cbsamepage->setValue(true);
             w.Cbwrap->setValue(true);
             w.CBtwocolumns->setValue(true);
         }},
        {"timeline-below-the-picture", false,
         [](Window4 &w) {
             w.Slider1->setValue(60);
             w.rbvert[0]->setValue(true);
             w.Rbhor[1]->setValue(true);
             w.Cbsamepage->setValue(true);
             w.CBtwocolumns->setValue(false);
         }},
    };
    for (const Job &job : jobs) {
        const auto print = [&](bool record) {
            recordJobs(record);
            clearLog();
            answerSettings(1, [&job](Window4 &w) {
                job.settings(w);
                w.CBnotes->setValue(true);
                w.CbnotesTop->setValue(false);
            });
            ScriptedDialogs::answerYes(true);
            job.fromPicture ? picture._fileprint_Action() : main()._fileprint_Action();
        };
        print(true);
        const auto pictures = log().of(PrintLogEntry::Kind::Picture);
        ASSERT_FALSE(pictures.empty()) << job.name;
        const QRectF placed(pictures[0].x, pictures[0].y, pictures[0].width, pictures[0].height);
        std::vector<QRectF> page{placed};
        QStringList printed;
        for (const PrintLogEntry &e : log().entries) {
            if (e.kind == PrintLogEntry::Kind::NextPage)
                page.clear();
            if (e.kind != PrintLogEntry::Kind::Block || e.text.isEmpty())
                continue;
            const QRectF block(e.x, e.y, e.width, e.height);
            for (const QRectF &other : page)
                EXPECT_FALSE(block.intersects(other)) << job.name << ": " << e.text.left(30).toStdString();
            page.push_back(block);
            printed << e.text;
        }
        // Lines wrapped in a column keep their spaces at the break.
        EXPECT_EQ(printed.join(QString()).remove(QChar('\n')), bufferLines().join(QString())) << job.name;
        EXPECT_GT(log().pages(), 2) << job.name;

        const int pages = log().pages();
        print(false);
        EXPECT_EQ(pdfPages(), pages) << job.name;
        if (const QString shots = qEnvironmentVariable("ZORV_SHOTS"); !shots.isEmpty()) {
            const QString kept = shots + QStringLiteral("/print-") + QLatin1String(job.name) + QStringLiteral(".pdf");
            QFile::remove(kept);
            QFile::copy(pdfPath(), kept);
        }
    }
}

TEST_F(PrintCommands, PdfJobsHaveThePagesTheRecordingPrinterCounted)
{
    storePage(72);
    recordJobs(false);
    answerSettings(2);
    ScriptedDialogs::answerYes(true);
    main()._fileprint_Action();
    EXPECT_EQ(pdfPages(), 1) << "\"No\": one page";

    // 200 lines in a fixed font over the new-page layout, both ways.
    auto print = [&](bool record) {
        recordJobs(record);
        clearLog();
        std::unique_ptr<PrinterGraphics> g = theps->makeGraphics();
        printTextPages(*g, *linesBuffer(200, 12), {0, 0, 100, 100});
    };
    psamepage = false;
    print(true);
    const int recorded = log().pages();
    EXPECT_GT(recorded, 2);
    print(false);
    EXPECT_EQ(pdfPages(), recorded);
}

// How printed differs from expected: empty when in nothing.
std::string differences(const QImage &printed, const QImage &expected)
{
    if (printed.size() != expected.size())
        return "the sizes differ";
    int differing = 0;
    QPoint first;
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            if (printed.pixel(x, y) != expected.pixel(x, y) && differing++ == 0)
                first = QPoint(x, y);
    if (differing == 0)
        return {};
    return QStringLiteral("%1 pixels differ, the first at %2,%3: printed %4, expected %5")
        .arg(differing)
        .arg(first.x())
        .arg(first.y())
        .arg(printed.pixel(first), 8, 16)
        .arg(expected.pixel(first), 8, 16)
        .toStdString();
}

// How far a rendering of the picture strays from it: a renderer that
// smooths mixes each pixel from the picture's pixels around the point it
// shows, so each of its channels lies between theirs. toPicture maps the
// rendering's pixels onto the picture's. Empty when it strays nowhere.
std::string strayColours(const QImage &rendering, const QTransform &toPicture, const QImage &picture)
{
    constexpr int slack = 8; // rounding in the renderer's arithmetic
    constexpr int reach = 2; // how far from the point a renderer mixes pixels in
    // The lowest and highest of each channel around each pixel, three bytes
    // a pixel: across the rows first, then down the columns. (Plain loops:
    // the tests are built without optimising, and this sees millions.)
    const int w = picture.width(), h = picture.height();
    const std::size_t size = std::size_t(w) * std::size_t(h) * 3;
    std::vector<uchar> acrossLow(size), acrossHigh(size), low(size, 255), high(size, 0);
    for (int v = 0; v < h; ++v) {
        const uchar *line = picture.constScanLine(v);
        for (int u = 0; u < w; ++u) {
            uchar *lo = &acrossLow[(std::size_t(v) * std::size_t(w) + std::size_t(u)) * 3];
            uchar *hi = &acrossHigh[(std::size_t(v) * std::size_t(w) + std::size_t(u)) * 3];
            for (int k = 0; k < 3; ++k)
                lo[k] = hi[k] = line[3 * u + k];
            for (int i = u > reach ? u - reach : 0; i <= u + reach && i < w; ++i)
                for (int k = 0; k < 3; ++k) {
                    const uchar c = line[3 * i + k];
                    lo[k] = c < lo[k] ? c : lo[k];
                    hi[k] = c > hi[k] ? c : hi[k];
                }
        }
    }
    for (int v = 0; v < h; ++v)
        for (int j = v > reach ? v - reach : 0; j <= v + reach && j < h; ++j) {
            const uchar *fromLow = &acrossLow[std::size_t(j) * std::size_t(w) * 3];
            const uchar *fromHigh = &acrossHigh[std::size_t(j) * std::size_t(w) * 3];
            uchar *lo = &low[std::size_t(v) * std::size_t(w) * 3], *hi = &high[std::size_t(v) * std::size_t(w) * 3];
            for (int n = 0; n < 3 * w; ++n) {
                lo[n] = fromLow[n] < lo[n] ? fromLow[n] : lo[n];
                hi[n] = fromHigh[n] > hi[n] ? fromHigh[n] : hi[n];
            }
        }
    // Where in low and high each of the rendering's columns and rows falls
    // (a page shows a picture upright).
    const auto pictureColumn = [&](int x) {
        return std::clamp(int(std::floor(toPicture.map(QPointF(x + 0.5, 0)).x())), 0, w - 1);
    };
    const auto pictureRow = [&](int y) {
        return std::clamp(int(std::floor(toPicture.map(QPointF(0, y + 0.5)).y())), 0, h - 1);
    };
    std::vector<std::size_t> columns, rows;
    for (int x = 0; x < rendering.width(); ++x)
        columns.push_back(3 * std::size_t(pictureColumn(x)));
    for (int y = 0; y < rendering.height(); ++y)
        rows.push_back(3 * std::size_t(w) * std::size_t(pictureRow(y)));
    int stray = 0;
    QString first;
    // The rendering's edge mixes in the paper around the picture: left out.
    for (int y = 2; y + 2 < rendering.height(); ++y) {
        const uchar *line = rendering.constScanLine(y);
        const uchar *rowLow = low.data() + rows[std::size_t(y)], *rowHigh = high.data() + rows[std::size_t(y)];
        for (int x = 2; x + 2 < rendering.width(); ++x) {
            const uchar *c = line + 3 * x;
            const uchar *lo = rowLow + columns[std::size_t(x)], *hi = rowHigh + columns[std::size_t(x)];
            if (c[0] + slack >= lo[0] && c[0] <= hi[0] + slack && c[1] + slack >= lo[1] && c[1] <= hi[1] + slack &&
                c[2] + slack >= lo[2] && c[2] <= hi[2] + slack)
                continue;
            if (stray++ == 0)
                first = QStringLiteral("the first at %1,%2: %3 where the picture has %4 to %5")
                            .arg(x).arg(y)
                            .arg(QColor(c[0], c[1], c[2]).name(), QColor(lo[0], lo[1], lo[2]).name(),
                                 QColor(hi[0], hi[1], hi[2]).name());
        }
    }
    return stray == 0 ? std::string()
                      : QStringLiteral("%1 pixels of %2 x %3 stray, %4")
                            .arg(stray).arg(rendering.width()).arg(rendering.height()).arg(first).toStdString();
}

// How far poppler's rendering at dpi of the picture printed in the PDF file
// at path strays from expected (see strayColours). The picture's frame is
// the first image of expected's size the page draws.
std::string strayWhenSmoothed(const QString &path, const QImage &expected, int dpi)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "the file cannot be read";
    const QByteArray bytes = file.readAll();
    std::map<int, QSize> sizes;
    for (const PdfImage &image : PdfImages::read(bytes))
        sizes[image.object] = QSize(image.width, image.height);
    // The picture's pixels onto the page's points.
    std::optional<QTransform> toPoints;
    for (const PdfImages::Placement &placed : PdfImages::placements(bytes))
        if (!toPoints && sizes[placed.object] == expected.size())
            toPoints = QTransform(1.0 / expected.width(), 0, 0, -1.0 / expected.height(), 0, 1) * placed.matrix;
    const double pageHeight = PdfImages::pageHeight(bytes);
    if (!toPoints || pageHeight <= 0)
        return "no image of the picture's size on a page";
    const double dots = dpi / 72.0;
    const QTransform toDots = *toPoints * QTransform(dots, 0, 0, -dots, 0, pageHeight * dots);
    const QRect area = toDots.mapRect(QRectF(QPointF(0, 0), QSizeF(expected.size()))).toAlignedRect();
    const std::optional<QImage> rendering = PdfImages::rendered(path, dpi, area);
    if (!rendering)
        return "pdftoppm is not installed (poppler-utils, which ./test installs)";
    if (rendering->isNull())
        return "pdftoppm failed";
    return strayColours(*rendering, QTransform::fromTranslate(area.x(), area.y()) * toDots.inverted(), expected);
}

// Coloured labels with black lines down from them, all over the picture.
QImage labelsPicture()
{
    QImage labels(654, 436, QImage::Format_RGB32);
    labels.fill(Qt::white);
    QPainter p(&labels);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor colors[] = {QColor(200, 30, 30), QColor(20, 120, 220), QColor(250, 200, 0), QColor(0, 150, 70)};
    for (int i = 0; i < 12; ++i) {
        const QRect label(20 + (i % 4) * 155, 30 + (i / 4) * 130, 140, 40);
        p.fillRect(label, colors[i % 4]);
        p.setPen(i % 2 ? Qt::white : Qt::black);
        p.drawText(label, Qt::AlignCenter, QStringLiteral("Kickoff %1").arg(i));
        p.drawLine(label.center().x(), label.bottom(), label.center().x(), label.bottom() + 60);
    }
    return labels;
}

// A tall timeline's look: rows of black marks on white, one band of coloured
// labels among them, and marks touching the band's rows.
QImage linesPicture()
{
    QImage lines(654, 1200, QImage::Format_RGB32);
    lines.fill(Qt::white);
    QPainter p(&lines);
    for (int y = 0; y < 1200; y += 5)
        for (int x = (y / 5) % 7; x < 654; x += 9)
            p.fillRect(x, y, 1 + (x + y) % 4, 3, Qt::black);
    p.fillRect(0, 400, 654, 60, Qt::white);
    p.fillRect(40, 405, 200, 20, QColor(20, 120, 220));
    p.fillRect(300, 440, 200, 20, QColor(250, 200, 0));
    p.setPen(QColor(128, 128, 128));
    p.drawText(QRect(40, 405, 200, 20), Qt::AlignCenter, QStringLiteral("Beta release"));
    p.fillRect(600, 380, 3, 100, Qt::black);
    return lines;
}

// Colours on every row, in a gradient.
QImage colourPicture()
{
    QImage colours(300, 200, QImage::Format_RGB32);
    for (int y = 0; y < colours.height(); ++y)
        for (int x = 0; x < colours.width(); ++x)
            colours.setPixel(x, y, qRgb(x % 256, y, (x + y) % 256));
    return colours;
}

// The lines picture with its ground transparent and its labels half so: a
// picture pasted in with its transparency.
QImage translucentPicture()
{
    QImage picture = linesPicture().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < picture.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            if (line[x] == qRgb(255, 255, 255))
                line[x] = 0;
            else if (line[x] != qRgb(0, 0, 0))
                line[x] = (line[x] & 0xffffffu) | 0x80000000u;
        }
    }
    return picture;
}

// The picture as it looks on white paper.
QImage onWhite(const QImage &picture)
{
    QImage paper(picture.size(), QImage::Format_RGB888);
    paper.fill(Qt::white);
    QPainter(&paper).drawImage(0, 0, picture);
    return paper;
}

// Pictures drawn scaled onto a blank PDF page, at screen and at printer
// resolution, are on it pixel for pixel as on white paper, their white
// printed white, whether they are opaque, leave their white transparent or
// hold transparent pixels: read back from the file's images where the page
// draws them, and seen through a renderer that smooths them as it scales.
TEST(PrintedPicture, APictureScaledOntoAPdfPageKeepsEveryPixel)
{
    const struct {
        const char *name;
        QImage image;
    } cases[] = {{"labels", labelsPicture()},
                 {"lines", linesPicture()},
                 {"colours", colourPicture()},
                 {"translucent", translucentPicture()}};
    QTemporaryDir folder;
    for (const auto &c : cases) {
        for (const bool transparent : {false, true}) {
            const std::shared_ptr<Picture> picture = Picture::FromImage(c.image);
            ASSERT_TRUE(picture);
            picture->setTransparent(transparent);
            for (const int dpi : {72, 300}) {
                SCOPED_TRACE(testing::Message() << c.name << (transparent ? ", transparent, " : ", opaque, ") << dpi);
                const QString path = folder.filePath(QStringLiteral("picture.pdf"));
                {
                    QPdfWriter pdf(path);
                    pdf.setResolution(dpi);
                    PagedPrinterGraphics page(pdf);
                    const double scale = 1.5 * dpi / 72;
                    const QSize size = c.image.size();
                    page.DrawPicture(*picture, 10, 10, size.width() * scale / 2, size.height() * scale / 2, 0, 0,
                                     size.width(), size.height());
                }
                QFile file(path);
                ASSERT_TRUE(file.open(QIODevice::ReadOnly));
                const QByteArray bytes = file.readAll();
                for (const PdfImage &image : PdfImages::read(bytes))
                    EXPECT_NE(image.filter, "/DCTDecode") << "object " << image.object;
                QString why;
                const QImage printed = PdfImages::composite(bytes, c.image.size(), &why);
                ASSERT_FALSE(printed.isNull()) << why.toStdString();
                const QImage expected = onWhite(c.image);
                EXPECT_EQ(differences(printed, expected), "");
                // Seen smoothed once: the page holds the same pixels at either resolution.
                if (dpi == 300) {
                    EXPECT_EQ(strayWhenSmoothed(path, expected, 300), "");
                }
            }
        }
    }
}

// A picture drawn over another on the page (the line view's overlay) leaves
// its white transparent: the picture beneath shows through it, and its
// marks (black, and cyan as the tape's) keep their colours to their edges
// where a renderer smooths the page as it scales it.
TEST(PrintedPicture, APictureOverAnotherShowsItThroughItsWhite)
{
    const QImage under = labelsPicture();
    const auto mark = [](QImage &image) {
        QPainter p(&image);
        p.fillRect(100, 0, 4, image.height(), Qt::black);
        p.fillRect(0, 120, image.width(), 2, Qt::cyan);
    };
    QImage marks(under.size(), QImage::Format_RGB32);
    marks.fill(Qt::white);
    mark(marks);
    const std::shared_ptr<Picture> base = Picture::FromImage(under), overlay = Picture::FromImage(marks);
    ASSERT_TRUE(base && overlay);
    overlay->setTransparent(1);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("overlay.pdf"));
    {
        QPdfWriter pdf(path);
        pdf.setResolution(72);
        PagedPrinterGraphics page(pdf);
        for (const Picture *picture : {base.get(), overlay.get()})
            page.DrawPicture(*picture, 10, 10, 327, 218, 0, 0, 654, 436);
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QString why;
    const QImage printed = PdfImages::composite(file.readAll(), under.size(), &why);
    ASSERT_FALSE(printed.isNull()) << why.toStdString();
    QImage expected = under.convertToFormat(QImage::Format_RGB888);
    mark(expected);
    EXPECT_EQ(differences(printed, expected), "");
    EXPECT_EQ(strayWhenSmoothed(path, expected, 300), "");
}

// The line picture printed into a PDF at screen and at printer resolution
// is scaled to the page, and put on it as it is on the screen: no image of
// the file is a JPEG, for this reader and for poppler's, and what the
// images show together on the paper is the picture, pixel for pixel.
TEST_F(PrintCommands, APrintedTimelineKeepsEveryPixelOfItsPicture)
{
    const Picture &picture = *main().PictureToGo;
    const QImage shown = picture.toImage().convertToFormat(QImage::Format_RGB888);
    ASSERT_FALSE(shown.isNull());
    for (const int dpi : {72, 300}) {
        SCOPED_TRACE(dpi);
        storePage(dpi);
        recordJobs(false);
        answerSettings(2);
        ScriptedDialogs::answerYes(true);
        main()._fileprint_Action();
        QFile file(pdfPath());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        const std::vector<PdfImage> images = PdfImages::read(bytes);
        ASSERT_FALSE(images.empty());
        for (const PdfImage &image : images)
            EXPECT_NE(image.filter, "/DCTDecode") << "object " << image.object << ", " << image.width << " x "
                                                  << image.height;
        QString why;
        const QImage printed = PdfImages::composite(bytes, shown.size(), &why);
        ASSERT_FALSE(printed.isNull()) << why.toStdString();
        EXPECT_EQ(differences(printed, shown), "");
        if (const auto encodings = PdfImages::popplerEncodings(pdfPath())) {
            ASSERT_EQ(encodings->size(), qsizetype(images.size())) << encodings->join(' ').toStdString();
            for (const QString &e : *encodings)
                EXPECT_FALSE(e.endsWith(QLatin1String(":jpeg"))) << e.toStdString();
        } else {
            std::cout << "pdfimages (poppler-utils) is not installed: the file was read by the test alone\n";
        }
    }
}

// A viewer or a printer smooths the page's pictures as it scales them, as
// poppler's renderer does: the printed timeline, printed at screen and at
// printer resolution and seen at the resolutions printers and viewers use,
// shows what the screen shows, its coloured labels solid, with nothing the
// page does not show (black hidden under a band's mask) mixed into them.
TEST_F(PrintCommands, APrintedTimelineSmoothedAsItIsScaledKeepsItsColours)
{
    const QImage shown = main().PictureToGo->toImage().convertToFormat(QImage::Format_RGB888);
    ASSERT_FALSE(shown.isNull());
    for (const int printedAt : {72, 300}) {
        storePage(printedAt);
        recordJobs(false);
        answerSettings(2);
        ScriptedDialogs::answerYes(true);
        main()._fileprint_Action();
        for (const int seenAt : {150, 300}) {
            SCOPED_TRACE(testing::Message() << "printed at " << printedAt << " dpi, seen at " << seenAt);
            EXPECT_EQ(strayWhenSmoothed(pdfPath(), shown, seenAt), "");
        }
    }
}

} // namespace

// Other windows stay live while the print dialog asks. A timeline window
// closed meanwhile moves the ones after it up the list: the job still
// prints the text of the window it was asked in, and a job whose window
// has gone prints its picture alone.
TEST_F(PrintCommands, AWindowGoneWhileThePrintDialogAsksLeavesTheJobItsOwnText)
{
    using namespace PrintingModule;
    storePage(72);
    PrintDataForTimelines = true;
    ptitle = QStringLiteral("Printed");
    for (const bool printedGoes : {false, true}) {
        SCOPED_TRACE(printedGoes ? "the printed window goes" : "a window before it goes");
        NewTimelineW *before = RecordsModule::appendSubTimeline();
        NewTimelineW *printed = RecordsModule::appendSubTimeline();
        printed->setTitle(QStringLiteral("printed"));
        const int index = printed->index;
        ScriptedDialogs::answerYes(true);
        ScriptedDialogs::whileOpen([&] { delete (printedGoes ? printed : before); });
        EXPECT_NO_THROW(PrintThis(0, index, true, {0}, {0}, nullptr));
        const QStringList lines = bufferLines();
        if (printedGoes)
            EXPECT_FALSE(lines.contains(QStringLiteral("***** Printed *****"))) << lines.join(u'|').toStdString();
        else
            EXPECT_TRUE(lines.contains(QStringLiteral("***** Printed *****"))) << lines.join(u'|').toStdString();
        delete (printedGoes ? before : printed);
    }
}

// Other windows stay live while the Print Settings ask too: the window
// printed from may be closed (a document opened elsewhere closes it) or
// deleted, its sheet with it, before the answer comes back. Nothing is
// printed and nothing of the window is read again.
TEST_F(PrintCommands, AWindowGoneWhileItsPrintSettingsAskPrintsNothing)
{
    storePage(72);
    struct Case {
        const char *what;
        std::function<void(Window *)> goes;
    } const cases[] = {
        {"closed", [](Window *w) { w->Close(); }},
        {"deleted", [](Window *w) { delete w; }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedDialogs::clear();
        clearLog();
        RecordsModule::appendSubTimeline(); // the printed window is not the last
        NewTimelineW *printed = RecordsModule::appendSubTimeline();
        ASSERT_EQ(printed->index, 2);
        Window::setModalHook([&](Window *w) {
            auto *settings = qobject_cast<Window4 *>(w);
            ASSERT_TRUE(settings);
            settings->Event_Activate();
            settings->PushButton1_Action();
            delete RecordsModule::w_timeline[1]; // the list is shorter now
            c.goes(printed);
        });
        EXPECT_NO_THROW(printed->_fileprint_Action());
        EXPECT_TRUE(ScriptedDialogs::shown().isEmpty()) << "a printer dialog for a window gone";
        EXPECT_TRUE(log().entries.empty());
    }
    NewGraph &picture = pictureOfMain();
    Window::setModalHook([&picture](Window *w) {
        qobject_cast<Window4 *>(w)->PushButton1_Action();
        picture.Close(); // the list held it: it goes now
    });
    ScriptedDialogs::clear();
    EXPECT_NO_THROW(picture._fileprint_Action());
    EXPECT_TRUE(ScriptedDialogs::shown().isEmpty()) << "a printer dialog for a picture window gone";
}

// File > Print in the picture window while the timeline's Print Settings
// wait: the second print does not take the sheet from the first, nor run
// on its settings; it asks its own once the first print has ended.
TEST_F(PrintCommands, ASecondPrintWaitsForTheFirstToEnd)
{
    storePage(72);
    NewGraph &picture = pictureOfMain();
    std::vector<bool> fromPicture;
    bool secondReturnedAtOnce = false;
    Window::setModalHook([&](Window *w) {
        auto *settings = qobject_cast<Window4 *>(w);
        ASSERT_TRUE(settings);
        settings->Event_Activate();
        fromPicture.push_back(settings->isfrompicture);
        if (fromPicture.size() == 1) {
            picture._fileprint_Action();
            secondReturnedAtOnce = settings->isVisible() && !settings->isfrompicture;
        }
        settings->PushButton2_Action();
    });
    ScriptedDialogs::answerYes(true); // the timeline's printer dialog
    main()._fileprint_Action();
    EXPECT_TRUE(secondReturnedAtOnce) << "the second print took the sheet";
    ASSERT_EQ(fromPicture, std::vector<bool>{false});
    EXPECT_EQ(log().pages(), 1) << "the timeline printed on its own settings";
    clearLog();
    ScriptedDialogs::answerYes(true); // the picture's printer dialog
    QCoreApplication::processEvents();
    EXPECT_EQ(fromPicture, (std::vector<bool>{false, true})) << "the picture asked its own settings afterwards";
    EXPECT_EQ(log().pages(), 1);
}
