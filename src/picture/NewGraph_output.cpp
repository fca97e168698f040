// The picture window's commands that take the picture out of the window or
// move between windows: Copy, Save as Picture, Print, Source Timeline, the
// text listing, Close Me and Help. Each returns false.

#include "picture/NewGraph.h"

#include "app/AppResources.h"
#include "app/FileTypes.h"
#include "app/WHelp.h"
#include "model/GraphicsModule.h"
#include "model/RecordsModule.h"
#include "picture/wPicText.h"
#include "platform/AtomicFile.h"
#include "platform/Canvas.h"
#include "platform/Clipboard.h"
#include "platform/Dialogs.h"
#include "platform/FileType.h"
#include "platform/Picture.h"
#include "platform/SvgWriter.h"
#include "platform/TextField.h"
#include "printing/PrintingModule.h"
#include "printing/Window4.h"
#include "timeline/NewTimelineW.h"

#include <QBuffer>
#include <QPointer>
#include <QPainter>
#include <QSvgGenerator>
#include <QTextEdit>

#include <algorithm>

namespace {

const QString noMemory = QStringLiteral("no memory for buffer");

} // namespace

// ---- The output picture -------------------------------------------------------------------

void NewGraph::paintOutput(QPainter &painter, bool fromCanvas) const
{
    const auto parts = partsInPlace();
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const auto &[part, at] = parts[i];
        if (!*part)
            continue;
        // The same pixels the shapes give when drawn over the output, at a
        // fraction of the cost for a picture of many labels.
        const PartCache &cache = m_partCache[i];
        if (fromCanvas && cache.source == *part && cache.ratio == 1 && !cache.image.isNull()) {
            painter.drawImage(at, cache.image);
            continue;
        }
        const Picture &p = **part;
        const QRectF whole(0, 0, p.Width(), p.Height());
        p.drawInto(painter, whole.translated(at), whole);
    }
}

