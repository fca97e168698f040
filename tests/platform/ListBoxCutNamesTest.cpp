// A list's cut names as the view paints them, read from the pixels grabbed
// from its viewport: each ends in the mark of the cut within its cell, past
// its first characters, in every installed family at every size the lists'
// Display sheet offers. Names whose first characters have no script of
// their own (digits and punctuation before a Hebrew, Devanagari, Arabic or
// Thai word) are shaped in that script's font within the whole name but in
// the list's font when cut; a family that lacks a script takes its fallback.

#include "platform/Elision.h"
#include "platform/ListBox.h"
#include "common/ScriptWords.h"

#include <QApplication>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>
#include <QTreeView>
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <cstdlib>
#include <vector>

namespace {

// The sizes the lists' Display sheet offers.
constexpr int kSheetSizes[] = {10, 12, 14, 16, 18};
constexpr int kShownChars = ListBox::NameChars;

// Names in every family: digits, dashes and times before a word of another
// script, a plain name beside one of them, and plain names.
QStringList namedCases()
{
    return {
        QStringLiteral("2024-12-19 10:30:45 \u0928\u092e\u0938\u094d\u0924\u0947 \u0926\u093f\u0932\u094d\u0932\u0940"),
        QStringLiteral("2024-12-19 10:30:45 \u2014 20\u05e9\u05dc\u05d5\u05dd \u05e2\u05d5\u05dc\u05dd"),
        QStringLiteral("2024 1030 1945 0712 2024\u05e9\u05dc\u05d5\u05dd \u05e2\u05d5\u05dc\u05dd"),
        QStringLiteral("iiiiiiiiiiiiiiiiiiii tail"),
        QStringLiteral("12.05.2024 \u2013 18:30 \u00b7 \u0e2a\u0e27\u0e31\u0e2a\u0e14\u0e35\u0e04\u0e23\u0e31\u0e1a"),
        QStringLiteral("19.12.2024 10:30 \u2014 \u0645\u0631\u062d\u0628\u0627 \u0628\u0627\u0644\u0639\u0627\u0644\u0645"),
        QStringLiteral("Wolfgang Amadeus Mozart's birthday"),
        QStringLiteral("WWW quarterly WWW office Zoe's first"),
    };
}

// More starts and scripts, for a few families.
QStringList tableCases()
{
    const QString starts[] = {
        QStringLiteral("\"2024\" \u2014 (12) \u2014 [07:30] \u2014 "),
        QStringLiteral("12.05.2024 \u2013 18:30 \u00b7 \u2116 7 \u00b7 \u00ab45\u00bb "),
        QStringLiteral("2024-12-19 10:30:45 "),
        QStringLiteral("2024 1030 1945 0712 2024"),
        QStringLiteral("1 2 3 4 5 6 7 8 9 10 11 12 "),
    };
    QStringList words = ScriptWords::words();
    words << QStringLiteral("\u0394\u03b5\u03bb\u03c6\u03bf\u03af \u03ba\u03b1\u03b9"); // Greek
    return ScriptWords::namesOf(QStringList(std::begin(starts), std::end(starts)), words);
}

// Ink: far enough from the background.
bool inkedOver(QRgb p, QRgb background)
{
    return std::abs(qRed(p) - qRed(background)) + std::abs(qGreen(p) - qGreen(background)) +
               std::abs(qBlue(p) - qBlue(background)) >
           120;
}

// Where ink lies in a rectangle of an image: its columns and rows, and
// where its last run of inked columns starts and which rows it inks.
struct Ink {
    int left = -1, right = -2, top = -1, bottom = -2;
    int lastRun = -1, lastRunTop = -1, lastRunBottom = -2;
    bool any() const { return right >= left; }
};

Ink inkIn(const QImage &image, const QRect &within, QRgb background)
{
    Ink ink;
    for (int x = within.left(); x <= within.right(); ++x) {
        bool column = false;
        for (int y = within.top(); y <= within.bottom(); ++y) {
            if (!inkedOver(image.pixel(x, y), background))
                continue;
            column = true;
            ink.top = ink.top < 0 ? y : std::min(ink.top, y);
            ink.bottom = std::max(ink.bottom, y);
        }
        if (!column)
            continue;
        if (ink.right != x - 1) {
            ink.lastRun = x;
            ink.lastRunTop = -1;
            ink.lastRunBottom = -2;
        }
        for (int y = within.top(); y <= within.bottom(); ++y) {
            if (!inkedOver(image.pixel(x, y), background))
                continue;
            ink.lastRunTop = ink.lastRunTop < 0 ? y : std::min(ink.lastRunTop, y);
            ink.lastRunBottom = std::max(ink.lastRunBottom, y);
        }
        ink.left = ink.left < 0 ? x : ink.left;
        ink.right = x;
    }
    return ink;
}

// The mark a cut ends in, in font: what the text engine puts after the
// characters it keeps.
QString markOf(const QFont &font)
{
    const QString sample(40, u'x');
    const QString cut = QFontMetrics(font).elidedText(sample, Qt::ElideRight, QFontMetrics(font).horizontalAdvance(sample) / 2);
    return cut.mid(cut.lastIndexOf(u'x') + 1);
}

// A text's advance laid out alone on one line, as the view lays out what it paints.
double laidAdvance(const QFont &font, const QString &text)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1e6);
    layout.endLayout();
    return line.naturalTextWidth();
}

