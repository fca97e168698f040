/*
 * Turns each printer call into one PrintLogEntry appended to the shared log, so entries stand in
 * call order. Pictures and text blocks start from the same helper, which fills in the kind and the
 * rectangle; the caller then adds the fields its own kind uses.
 */
#include "platform/RecordingPrinter.h"

int PrintLog::pages() const
{
    // An empty log counts as 1 page; two NextPage entries give 3.
    return int(of(PrintLogEntry::Kind::NextPage).size()) + 1;
}

std::vector<PrintLogEntry> PrintLog::of(PrintLogEntry::Kind kind) const
{
    std::vector<PrintLogEntry> found;
    for (const PrintLogEntry &e : entries)
        if (e.kind == kind)
            found.push_back(e);
    return found;
}

RecordingPrinter::RecordingPrinter(int width, int height, int resolution, std::shared_ptr<PrintLog> log)
    : m_width(width), m_height(height), m_resolution(resolution), m_log(std::move(log))
{
}

void RecordingPrinter::NextPage()
{
    // A default entry already has the kind NextPage; changing that default would mislabel page
    // breaks.
    m_log->entries.push_back({});
}

namespace {

PrintLogEntry placed(PrintLogEntry::Kind kind, double x, double y, double width, double height)
{
    PrintLogEntry e;
    e.kind = kind;
    e.x = x;
    e.y = y;
    e.width = width;
    e.height = height;
    return e;
}

} // namespace

void RecordingPrinter::DrawPicture(const Picture &, double x, double y, double w, double h, double, double,
                                   double sw, double sh)
{
    PrintLogEntry e = placed(PrintLogEntry::Kind::Picture, x, y, w, h);
    e.sourceWidth = sw;
    e.sourceHeight = sh;
    m_log->entries.push_back(e);
}

// Height comes before width here, the reverse of placed(), hence the swapped order in the call.
void RecordingPrinter::blockPrinted(double x, double y, double height, double width, const QString &taken)
{
    PrintLogEntry e = placed(PrintLogEntry::Kind::Block, x, y, width, height);
    e.text = taken;
    m_log->entries.push_back(e);
}
