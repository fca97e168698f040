/*
 * Keeps one QPrinter and writes its choices to key=value text or reads them back. Reading applies
 * the output format first, then paper, orientation, margins and colour, and last the resolution,
 * because the best resolution depends on the printer chosen. After construction, changes of
 * resolution made here go through applyResolution, which weighs the stored number against the cap.
 * makeGraphics then opens a job on this printer, unless a hook shared by all setups supplies other
 * graphics.
 */
#include "platform/PrinterSetup.h"

#include "platform/PrinterGraphics.h"

#include <QDir>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <QStringList>

#include <algorithm>

namespace {

constexpr int pdfResolution = 1200;
constexpr int maxResolution = 9600;

// The hook is built on the first call and shared by the whole program; an empty one tests false,
// which sends makeGraphics to the real printer.
PrinterSetup::GraphicsHook &graphicsHook()
{
    static PrinterSetup::GraphicsHook hook;
    return hook;
}

int ownResolutionOf(const QPrinter &printer)
{
    if (printer.outputFormat() == QPrinter::PdfFormat)
        return pdfResolution;
    const QList<int> offered = QPrinterInfo(printer).supportedResolutions();
    // A printer that lists no resolutions gives 0 here, and its current resolution is then used
    // instead. With 300, 600 and 1200 on offer the result is 1200.
    const int best = offered.isEmpty() ? 0 : *std::max_element(offered.begin(), offered.end());
    return std::clamp(best > 0 ? best : printer.resolution(), 1, maxResolution);
}

// A whole number within [low, high]; anything else gives fallback.
int boundedInt(const QString &text, int low, int high, int fallback)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    // With limits 1 and 9600, "20000" becomes 9600 and "0" becomes 1, while "abc" or an empty text
    // gives the fallback.
    return ok ? std::clamp(v, low, high) : fallback;
}

QString defaultPdfFile()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(folder.isEmpty() ? QDir::homePath() : folder).filePath(QStringLiteral("ZORV print.pdf"));
}

// A named paper size; an unknown name gives an invalid size.
QPageSize pageSizeOf(const QString &key)
{
    for (int id = 0; id <= int(QPageSize::LastPageSize); ++id) {
        const auto sizeId = QPageSize::PageSizeId(id);
        if (sizeId != QPageSize::Custom && !key.isEmpty() && QPageSize::key(sizeId) == key)
            return QPageSize(sizeId);
    }
    return QPageSize();
}

QString marginsText(const QMarginsF &m)
{
    return QStringLiteral("%1,%2,%3,%4").arg(m.left()).arg(m.top()).arg(m.right()).arg(m.bottom());
}

// Margins in points, each between 0 and a third of the paper's side.
QMarginsF marginsFrom(const QString &text, const QSizeF &paper, const QMarginsF &fallback)
{
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 4)
        return fallback;
    double v[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        v[i] = parts[i].trimmed().toDouble(&ok);
        if (!ok || !(v[i] >= 0))
            return fallback;
        // Even places are left and right, odd ones top and bottom. On Letter, 612 by 792 points,
        // 300 becomes 204 at the left and 264 at the top, so opposite margins leave at least a
        // third of the paper's side free.
        v[i] = std::min(v[i], (i % 2 == 0 ? paper.width() : paper.height()) / 3);
    }
    return QMarginsF(v[0], v[1], v[2], v[3]);
}

} // namespace

PrinterSetup::PrinterSetup() : m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    if (QPrinterInfo::availablePrinterNames().isEmpty() || m_printer->printerName().isEmpty()) {
        m_printer->setOutputFormat(QPrinter::PdfFormat);
        m_printer->setOutputFileName(defaultPdfFile());
    }
    // Letter with a quarter inch all round, until the user chooses.
    m_printer->setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                         QMarginsF(18, 18, 18, 18), QPageLayout::Point));
    // Asked only after the output format is settled, since a PDF and a real printer answer
    // differently.
    m_ownResolution = ownResolutionOf(*m_printer);
    m_printer->setResolution(m_ownResolution);
}

PrinterSetup::~PrinterSetup() = default;

QString PrinterSetup::SetupString() const
{
    const QPageLayout layout = m_printer->pageLayout();
    const bool pdf = m_printer->outputFormat() == QPrinter::PdfFormat;
    QStringList lines;
    lines << QStringLiteral("printer=") + m_printer->printerName()
          << QStringLiteral("format=") + (pdf ? QStringLiteral("pdf") : QStringLiteral("native"))
          << QStringLiteral("file=") + m_printer->outputFileName()
          << QStringLiteral("page=") + layout.pageSize().key()
          << QStringLiteral("orientation=") +
                 (layout.orientation() == QPageLayout::Landscape ? QStringLiteral("landscape")
                                                                  : QStringLiteral("portrait"))
          << QStringLiteral("margins=") + marginsText(layout.margins(QPageLayout::Point))
          << QStringLiteral("resolution=") + QString::number(m_printer->resolution())
          << QStringLiteral("color=") +
                 (m_printer->colorMode() == QPrinter::GrayScale ? QStringLiteral("gray") : QStringLiteral("color"));
    return lines.join(QLatin1Char('\n'));
}

