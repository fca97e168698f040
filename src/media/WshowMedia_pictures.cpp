// The viewer's picture display: a record's picture fitted into the canvas
// and centred, dragged when it is larger than the canvas, zoomed by whole
// multiples of the fitted size, and fitted again at a resize. All scaling is
// done once into the drawn picture; painting only copies it.

#include "media/WshowMedia.h"

#include "model/GraphicsModule.h"
#include "platform/Canvas.h"
#include "platform/Dialogs.h"
#include "platform/Graphics.h"
#include "platform/ImageFileReader.h"
#include "platform/MoviePlayer.h"
#include "platform/Picture.h"

#include <QFileInfo>
#include <QLabel>

namespace {

// The largest picture file read, in megabytes of decoded image: a limit set
// here rather than left to the Qt version in use. It is the only limit on a
// picture shown: a 48-megapixel photo takes 192 MB.
constexpr int readLimitMegabytes = 1024;

// The picture in a file, or null when it cannot be read as one.
std::shared_ptr<Picture> openPicture(const QString &path)
{
    return Picture::FromImage(ImageFileReader::read(path, readLimitMegabytes, QSize(), true));
}

bool larger(int w, int h, const QWidget *canvas)
{
    return canvas->width() < w || canvas->height() < h;
}

} // namespace

// A path that names no existing file shows the not-found label in place of
// the canvas.
bool WshowMedia::pathMissing(const QString &path)
{
    const QFileInfo info(path);
    if (!path.isEmpty() && info.exists() && info.isFile()) {
        m_STnotFound->hide();
        m_STnotFound->setEnabled(false);
        return false;
    }
    m_Canvas1->setEnabled(false);
    m_Canvas1->hide();
    m_STnotFound->setEnabled(true);
    m_STnotFound->show();
    m_STnotFound->raise();
    return true;
}

void WshowMedia::showpics(int index)
{
    if (mediatypenumber != 2) {
        m_MoviePlayer1->Stop();
        m_MoviePlayer1->Clear();
        m_MoviePlayer1->hide();
        m_MoviePlayer1->setEnabled(false);
        m_MoviePlayer1->update();
    }
    const QString path = index >= 0 && std::size_t(index) + 1 < thepics.size() ? thepics[std::size_t(index) + 1]
                                                                               : QString();
    FileMedia = path;
    if (pathMissing(path))
        return;
    MxF = 1;
    m_Canvas1->setGeometry(0, 0, Width(), Height());
    m_Canvas1->setEnabled(true);
    m_Canvas1->show();
    std::shared_ptr<Picture> pic = openPicture(path);
    if (!pic) {
        Dialogs::MsgBox(QStringLiteral("EITHER Not Enough Memory OR Picture Can Not Be Opened"));
        return;
    }
    mediapic = pic;
    CheckMenu(mediatypenumber, mediaindexnumber, false);
    mediatypenumber = 1;
    mediaindexnumber = index;
    CheckMenu(1, index, true);
    w = mpwidth = pic->Width();
    h = mpheight = pic->Height();
    fit();
    scalewidth = w;
    scaleheight = h;
    centre();
    if (!draw())
        Dialogs::MsgBox(QStringLiteral("Not enough memory for picture."));
    m_Canvas1->update();
}

// Shrinks w x h into the canvas keeping the proportions; never enlarges.
void WshowMedia::fit()
{
    const int cw = m_Canvas1->width();
    const int ch = m_Canvas1->height();
    if (cw < w && w > 0) {
        scale = double(h) / double(w);
        w = cw;
        h = int(cw * scale);
    }
    if (ch < h && h > 0) {
        scale = double(w) / double(h);
        h = ch;
        w = int(ch * scale);
    }
}

void WshowMedia::centre()
{
    CstartX = int(CmidW - w / 2.0);
    CstartY = int(CmidH - h / 2.0);
}

