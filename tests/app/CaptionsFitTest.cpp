// Every caption of every window shows whole in this desktop's font: the
// layouts give fixed pixel places, so a caption too long for its place must
// grow into free room or step its font down, never be clipped or run into a
// neighbour, in every window kind (EveryWindowKind.h).

#include "AppStartFixture.h"
#include "EveryWindowKind.h"
#include "app/WindowClass.h"
#include "platform/CaptionFit.h"
#include "platform/TabPanel.h"

#include <QAbstractButton>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <functional>
#include <map>

namespace {

class CaptionsFit : public AppStartFixture {
protected:
    void SetUp() override
    {
        AppStartFixture::SetUp();
        App::Event_Open();
    }
    // A window with one caption control of a given width next to a neighbour.
    struct Row {
        Window *window;
        QLabel *label;
        QPushButton *neighbour;
    };
    Row makeRow(int labelWidth, int neighbourLeft)
    {
        auto *w = Window::Make<Window>();
        w->setSize(400, 100);
        auto *label = new QLabel(QStringLiteral("Label"));
        label->setTextFormat(Qt::PlainText);
        QFont f = label->font();
        f.setPixelSize(16);
        label->setFont(f);
        w->placeControl(label, 10, 10, labelWidth, 22);
        auto *neighbour = new QPushButton(QStringLiteral("OK"));
        w->placeControl(neighbour, neighbourLeft, 10, 60, 22);
        w->Show();
        QCoreApplication::processEvents();
        return {w, label, neighbour};
    }
    static int pixels(const QWidget *w) { return QFontInfo(w->font()).pixelSize(); }
};

QString captionOf(const QWidget *control)
{
    if (const auto *label = qobject_cast<const QLabel *>(control))
        return label->text();
    return qobject_cast<const QAbstractButton *>(control)->text();
}

// Every caption control on parent (a window's surface or the page of a tab
// panel in front) fits, and no two of their texts overlap.
void expectEveryCaptionWhole(Window *w, QWidget *parent)
{
    std::vector<QWidget *> captions;
    for (QObject *child : parent->children()) {
        auto *control = qobject_cast<QWidget *>(child);
        if (!control || control->isHidden() || !CaptionFit::isCaption(control))
            continue;
        captions.push_back(control);
        EXPECT_TRUE(CaptionFit::fits(control))
            << w->Title().toStdString() << ": \"" << captionOf(control).toStdString() << "\" "
            << control->width() << " wide";
        EXPECT_GE(QFontInfo(control->font()).pixelSize(), CaptionFit::MinimumPixelSize);
        EXPECT_LE(control->geometry().right(), parent->width() - 1)
            << w->Title().toStdString() << " control beyond the window's edge";
    }
    for (std::size_t i = 0; i < captions.size(); ++i) {
        for (std::size_t j = i + 1; j < captions.size(); ++j) {
            EXPECT_FALSE(CaptionFit::textExtent(captions[i]).intersects(CaptionFit::textExtent(captions[j])))
                << w->Title().toStdString() << ": two captions run into each other: "
                << captionOf(captions[i]).toStdString() << " / " << captionOf(captions[j]).toStdString();
        }
    }
}

void expectEveryCaptionWhole(Window *w)
{
    expectEveryCaptionWhole(w, w->surface());
    for (TabPanel *panel : w->surface()->findChildren<TabPanel *>())
        expectEveryCaptionWhole(w, panel->page(panel->Value()));
}

} // namespace

TEST_F(CaptionsFit, EveryWindowShowsItsCaptionsWhole)
{
    const std::vector<std::function<Window *()>> windows = everyWindowKind();
    std::map<QString, int> shown;
    for (const auto &make : windows) {
        Window *w = make();
        ASSERT_NE(w, nullptr);
        w->Show();
        QCoreApplication::processEvents();
        w->systemActivated(); // windows fill some captions at activation
        QCoreApplication::processEvents();
        expectEveryCaptionWhole(w);
        // ZORV_SHOTS=<folder> keeps a picture of each window to look at.
        // A window shown again (another page) gets a numbered picture.
        if (const QString shots = qEnvironmentVariable("ZORV_SHOTS"); !shots.isEmpty()) {
            const QString name = windowClassName(w);
            const int n = ++shown[name];
            w->grab().save(shots + QLatin1Char('/') + name + (n > 1 ? QStringLiteral("-%1").arg(n) : QString())
                           + QStringLiteral(".png"));
        }
    }
}

TEST_F(CaptionsFit, ALongCaptionGrowsRightIntoFreeRoom)
{
    Row r = makeRow(30, 300);
    r.label->setText(QStringLiteral("number of Events"));
    QCoreApplication::processEvents();
    EXPECT_TRUE(CaptionFit::fits(r.label));
    EXPECT_EQ(r.label->x(), 10) << "it never moves left";
    EXPECT_GT(r.label->width(), 30);
    EXPECT_EQ(pixels(r.label), 16) << "room enough: the font stays";

    r.label->setText(QStringLiteral("ok"));
    QCoreApplication::processEvents();
    EXPECT_EQ(r.label->width(), 30) << "a short caption goes back to its laid-out place";
}

TEST_F(CaptionsFit, WithoutRoomTheFontStepsDownButNotBelowEightPixels)
{
    Row r = makeRow(60, 100);
    r.label->setText(QStringLiteral("number of Events"));
    QCoreApplication::processEvents();
    EXPECT_LE(r.label->geometry().right(), 99) << "it stops short of its neighbour";
    EXPECT_LT(pixels(r.label), 16);
    EXPECT_GE(pixels(r.label), CaptionFit::MinimumPixelSize);
    EXPECT_TRUE(CaptionFit::fits(r.label));

    r.label->setText(QString(200, QLatin1Char('W')));
    QCoreApplication::processEvents();
    EXPECT_EQ(pixels(r.label), CaptionFit::MinimumPixelSize) << "the floor holds even where nothing fits";

    r.label->setText(QStringLiteral("ok"));
    QCoreApplication::processEvents();
    EXPECT_EQ(pixels(r.label), 16) << "a caption that fits again gets its own font back";
}

TEST_F(CaptionsFit, PlaceAndFontSetByCodeBecomeTheNewLaidOutOnes)
{
    Row r = makeRow(60, 200);
    r.label->setText(QStringLiteral("number of Events"));
    QCoreApplication::processEvents();
    r.label->setGeometry(10, 40, 300, 22);
    r.label->setText(QStringLiteral("number of Spans"));
    QCoreApplication::processEvents();
    EXPECT_EQ(r.label->geometry(), QRect(10, 40, 300, 22));
    EXPECT_EQ(CaptionFit::laidOutGeometry(r.label), QRect(10, 40, 300, 22));
}
