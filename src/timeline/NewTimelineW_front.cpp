// The record panel under the mouse (moved from its upper half, sized from
// its lower half), the statistics it shows, the picture command, the legend
// command, Copy and the panel's alignment.
#include "timeline/NewTimelineW.h"

#include "app/App.h"
#include "model/GraphicsModule.h"
#include "model/GraphicsModule_media.h"
#include "model/ParametersModule_statistics.h"
#include "model/RecordsModule.h"
#include "picture/NewGraph.h"
#include "platform/Arrays.h"
#include "platform/Canvas.h"
#include "platform/Clipboard.h"
#include "platform/Dialogs.h"
#include "platform/Keyboard.h"
#include "platform/Picture.h"
#include "platform/Placard.h"
#include "platform/TextArea.h"
#include "platform/TextHelpers.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextBlock>
#include <QTextDocument>

namespace {

// The narrowest and the lowest the panel may be sized to.
constexpr int panelMinWidth = 23;
constexpr int panelMinHeight = 12;
// The panel's own scroll bar: a press there lets the panel take presses.
constexpr int panelScrollStrip = 12;

void refreshArea(QWidget *surface, int left, int top, int width, int height)
{
    surface->update(left, top, width, height);
}

// The statistics are read whole: the panel takes their size, as far as the
// window's surface allows. The widest line gives the width; the text, laid
// out at that width, gives the height.
void fitPanelToText(TextArea &panel, QSize room)
{
    QTextDocument &text = *panel.document();
    const QFontMetrics metrics(text.defaultFont());
    int widest = 0;
    for (QTextBlock block = text.begin(); block.isValid(); block = block.next())
        widest = std::max(widest, metrics.horizontalAdvance(block.text()));
    const int frame = 2 * panel.frameWidth();
    const int margins = 2 * int(std::ceil(text.documentMargin()));
    const int width = std::min(widest + margins + metrics.averageCharWidth() + frame,
                               std::max(room.width() - panel.x(), panelMinWidth));
    // A copy lays out at once; the panel's own document may lay out lazily.
    const std::unique_ptr<QTextDocument> laidOut(text.clone());
    laidOut->setTextWidth(width - frame);
    const int height = std::min(int(std::ceil(laidOut->size().height())) + frame,
                                std::max(room.height() - panel.y(), panelMinHeight));
    // A scroll bar that a longer text left keeps itself through the resize:
    // it narrows the lines until they wrap and no longer fit. Dropped while
    // the size is taken, it comes back only where the room cuts the text.
    panel.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    panel.resize(width, height);
    panel.setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

} // namespace

void NewTimelineW::showStatistics(int left, int top, bool titled)
{
    m_statisticsTitled = titled;
    QString firstLine = QStringLiteral("File: ") + App::fname;
    if (titled)
        firstLine += QStringLiteral("  (") + Title() + QLatin1Char(')');
    mytype = QStringLiteral("I");
    EditField1->move(left, top);
    EditField1->setText(firstLine + QChar(13));
    QTextCursor cursor(EditField1->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(ParametersModule::getstatistics(index));
    // Sized once shown: a hidden panel lays its text out only when it shows.
    EditField1->show();
    fitPanelToText(*EditField1, surface()->size());
    EditField1->verticalScrollBar()->setValue(0);
}

// The item shows the statistics and, while they show, hides them.
bool NewTimelineW::_TimeLineStats_Action()
{
    if (mytype == QLatin1String("I") && !EditField1->isHidden()) {
        EditField1->hide();
        update();
        return false;
    }
    showStatistics(0, 0, true);
    return false;
}

// Shown again where they stand, as the window titles follow the new name.
void NewTimelineW::renameStatistics()
{
    if (mytype == QLatin1String("I") && !EditField1->isHidden())
        showStatistics(EditField1->x(), EditField1->y(), m_statisticsTitled);
}

bool NewTimelineW::Event_MouseDown(int x, int y)
{
    App::theErrorWindow = QStringLiteral("4d");
    if (0 < x && x < marginL && y < Eventheight && Eventheight - 50 < y && Lineleft == 0) {
        showStatistics(12, 10, false);
        update();
    }
    const QRect panel = EditField1->geometry();
    const bool onPanel = panel.top() < y && y < panel.top() + panel.height() && panel.left() < x
                         && x < panel.left() + panel.width() && !EditField1->isHidden();
    if (!onPanel)
        return false;
    if (x > panel.left() + panel.width() - panelScrollStrip) {
        EditField1->setEnabled(true);
        update();
        return false;
    }
    EditField1->setEnabled(false);
    // A command-press stamps the panel (with the stamps); it starts no drag.
    if (Keyboard::AsyncCommandKey()) {
        (z1isALine ? static_cast<QWidget *>(CLine) : static_cast<QWidget *>(Ccircle))->update();
        update();
        return false;
    }
    GraphicsModule::zzeditfieldtop = panel.top();
    GraphicsModule::zzeditfieldleft = panel.left();
    const double middle = panel.top() + panel.height() / 2.0;
    a1ismoveme = !(y > middle);
    if (!a1ismoveme) {
        GraphicsModule::zzeditfieldwidth = panel.width();
        GraphicsModule::zzeditfieldheight = panel.height();
    }
    return true;
}

void NewTimelineW::Event_MouseDrag(int x, int y)
{
    using namespace GraphicsModule;
    App::theErrorWindow = QStringLiteral("4e");
    if (a1ismoveme) {
        refreshArea(surface(), zzeditfieldleft, zzeditfieldtop, EditField1->width(), EditField1->height());
        EditField1->move(x, y);
    } else {
        refreshArea(surface(), zzeditfieldleft, zzeditfieldtop, zzeditfieldwidth, zzeditfieldheight);
        const QRect panel = EditField1->geometry();
        EditField1->resize(std::max(x - panel.left(), panelMinWidth), std::max(y - panel.top(), panelMinHeight));
        zzeditfieldwidth = EditField1->width();
        zzeditfieldheight = EditField1->height();
    }
    zzeditfieldtop = EditField1->y();
    zzeditfieldleft = EditField1->x();
}

void NewTimelineW::Event_MouseUp(int, int)
{
    using namespace GraphicsModule;
    App::theErrorWindow = QStringLiteral("4e");
    if (a1ismoveme)
        refreshArea(surface(), zzeditfieldleft, zzeditfieldtop, EditField1->width(), EditField1->height());
    else
        refreshArea(surface(), zzeditfieldleft, zzeditfieldtop, zzeditfieldwidth, zzeditfieldheight);
    QTextCursor cursor = EditField1->textCursor();
    cursor.setPosition(0);
    EditField1->setTextCursor(cursor);
    update();
}

// The tick count, moved on where it would repeat: two pictures of one
// window made within a tick still get different stamps.
static std::int64_t pictureStamp()
{
    static std::int64_t last = 0;
    last = std::max(Ticks(), last + 1);
    return last;
}

// A picture window the user hid (Hide All) has no way back of its own:
// Bring All to Front leaves hidden windows hidden and no menu lists
// pictures. Making this timeline's picture again is the way back, so the
// hidden ones it replaces close rather than stay hidden until quit.
void NewTimelineW::closeHiddenPictures()
{
    std::vector<std::shared_ptr<NewGraph>> hidden;
    for (const std::shared_ptr<NewGraph> &picture : RecordsModule::w_LinePics)
        if (picture && picture->sourcewindow == index && !picture->isClosed() && !picture->Visible())
            hidden.push_back(picture);
    for (const std::shared_ptr<NewGraph> &picture : hidden)
        picture->Close();
}

bool NewTimelineW::_Timelinepicture_Action()
{
    using RecordsModule::w_LinePics;
    closeHiddenPictures();
    thepicticks = pictureStamp();
    const std::shared_ptr<NewGraph> picture = NewGraph::Make();
    int position = 0;
    if (RecordsModule::w_LinePicsCount == 0) {
        w_LinePics.assign(1, picture);
        RecordsModule::w_LinePicsCount = 1;
    } else {
        w_LinePics.push_back(picture);
        ++RecordsModule::w_LinePicsCount;
        position = int(ubound(w_LinePics));
    }
    picture->my911 = false;
    picture->wakemeup(index, thepicticks, position);
    return false;
}

bool NewTimelineW::_showlegendmenuitem_Action()
{
    Placard *legend = at(theLegend, 0);
    legend->show();
    legend->setEnabled(true);
    legend->update();
    return false;
}

// The whole picture of the view, also what is scrolled out of sight, without
// the selection marks; the line view is cut 10 rows below its last drawing.
bool NewTimelineW::_editcopy_Action()
{
    App::theErrorWindow = QStringLiteral("7h");
    copyView(false);
    return false;
}

bool NewTimelineW::_copyCopymediapics_Action()
{
    App::theErrorWindow = QStringLiteral("7hfghij");
    copyView(true);
    return true;
}

void NewTimelineW::copyView(bool withRecordPicture)
{
    const std::shared_ptr<Picture> &under = z1isALine ? PictureToGo : cbuffer;
    const std::shared_ptr<Picture> &over = z1isALine ? drawbuffer : cdrawbuffer;
    // A window whose range could not be drawn has nothing to copy yet.
    if (!under || !over)
        return;
    const Picture &frame = *(z1isALine ? under : over);
    const std::shared_ptr<Picture> backdrop = deref(z1isALine ? CLine : Ccircle).Backdrop();
    copyBuilt(
        frame.Width(), frame.Height(), z1isALine,
        [&](std::shared_ptr<Picture> &copy) {
            Graphics &g = copy->graphics();
            if (withRecordPicture && backdrop)
                g.DrawPicture(*backdrop, 0, 0);
            g.DrawPicture(*under, 0, 0);
            g.DrawPicture(*over, 0, 0);
        },
        frame.PixelRatio());
}

bool NewTimelineW::_alignmentleft_Action(int index)
{
    static const std::vector<Qt::Alignment> alignments{Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    const QTextCursor kept = EditField1->textCursor();
    QTextCursor all(EditField1->document());
    all.select(QTextCursor::Document);
    QTextBlockFormat format;
    format.setAlignment(at(alignments, index));
    all.mergeBlockFormat(format);
    efdup->setAlignment(at(alignments, index));
    EditField1->setTextCursor(kept);
    EditField1->update();
    return false;
}
