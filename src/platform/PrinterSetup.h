#pragma once
// A printer setup: the printer, its paper and the resolution pages are made
// at, kept in a QPrinter. The setup string is our own key=value text (one
// pair a line: printer, format, file, page, orientation, margins,
// resolution, color) that stores and restores every choice; it is read
// defensively, so a damaged string gives a usable setup.
//
// The printable size is the page's printable area in device dots, its
// top-left corner the origin of everything printed. The maximum resolution
// is set before the page setup dialog: -1 asks for the printer's own, a
// positive number caps it (72 gives pages of 72 dots per inch, whatever the
// screen's resolution).
//
// With no printer installed the setup prints into a PDF file.
//
// Until the user chooses, the page is Letter with a quarter inch all round.
// The printer's own maximum resolution is 1200 for a PDF; the screen's 96 is
// never used.

#include <QString>

#include <functional>
#include <memory>

class PrinterGraphics;
class QPrinter;

class PrinterSetup {
public:
    PrinterSetup();
    ~PrinterSetup();
    PrinterSetup(const PrinterSetup &) = delete;
    PrinterSetup &operator=(const PrinterSetup &) = delete;

    QString SetupString() const;
    void setSetupString(const QString &setup);

    // The cap on the resolution: -1 the printer's own, n > 0 at most n dots
    // per inch (both directions share one resolution here).
    void setMaxResolution(int horizontal, int vertical);
    int MaxHorizontalResolution() const { return m_maxResolution; }
    int MaxVerticalResolution() const { return m_maxResolution; }

    int HorizontalResolution() const;
    int VerticalResolution() const;
    // The printable area in dots.
    int Width() const;
    int Height() const;

    QPrinter &printer() { return *m_printer; }

    // The graphics a confirmed print dialog prints into: pages of this
    // printer, or what a test installed.
    std::unique_ptr<PrinterGraphics> makeGraphics();
    using GraphicsHook = std::function<std::unique_ptr<PrinterGraphics>(PrinterSetup &)>;
    // Tests print into a recording printer; null restores the printer.
    static void setGraphicsHook(GraphicsHook hook);

private:
    void applyResolution(int stored);

    std::unique_ptr<QPrinter> m_printer;
    int m_ownResolution = 72; // what the printer offers at its best
    int m_maxResolution = 0;  // 0: not set, the stored resolution holds
};
