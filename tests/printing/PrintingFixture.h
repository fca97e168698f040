#pragma once
// The printing tests' fixture: the picture fixture's document and main
// window, print jobs going into a recording printer (its log kept here) or,
// with recordJobs(false), into a PDF file in a temporary folder. Every
// print value starts from the run's start values.

#include "../picture/PictureFixture.h"

#include "platform/PrinterSetup.h"
#include "platform/RecordingPrinter.h"
#include "platform/TextArea.h"
#include "printing/PrintingModule.h"
#include "printing/Window4.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextDocument>

class PrintingFixture : public PictureFixture {
protected:
    void SetUp() override
    {
        PictureFixture::SetUp();
        resetPrintValues();
        recordJobs(true);
    }

    void TearDown() override
    {
        Window::setModalHook(nullptr);
        PrinterSetup::setGraphicsHook(nullptr);
        if (Window4 *w = Window4::FindOf<Window4>())
            w->Close();
        resetPrintValues();
        PictureFixture::TearDown();
    }

    static void resetPrintValues()
    {
        using namespace PrintingModule;
        theps.reset();
        thePrintSettings.clear();
        P_resolutionHigh = false;
        theHRdpi = theVRdpi = theWidth = theHeight = thePageWidth = thePageHeight = 0;
        PrintDataForTimelines = false;
        ptitle.clear();
        printfont.clear();
        printsize = 0;
        Printcolors = useMonthnames = ptwocolumns = psamepage = pwrap = false;
        ptime = pdescriptions = pusenotes = pnotesAtTop = true;
        pmargins = 0;
        pmagnification = 0.99;
        phPlacement = PVplacement = 1;
    }

    // Jobs go into the recording printer (true) or the setup's PDF file.
    void recordJobs(bool record)
    {
        if (!record) {
            PrinterSetup::setGraphicsHook(nullptr);
            return;
        }
        PrinterSetup::setGraphicsHook([log = m_log](PrinterSetup &s) -> std::unique_ptr<PrinterGraphics> {
            return std::make_unique<RecordingPrinter>(s.Width(), s.Height(), s.HorizontalResolution(), log);
        });
    }

    // A stored page setup: Letter with a quarter inch all round at dpi
    // (576 x 756 at 72, 2400 x 3150 at 300), printing into job.pdf.
    void storePage(int dpi)
    {
        using namespace PrintingModule;
        theps = std::make_shared<PrinterSetup>();
        theps->setSetupString(setupString(dpi));
        storeprintsettings();
    }

    QString setupString(int dpi) const
    {
        return QStringLiteral("format=pdf\nfile=%1\npage=Letter\nmargins=18,18,18,18\nresolution=%2")
            .arg(pdfPath())
            .arg(dpi);
    }

    QString pdfPath() const { return m_folder.filePath(QStringLiteral("job.pdf")); }

    // Pages of the PDF: one "/Type /Page" dictionary each ("/Pages" once).
    int pdfPages() const
    {
        QFile f(pdfPath());
        if (!f.open(QIODevice::ReadOnly))
            return -1;
        const QString pdf = QString::fromLatin1(f.readAll());
        return int(pdf.count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?!s)"))));
    }

    const PrintLog &log() const { return *m_log; }
    void clearLog() { m_log->entries.clear(); }
    std::vector<PrintLogEntry> blocks() const { return m_log->of(PrintLogEntry::Kind::Block); }

    // The lines of the print buffer of the last job (CR line ends).
    static QStringList bufferLines()
    {
        return Window4::Instance()->EditField1->Text().split(QChar(13));
    }

    // A buffer of n numbered one-line paragraphs in a fixed font.
    static std::unique_ptr<QTextDocument> linesBuffer(int n, double points = 10)
    {
        auto doc = std::make_unique<QTextDocument>();
        QFont font(QStringLiteral("DejaVu Sans Mono"));
        font.setPointSizeF(points);
        doc->setDefaultFont(font);
        QStringList lines;
        for (int i = 1; i <= n; ++i)
            lines << QStringLiteral("line %1").arg(i);
        doc->setPlainText(lines.join(QChar('\n')));
        return doc;
    }

private:
    QTemporaryDir m_folder;
    std::shared_ptr<PrintLog> m_log = std::make_shared<PrintLog>();
};
