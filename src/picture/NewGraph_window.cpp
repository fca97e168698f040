// The picture window's life: its controls, opening, placement, the
// composition of the five part pictures, painting from cached renderings,
// scrolling, resizing, the records-changed warning and closing.

#include "picture/NewGraph.h"

#include "app/App.h"
#include "app/WindowPrefs.h"
#include "model/RecordsModule.h"
#include "picture/wPicText.h"
#include "platform/Canvas.h"
#include "platform/Dialogs.h"
#include "platform/Graphics.h"
#include "platform/Label.h"
#include "platform/Picture.h"
#include "platform/ScrollBar.h"
#include "platform/TextHelpers.h"

#include <QCoreApplication>
#include <QPainter>

#include <cmath>

namespace {

// Keeps five separately drawn part pictures and shows them as one. setpics turns the parts' sizes,
// the time direction and the event side into an offset for each part, so it has to run after the
// parts are drawn. Canvas1_Paint adds the scroll position to those offsets and takes each part
// from a cached rendering where there is one. Scrolling therefore moves only picleft and pictop
// and redraws no part. Closing stores the placement, takes the window off the shared list and
// closes its text window.
constexpr int scrollRange = 100;
// A part larger than this is painted from its shapes rather than cached.
constexpr qint64 maxCachedPixels = qint64(1) << 25;

// A bar starts hidden and disabled until scrollBarFits finds that the picture is larger than the
// canvas. Its maximum is the same for every picture; the scale kept beside it turns a value into
// pixels.
ScrollBar *makeScrollBar()
{
    auto *bar = new ScrollBar;
    bar->setMaximum(scrollRange);
    bar->setLineStep(1);
    bar->setPageStep(20);
    bar->setLiveScroll(true);
    bar->hide();
    bar->setEnabled(false);
    return bar;
}

} // namespace

NewGraph::NewGraph()
{
    // The run's list keeps the window after it closes.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setFrame(FrameDocument);
    setTitle(QStringLiteral("Timeline Pic"));
    setSize(356, 325);
    setMinimumContentSize(64, 64);
    setMaximumContentSize(32000, 32000);
    setResizable(true);
    setMenuBar(MBNewGraph::Instance());

    Canvas1 = new Canvas;
    placeControl(Canvas1, 0, 0, 356, 300, false, true);
    registerControl(QStringLiteral("Canvas1"), Canvas1);
    Canvas1->Paint = [this](Graphics &g) { Canvas1_Paint(g); };

    StaticText1 = new Label;
    StaticText1->setTextSize(24);
    StaticText1->setText(QStringLiteral("Records are Changed:\rBad Data!\rClose me."));
    StaticText1->setMultiline(true);
    StaticText1->setTextAlign(Label::AlignCenter);
    StaticText1->setTextColor(Qt::black);
    StaticText1->setTextFont(QStringLiteral("System"));
    StaticText1->setBold(true);
    StaticText1->setParent(Canvas1);
    StaticText1->setGeometry(12, 11, 221, 192);
    StaticText1->hide();
    StaticText1->setEnabled(false);
    registerControl(QStringLiteral("StaticText1"), StaticText1);
    StaticText1->MouseDown = [this](int x, int y) { return StaticText1_MouseDown(x, y); };

    SBV = makeScrollBar();
    placeControl(SBV, 343, 0, 12, 311, false, true);
    registerControl(QStringLiteral("SBV"), SBV);
    SBV->ValueChanged = [this] { SBV_ValueChanged(); };
    SBH = makeScrollBar();
    placeControl(SBH, 1, 312, 341, 12, true, false);
    registerControl(QStringLiteral("SBH"), SBH);
    SBH->ValueChanged = [this] { SBH_ValueChanged(); };

    Canvas1_Open();
    AddMenuHandlers();
}

NewGraph::~NewGraph() = default;

std::shared_ptr<NewGraph> NewGraph::Make()
{
    // The last holder may let go inside one of the window's own events, so
    // the window goes once the event loop is back; without an application
    // (the program's end) it is left to the process.
    return std::shared_ptr<NewGraph>(Window::Make<NewGraph>(), [](NewGraph *g) {
        if (QCoreApplication::instance())
            g->deleteLater();
    });
}

void NewGraph::Canvas1_Open()
{
    Canvas1->setGeometry(0, 0, Width(), Height());
}

void NewGraph::Event_Open()
{
    mytextW = Window::Make<wPicText>();
    // setpics reads the sizes of the first three without a null test, so small blank pictures fill
    // the places until real ones are drawn.
    for (auto *part : {&eventpic, &spanpic, &AxisPic, &picstart, &picend})
        *part = Picture::Make(10, 10, 0);
    ngdisplaytime = true;
    Vspacing = 5;
    Hspacing = 5;
}

void NewGraph::dowindow()
{
    if (!RecordsModule::tempisopened)
        return;
    // A placement from a document is made to fit the screen on the way in.
    WindowPrefs::applyPlacementText(*this, WindowPrefs::readText(WindowPrefs::PictureColumn));
}

