// One print job: the picture scaled and placed on the first page, then,
// when asked for, the records' text in one or two columns, beside and
// below the picture or from the next page on.
//
// Every page value is read once, after the printer dialog: a dialog that
// changes the paper moves the picture and the text alike, so no text is
// laid out for paper that is not printed on.

#include "printing/PrintingModule.h"

#include "app/App.h"
#include "model/RecordsModule.h"
#include "platform/Arrays.h"
#include "platform/Dialogs.h"
#include "platform/Picture.h"
#include "platform/PrinterGraphics.h"
#include "platform/PrinterSetup.h"
#include "platform/StyledTextPrinter.h"
#include "platform/TextArea.h"
#include "platform/Window.h"
#include "printing/Window4.h"
#include "picture/NewGraph.h"
#include "timeline/NewTimelineW.h"

#include <QPointer>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <functional>

namespace PrintingModule {

namespace {

// The picture a job prints and the one drawn over it (source size of the first).
struct JobPictures {
    std::shared_ptr<Picture> base, overlay;
};

JobPictures picturesOf(int source, int index, const std::shared_ptr<Picture> &thepicture)
{
    if (source != 0)
        return {thepicture, nullptr};
    NewTimelineW &w = deref(at(RecordsModule::w_timeline, index));
    if (w.z1isALine)
        return {w.PictureToGo, w.drawbuffer};
    return {w.cbuffer, w.cdrawbuffer};
}

// The window a job prints from (0 a timeline, 1 a picture window), by its
// place in the list of its kind.
Window *sourceWindow(int source, int index)
{
    if (source == 0)
        return index >= 0 && index < int(RecordsModule::w_timeline.size()) ? RecordsModule::w_timeline[std::size_t(index)]
                                                                            : nullptr;
    const auto &pictures = RecordsModule::w_LinePics;
    return index >= 0 && index < int(pictures.size()) ? pictures[std::size_t(index)].get() : nullptr;
}

// Its place in that list now; -1 once it has gone.
int placeNow(int source, const Window *window)
{
    const int count = source == 0 ? int(RecordsModule::w_timeline.size()) : int(RecordsModule::w_LinePics.size());
    for (int i = 0; window && i < count; ++i) {
        if (sourceWindow(source, i) == window)
            return i;
    }
    return -1;
}

void drawPictures(PrinterGraphics &g, const JobPictures &pictures, const PlacedPicture &at)
{
    if (at.width <= 0 || at.height <= 0 || !pictures.base)
        return;
    const double sw = pictures.base->Width(), sh = pictures.base->Height();
    g.DrawPicture(*pictures.base, at.x, at.y, at.width, at.height, 0, 0, sw, sh);
    if (pictures.overlay)
        g.DrawPicture(*pictures.overlay, at.x, at.y, at.width, at.height, 0, 0, sw, sh);
}

// The measures of the text pages, in dots (see printTextPages).
struct TextGeometry {
    int left, top, oneColumn, column2Left, columnWidth, pageBlock;
};

TextGeometry geometry(int pageWidth, int pageHeight)
{
    const double H = theHRdpi, V = theVRdpi, M = pmargins;
    const int columnRight = int(pageWidth / 2.0 - H / 4);
    return {int(H * M),
            int(V * M),
            int(pageWidth - double(2 * theHRdpi) * M),
            int(pageWidth / 2.0 + H / 4),
            int(columnRight - M * H),
            int(pageHeight - V * M)};
}

// Prints a block and says whether it took any text.
struct Blocks {
    StyledTextPrinter &text;
    bool block(double x, double y, double height) { return text.DrawBlock(x, y, height); }
    void width(double w) { text.setWidth(w); }
};

// The blocks of one text page; false when they took nothing.
bool textPage(Blocks &b, const TextGeometry &t)
{
    bool took = b.block(t.left, t.top, t.pageBlock);
    if (ptwocolumns)
        took = b.block(t.column2Left, t.top, t.pageBlock) || took;
    return took;
}

// The blocks on the picture's page, around the picture at p on a page of
// pageWidth x pageHeight.
void picturePage(Blocks &b, const TextGeometry &t, const PlacedPicture &p, int pageWidth, int pageHeight)
{
    const double H = theHRdpi, V = theVRdpi, M = pmargins, w = p.width, h = p.height;
    const double CW = pageWidth, CH = pageHeight;
    const int band = int(CH - h - V * M);
    const int halfBand = int((CH - h) / 2 - V * M);
    const int lowerTop = int(h + (CH - h) / 2);
    const int columns = ptwocolumns ? 2 : 1;
    const int widthOfColumns = ptwocolumns ? t.columnWidth : t.oneColumn;
    // A band across the page: column 1, then column 2.
    const auto bandAt = [&](int y, int height) {
        b.block(t.left, y, height);
        if (columns == 2)
            b.block(t.column2Left, y, height);
    };
    if (!pwrap) {
        b.width(widthOfColumns);
        if (PVplacement == 0) {
            bandAt(int(h), band);
        } else if (PVplacement == 1) {
            bandAt(t.top, halfBand);
            bandAt(lowerTop, halfBand);
        } else if (PVplacement == 2) {
            bandAt(t.top, band);
        }
        return;
    }
    const bool left = phPlacement == 0, right = phPlacement == 2, top = PVplacement == 0, bottom = PVplacement == 2;
    if (!(left || right) || !(top || bottom))
        return; // centred either way: the text starts on the next page
    const int besideX = left ? int(w + H / 4) : t.left;
    const int besideWidth = left ? int(CW - w - H * M - H / 4) : int(CW - w - H * M);
    const int besideY = top ? t.top : int(CH - h);
    const int besideHeight = int(h - V * M);
    const auto beside = [&] {
        b.width(besideWidth);
        b.block(besideX, besideY, besideHeight);
    };
    if (columns == 1) {
        if (top) {
            beside();
            b.width(t.oneColumn);
            b.block(t.left, int(h), band);
        } else {
            b.width(int(CW - double(2 * theHRdpi) * M));
            b.block(t.left, t.top, band);
            beside();
        }
        return;
    }
    if (left && top) {
        b.width(t.columnWidth);
        b.block(t.left, int(h), band);
        beside();
        b.width(t.columnWidth);
        b.block(t.column2Left, int(h), band);
    } else if (top) { // right, top
        beside();
        b.width(t.columnWidth);
        bandAt(int(h), band);
    } else { // bottom, left or right
        b.width(t.columnWidth);
        bandAt(t.top, band);
        beside();
    }
}

} // namespace

PlacedPicture placePicture(int pictureWidth, int pictureHeight, int pageWidth, int pageHeight)
{
    PlacedPicture p;
    if (pictureWidth <= 0 || pictureHeight <= 0)
        return p; // nothing to scale: not drawn
    const double s = (pageWidth * pmagnification) / pictureWidth;
    p.width = int(pageWidth * pmagnification);
    p.height = int(pictureHeight * s);
    if (pageHeight * pmagnification < p.height) {
        const double t = (pageHeight * pmagnification) / p.height;
        p.height = int(pageHeight * pmagnification);
        p.width = int(p.width * t);
    }
    if (phPlacement == 1)
        p.x = int(pageWidth / 2.0 - p.width / 2.0);
    else if (phPlacement == 2)
        p.x = pageWidth - p.width;
    if (PVplacement == 1)
        p.y = int(pageHeight / 2.0 - p.height / 2.0);
    else if (PVplacement == 2)
        p.y = pageHeight - p.height;
    if (p.width <= 0 || p.height <= 0)
        p = PlacedPicture();
    return p;
}

namespace {

bool sized(const QTextFormat &format)
{
    return format.isCharFormat() &&
           (format.hasProperty(QTextFormat::FontPointSize) || format.hasProperty(QTextFormat::FontPixelSize));
}

} // namespace

void setTextSize(QTextDocument &buffer, double dots, int dpi)
{
    if (dpi <= 0 || !(dots > 0))
        return;
    const double points = dots * 72.0 / dpi;
    QFont font = buffer.defaultFont();
    font.setPointSizeF(points);
    buffer.setDefaultFont(font);
    // Runs without a size of their own take the document's (the records'
    // text is written so); only sized runs (a picture's listing, in pixels
    // or points) are gone over, which spares a pass over a long text.
    const QList<QTextFormat> formats = buffer.allFormats();
    if (std::none_of(formats.begin(), formats.end(), sized))
        return;
    QTextCursor all(&buffer);
    all.beginEditBlock();
    for (QTextBlock block = buffer.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            QTextCharFormat format = fragment.charFormat();
            if (!sized(format))
                continue;
            format.clearProperty(QTextFormat::FontPixelSize);
            format.setFontPointSize(points);
            QTextCursor run(&buffer);
            run.setPosition(fragment.position());
            run.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            run.setCharFormat(format);
        }
    }
    all.endEditBlock();
}

