// Record pictures: the first picture of the selected record, fitted to the
// window or to the view's media rectangle and faded by the transparency
// value, as the backdrop of the view's canvas.

#include "timeline/NewTimelineW.h"

#include "lists/SpanList.h"
#include "model/RecordsModule.h"
#include "model/RecordsModule_menus.h"
#include "platform/Arrays.h"
#include "platform/Canvas.h"
#include "platform/Dialogs.h"
#include "platform/FolderItem.h"
#include "platform/ImageFileReader.h"
#include "platform/Picture.h"
#include "platform/TextArea.h"
#include "platform/TextHelpers.h"
#include "dialogs/WbackgroundTransparency.h"

#include <QFileInfo>
#include <QImageReader>

#include <cmath>
#include <cstdlib>

namespace {

// The most a picture file may take to decode, in megabytes: a document's
// path may name any file, so a huge or hostile one is refused, not read.
constexpr int decodeLimitMegabytes = 256;

void cannotOpen()
{
    const QChar CR(13);
    Dialogs::MsgBox(QStringLiteral("It seems ZORV can not find picture for record:") + CR +
                    QStringLiteral("Look in Media List for record media file status.") + CR +
                    QStringLiteral("Choose not to show images in timeline to avoid this message for unfound media files."));
}

void cannotMake()
{
    Dialogs::MsgBox(QStringLiteral("Apparently picture could not be created!"));
}

// The file's picture decoded straight at w x h; null when the path is no
// regular file or holds no readable picture.
QImage readScaled(const QString &path, QSize size)
{
    return ImageFileReader::read(path, decodeLimitMegabytes, size);
}

} // namespace

bool NewTimelineW::BackgroundpicDicDoFile(const QString &key)
{
    if (!RecordsModule::MediaDic.HasKey(key))
        return false;
    const QString media = RecordsModule::MediaDic.Value(key);
    if (!(Val(NthField(media, QStringLiteral(","), 1)) > 0))
        return false;
    const QString entries = media.mid(12);
    const QString twoTabs = QStringLiteral("\t\t");
    const QString tab = QStringLiteral("\t");
    for (int i = 1; i <= CountFields(entries, twoTabs); ++i) {
        const QString e = NthField(entries, twoTabs, i);
        if (NthField(e, tab, 1).compare(QLatin1String("p"), Qt::CaseInsensitive) != 0)
            continue;
        const QString pathkey = key + QLatin1Char('p') + NthField(e, tab, 2);
        if (!RecordsModule::getfileinfodic.HasKey(pathkey))
            continue;
        FolderItemPtr f = FolderItem::GetFolderItem(RecordsModule::getfileinfodic.Value(pathkey));
        if (!f)
            return false;
        Backgroundaddpic(*f);
        return true;
    }
    return false;
}