QImage NewGraph::outputImage(bool fromCanvas) const
{
    if (picwidth <= 0 || picheight <= 0 || qint64(picwidth) * picheight > maxOutputPixels)
        return {};
    QImage image(picwidth, picheight,
                 GraphicsModule::thecolordepth == 16 ? QImage::Format_RGB16 : QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Drawn in 16 bits, the parts' edges blend otherwise than the canvas's pixels.
    paintOutput(painter, fromCanvas && image.format() != QImage::Format_RGB16);
    return image;
}

QByteArray NewGraph::outputSVG() const
{
    // Written from the parts' shapes; only a part drawn some other way
    // needs a painter's generator, which repeats its whole state per shape.
    const auto parts = partsInPlace();
    if (std::all_of(parts.begin(), parts.end(), [](const auto &p) { return !*p.first || SvgWriter::canWrite(**p.first); })) {
        SvgWriter writer(picwidth, picheight);
        for (const auto &[part, at] : parts)
            if (*part)
                writer.add(**part, at.x(), at.y());
        return writer.finish();
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setResolution(72);
    svg.setSize(QSize(picwidth, picheight));
    svg.setViewBox(QRect(0, 0, picwidth, picheight));
    {
        QPainter painter(&svg);
        paintOutput(painter);
    }
    return bytes;
}

bool NewGraph::_editcopy_Action()
{
    // The parts are taken from the canvas's pixels, drawn now for any part
    // the screen has not drawn yet.
    const auto parts = partsInPlace();
    const qreal ratio = Canvas1->devicePixelRatioF();
    if (ratio == 1) {
        for (std::size_t i = 0; i < parts.size(); ++i)
            if (*parts[i].first)
                cachedPart(m_partCache[i], *parts[i].first, ratio);
    }
    const QImage image = outputImage(true);
    if (image.isNull()) {
        Dialogs::MsgBox(noMemory, this);
        return false;
    }
    Clipboard c;
    c.setPicture(image, outputSVG());
    c.Close();
    return false;
}

bool NewGraph::_filesaveasPicture_Action()
{
    FileDialog d;
    d.Title = QStringLiteral("Save Picture");
    d.PromptText = QStringLiteral("Save Picture as");
    d.Filters = FileTypeSet::Registered().Filters(QStringLiteral("image/svg+xml"));
    if (picwidth <= 0 || picheight <= 0) {
        Dialogs::MsgBox(noMemory, this);
        return false;
    }
    const QString path = Dialogs::GetSaveFile(d, this);
    if (path.isEmpty())
        return false;
    // Written whole or not at all: a failed save leaves the old file.
    if (!writeFileAtomically(path, outputSVG()))
        Dialogs::MsgBox(QStringLiteral("could not save the picture."), this);
    return false;
}

// ---- Printing -------------------------------------------------------------------------------

bool NewGraph::_fileprint_Action()
{
    using namespace PrintingModule;
    QPointer<NewGraph> self(this);
    if (Window4::waitForTurn(this, &NewGraph::_fileprint_Action))
        return false;
    const Window4::Turn turn;
    if (!readyPrinterSetup())
        return false;
    std::shared_ptr<Picture> output = Picture::Make(picwidth, picheight, 0);
    if (!output) {
        Dialogs::MsgBox(noMemory, this);
        return false;
    }
    Graphics &g = output->graphics();
    g.DrawPicture(*eventpic, eventL, eventT);
    g.DrawPicture(*AxisPic, axisL, axisT);
    g.DrawPicture(*spanpic, spanL, spanT);
    g.DrawPicture(*picstart, title1L, title1T);
    g.DrawPicture(*picend, title2L, title2T);
    Window4 *settings = Window4::Instance();
    settings->isfrompicture = true;
    settings->EFtitle->setText(mytitle);
    settings->ngdisplaytime = ngdisplaytime;
    settings->addtext = listedTextWindow().addtext;
    const bool answered = Window4::askWithin(this);
    // Other windows stay live while the settings ask: this window (and the
    // sheet with it) may have been closed meanwhile. Closed rather than
    // answered (Escape, its close box, Quit): nothing is printed.
    if (!self || isClosed() || !answered)
        return false;
    PrintThis(1, index, true, {0}, {0}, output);
    return false;
}

// ---- Windows ------------------------------------------------------------------------------

bool NewGraph::_zoRVwindowsSourceTimeline_Action()
{
    const auto &windows = RecordsModule::w_timeline;
    NewTimelineW *source = sourcewindow >= 0 && std::size_t(sourcewindow) < windows.size()
                               ? windows[std::size_t(sourcewindow)]
                               : nullptr;
    if (source && source->thepicticks == thepicticks)
        source->Show();
    else
        Dialogs::MsgBox(QStringLiteral("source window lost"), this);
    return false;
}

wPicText &NewGraph::textWindow()
{
    if (!mytextW || mytextW->isClosed()) {
        mytextW = Window::Make<wPicText>();
        mytextW->Hide();
    }
    return *mytextW;
}

wPicText &NewGraph::listedTextWindow()
{
    const bool remade = !mytextW || mytextW->isClosed();
    wPicText &text = textWindow();
    if (remade)
        text.wakemeup(false, index);
    return text;
}

void NewGraph::showTextListing(bool withTexts)
{
    wPicText &text = textWindow();
    text.addtext = withTexts;
    text.wakemeup(true, index);
}

bool NewGraph::_zoRVwindowsText_Action()
{
    showTextListing(false);
    return false;
}

bool NewGraph::_textdescriptions_Action()
{
    showTextListing(true);
    return false;
}

bool NewGraph::_zorVwindowscloseMe_Action()
{
    Close();
    return false;
}

bool NewGraph::_zorvhelpHelp_Action()
{
    WHelp *help = WHelp::Instance();
    help->setTitle(WHelp::pictureHelpTitle);
    help->EditField1()->setPlainText(Hnewgraph());
    help->Show();
    return false;
}