void printTextPages(PrinterGraphics &g, const QTextDocument &buffer, const PlacedPicture &picture)
{
    const int pageWidth = thePageWidth, pageHeight = thePageHeight;
    const TextGeometry t = geometry(pageWidth, pageHeight);
    StyledTextPrinter text(buffer, g, pageWidth);
    Blocks b{text};
    if (psamepage) {
        picturePage(b, t, picture, pageWidth, pageHeight);
    } else {
        g.NextPage();
        b.width(ptwocolumns ? t.columnWidth : t.oneColumn);
        text.AlwaysOneLine = true;
        if (!textPage(b, t))
            return;
    }
    b.width(ptwocolumns ? t.columnWidth : t.oneColumn);
    text.AlwaysOneLine = true;
    // A fresh page always takes a line; one that takes none (no room at
    // all) ends the job rather than print empty pages for ever.
    while (!text.Eof()) {
        g.NextPage();
        if (!textPage(b, t))
            break;
    }
}

void PrintThis(int source, int index, bool isline, const std::vector<int> &theevents,
               const std::vector<int> &thespans, const std::shared_ptr<Picture> &thepicture)
{
    Q_UNUSED(isline);
    App::theErrorMethod = QStringLiteral("T10");
    const JobPictures pictures = picturesOf(source, index, thepicture);
    const QPointer<Window> from = sourceWindow(source, index);
    std::unique_ptr<PrinterGraphics> g = Dialogs::OpenPrinterDialog(deref(theps.get()));
    storeprintsettings();
    if (!g)
        return;
    // Other windows stay live while the print dialog asks: the window printed
    // from may have gone, or another of its kind closed and moved it up the
    // list. Its pictures are the job's already; its text goes only with it.
    index = placeNow(source, from);
    const bool withText = PrintDataForTimelines && index >= 0;
    const PlacedPicture placed = pictures.base ? placePicture(pictures.base->Width(), pictures.base->Height(),
                                                              thePageWidth, thePageHeight)
                                               : PlacedPicture();
    drawPictures(*g, pictures, placed);

    // The buffer is written detached and handed to the window's text area
    // when the job is done, so it keeps the job's text until the next one;
    // the last job's text goes first, so two long texts are never held.
    Window4::Instance()->takeBuffer(nullptr);
    auto buffer = std::make_unique<QTextDocument>();
    buffer->setUndoRedoEnabled(false);
    buffer->setDocumentMargin(0);
    if (withText && source == 0)
        writeTimelineText(*buffer, index, theevents, thespans);
    else if (withText && source == 1)
        writePictureText(*buffer, index);
    // The text size follows the print settings for either source.
    setTextSize(*buffer, float(double(printsize * theHRdpi) / 72.0), g->Resolution());
    if (withText)
        printTextPages(*g, *buffer, placed);
    g.reset(); // the job ends here
    Window4::Instance()->takeBuffer(std::move(buffer));
}

} // namespace PrintingModule