// Keys not known are passed over; a value that makes no sense keeps what
// the setup had. A printer that is not installed (any more) falls back to
// the PDF file.
void PrinterSetup::setSetupString(const QString &setup)
{
    QString printerName, format, file, page, orientation, margins, resolution, color;
    for (const QString &line : setup.split(QLatin1Char('\n'))) {
        const int eq = line.indexOf(QLatin1Char('='));
        // Skips lines without "=" and lines with nothing before it.
        if (eq <= 0)
            continue;
        // The cut is at the first "=", so a file name may contain more of them. If a key comes
        // twice, the later line wins.
        const QString key = line.left(eq).trimmed(), value = line.mid(eq + 1);
        QString *fields[] = {&printerName, &format, &file, &page, &orientation, &margins, &resolution, &color};
        const char *keys[] = {"printer", "format", "file", "page", "orientation", "margins", "resolution", "color"};
        for (int i = 0; i < 8; ++i)
            if (key == QLatin1String(keys[i]))
                *fields[i] = value;
    }
    const bool installed = !printerName.isEmpty() && QPrinterInfo::availablePrinterNames().contains(printerName);
    // An empty format reaches neither branch and leaves the output as it was.
    if (format == QLatin1String("native") && installed) {
        m_printer->setOutputFormat(QPrinter::NativeFormat);
        m_printer->setPrinterName(printerName);
    } else if (format == QLatin1String("pdf") || !format.isEmpty()) {
        m_printer->setOutputFormat(QPrinter::PdfFormat);
        m_printer->setOutputFileName(file.trimmed().isEmpty() ? defaultPdfFile() : QDir::cleanPath(file.trimmed()));
    }
    QPageLayout layout = m_printer->pageLayout();
    layout.setUnits(QPageLayout::Point);
    const QPageSize size = pageSizeOf(page.trimmed());
    if (size.isValid())
        layout.setPageSize(size, QMarginsF());
    if (orientation == QLatin1String("landscape") || orientation == QLatin1String("portrait"))
        layout.setOrientation(orientation == QLatin1String("landscape") ? QPageLayout::Landscape
                                                                        : QPageLayout::Portrait);
    // In Qt's standard layout mode setMargins refuses values below the minimum, so the minimum
    // goes to zero first. The paper is already set by now, because the margins are limited by its
    // size.
    layout.setMinimumMargins(QMarginsF());
    layout.setMargins(marginsFrom(margins, layout.pageSize().size(QPageSize::Point), layout.margins()));
    m_printer->setPageLayout(layout);
    if (color == QLatin1String("gray") || color == QLatin1String("color"))
        m_printer->setColorMode(color == QLatin1String("gray") ? QPrinter::GrayScale : QPrinter::Color);
    m_ownResolution = ownResolutionOf(*m_printer);
    applyResolution(boundedInt(resolution, 1, maxResolution, m_printer->resolution()));
}

void PrinterSetup::setMaxResolution(int horizontal, int vertical)
{
    // One resolution serves both directions: the smaller cap holds.
    const bool own = horizontal <= 0 || vertical <= 0;
    m_maxResolution = own ? -1 : std::min(horizontal, vertical);
    applyResolution(m_printer->resolution());
}

// A cap that was set wins over the stored resolution: the page setup
// commands choose between the printer's own resolution and 72.
void PrinterSetup::applyResolution(int stored)
{
    // With an own resolution of 1200, a cap of 72 gives 72, a cap of 2400 gives 1200, and -1 gives
    // 1200 whatever was stored. With no cap set, a stored 600 stays 600.
    int dpi = stored;
    if (m_maxResolution == -1)
        dpi = m_ownResolution;
    else if (m_maxResolution > 0)
        dpi = std::min(m_maxResolution, m_ownResolution);
    m_printer->setResolution(std::clamp(dpi, 1, maxResolution));
}

int PrinterSetup::HorizontalResolution() const
{
    return m_printer->resolution();
}

int PrinterSetup::VerticalResolution() const
{
    return m_printer->resolution();
}

int PrinterSetup::Width() const
{
    // Follows the resolution: Letter with 18 point margins is 576 points wide, so 576 dots at 72
    // dpi and 9600 at 1200.
    return m_printer->pageLayout().paintRectPixels(m_printer->resolution()).width();
}

int PrinterSetup::Height() const
{
    return m_printer->pageLayout().paintRectPixels(m_printer->resolution()).height();
}

std::unique_ptr<PrinterGraphics> PrinterSetup::makeGraphics()
{
    if (graphicsHook())
        return graphicsHook()(*this);
    // The graphics hold a reference to this setup's printer, so the setup must outlive them.
    return std::make_unique<PagedPrinterGraphics>(*m_printer);
}

void PrinterSetup::setGraphicsHook(GraphicsHook hook)
{
    graphicsHook() = std::move(hook);
}