void NewTimelineW::Backgroundaddpic(const FolderItem &f)
{
    const QString path = f.AbsolutePath();
    const QSize size = QFileInfo(path).isFile() ? QImageReader(path).size() : QSize();
    const int backHeight = Height() - 20;
    // A picture of no size, or a window with no room below its bar, cannot
    // be fitted: it is reported as a picture that cannot be opened.
    if (!size.isValid() || size.width() <= 0 || size.height() <= 0 || backHeight <= 0) {
        cannotOpen();
        return;
    }
    const bool clock = iscircle;
    double W = Width(), H = backHeight, X = 0, Y = 0;
    if (Background_scale_to_rectangle) {
        X = clock ? backgroundC_user_X : Background_user_X;
        Y = clock ? backgroundC_user_Y : Background_User_Y;
        W = clock ? backgroundC_user_width : Background_user_width;
        H = clock ? backgroundC_user_height : Background_user_height;
    }
    const double s = W / size.width();
    double w = size.width() * s, h = size.height() * s;
    if (H < h) {
        const double r = H / h;
        w *= r;
        h *= r;
    }
    if (int(w) <= 0 || int(h) <= 0) {
        cannotOpen();
        return;
    }
    // Decoded at the screen's resolution, as the window's other pictures
    // are made: a photo enlarged from a pixel a point would be soft.
    const double ratio = devicePixelRatioF();
    const auto pixels = [ratio](double points) { return int(std::ceil(int(points) * ratio - 1e-9)); };
    const QImage image = readScaled(path, QSize(pixels(w), pixels(h)));
    if (image.isNull()) {
        cannotOpen();
        return;
    }
    std::shared_ptr<Picture> scaled = Picture::FromImage(image, ratio);
    std::shared_ptr<Picture> back = Picture::Make(Width(), backHeight, 32, ratio);
    if (!scaled || !back) {
        cannotMake();
        return;
    }
    const int left = Background_scale_to_rectangle ? int(X - W / 2) : int((W - w) / 2);
    const int top = Background_scale_to_rectangle ? int(Y - H / 2) : int((H - h) / 2);
    back->graphics().DrawPicture(*scaled, left, top);
    back->graphics().end();
    Canvas &canvas = deref(clock ? Ccircle : CLine);
    canvas.setBackdrop(back);
    std::shared_ptr<Picture> mask = back->Mask();
    if (!mask) {
        cannotMake();
        return;
    }
    const int v = background_transparency_value;
    mask->graphics().ForeColor = RGB(v, v, v);
    mask->graphics().FillRect(0, 0, CLine->width(), CLine->height());
    mask->graphics().end();
    canvas.Refresh();
}

void NewTimelineW::backgroundBlank()
{
    Canvas &canvas = deref(iscircle ? Ccircle : CLine);
    if (std::shared_ptr<Picture> back = canvas.Backdrop()) {
        back->graphics().ClearRect(0, 0, CLine->width(), CLine->height());
        back->graphics().end();
        canvas.Refresh();
    }
}

// The panel's record's media key ("E12", "S3"), from the drawn lists of
// the view shown; empty when the panel shows no event or span.
QString NewTimelineW::panelMediaKey(int position) const
{
    if (mytype == QLatin1String("E"))
        return QStringLiteral("E") + QString::number(at(etoprint, position));
    if (mytype == QLatin1String("S"))
        return QStringLiteral("S") + QString::number(at(z1isALine ? printedspans : printedCspans, position));
    return QString();
}

bool NewTimelineW::_mediatest_Action()
{
    if (backgroundDoDraw) {
        backgroundDoDraw = false;
        backgroundBlank();
        return false;
    }
    backgroundDoDraw = true;
    if (EditField1->isHidden())
        return false;
    const QString key = panelMediaKey(tabrecord);
    if (mytype == QLatin1String("S"))
        pointSpanList(key.mid(1).toInt());
    if (!key.isEmpty() && !BackgroundpicDicDoFile(key))
        backgroundBlank();
    return false;
}

// The span list (made hidden when it is not open) selects the span's row at
// its next activation, so the list follows the record whose picture shows.
void NewTimelineW::pointSpanList(int span)
{
    SpanList *list = SpanList::Instance();
    list->Windex = index;
    list->MessageFrom = true;
    list->AV = timeOrderPlace(RecordsModule::Ssorted, RecordsModule::Scount, span) - 1;
}

bool NewTimelineW::_backgroundTransparency_Action()
{
    WbackgroundTransparency::ShowOn(this);
    return true;
}

bool NewTimelineW::_TimeLineMedia_Action()
{
    prepareformedia();
    return false;
}

void NewTimelineW::prepareformedia()
{
    RecordsModule::whichtimelineformedia = this;
    const QString key = panelMediaKey(myRecord);
    if (!key.isEmpty())
        RecordsModule::DealWithMedia(key);
}

void NewTimelineW::setMediaRectangle(bool clock, int pressX, int pressY, int releaseX, int releaseY)
{
    (clock ? backgroundC_user_X : Background_user_X) = pressX;
    (clock ? backgroundC_user_Y : Background_User_Y) = pressY;
    (clock ? backgroundC_user_width : Background_user_width) = std::abs(releaseX - pressX);
    (clock ? backgroundC_user_height : Background_user_height) = std::abs(releaseY - pressY);
}