// ---- Composition ---------------------------------------------------------------------

void NewGraph::setpics()
{
    const int We = eventpic->Width(), He = eventpic->Height();
    const int Wa = AxisPic->Width(), Ha = AxisPic->Height();
    const int Ws = spanpic->Width(), Hs = spanpic->Height();
    switch (timearrow) {
    case 0:
    case 1:
        // With parts 200 (events), 60 (axis) and 80 (spans) wide, events on the left give axisL
        // 200 and spanL 260; on the right, spanL is 0, axisL 80 and eventL 140. The width is 340
        // either way.
        if (eventsLeft) {
            eventL = 0, axisL = We, spanL = We + Wa;
        } else {
            spanL = 0, axisL = Ws, eventL = Ws + Wa;
        }
        eventT = axisT = spanT = 0;
        picwidth = We + Wa + Ws;
        // Only the event part's height counts, which relies on the three parts being equally long
        // in the direction of time.
        picheight = He;
        title1L = title2L = 0;
        if (timearrow == 0) {
            // Time going up starts at the bottom, so the start title goes there: in a part 500
            // high it lies at 475 when AxisIsTime is set, else at 486. Time going down swaps the
            // two ends.
            title1T = He - (AxisIsTime ? 25 : 14);
            title2T = 0;
        } else {
            title1T = 0;
            title2T = He - (AxisIsTime ? 23 : 12);
        }
        break;
    case 2:
        eventL = axisL = spanL = 0;
        if (eventsLeft) {
            spanT = 0;
            // A two-row axis is moved down 2 pixels while eventT stays at Hs + Ha, so its last two
            // rows overlap the event part. The axis is painted after the events and lies on top
            // there.
            axisT = AxisTwoRows ? Hs + 2 : Hs;
            eventT = Hs + Ha;
        } else {
            eventT = 0;
            axisT = He;
            spanT = He + Ha;
        }
        picwidth = We;
        picheight = He + Hs + Ha;
        title1L = title1T = title2T = 0;
        title2L = We - (AxisIsTime ? 23 : 12);
        break;
    default:
        // An unknown direction keeps the previous offsets, size and scroll position.
        return;
    }
    picleft = pictop = 0;
    // The extra 30 pixels let the end of the picture scroll clear of the other bar. A picture 800
    // high on a canvas of 300 has an excess of 530 and a scale of 5.3, so the bar's end puts
    // pictop at -530 and 30 blank pixels follow the picture.
    scrollBarFits(SBV, Canvas1->height() >= picheight, sbvscale, picheight - Canvas1->height() + 30);
    scrollBarFits(SBH, Canvas1->width() >= picwidth, sbhscale, picwidth - Canvas1->width() + 30);
}

// Shows a bar at 0 with its scale when the picture does not fit, else hides it.
void NewGraph::scrollBarFits(ScrollBar *bar, bool fits, double &scale, int excess)
{
    bar->setEnabled(!fits);
    bar->setVisible(!fits);
    // A picture that fits leaves the bar's value and scale as they were, so both callers set
    // picleft and pictop to 0 themselves.
    if (!fits) {
        bar->setValue(0);
        scale = double(excess) / scrollRange;
    }
    bar->update();
}

// ---- Painting and scrolling -------------------------------------------------------------

const QImage &NewGraph::cachedPart(PartCache &cache, const std::shared_ptr<Picture> &part, qreal ratio)
{
    // The key is the identity of the picture, not its content: a part must be redrawn into a new
    // Picture to show, since changes made inside the same one would leave the old rendering in
    // use.
    if (cache.source == part && cache.ratio == ratio)
        return cache.image;
    // The key is stored before anything can fail, so a part that is too large or gets no memory is
    // remembered with a null image and not tried again at each paint. Callers draw such a part
    // from its shapes.
    cache.source = part;
    cache.ratio = ratio;
    cache.image = QImage();
    const qint64 w = std::llround(part->Width() * ratio), h = std::llround(part->Height() * ratio);
    // The limit is 33,554,432 device pixels. A part of 8000 by 4000 is cached at ratio 1, but at
    // ratio 2 it would need 128,000,000 and is not.
    if (w <= 0 || h <= 0 || w * h > maxCachedPixels)
        return cache.image;
    cache.image = QImage(int(w), int(h), QImage::Format_ARGB32_Premultiplied);
    if (cache.image.isNull())
        return cache.image;
    // Set before the painter is opened, so that the drawing below can use the part's own units at
    // any ratio.
    cache.image.setDevicePixelRatio(ratio);
    cache.image.fill(Qt::transparent);
    QPainter p(&cache.image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    part->drawInto(p, QRectF(0, 0, part->Width(), part->Height()), QRectF(0, 0, part->Width(), part->Height()));
    return cache.image;
}

std::array<std::pair<const std::shared_ptr<Picture> *, QPoint>, 5> NewGraph::partsInPlace() const
{
    // The order is both the painting order, later parts over earlier ones, and the index into
    // m_partCache. The entries point at the members themselves, so they follow a part that is
    // replaced and must not outlive the window.
    return {{
        {&eventpic, {eventL, eventT}},
        {&AxisPic, {axisL, axisT}},
        {&spanpic, {spanL, spanT}},
        {&picstart, {title1L, title1T}},
        {&picend, {title2L, title2T}},
    }};
}

void NewGraph::Canvas1_Paint(Graphics &g)
{
    const auto parts = partsInPlace();
    const qreal ratio = Canvas1->devicePixelRatioF();
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const std::shared_ptr<Picture> &part = *parts[i].first;
        if (!part)
            continue;
        const double x = picleft + parts[i].second.x(), y = pictop + parts[i].second.y();
        const QImage &image = cachedPart(m_partCache[i], part, ratio);
        if (image.isNull())
            g.DrawPicture(*part, x, y);
        else
            g.DrawImage(image, x, y);
    }
}