// Makes the drawn picture: the whole picture scaled to w x h at the colour
// depth in use, in the screen's pixels (not a scale-1 picture enlarged).
// False when it cannot be made.
bool WshowMedia::draw()
{
    if (!mediapic || w <= 0 || h <= 0)
        return false;
    std::shared_ptr<Picture> made =
        Picture::Make(w, h, GraphicsModule::thecolordepth == 16 ? 16 : 32, m_Canvas1->devicePixelRatioF());
    if (!made)
        return false;
    made->graphics().DrawPicture(*mediapic, 0, 0, w, h, 0, 0, mpwidth, mpheight);
    made->graphics().end();
    drawpic = made;
    return true;
}

void WshowMedia::Canvas1_Paint(Graphics &g)
{
    if (!drawpic)
        return;
    g.DrawPicture(*drawpic, CstartX + m_dragX, CstartY + m_dragY);
}

// ---- Dragging ------------------------------------------------------------------

void WshowMedia::clampStart(int &x, int &y) const
{
    const int cw = m_Canvas1->width();
    const int ch = m_Canvas1->height();
    if (x > 0)
        x = 0;
    else if (x + w < cw)
        x = cw - w;
    if (y > 0)
        y = 0;
    else if (y + h < ch)
        y = ch - h;
}

bool WshowMedia::Canvas1_MouseDown(int x, int y)
{
    if (!larger(w, h, m_Canvas1))
        return false;
    m_Canvas1->setCursor(Qt::OpenHandCursor);
    holdX = x;
    holdY = y;
    return true;
}

// Every move is measured from the press: the stored position changes only
// at the release, the canvas shows the moved picture meanwhile.
void WshowMedia::Canvas1_MouseDrag(int x, int y)
{
    int nx = CstartX + (x - holdX);
    int ny = CstartY + (y - holdY);
    clampStart(nx, ny);
    m_dragX = nx - CstartX;
    m_dragY = ny - CstartY;
    m_Canvas1->repaint();
    m_dragX = m_dragY = 0;
}

void WshowMedia::Canvas1_MouseUp(int x, int y)
{
    CstartX += x - holdX;
    CstartY += y - holdY;
    clampStart(CstartX, CstartY);
    m_Canvas1->repaint();
    m_Canvas1->setCursor(Qt::PointingHandCursor);
}

void WshowMedia::Canvas1_MouseEnter()
{
    m_Canvas1->setCursor(larger(w, h, m_Canvas1) ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void WshowMedia::Canvas1_MouseExit()
{
    m_Canvas1->setCursor(Qt::ArrowCursor);
}

// ---- Resize and zoom ---------------------------------------------------------------

void WshowMedia::Event_Resized()
{
    // With no picture opened there is nothing to fit.
    if (m_Canvas1->isEnabled() && mediapic) {
        m_Canvas1->setGeometry(0, 0, Width(), Height());
        CmidW = m_Canvas1->width() / 2;
        CmidH = m_Canvas1->height() / 2;
        fit();
        scalewidth = w;
        scaleheight = h;
        centre();
        draw();
        m_Canvas1->update();
    }
    m_MoviePlayer1->setGeometry(0, 0, Width(), Height());
}

// Shows the picture at factor times its fitted size. A size whose drawn
// copy would pass the pixel budget is refused and nothing changes.
void WshowMedia::zoomTo(int factor)
{
    if (qint64(factor) * scalewidth * qint64(factor) * scaleheight > maxDrawnPixels) {
        Dialogs::MsgBox(QStringLiteral("Not enough memory for picture."));
        return;
    }
    const int keptFactor = MxF, keptW = w, keptH = h, keptX = CstartX, keptY = CstartY;
    MxF = factor;
    w = MxF * scalewidth;
    h = MxF * scaleheight;
    centre();
    if (!draw()) {
        MxF = keptFactor;
        w = keptW;
        h = keptH;
        CstartX = keptX;
        CstartY = keptY;
        Dialogs::MsgBox(QStringLiteral("Not enough memory for picture."));
        return;
    }
    m_Canvas1->update();
}

bool WshowMedia::_zorvmediamagnify_Action()
{
    zoomTo(MxF + 1);
    return false;
}

bool WshowMedia::_zorvmediashrink_Action()
{
    if (MxF != 1)
        zoomTo(MxF - 1);
    return false;
}

bool WshowMedia::_zorvmediadefault_Action()
{
    zoomTo(1);
    return false;
}