// The mark's ink as the view paints it after a name's first chars
// characters, in font and colour on background: its glyphs are those of
// the script before it (the engine joins a letter that joins the next to
// the mark).
Ink markInk(const QFont &font, const QString &name, qsizetype chars, QColor colour, QRgb background)
{
    const QString mark = markOf(font);
    const QChar::JoiningType joining = name[chars].joiningType();
    const bool joins = joining != QChar::Joining_None && joining != QChar::Joining_Transparent;
    QTextLayout layout(name.left(chars) + (joins ? QStringLiteral("\u200d") : QString()) + mark, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1e6);
    layout.endLayout();
    const QFontMetrics m(font);
    QImage image(int(line.naturalTextWidth()) + 20, 3 * m.height(), QImage::Format_RGB32);
    image.fill(background);
    {
        QPainter p(&image);
        p.setPen(colour);
        for (const QGlyphRun &run : line.glyphRuns(int(layout.text().size() - mark.size()), int(mark.size())))
            p.drawGlyphRun(QPointF(10, m.height()), run);
    }
    return inkIn(image, image.rect(), background);
}

// How high the last dot of the mark is at most, after any of a name's
// first characters from the first kShownChars on: once for each script
// the mark may follow (a character of none takes the one before it).
int markDotHeight(const QFont &font, const QString &name, QColor colour, QRgb background)
{
    int highest = 0;
    std::vector<QChar::Script> met;
    QChar::Script script = QChar::Script_Common;
    for (qsizetype chars = 1; chars < name.size(); ++chars) {
        if (const QChar::Script own = name[chars - 1].script(); own > QChar::Script_Common)
            script = own;
        if (chars < kShownChars || std::find(met.begin(), met.end(), script) != met.end())
            continue;
        met.push_back(script);
        const Ink mark = markInk(font, name, chars, colour, background);
        highest = std::max(highest, mark.lastRunBottom - mark.lastRunTop + 1);
    }
    return highest;
}

// A list of two columns in family at points, the first showing the first
// kShownChars characters of each name and no more, as the event list shows
// its names; tall enough for every row.
void cutNameList(ListBox &list, const QString &family, int points, const QStringList &names)
{
    list.setTextFont(family);
    list.setTextSize(points);
    list.setColumnCount(2);
    list.setGridLinesHorizontal(ListBox::GridNone);
    list.setGridLinesVertical(ListBox::GridNone);
    list.resize(40, 200);
    list.setColumnsFitHeadings(true);
    list.setColumnsScrollWhenNarrow(true);
    list.setColumnWidths(QStringLiteral("*,*"));
    list.setColumnShowsChars(0, kShownChars);
    list.AddRows(int(names.size()), [&](int i, std::vector<QString> &cells) { cells = {names[i], QString()}; });
    QApplication::processEvents();
    const int rowHeight = list.view()->visualRect(list.view()->model()->index(0, 0)).height();
    list.resize(list.ColumnWidthActual(0) + 80, 80 + rowHeight * int(names.size()));
    QApplication::processEvents();
}

