#include "document/DocumentWriter.h"

#include "app/App.h"
#include "document/DocumentItemBytes.h"
#include "media/MediaRefs.h"
#include "model/GraphicsModule.h"
#include "model/ParametersModule.h"
#include "model/RecordsModule.h"
#include "model/ZORVtimezone.h"
#include "platform/Arrays.h"
#include "platform/TextHelpers.h"
#include "timeline/stamp.h"
#include "timeline/windowViewPoint.h"

#include <algorithm>
#include <cmath>
#include <numeric>

using namespace RecordsModule;

namespace {

QByteArray number(qint64 n) { return QByteArray::number(n); }

// "True"/"False" as the axis lines spell them.
const char *capitalised(bool b) { return b ? "True" : "False"; }

// The order of records 1..count held in sorted, when it names every record
// exactly once; otherwise rebuilt from the records' seconds (earliest first,
// equal seconds by index), so the document never carries a broken order.
std::vector<int> checkedOrder(const std::vector<int> &sorted, const std::vector<ExtFloat> &seconds, int count)
{
    std::vector<int> order(count + 1, 0);
    std::vector<char> seen(count + 1, 0);
    bool whole = static_cast<int>(sorted.size()) > count;
    for (int i = 1; whole && i <= count; ++i) {
        const int k = sorted[i];
        whole = k >= 1 && k <= count && !seen[k];
        if (whole) {
            seen[k] = 1;
            order[i] = k;
        }
    }
    if (whole)
        return order;
    std::iota(order.begin() + 1, order.end(), 1);
    std::stable_sort(order.begin() + 1, order.end(), [&seconds](int a, int b) { return at(seconds, a) < at(seconds, b); });
    return order;
}

// How many records ahead the record sections ask for the texts they will
// write: a large document's texts lie all over memory, and waiting for each
// in turn, a cache miss at a time, was most of a save.
constexpr int kAhead = 16;

// Asks for the first lines of text's characters without waiting for them.
void prefetch(const QString &text)
{
    constexpr qsizetype kLine = 64, kMostBytes = 4 * kLine;
    const char *p = reinterpret_cast<const char *>(text.constData());
    const qsizetype bytes = std::min<qsizetype>(text.size() * qsizetype(sizeof(QChar)), kMostBytes);
    for (qsizetype at = 0; at < bytes; at += kLine)
        __builtin_prefetch(p + at);
}

} // namespace

// ---- The document -------------------------------------------------------------

bool DocumentWriter::write(const Sink &sink)
{
    m_sink = &sink;
    m_out.clear();
    m_out.reserve(static_cast<std::size_t>(kChunk + kChunk / 4));
    m_shortened.clear();
    m_failure.clear();
    m_written = 0;
    writeRecords();
    writeFontsAndInversion();
    writeNotes();
    writeMedia();
    if (failed()) {
        m_sink = nullptr;
        return false;
    }
    writeWindowData();
    writeDisplayParameters();
    // Written even without a saved view: the axis defaults, font globals
    // and unit thresholds after it are the document's own settings.
    writeViews();
    writeAxisDefaultsAndFontGlobals();
    flush();
    m_sink = nullptr;
    return !failed();
}

void DocumentWriter::flush()
{
    m_written += outSize();
    if (m_written > DocumentItemBytes::maxDocument && !failed())
        m_failure = QStringLiteral("The document is larger than %1 MB, more than a document can hold.")
                        .arg(DocumentItemBytes::maxDocument >> 20);
    if (m_sink && !m_out.empty() && !failed())
        (*m_sink)(QByteArray::fromRawData(m_out.data(), outSize()));
    // Keeps the buffer's memory, so a large save reuses the same few pages.
    m_out.clear();
}

void DocumentWriter::flushIfFull()
{
    if (outSize() >= kChunk)
        flush();
}

// ---- Records -------------------------------------------------------------------