void NewGraph::SBV_ValueChanged()
{
    // The picture moves against the bar: value 50 at a scale of 5.3 gives a pictop of -265.
    pictop = Int32(-SBV->Value() * sbvscale);
    Canvas1->Refresh();
}

void NewGraph::SBH_ValueChanged()
{
    picleft = Int32(-SBH->Value() * sbhscale);
    Canvas1->Refresh();
}

void NewGraph::Event_Resized()
{
    Canvas1->setGeometry(0, 0, Width(), Height());
    const int ch = Canvas1->height(), cw = Canvas1->width();
    // The 13 pixels taken off each bar's length keep the corner free where the two would cross.
    SBH->setGeometry(SBH->x(), ch - 13, cw - 13, SBH->height());
    SBV->setGeometry(cw - 13, SBV->y(), SBV->width(), ch - 13);
    scrollBarFits(SBV, ch >= picheight, sbvscale, picheight - ch);
    scrollBarFits(SBH, cw >= picwidth, sbhscale, picwidth - cw);
    // A resize returns to the top left corner, matching the bars that scrollBarFits has just set
    // to 0.
    picleft = pictop = 0;
    Canvas1->Refresh();
}

// ---- Records changed ----------------------------------------------------------------------

QString NewGraph::recordsChangedWarning()
{
    return QStringLiteral("A record has been deleted or changed,\rthe picText data may be incorrect:\r"
                          "You Should Close the Timeline Picture window.\rYou can reopen it with current conditions.");
}

void NewGraph::Event_Activate()
{
    recordsChangedNotice(*this, *StaticText1, my911, thedummy, recordsChangedWarning());
}

void NewGraph::recordsChangedNotice(Window &w, Label &notice, bool changed, bool &warned, const QString &warning)
{
    if (changed && !warned) {
        // Set before the dialog opens, because the activation that can follow its closing would
        // otherwise bring it up again. The flag is not cleared here, so later activations show
        // only the label.
        warned = true;
        MessageDialog d;
        d.icon = MessageDialog::Caution;
        d.Message = warning;
        Dialogs::ShowMessageDialog(d, &w);
    }
    notice.setVisible(changed);
    notice.setEnabled(changed);
    notice.update();
}

bool NewGraph::StaticText1_MouseDown(int, int)
{
    // Passing false hides the label and leaves thedummy alone. While my911 stays set, the next
    // activation shows the label again, without the dialog.
    recordsChangedNotice(*this, *StaticText1, false, thedummy, {});
    return false;
}

// ---- Closing ----------------------------------------------------------------------------

bool NewGraph::Event_Close()
{
    WindowPrefs::storeText(WindowPrefs::PictureColumn, WindowPrefs::placementText(QStringLiteral("NG"), *this));
    // This may let go of the last hold on the window. The deleter given in Make only schedules the
    // deletion, so the members used below are still alive.
    removeFromPictureList();
    if (mytextW)
        mytextW->Close();
    App::newgraphopen = false;
    return false;
}

// Position 0 keeps the run's first picture window; a later one leaves the
// list and the ones after it take their new positions.
void NewGraph::removeFromPictureList()
{
    auto &pics = RecordsModule::w_LinePics;
    // The identity test catches an index that no longer matches the list, such as that of a window
    // already removed, and keeps another window's entry from being erased.
    if (index <= 0 || index >= int(pics.size()) || pics[std::size_t(index)].get() != this)
        return;
    // The list's hold on this window ends only after the close has run.
    const std::shared_ptr<NewGraph> self = pics[std::size_t(index)];
    pics.erase(pics.begin() + index);
    // Closing position 2 of a list holding 0 to 3 moves the last window to position 2, and its
    // index must follow, since printing and the text listing are given that number.
    for (std::size_t i = 1; i < pics.size(); ++i) {
        if (pics[i])
            pics[i]->index = int(i);
    }
}