// What is wrong with the cut names of list as its viewport paints them,
// one line each: ink past the room of the cell, no mark of the cut at the
// end of the ink, or the ink ending before the name's first characters.
QStringList wronglyPainted(const ListBox &list, const QStringList &names, const QString &what)
{
    QTreeView &view = *list.view();
    const QImage image = view.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QFont font = list.font();
    const int margin = view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1;
    const QRgb background = view.palette().color(QPalette::Base).rgb();
    QStringList wrong;
    for (int r = 0; r < names.size(); ++r) {
        const QRect cell = view.visualRect(view.model()->index(r, 0));
        const QRect room = cell.adjusted(margin, 0, -margin, 0);
        if (QFontMetricsF(font).horizontalAdvance(names[r]) <= room.width())
            continue; // shown whole (its last glyph may reach into the margin)
        const Ink ink = inkIn(image, cell, background);
        const QString row = QStringLiteral("%1: \"%2\" in a cell of %3 px").arg(what, names[r]).arg(cell.width());
        if (!ink.any()) {
            wrong << row + QStringLiteral(": nothing painted");
            continue;
        }
        if (ink.right > room.right() + 1)
            wrong << row + QStringLiteral(": ink to %1 px, past the text's room by %2 px")
                               .arg(ink.right - cell.left() + 1)
                               .arg(ink.right - room.right());
        // The mark's last dot at the end of the ink: no higher than it,
        // give or take a pixel of blending (a letter's ink reaches higher),
        // after the script before it. Only the last: a letter before the
        // mark may reach over its first (the hook of an "f").
        const QColor text = view.palette().color(QPalette::Text);
        const Ink mark = markInk(font, names[r], kShownChars, text, background);
        const int dotWidth = mark.right - mark.lastRun + 1;
        const Ink end = inkIn(image, QRect(ink.right - dotWidth + 1, cell.top(), dotWidth, cell.height()), background);
        const int height = end.bottom - end.top + 1;
        const int dotHeight = height <= mark.lastRunBottom - mark.lastRunTop + 2
                                  ? height
                                  : markDotHeight(font, names[r], text, background) + 1;
        if (height > dotHeight)
            wrong << row + QStringLiteral(": no \"%1\" at the end (ink %2 px high there, the mark's %3 px)")
                               .arg(markOf(font))
                               .arg(height)
                               .arg(dotHeight);
        const double first = laidAdvance(font, names[r].left(kShownChars));
        if (ink.right - room.left() + 1 < first)
            wrong << row + QStringLiteral(": ink ends at %1 px, before the first %2 characters end (%3 px)")
                               .arg(ink.right - room.left() + 1)
                               .arg(kShownChars)
                               .arg(first);
    }
    return wrong;
}

QStringList checkFamily(const QString &family, const QStringList &names, const QString &shot)
{
    QStringList wrong;
    for (int points : kSheetSizes) {
        ListBox list;
        cutNameList(list, family, points, names);
        wrong << wronglyPainted(list, names, QStringLiteral("%1 %2 pt").arg(family).arg(points));
        // A picture of the names as painted, to look at, where ZORV_SHOTS names a folder.
        if (const QString shots = qEnvironmentVariable("ZORV_SHOTS"); !shots.isEmpty() && points == 12)
            list.view()->viewport()->grab().save(QStringLiteral("%1/%2-%3-%4.png").arg(shots, shot, family).arg(points));
    }
    return wrong;
}

} // namespace

// The named cases in every installed family at every size of the Display
// sheet.
TEST(ListBoxCutNames, EveryCutNameIsPaintedWithItsMarkInItsCellInEveryFamily)
{
    const QStringList families = ScriptWords::installedFamilies();
    ASSERT_TRUE(families.contains(QStringLiteral("DejaVu Sans Mono"))) << "fonts-dejavu (scripts/packages.sh)";
    const QStringList names = namedCases();
    QStringList wrong;
    for (const QString &family : families)
        wrong << checkFamily(family, names, QStringLiteral("cut-names"));
    EXPECT_TRUE(wrong.isEmpty()) << wrong.size() << " wrongly painted:\n" << wrong.join(u'\n').toStdString();
}