void DocumentWriter::writeZoneLine(const ZORVtimezone *tz, const char *nilMarker, Label what)
{
    if (!tz) {
        putLine(nilMarker);
        return;
    }
    // Of a zone only the place and the code are free text; the place gives
    // way first, so the hours and flags always survive.
    ZORVtimezone fitted = *tz;
    QByteArray packed = App::pack_tz(fitted).toUtf8();
    if (packed.size() > kMaxLine) {
        noteShortened(what);
        const int over = static_cast<int>(packed.size()) - kMaxLine;
        const QByteArray place = fitted.place.toUtf8();
        fitted.place = QString::fromUtf8(cutUtf8(place, static_cast<int>(place.size()) - over));
        packed = App::pack_tz(fitted).toUtf8();
        if (packed.size() > kMaxLine) {
            const QByteArray code = fitted.code.toUtf8();
            fitted.code = QString::fromUtf8(cutUtf8(code, static_cast<int>(code.size() + kMaxLine - packed.size())));
            packed = App::pack_tz(fitted).toUtf8();
        }
    }
    putLine(packed, what);
}

void DocumentWriter::writeRecords()
{
    putLine("ZORVversion,1.1");
    writeZoneLine(App::File_tz.get(), "FILETZNIL", {"document time zone"});
    writeEvents();
    writeCategories(Ecategorys, EcategoryColor, ECategoryCount, "event category");
    writeSpans();
    writeCategories(SCategorys, ScategoryColor, ScategoryCount, "span category");
    putTextBlock(D_updateString);
}

void DocumentWriter::writeEvents()
{
    const int n = std::max(Ecount, 0);
    putLine(number(n));
    // Each event line carries the event's place in time order.
    const std::vector<int> order = checkedOrder(Esorted, ESeconds, n);
    std::vector<int> place(n + 1, 0);
    for (int i = 1; i <= n; ++i)
        place[order[i]] = i;
    for (int j = 1; j <= n; ++j) {
        if (j + kAhead <= n) {
            prefetch(at(Estring, j + kAhead));
            prefetch(at(Ename, j + kAhead));
        }
        const qsizetype start = openLine();
        appendUtf8(at(Estring, j));
        append(';');
        appendNumber(place[j]);
        append(';');
        const qsizetype nameAt = outSize();
        appendUtf8(at(Ename, j));
        const qsizetype nameEnd = outSize();
        append(';');
        appendColour(at(Ecolor, j));
        append(';');
        appendNumber(at(Ecategory, j));
        closeNamedLine(start, nameAt, nameEnd, {"event", j});
        flushIfFull();
    }
    for (int j = 1; j <= n; ++j) {
        if (j + kAhead <= n)
            prefetch(at(Etext, j + kAhead));
        putTextBlock(at(Etext, j));
        flushIfFull();
    }
    for (int j = 1; j <= n; ++j) {
        writeZoneLine(at(E_tz, j).get(), "RECORDNIL", {"time zone of event", j});
        flushIfFull();
    }
}

void DocumentWriter::writeSpans()
{
    const int n = std::max(Scount, 0);
    putLine(number(n));
    // The span line carries the start order's entry at position j as held,
    // rebuilt first should it not name every span once.
    const std::vector<int> order = checkedOrder(Ssorted, Sseconds1, n);
    for (int j = 1; j <= n; ++j) {
        if (j + kAhead <= n) {
            const auto &ahead = at(Sstring, j + kAhead);
            prefetch(ahead[1]);
            prefetch(ahead[2]);
            prefetch(at(Sname, j + kAhead));
        }
        const auto &dates = at(Sstring, j);
        const qsizetype start = openLine();
        appendUtf8(dates[1]);
        append(';');
        appendUtf8(dates[2]);
        append(';');
        appendNumber(order[j]);
        append(';');
        const qsizetype nameAt = outSize();
        appendUtf8(at(Sname, j));
        const qsizetype nameEnd = outSize();
        append(';');
        appendColour(at(Scolor, j));
        append(';');
        appendNumber(at(Scategory, j));
        closeNamedLine(start, nameAt, nameEnd, {"span", j});
        flushIfFull();
    }
    for (int j = 1; j <= n; ++j) {
        if (j + kAhead <= n)
            prefetch(at(Stext, j + kAhead));
        putTextBlock(at(Stext, j));
        flushIfFull();
    }
    for (int j = 1; j <= n; ++j) {
        writeZoneLine(at(S_tz, j).get(), "RECORDNIL", {"time zone of span", j});
        flushIfFull();
    }
}

