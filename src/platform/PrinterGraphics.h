#pragma once
// Where a print job goes: pages of a printable size in device dots, with
// NextPage and the scaled drawing of pictures (a vector picture is replayed
// as shapes, so a PDF stays vector; pixels go into a PDF losslessly, and the
// first picture on a blank page in far fewer bytes, see PagePixels.h). The
// styled-text printer lays its text out for layoutDevice() and draws through
// painter(); every block it prints is reported to blockPrinted.
//
// PagedPrinterGraphics prints onto a QPrinter or a QPdfWriter;
// RecordingPrinter (RecordingPrinter.h) logs what a job did, for tests.
//
// A job gets its PrinterGraphics from Dialogs::PageSetup and OpenPrinterDialog
// (scripted in tests by answerYes); PrinterSetup::setGraphicsHook gives tests
// a RecordingPrinter instead. Text is measured on an image of the printer's
// resolution on every backend, so the recording printer and a PDF break lines
// and pages alike.

#include <QImage>

#include <memory>

class Picture;
class QPagedPaintDevice;
class QPaintDevice;
class QPainter;
class QString;

class PrinterGraphics {
public:
    virtual ~PrinterGraphics() = default;

    // The printable area in dots, and its resolution in dots per inch.
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual int Resolution() const = 0;

    // Ends the page and starts the next.
    virtual void NextPage() = 0;
    // Draws the source rectangle of the picture scaled into the destination.
    virtual void DrawPicture(const Picture &picture, double x, double y, double w, double h, double sx, double sy,
                             double sw, double sh) = 0;

    // What text is measured on: the same for every backend of one
    // resolution, so a job breaks its lines and pages alike on each.
    QPaintDevice *layoutDevice();
    // Where text is drawn; null when nothing is drawn.
    virtual QPainter *painter() = 0;
    // One block of text printed: its place, the width it was laid out at
    // and the text it took (lines joined by "\n").
    virtual void blockPrinted(double x, double y, double height, double width, const QString &taken);

private:
    QImage m_measure;
};

class PagedPrinterGraphics : public PrinterGraphics {
public:
    // Starts the job: the first page is open until this is destroyed.
    explicit PagedPrinterGraphics(QPagedPaintDevice &device);
    ~PagedPrinterGraphics() override;

    int Width() const override;
    int Height() const override;
    int Resolution() const override;
    void NextPage() override;
    void DrawPicture(const Picture &picture, double x, double y, double w, double h, double sx, double sy, double sw,
                     double sh) override;
    QPainter *painter() override;

    // False when the device could not be opened (an unwritable file).
    bool isActive() const;

private:
    QPagedPaintDevice &m_device;
    std::unique_ptr<QPainter> m_painter;
    // Nothing drawn on the page yet: white printed opaque looks as paper.
    bool m_pageBlank = true;
};