// More names of no script first, in families of other widths and scripts:
// proportional and monospaced, with and without the scripts' letters, and
// the monospaced family the Display sheet names "Monospace".
TEST(ListBoxCutNames, NamesOfNoScriptFirstArePaintedWithTheirMarkInTheirCells)
{
    const QStringList families = ScriptWords::installedFamilies();
    const QStringList names = tableCases();
    QStringList wrong;
    for (const char *family : {"DejaVu Sans", "DejaVu Sans Mono", "Monospace", "Noto Sans", "Liberation Serif",
                               "Droid Sans Fallback"}) {
        ASSERT_TRUE(families.contains(QString::fromLatin1(family))) << family << " not installed (scripts/packages.sh)";
        wrong << checkFamily(QString::fromLatin1(family), names, QStringLiteral("cut-names-table"));
    }
    EXPECT_TRUE(wrong.isEmpty()) << wrong.size() << " wrongly painted:\n" << wrong.join(u'\n').toStdString();
}

// The view writes a cut as the engine writes its own, so that a cut of
// fewer characters (Elision::shown) is laid out as the engine's would be:
// a zero-width joiner before the mark where the letter after the cut joins
// (Arabic), and the bidirectional controls of the part cut off after it.
TEST(ListBoxCutNames, ACutIsWrittenAsTheEngineWritesItsOwn)
{
    const QStringList names = {
        QStringLiteral("\u0645\u0631\u062d\u0628\u0627 \u0628\u0627\u0644\u0639\u0627\u0644\u0645 \u0645\u0631\u0629"),
        QStringLiteral("Meeting \u202b\u05e9\u05dc\u05d5\u05dd \u05e2\u05d5\u05dc\u05dd\u202c at \u2067noon\u2069 \u200fand"),
        QStringLiteral("2024-12-19 10:30:45 \u0928\u092e\u0938\u094d\u0924\u0947 \u0926\u093f\u0932\u094d\u0932\u0940"),
    };
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSize(12);
    const QFontMetricsF metrics(font);
    const QString mark = markOf(font);
    QStringList wrong;
    for (const QString &name : names) {
        for (qsizetype chars = 1; chars < name.size(); ++chars) {
            // The least width, in the engine's 1/64 pixel, at which its cut keeps chars characters or more.
            const auto keeps = [&](qint64 units) {
                return metrics.elidedText(name, Qt::ElideRight, units / 64.0, Qt::TextLongestVariant).startsWith(name.left(chars));
            };
            qint64 below = 0, at = 64 * 2000;
            while (at - below > 1)
                (keeps((below + at) / 2) ? at : below) = (below + at) / 2;
            const QString engine = metrics.elidedText(name, Qt::ElideRight, at / 64.0, Qt::TextLongestVariant);
            if (engine == name || engine.startsWith(name.left(chars + 1)))
                continue; // a cluster of more characters, or the whole name
            if (Elision::cutText(name, chars, mark) != engine)
                wrong << QStringLiteral("%1 after %2: engine \"%3\", written \"%4\"")
                             .arg(name)
                             .arg(chars)
                             .arg(engine, Elision::cutText(name, chars, mark));
        }
    }
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join(u'\n').toStdString();
}

namespace {

// Latin names whose first characters, cut and laid out alone, take more
// than the text engine counts for them: a kerning across the cut ("T"
// before "o"), which the engine counts and the cut laid out alone leaves
// out, or a mark that shapes wider after Latin letters than alone (in Noto
// Naskh Arabic, whose Latin letters come from a fallback).
QStringList widerAloneCases()
{
    const QString start(kShownChars - 1, u'i');
    return {start + QStringLiteral("To tail"), start + QStringLiteral("AV tail"), start + QStringLiteral("Yo tail"),
            start + QStringLiteral("LT tail"), QStringLiteral("mmmmmxiiiiiiiiiiiiii tail")};
}

// A name short enough to be shown whole whose advance is as wide as it can
// be within width pixels: the widest letter repeated, then a few narrower
// characters. Empty where the font's letters leave none.
QString wholeNameWithin(const QFont &font, double width)
{
    const QFontMetricsF metrics(font);
    QChar wide = u'm';
    for (const QChar c : {QChar(u'W'), QChar(u'M')})
        if (metrics.horizontalAdvance(c) > metrics.horizontalAdvance(wide))
            wide = c;
    const QString narrow = QStringLiteral("nmoeaijltrf.,' ");
    QStringList tails = {QString()};
    for (const QChar a : narrow) {
        tails << QString(a);
        for (const QChar b : narrow)
            tails << QString(a) + b;
    }
    QString best;
    double bestAdvance = 0;
    const int most = int(width / metrics.horizontalAdvance(wide));
    for (int n = std::max(0, most - 1); n <= most; ++n)
        for (const QString &tail : tails) {
            const QString name = QString(n, wide) + tail;
            const double advance = metrics.horizontalAdvance(name);
            if (!name.isEmpty() && name.size() <= kShownChars && advance <= width && advance > bestAdvance) {
                best = name;
                bestAdvance = advance;
            }
        }
    return best;
}

// Where the ink of name's first chars characters and the mark ends, laid
// out alone from the left of the text's room, as the view paints such a cut.
int cutInkEnd(const QFont &font, const QString &name, qsizetype chars, QColor colour, QRgb background)
{
    return markInk(font, name, chars, colour, background).right - 10; // markInk lays it out 10 px in
}

} // namespace