void DocumentWriter::writeCategories(const std::vector<QString> &names, const std::vector<Color> &colours, int count,
                                     const char *kind)
{
    const int n = std::max(count, 0);
    putLine(number(n));
    for (int k = 1; k <= n; ++k) {
        const qsizetype start = openLine();
        appendUtf8(at(names, k));
        const qsizetype nameEnd = outSize();
        append(';');
        appendColour(at(colours, k));
        closeNamedLine(start, start, nameEnd, {kind, k});
    }
}

// ---- Fonts, colour inversion, notes, media ---------------------------------------

void DocumentWriter::writeFontsAndInversion()
{
    using namespace GraphicsModule;
    for (const QString *font : {&fontaxis, &fontnames, &fontboxes})
        putNameLine(*font, {"font name"});
    putLine(number(CinvertRED) + ',' + number(CinvertGreen) + ',' + number(CinvertBlue) + ',' + number(cinvertpercentR)
            + ',' + number(cinvertpercentG) + ',' + number(cinvertpercentb));
}

void DocumentWriter::writeNotes()
{
    const int u = ubound(filenotes);
    putLine(number(u));
    for (int j = 0; j <= u; ++j) {
        const QString name = j < static_cast<int>(notenames.size()) ? notenames[j] : QString();
        putNameLine(name, {"note", j});
        putTextBlock(filenotes[j]);
    }
}

void DocumentWriter::writeMedia()
{
    // Only keys that name an existing record form a group, and the header
    // counts exactly the groups that follow, so a stray key can never make
    // a reader take later sections for media.
    std::vector<int> events;
    std::vector<int> spans;
    for (const auto &entry : MediaDic) {
        bool isSpan = false;
        int j = 0;
        if (!MediaRefs::parseDocumentKey(entry.first, &isSpan, &j) || j > (isSpan ? Scount : Ecount))
            continue;
        (isSpan ? spans : events).push_back(j);
    }
    std::sort(events.begin(), events.end());
    std::sort(spans.begin(), spans.end());
    putLine(number(static_cast<qint64>(events.size() + spans.size())) + ',' + number(MediaCount));
    for (int j : events)
        if (!writeMediaGroup(MediaRefs::documentKey(false, j), false))
            return;
    for (int j : spans)
        if (!writeMediaGroup(MediaRefs::documentKey(true, j), true))
            return;
}

bool DocumentWriter::writeMediaGroup(const QString &key, bool isSpan)
{
    const QString media = MediaDic.Value(key);
    putLine(key.toUtf8());
    putTextBlock(media);
    for (const MediaRefs::Entry &e : MediaRefs::entries(media)) {
        const QString entryKey = MediaRefs::fileInfoKey(key, e.kind, e.name);
        const QByteArray keyBytes = entryKey.toUtf8();
        if (keyBytes.size() > kMaxLine) {
            m_failure = QStringLiteral("The media entry \"%1\" has a name too long to be saved.").arg(entryKey);
            return false;
        }
        putLine(keyBytes);
        // An entry whose path went missing keeps its place with an empty path.
        putTextBlock(getfileinfodic.Lookup(entryKey, QString()));
    }
    putLine("allforthat");
    if (isSpan)
        putBlock("allforthat");
    else
        putLine("allforthat");
    return true;
}

// ---- Views and stamps --------------------------------------------------------------

void DocumentWriter::writeViews()
{
    putLine("VIEWS," + number(wviewpointscount));
    // A view missing from the list is written empty, so the counts and the
    // groups that follow always agree.
    const windowViewPoint empty;
    const auto view = [&empty](int j) -> const windowViewPoint & {
        return j < static_cast<int>(Wviewpoints.size()) && Wviewpoints[j] ? *Wviewpoints[j] : empty;
    };
    for (int j = 0; j < wviewpointscount; ++j)
        writeView(view(j), j);
    putLine("StampData");
    for (int j = 0; j < wviewpointscount; ++j)
        writeStampGroup(view(j), j);
    putLine("ENDVIEWS");
}

