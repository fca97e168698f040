#pragma once
// The timeline fixture every timeline test shares: a started program whose
// record store holds document f.zorv (no time zones), and its main window
// at 654 x 314 with marginL 30, AxisHashWidth 30, thresholds 4/3/36/4/4 and
// FontSpanSize 10, ranged over the extent.
//
// Event categories 1 Zoo, 2 Art; span categories 1 Work, 2 Trip, 3 Home.
// Events E1 2001-01-01 (Zoo), E2 2001-02-15 09:00 (Art), E3 2001-03-31 (no
// category); spans A 01-02 -> 01-20 (Work), B 01-10 -> 02-01 (Trip), C
// 01-25 -> 03-01 (Home). Extent 2001-01-01 -> 2001-03-31: unit days, 6.6
// pixels a day, E1, E2, E3 at x 30, 329, 617.

#include "../app/AppStartFixture.h"

#include "model/GraphicsModule.h"
#include "model/ParametersModule.h"
#include "model/RecordsModule.h"
#include "platform/Arrays.h"
#include "platform/FolderItem.h"
#include "platform/Keyboard.h"
#include "platform/Picture.h"
#include "platform/PrinterSetup.h"
#include "platform/RecordingPrinter.h"
#include "platform/ScriptedDialogs.h"
#include "printing/Window4.h"
#include "TestSupport.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

// Holds keys down for the keyboard's state for as long as it lives.
class HeldKeys {
public:
    HeldKeys(std::initializer_list<Qt::Key> keys) : m_keys(keys)
    {
        for (Qt::Key k : m_keys)
            send(QEvent::KeyPress, k);
    }
    ~HeldKeys()
    {
        for (Qt::Key k : m_keys)
            send(QEvent::KeyRelease, k);
        Keyboard::releaseAll();
    }

private:
    void send(QEvent::Type type, Qt::Key key)
    {
        Qt::KeyboardModifiers mods;
        for (Qt::Key k : m_keys)
            if (type == QEvent::KeyPress || k != key)
                mods |= k == Qt::Key_Shift ? Qt::ShiftModifier
                        : k == Qt::Key_Control ? Qt::ControlModifier
                        : k == Qt::Key_Alt     ? Qt::AltModifier
                                               : Qt::NoModifier;
        QKeyEvent event(type, key, mods);
        QApplication::sendEvent(&m_target, &event);
    }
    QWidget m_target;
    std::vector<Qt::Key> m_keys;
};

// The first `count` entries of one of the window's one-based lists (element
// 0 is not used).
inline std::vector<int> countedEntries(const std::vector<int> &list, int count)
{
    return {list.begin() + 1, list.begin() + 1 + count};
}

namespace TimelineFixtureData {

struct Record {
    const char *name;
    const char *start;
    const char *end; // spans only
    int category;
};

inline const Record events[] = {
    {"E1", "2001,01,01,00,00,00", nullptr, 1},
    {"E2", "2001,02,15,09,00,00", nullptr, 2},
    {"E3", "2001,03,31,00,00,00", nullptr, 0},
};
inline const Record spans[] = {
    {"A", "2001,01,02,00,00,00", "2001,01,20,00,00,00", 1},
    {"B", "2001,01,10,00,00,00", "2001,02,01,00,00,00", 2},
    {"C", "2001,01,25,00,00,00", "2001,03,01,00,00,00", 3},
};

} // namespace TimelineFixtureData

// Prints the window into a recording printer (the dialogs answered as
// the caller queued), its print settings set by settle and confirmed;
// the log of what was printed.
inline std::shared_ptr<PrintLog> printRecorded(NewTimelineW &win, const std::function<void(Window4 &)> &settle)
{
    auto log = std::make_shared<PrintLog>();
    PrinterSetup::setGraphicsHook([log](PrinterSetup &s) -> std::unique_ptr<PrinterGraphics> {
        return std::make_unique<RecordingPrinter>(s.Width(), s.Height(), s.HorizontalResolution(), log);
    });
    Window::setModalHook([&settle](Window *dialog) {
        auto *settings = qobject_cast<Window4 *>(dialog);
        settings->Event_Activate();
        settle(*settings);
        settings->PushButton1_Action();
    });
    win._fileprint_Action();
    Window::setModalHook(nullptr);
    PrinterSetup::setGraphicsHook(nullptr);
    return log;
}

class TimelineFixture : public AppStartFixture {
protected:
    void SetUp() override
    {
        AppStartFixture::SetUp();
        App::Event_Open();
        ScriptedDialogs::clear();
        fillStore();
        GraphicsModule::FontSpanSize = 10;
        setUpWindow(main());
    }

    // A window as the fixture's main one: 654 x 314, marginL 30,
    // AxisHashWidth 30, thresholds 4/3/36/4/4, ranged over the extent.
    static void setUpWindow(NewTimelineW &w)
    {
        w.AAAAdoNothing = false;
        w.setSize(654, 314);
        w.marginL = 30;
        w.AxisHashWidth = 30;
        w.AxisResYear = 4;
        w.AxisResMonth = 3;
        w.AxisResDay = 36;
        w.AxisResHour = 4;
        w.AxisResMin = 4;
        w.dummyimagewidth = 654;
        setRange(w, ParametersModule::TLStart, ParametersModule::TLEnd);
    }