// A name whose cut, laid out alone, is wider than the engine counts it,
// beside a name shown whole that sets the column a pixel short of what the
// cut needs: the column is as wide as the cut needs, and the cut is painted
// with all its first characters and its mark, in every installed family at
// every size of the Display sheet (a family whose cuts lay out as counted
// tells nothing).
TEST(ListBoxCutNames, ACutWiderAloneThanCountedIsPaintedWholeBesideANameJustNarrower)
{
    const QStringList families = ScriptWords::installedFamilies();
    ASSERT_TRUE(families.contains(QStringLiteral("DejaVu Sans"))) << "fonts-dejavu (scripts/packages.sh)";
    QStringList wrong;
    int tried = 0;
    for (const QString &family : families) {
        for (int points : kSheetSizes) {
            ListBox probe;
            probe.setTextFont(family);
            probe.setTextSize(points);
            const QFont font = probe.font();
            const Elision::Mark mark = Elision::markOf(font);
            // The name whose cut needs most beyond the engine's count.
            QString cut;
            int room = 0;
            double most = 0;
            for (const QString &name : widerAloneCases()) {
                const double counted = Elision::keeping(font, name, kShownChars, mark);
                const int least = Elision::leastRoom(font, name, kShownChars, counted, mark);
                if (least - counted > most) {
                    most = least - counted;
                    cut = name;
                    room = least;
                }
            }
            const QString whole = wholeNameWithin(font, room - 1);
            if (most <= 1 || whole.isEmpty())
                continue;
            ++tried;
            const QStringList names = {cut, whole};
            ListBox list;
            cutNameList(list, family, points, names);
            const QString what = QStringLiteral("%1 %2 pt beside \"%3\"").arg(family).arg(points).arg(whole);
            wrong << wronglyPainted(list, names, what);
            QTreeView &view = *list.view();
            const QImage image = view.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
            const int margin = view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1;
            const QRgb background = view.palette().color(QPalette::Base).rgb();
            const QRect cell = view.visualRect(view.model()->index(0, 0));
            const Ink ink = inkIn(image, cell, background);
            const int end = cell.left() + margin + cutInkEnd(font, cut, kShownChars, view.palette().color(QPalette::Text), background);
            if (cell.width() - 2 * margin < room || ink.right < end - 1)
                wrong << QStringLiteral("%1: \"%2\" in a room of %3 px (its cut needs %4 px), ink ends at %5 px, its "
                                        "first %6 characters and mark at %7 px")
                             .arg(what, cut)
                             .arg(cell.width() - 2 * margin)
                             .arg(room)
                             .arg(ink.right - cell.left() - margin + 1)
                             .arg(kShownChars)
                             .arg(end - cell.left() - margin + 1);
            if (const QString shots = qEnvironmentVariable("ZORV_SHOTS"); !shots.isEmpty() && family == QStringLiteral("DejaVu Sans"))
                view.viewport()->grab().save(QStringLiteral("%1/wider-alone-%2-%3.png").arg(shots, family).arg(points));
        }
    }
    EXPECT_GT(tried, 0) << "no family cuts a name wider alone than counted";
    EXPECT_TRUE(wrong.isEmpty()) << wrong.size() << " wrongly painted:\n" << wrong.join(u'\n').toStdString();
}
