#pragma once
// A printer that prints nothing and logs what a job did, in order: each
// picture drawn (destination rectangle and source size), each block of
// text (place, height, width and the text it took) and each NextPage.
// Tests read the exact numbers from the log; the log outlives the printer.

#include "platform/PrinterGraphics.h"

#include <QString>

#include <memory>
#include <vector>

struct PrintLogEntry {
    enum class Kind { Picture, Block, NextPage };
    Kind kind = Kind::NextPage;
    double x = 0, y = 0, width = 0, height = 0; // destination (picture) or block
    double sourceWidth = 0, sourceHeight = 0;    // pictures
    QString text;                                // blocks: the lines taken
};

struct PrintLog {
    std::vector<PrintLogEntry> entries;
    int pages() const; // NextPage count + 1
    std::vector<PrintLogEntry> of(PrintLogEntry::Kind kind) const;
};

class RecordingPrinter : public PrinterGraphics {
public:
    RecordingPrinter(int width, int height, int resolution, std::shared_ptr<PrintLog> log);

    int Width() const override { return m_width; }
    int Height() const override { return m_height; }
    int Resolution() const override { return m_resolution; }
    void NextPage() override;
    void DrawPicture(const Picture &picture, double x, double y, double w, double h, double sx, double sy, double sw,
                     double sh) override;
    QPainter *painter() override { return nullptr; }
    void blockPrinted(double x, double y, double height, double width, const QString &taken) override;

private:
    int m_width, m_height, m_resolution;
    std::shared_ptr<PrintLog> m_log;
};
