#include "document/DocumentWriter.h"

#include "app/App.h"
#include "model/GraphicsModule.h"
#include "model/ParametersModule.h"
#include "model/RecordsModule.h"
#include "model/ZORVtimezone.h"
#include "platform/Arrays.h"
#include "platform/TextHelpers.h"
#include "timeline/stamp.h"
#include "timeline/windowViewPoint.h"

#include <QtEndian>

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

} // namespace

// ---- Items ------------------------------------------------------------------

QByteArray DocumentWriter::cutUtf8(const QByteArray &bytes, int max)
{
    if (bytes.size() <= max)
        return bytes;
    int n = std::max(max, 0);
    // Step back over continuation bytes so the cut falls before a character.
    while (n > 0 && (static_cast<unsigned char>(bytes[n]) & 0xC0) == 0x80)
        --n;
    return bytes.left(n);
}

QByteArray DocumentWriter::colourText(const Color &c)
{
    return number(c.red()) + ',' + number(c.green()) + ',' + number(c.blue());
}

void DocumentWriter::noteShortened(const QString &what)
{
    if (!what.isEmpty() && !m_shortened.contains(what))
        m_shortened.append(what);
}

void DocumentWriter::putLine(const QByteArray &bytes, const QString &what)
{
    if (bytes.size() > kMaxLine) {
        noteShortened(what);
        putLine(cutUtf8(bytes, kMaxLine));
        return;
    }
    m_out.append(static_cast<char>(bytes.size()));
    m_out.append(bytes);
}

void DocumentWriter::putNamedLine(const QByteArray &prefix, const QString &name, const QByteArray &suffix,
                                  const QString &what)
{
    QByteArray n = name.toUtf8();
    const int room = kMaxLine - static_cast<int>(prefix.size() + suffix.size());
    if (n.size() > room) {
        noteShortened(what);
        n = cutUtf8(n, room);
    }
    putLine(prefix + n + suffix, what);
}

void DocumentWriter::putBlock(const QByteArray &bytes)
{
    putLine(number(bytes.size()));
    m_out.append(bytes);
}

void DocumentWriter::putLong(qint32 value)
{
    char b[4];
    qToBigEndian(value, b);
    m_out.append(b, 4);
}

void DocumentWriter::putBool(bool value) { m_out.append(value ? '\1' : '\0'); }

// ---- The document -------------------------------------------------------------

QByteArray DocumentWriter::build()
{
    m_out.clear();
    m_shortened.clear();
    m_failure.clear();
    // Records take most of the room: a rough guess saves regrowing the buffer.
    m_out.reserve(4096 + 96 * (qMax(Ecount, 0) + qMax(Scount, 0)));
    writeRecords();
    writeFontsAndInversion();
    writeNotes();
    writeMedia();
    writeWindowData();
    writeDisplayParameters();
    if (wviewpointscount > 0) {
        writeViews();
        writeAxisDefaultsAndFontGlobals();
    }
    return m_out;
}

// ---- Records -------------------------------------------------------------------

void DocumentWriter::writeZoneLine(const ZORVtimezone *tz, const char *nilMarker, const QString &what)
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
    writeZoneLine(App::File_tz.get(), "FILETZNIL", QStringLiteral("document time zone"));
    writeEvents();
    writeCategories(Ecategorys, EcategoryColor, ECategoryCount, QStringLiteral("event category "));
    writeSpans();
    writeCategories(SCategorys, ScategoryColor, ScategoryCount, QStringLiteral("span category "));
    putBlock(D_updateString.toUtf8());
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
        const QByteArray prefix = at(Estring, j).toUtf8() + ';' + number(place[j]) + ';';
        const QByteArray suffix = ';' + colourText(at(Ecolor, j)) + ';' + number(at(Ecategory, j));
        putNamedLine(prefix, at(Ename, j), suffix, QStringLiteral("event %1").arg(j));
    }
    for (int j = 1; j <= n; ++j)
        putBlock(at(Etext, j).toUtf8());
    for (int j = 1; j <= n; ++j)
        writeZoneLine(at(E_tz, j).get(), "RECORDNIL", QStringLiteral("time zone of event %1").arg(j));
}

void DocumentWriter::writeSpans()
{
    const int n = std::max(Scount, 0);
    putLine(number(n));
    // The span line carries the start order's entry at position j as held,
    // rebuilt first should it not name every span once.
    const std::vector<int> order = checkedOrder(Ssorted, Sseconds1, n);
    for (int j = 1; j <= n; ++j) {
        const auto &dates = at(Sstring, j);
        const QByteArray prefix = dates[1].toUtf8() + ';' + dates[2].toUtf8() + ';' + number(order[j]) + ';';
        const QByteArray suffix = ';' + colourText(at(Scolor, j)) + ';' + number(at(Scategory, j));
        putNamedLine(prefix, at(Sname, j), suffix, QStringLiteral("span %1").arg(j));
    }
    for (int j = 1; j <= n; ++j)
        putBlock(at(Stext, j).toUtf8());
    for (int j = 1; j <= n; ++j)
        writeZoneLine(at(S_tz, j).get(), "RECORDNIL", QStringLiteral("time zone of span %1").arg(j));
}

void DocumentWriter::writeCategories(const std::vector<QString> &names, const std::vector<Color> &colours, int count,
                                     const QString &what)
{
    const int n = std::max(count, 0);
    putLine(number(n));
    for (int k = 1; k <= n; ++k)
        putNamedLine(QByteArray(), at(names, k), ';' + colourText(at(colours, k)), what + QString::number(k));
}