    void TearDown() override
    {
        // The next test program's fixture starts from an empty store.
        RecordsModule::resetToEmptyDocument();
        ParametersModule::TLStart.clear();
        ParametersModule::TLEnd.clear();
        App::fname.clear();
        AppStartFixture::TearDown();
    }

    NewTimelineW &main() { return *RecordsModule::w_timeline[0]; }

    // The main window built over the extent under a title of its own (so
    // that a rebuild keeps the range it is given).
    void buildMain()
    {
        main().setTitle(QStringLiteral("a window"));
        main().SetUpTimeline();
    }

    // ZORV_SHOTS=<folder> keeps a picture of the window to look at.
    static void keepShot(NewTimelineW &w, const QString &name)
    {
        const QString shots = qEnvironmentVariable("ZORV_SHOTS");
        if (shots.isEmpty())
            return;
        w.Show();
        QCoreApplication::processEvents();
        w.grab().save(shots + QLatin1Char('/') + name + QStringLiteral(".png"));
    }

    // Holds the modifiers as a click carrying them would tell the keyboard.
    static void holdModifiers(Qt::KeyboardModifiers modifiers)
    {
        QWidget target;
        QMouseEvent click(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::LeftButton,
                          modifiers);
        QApplication::sendEvent(&target, &click);
    }

    // Writes the store as f.zorv and opens it as the user would; the main
    // window is then the one the document woke.
    QString openFixtureDocument()
    {
        const QString path = QDir(TestSupport::scratchFolder()).filePath(QStringLiteral("f.zorv"));
        EXPECT_TRUE(App::Savethefile(*FolderItem::GetFolderItem(path)));
        App::theFileIsChanged = false;
        App::Event_OpenDocument(path);
        return path;
    }

    // A red picture file of w x h in the scratch folder.
    static QString pictureFile(const QString &name, int w, int h, const QString &format = QStringLiteral("PNG"))
    {
        const QString path = QDir(TestSupport::scratchFolder()).filePath(name);
        QImage img(w, h, QImage::Format_RGB32);
        img.fill(Qt::red);
        img.save(path, format.toLatin1().constData());
        return path;
    }

    // The bounding box of the red pixels of a picture.
    static QRect redBox(Picture &p)
    {
        const QImage img = p.toImage();
        QRect box;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (img.pixelColor(x, y).red() > 200 && img.pixelColor(x, y).green() < 60)
                    box = box.united(QRect(x, y, 1, 1));
        return box;
    }

    static void setRange(NewTimelineW &w, const QString &start, const QString &end)
    {
        w.W_tlstart = start;
        w.W_tlend = end;
        w.thelow = ParametersModule::GetSeconds(start);
        w.thehigh = ParametersModule::GetSeconds(end);
    }

    static void fillStore()
    {
        using namespace RecordsModule;
        using namespace TimelineFixtureData;
        // A test before may have left the arrays at another size.
        EventsRedimension(-1);
        SpansRedimension(-1);
        // Shrinking keeps the first elements, and a test may have coloured them.
        std::fill(Ecolor.begin(), Ecolor.end(), RGB(0, 0, 0));
        std::fill(Scolor.begin(), Scolor.end(), RGB(0, 0, 0));
        Ecategorys[0] = SCategorys[0] = QStringLiteral("No Category");
        Ecategorys[1] = QStringLiteral("Zoo");
        Ecategorys[2] = QStringLiteral("Art");
        ECategoryCount = 2;
        SCategorys[1] = QStringLiteral("Work");
        SCategorys[2] = QStringLiteral("Trip");
        SCategorys[3] = QStringLiteral("Home");
        ScategoryCount = 3;
        Ecount = 3;
        for (int i = 1; i <= 3; ++i) {
            const Record &r = events[i - 1];
            Ename[i] = QString::fromLatin1(r.name);
            Estring[i] = QString::fromLatin1(r.start);
            ESeconds[i] = ParametersModule::GetSeconds(Estring[i]);
            Ecategory[i] = r.category;
            Esorted[i] = i;
        }
        Scount = 3;
        for (int i = 1; i <= 3; ++i) {
            const Record &r = spans[i - 1];
            Sname[i] = QString::fromLatin1(r.name);
            Sstring[i] = {QString(), QString::fromLatin1(r.start), QString::fromLatin1(r.end)};
            Sseconds1[i] = ParametersModule::GetSeconds(Sstring[i][1]);
            Sseconds2[i] = ParametersModule::GetSeconds(Sstring[i][2]);
            Scategory[i] = r.category;
            Ssorted[i] = i;
            SLUB[i] = i;
        }
        Ssorted[0] = 3; // the latest-ending span
        ParametersModule::TLStart = QStringLiteral("2001,01,01,00,00,00");
        ParametersModule::TLEnd = QStringLiteral("2001,03,31,00,00,00");
    }
};