void DocumentWriter::writeView(const windowViewPoint &v, int index)
{
    const Label what{"view", index, &v.name};
    putLine(v.dimensions.toUtf8(), what);
    putLine(v.starttime.toUtf8(), what);
    putLine(v.endtime.toUtf8(), what);
    putNameLine(v.name, what);
    putLine(v.setableMargins.toUtf8(), what);
    putLine(v.PlotExcessSpans ? "true" : "false");
    putTextBlock(v.windowActionsE);
    putTextBlock(v.windowActionsS);
    putLine(colourText(v.myaxiscolor));
    putLine(colourText(v.mybccolor));
    putLine(colourText(v.myadcolor));
    putLine(number(v.AxisHashWidth));
    putLine(number(v.AxisTextOption));
    putLine(v.AxisZeroTime.toUtf8(), what);
    putLine(capitalised(v.AxisIsCentered));
    putLine(capitalised(v.AxisIsByDate));
    putLine(v.AxisbyDateStart.toUtf8(), what);
    putLine(v.AxisByDateAdd.toUtf8(), what);
    putLine(v.AxisParameters.toUtf8(), what);
}

void DocumentWriter::writeStampGroup(const windowViewPoint &v, int index)
{
    const stamp empty;
    const Label what{"stamp font in view", index, &v.name};
    const auto writeList = [&](const std::vector<std::shared_ptr<stamp>> &list, int count) {
        const int n = std::max(count, 0);
        putLong(n);
        for (int k = 0; k < n; ++k)
            writeStamp(k < static_cast<int>(list.size()) && list[k] ? *list[k] : empty, what);
    };
    writeList(v.Stamps_L, v.stamps_Lcount);
    writeList(v.Stamps_C, v.stamps_Ccount);
}

void DocumentWriter::writeStamp(const stamp &s, Label what)
{
    for (double edge : {s.box.left, s.box.top, s.box.right, s.box.bottom})
        putLong(Int32(std::round(edge)));
    const QByteArray text = s.mytext.toUtf8();
    putLong(static_cast<qint32>(text.size()));
    appendBytes(text);
    putBool(s.frame);
    putNameLine(s.mytextfont, what);
    putLong(s.mytextsize);
    putLong(s.magnification);
    putLong(s.mywidth);
    putLong(s.myheight);
    putLine(colourText(s.mycolor));
    putBool(s.circleisangled);
    putLong(s.alignment);
}

// ---- Axis defaults and font globals -------------------------------------------------

void DocumentWriter::writeAxisDefaultsAndFontGlobals()
{
    using namespace GraphicsModule;
    putLine("AxisDefaults");
    putLine(colourText(AxisColor));
    putLine(colourText(BCColor));
    putLine(colourText(ADColor));
    putLine("FontGlobals");
    for (const QString *font : {&fontnames, &fontaxis, &fontboxes})
        putNameLine(*font, {"font name"});
    for (int v : {fontEventsize, FontSpanSize, fontboxsize, CinvertRED, CinvertGreen, CinvertBlue, cinvertpercentR,
                  cinvertlowR, cinverthighR, cinvertpercentG, cinvertlowG, cinverthighG, cinvertpercentb, cinvertlowB,
                  cinverthighB})
        putLong(v);
    putBool(DoTheCircle);
    putLine(number(AxisTextOptionsDefault));
    putLine(number(AxisHashWidthDefault));
    putLine(AxisTimeZerodefault.toUtf8(), {"axis time zero"});
    putLine(capitalised(AxisIsCentereddefault));
    using namespace ParametersModule;
    putLine(number(AxisResYearFile) + ',' + number(AxisResMonthFile) + ',' + number(AxisResDayFile) + ','
            + number(AxisResHourFile) + ',' + number(AxisResMinFile));
}