// ---- Fonts, colour inversion, notes, media ---------------------------------------

void DocumentWriter::writeFontsAndInversion()
{
    using namespace GraphicsModule;
    const QString what = QStringLiteral("font name");
    for (const QString *font : {&fontaxis, &fontnames, &fontboxes})
        putNamedLine(QByteArray(), *font, QByteArray(), what);
    putLine(number(CinvertRED) + ',' + number(CinvertGreen) + ',' + number(CinvertBlue) + ',' + number(cinvertpercentR)
            + ',' + number(cinvertpercentG) + ',' + number(cinvertpercentb));
}

void DocumentWriter::writeNotes()
{
    const int u = ubound(filenotes);
    putLine(number(u));
    for (int j = 0; j <= u; ++j) {
        const QString name = j < static_cast<int>(notenames.size()) ? notenames[j] : QString();
        putNamedLine(QByteArray(), name, QByteArray(), QStringLiteral("note %1").arg(j));
        putBlock(filenotes[j].toUtf8());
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
        const QString &key = entry.first;
        const bool isSpan = key.startsWith(QLatin1Char('S'));
        if (!isSpan && !key.startsWith(QLatin1Char('E')))
            continue;
        bool ok = false;
        const int j = key.mid(1).toInt(&ok);
        if (!ok || j < 1 || j > (isSpan ? Scount : Ecount) || key != key.left(1) + QString::number(j))
            continue;
        (isSpan ? spans : events).push_back(j);
    }
    std::sort(events.begin(), events.end());
    std::sort(spans.begin(), spans.end());
    putLine(number(static_cast<qint64>(events.size() + spans.size())) + ',' + number(MediaCount));
    for (int j : events)
        if (!writeMediaGroup(QStringLiteral("E%1").arg(j), false))
            return;
    for (int j : spans)
        if (!writeMediaGroup(QStringLiteral("S%1").arg(j), true))
            return;
}

bool DocumentWriter::writeMediaGroup(const QString &key, bool isSpan)
{
    const QString media = MediaDic.Value(key);
    putLine(key.toUtf8());
    putBlock(media.toUtf8());
    // Past the 12-character header, entries are "kind TAB name" joined by two TABs.
    const QString entries = media.mid(12);
    const QString tab = QStringLiteral("\t");
    const int pieces = CountFields(entries, QStringLiteral("\t\t"));
    for (int k = 1; k <= pieces; ++k) {
        const QString piece = NthField(entries, QStringLiteral("\t\t"), k);
        const QString entryKey = key + NthField(piece, tab, 1) + NthField(piece, tab, 2);
        const QByteArray keyBytes = entryKey.toUtf8();
        if (keyBytes.size() > kMaxLine) {
            m_failure = QStringLiteral("The media entry \"%1\" has a name too long to be saved.").arg(entryKey);
            return false;
        }
        putLine(keyBytes);
        // An entry whose path went missing keeps its place with an empty path.
        putBlock(getfileinfodic.Lookup(entryKey, QString()).toUtf8());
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
    const QString what = QStringLiteral("view %1").arg(index);
    putLine(v.dimensions.toUtf8(), what);
    putLine(v.starttime.toUtf8(), what);
    putLine(v.endtime.toUtf8(), what);
    putNamedLine(QByteArray(), v.name, QByteArray(), what);
    putLine(v.setableMargins.toUtf8(), what);
    putLine(v.PlotExcessSpans ? "true" : "false");
    putBlock(v.windowActionsE.toUtf8());
    putBlock(v.windowActionsS.toUtf8());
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
    const QString what = QStringLiteral("stamp font in view %1").arg(index);
    const auto writeList = [&](const std::vector<std::shared_ptr<stamp>> &list, int count) {
        const int n = std::max(count, 0);
        putLong(n);
        for (int k = 0; k < n; ++k)
            writeStamp(k < static_cast<int>(list.size()) && list[k] ? *list[k] : empty, what);
    };
    writeList(v.Stamps_L, v.stamps_Lcount);
    writeList(v.Stamps_C, v.stamps_Ccount);
}

void DocumentWriter::writeStamp(const stamp &s, const QString &what)
{
    for (double edge : {s.box.left, s.box.top, s.box.right, s.box.bottom})
        putLong(Int32(std::round(edge)));
    const QByteArray text = s.mytext.toUtf8();
    putLong(static_cast<qint32>(text.size()));
    m_out.append(text);
    putBool(s.frame);
    putNamedLine(QByteArray(), s.mytextfont, QByteArray(), what);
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
    const QString what = QStringLiteral("font name");
    for (const QString *font : {&fontnames, &fontaxis, &fontboxes})
        putNamedLine(QByteArray(), *font, QByteArray(), what);
    for (int v : {fontEventsize, FontSpanSize, fontboxsize, CinvertRED, CinvertGreen, CinvertBlue, cinvertpercentR,
                  cinvertlowR, cinverthighR, cinvertpercentG, cinvertlowG, cinverthighG, cinvertpercentb, cinvertlowB,
                  cinverthighB})
        putLong(v);
    putBool(DoTheCircle);
    putLine(number(AxisTextOptionsDefault));
    putLine(number(AxisHashWidthDefault));
    putLine(AxisTimeZerodefault.toUtf8(), QStringLiteral("axis time zero"));
    putLine(capitalised(AxisIsCentereddefault));
    using namespace ParametersModule;
    putLine(number(AxisResYearFile) + ',' + number(AxisResMonthFile) + ',' + number(AxisResDayFile) + ','
            + number(AxisResHourFile) + ',' + number(AxisResMinFile));
}
