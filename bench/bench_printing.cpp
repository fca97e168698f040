// Printing on the big document: the print buffer of 100,000 records (50,000
// events and 50,000 spans, long blocks with descriptions and lengths), and
// the styled-text printer laying 100,000 lines over Letter pages at 72 dots
// per inch, onto the recording printer and into a PDF file; the timeline
// window's picture printed into a PDF file. "ms_per_page"
// is the wall time over the pages printed; "peak_MB" the process's peak
// resident memory during the benchmark (what earlier ones left resident,
// such as the big document, included), "job_MB" how far it rose above what
// was resident when the benchmark began.

#include "TimelineBench.h"

#include "platform/PrinterGraphics.h"
#include "platform/PrinterSetup.h"
#include "platform/RecordingPrinter.h"
#include "platform/ScriptedDialogs.h"
#include "platform/Window.h"
#include "printing/PrintingModule.h"
#include "printing/Window4.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTextDocument>
#include <benchmark/benchmark.h>

using namespace PrintingModule;

namespace {

constexpr int half = 50000;

// A line of /proc/self/status in megabytes ("VmRSS", "VmHWM").
double statusMegabytes(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray key = QByteArray(field) + ':';
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

// The peak resident memory from the benchmark's start, and its rise over
// what was resident then: the kernel's high-water mark is reset at start.
class PeakMemory {
public:
    PeakMemory()
    {
        QFile clear(QStringLiteral("/proc/self/clear_refs"));
        if (clear.open(QIODevice::WriteOnly))
            clear.write("5");
        m_start = statusMegabytes("VmRSS");
    }
    void report(benchmark::State &state) const
    {
        const double peak = statusMegabytes("VmHWM");
        state.counters["peak_MB"] = peak;
        state.counters["job_MB"] = peak - m_start;
    }

private:
    double m_start = 0;
};

NewTimelineW &window()
{
    static NewTimelineW &w = [&]() -> NewTimelineW & {
        NewTimelineW &main = TimelineBench::BigDocument::mainWindow();
        main.etoprint.assign(half + 1, 0);
        main.printedspans.assign(half + 1, 0);
        main.etoprint[0] = main.printedspans[0] = half;
        for (int k = 1; k <= half; ++k)
            main.etoprint[std::size_t(k)] = main.printedspans[std::size_t(k)] = k;
        return main;
    }();
    return w;
}

void BM_PrintBuffer100k(benchmark::State &state)
{
    NewTimelineW &w = window();
    pdescriptions = ptime = useMonthnames = Printcolors = true;
    ptitle = QStringLiteral("Big");
    int paragraphs = 0;
    const PeakMemory peak;
    for (auto _ : state) {
        QTextDocument buffer;
        buffer.setUndoRedoEnabled(false);
        writeTimelineText(buffer, 0, w.etoprint, w.printedspans);
        setTextSize(buffer, 10, 72);
        paragraphs = buffer.blockCount();
    }
    state.counters["paragraphs"] = paragraphs;
    peak.report(state);
}
BENCHMARK(BM_PrintBuffer100k)->Unit(benchmark::kMillisecond)->Iterations(3);

// The finished buffer handed to the Print Settings window's hidden text
// area, where it stays until the next job.
void BM_PrintBufferKept100k(benchmark::State &state)
{
    NewTimelineW &w = window();
    pdescriptions = ptime = useMonthnames = Printcolors = true;
    const PeakMemory peak;
    for (auto _ : state) {
        state.PauseTiming();
        Window4::Instance()->takeBuffer(nullptr); // as a job does first
        auto buffer = std::make_unique<QTextDocument>();
        buffer->setUndoRedoEnabled(false);
        writeTimelineText(*buffer, 0, w.etoprint, w.printedspans);
        setTextSize(*buffer, 10, 72);
        state.ResumeTiming();
        Window4::Instance()->takeBuffer(std::move(buffer));
        QCoreApplication::processEvents();
    }
    peak.report(state);
}
BENCHMARK(BM_PrintBufferKept100k)->Unit(benchmark::kMillisecond)->Iterations(2);

std::unique_ptr<QTextDocument> hundredThousandLines()
{
    auto doc = std::make_unique<QTextDocument>();
    doc->setUndoRedoEnabled(false);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(10);
    doc->setDefaultFont(font);
    QString text;
    for (int i = 1; i <= 100000; ++i)
        text += QStringLiteral("%1) Event number %1 of the big document   [2004/05/17  12:00:00]\n").arg(i);
    doc->setPlainText(text);
    return doc;
}

void pagesOf(benchmark::State &state, const std::function<std::unique_ptr<PrinterGraphics>()> &make,
             const std::shared_ptr<PrintLog> &log)
{
    BenchSupport::startScripted();
    const PeakMemory peak;
    const std::unique_ptr<QTextDocument> doc = hundredThousandLines();
    theHRdpi = theVRdpi = 72;
    thePageWidth = 576;
    thePageHeight = 756;
    pmargins = 0.5f;
    psamepage = ptwocolumns = false;
    int pages = 0;
    double ms = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        std::unique_ptr<PrinterGraphics> g = make();
        log->entries.clear();
        printTextPages(*g, *doc, {0, 0, 100, 100});
        g.reset();
        ms = double(t.nsecsElapsed()) / 1e6;
        pages = log->pages();
    }
    state.counters["pages"] = pages;
    state.counters["ms_per_page"] = ms / pages;
    peak.report(state);
}

// Counts the pages a PDF job starts, printing into the PDF as well.
class CountedPdf : public PagedPrinterGraphics {
public:
    CountedPdf(QPrinter &printer, std::shared_ptr<PrintLog> log) : PagedPrinterGraphics(printer), m_log(std::move(log)) {}
    void NextPage() override
    {
        PagedPrinterGraphics::NextPage();
        m_log->entries.push_back({});
    }

private:
    std::shared_ptr<PrintLog> m_log;
};

void BM_StyledTextRecording100kLines(benchmark::State &state)
{
    auto log = std::make_shared<PrintLog>();
    pagesOf(state, [log] { return std::make_unique<RecordingPrinter>(576, 756, 72, log); }, log);
}
BENCHMARK(BM_StyledTextRecording100kLines)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_StyledTextPdf100kLines(benchmark::State &state)
{
    BenchSupport::startScripted(); // the printer needs the application
    auto log = std::make_shared<PrintLog>();
    static QTemporaryDir folder;
    static PrinterSetup setup;
    setup.setSetupString(QStringLiteral("format=pdf\nfile=%1\npage=Letter\nmargins=18,18,18,18\nresolution=72")
                             .arg(folder.filePath(QStringLiteral("big.pdf"))));
    pagesOf(state, [log] { return std::make_unique<CountedPdf>(setup.printer(), log); }, log);
}
BENCHMARK(BM_StyledTextPdf100kLines)->Unit(benchmark::kMillisecond)->Iterations(1);

// The timeline window's File > Print into a PDF file at screen and at
// printer resolution, Print Settings answered "No" (the picture alone): from
// the document just read and its window woken, nothing printed yet, through
// the command until the event loop is idle. The line picture is scaled to
// the page and put on it as it is on the screen.
void BM_PrintTimelinePicturePdf(benchmark::State &state)
{
    BenchSupport::startScripted();
    static QTemporaryDir folder;
    const FolderItemPtr file = TimelineBench::BigDocument::savedBigDocument();
    theps = std::make_shared<PrinterSetup>();
    theps->setSetupString(QStringLiteral("format=pdf\nfile=%1\npage=Letter\nmargins=18,18,18,18\nresolution=%2")
                              .arg(folder.filePath(QStringLiteral("timeline.pdf")))
                              .arg(state.range(0)));
    storeprintsettings();
    Window::setModalHook([](Window *w) {
        if (auto *settings = qobject_cast<Window4 *>(w)) {
            settings->Event_Activate();
            settings->PushButton2_Action();
        }
    });
    for (auto _ : state) {
        state.PauseTiming();
        if (!TimelineBench::freshDocument(file)) {
            state.SkipWithError("the document cannot be read");
            break;
        }
        NewTimelineW &w = TimelineBench::BigDocument::wakeMainWindow();
        ScriptedDialogs::answerYes(true); // the print dialog
        state.ResumeTiming();
        w._fileprint_Action();
        QCoreApplication::processEvents();
    }
    Window::setModalHook(nullptr);
    state.counters["pdf_kB"] = double(QFileInfo(folder.filePath(QStringLiteral("timeline.pdf"))).size()) / 1024;
}
BENCHMARK(BM_PrintTimelinePicturePdf)->Arg(72)->Arg(300)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
