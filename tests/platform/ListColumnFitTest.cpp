// The widths of a list's columns that fit their cells or show their first
// characters, held against the view's own measure of every cell: in every
// installed font, however the list was filled or changed, for texts whose
// shape keys meet, and past a turn's share of cells set one by one.

#include "platform/ListBox.h"
#include "platform/Elision.h"
#include "platform/ListColumnFit.h"
#include "platform/WordAdvances.h"
#include "common/ScriptWords.h"
#include "common/ShapeKeyTexts.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QStyle>
#include <QPixmap>
#include <QStyledItemDelegate>
#include <QTreeView>
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <random>
#include <vector>


namespace {

constexpr int kNameChars = ListBox::NameChars;

// The widest of the view's own size hints for the cells of a column.
int widestHint(const ListBox &list, int column)
{
    const QTreeView &view = *list.view();
    int widest = 0;
    for (int r = 0; r < list.ListCount(); ++r)
        widest = std::max(widest, view.sizeHintForIndex(view.model()->index(r, column)).width());
    return widest;
}

// The rows whose cells the column cuts (their size hints wider than the
// column), as "row: text"; empty when every cell is whole.
std::string cutCells(const ListBox &list, int column)
{
    const QTreeView &view = *list.view();
    QStringList cut;
    for (int r = 0; r < list.ListCount(); ++r) {
        const int hint = view.sizeHintForIndex(view.model()->index(r, column)).width();
        if (hint > list.ColumnWidthActual(column))
            cut << QStringLiteral("row %1 \"%2\" needs %3 px, column %4 px")
                       .arg(r)
                       .arg(list.Cell(r, column))
                       .arg(hint)
                       .arg(list.ColumnWidthActual(column));
    }
    return cut.join(QStringLiteral("; ")).toStdString();
}

// The view's margins on each side of a cell's text.
int textMargin(const ListBox &list)
{
    const QTreeView &view = *list.view();
    return view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1;
}

// The font a cell is drawn in.
QFont cellFont(const ListBox &list, int row, int column)
{
    QFont font = list.font();
    font.setBold(list.CellBold(row, column));
    font.setItalic(list.CellItalic(row, column));
    font.setUnderline(list.CellUnderline(row, column));
    return font;
}

// What the view draws of a cell in a column of pixels, and whether that
// is its first kNameChars characters: the view's own cut (the engine's,
// fewer characters where that laid out alone is wider than the room;
// ListBoxCutNamesTest holds it against the view's pixels).
QString drawnCell(const ListBox &list, int row, int column, int pixels)
{
    return Elision::shown(cellFont(list, row, column), list.Cell(row, column), pixels - 2 * textMargin(list));
}

bool drawsName(const ListBox &list, int row, int column, int pixels)
{
    return drawnCell(list, row, column, pixels).startsWith(list.Cell(row, column).left(kNameChars));
}

// The least column width at which the view draws the first kNameChars
// characters of a row's cell.
int leastRowWidth(const ListBox &list, int row, int column)
{
    int below = 0, at = 4096; // the view cuts the cell at below, draws its name at at
    while (at - below > 1) {
        const int middle = (below + at) / 2;
        (drawsName(list, row, column, middle) ? at : below) = middle;
    }
    return at;
}

// The least column width at which the view draws the first kNameChars
// characters of every cell.
int leastNameWidth(const ListBox &list, int column)
{
    int least = 0;
    for (int r = 0; r < list.ListCount(); ++r)
        least = std::max(least, leastRowWidth(list, r, column));
    return least;
}

// The rows whose first kNameChars characters the column does not show, as
// the view cuts them (the view's margins, then "…"); empty when none.
std::string cutNames(const ListBox &list, int column)
{
    QStringList cut;
    const int pixels = list.ColumnWidthActual(column);
    for (int r = 0; r < list.ListCount(); ++r)
        if (!drawsName(list, r, column, pixels))
            cut << QStringLiteral("row %1 drawn as \"%2\" in %3 px").arg(r).arg(drawnCell(list, r, column, pixels)).arg(pixels);
    return cut.join(QStringLiteral("; ")).toStdString();
}

// A list of one column that fits its cells, in family at points.
void fitOneColumn(ListBox &list, const QString &family, int points)
{
    list.setTextFont(family);
    list.setTextSize(points);
    list.setColumnCount(1);
    list.setColumnFitsCells(0, true);
}

// The three ways a list is filled: rows made on every core, a batch of
// rows, and cells set one by one into rows added empty.
enum class Fill { Made, Batch, CellByCell };

void fillColumn(ListBox &list, const QStringList &texts, Fill how)
{
    list.DeleteAllRows();
    switch (how) {
    case Fill::Made:
        list.AddRows(int(texts.size()), [&](int i, std::vector<QString> &cells) { cells = {texts[i]}; });
        break;
    case Fill::Batch: {
        std::vector<std::vector<QString>> rows;
        for (const QString &t : texts)
            rows.push_back({t});
        list.AddRows(std::move(rows));
        break;
    }
    case Fill::CellByCell:
        list.AddRows(std::vector<std::vector<QString>>(std::size_t(texts.size()), std::vector<QString>{QString()}));
        list.ColumnWidthActual(0); // measured empty, then every cell changed
        for (int r = 0; r < texts.size(); ++r)
            list.setCell(r, 0, texts[r]);
        break;
    }
    QCoreApplication::processEvents();
}

const char *fillName(Fill how)
{
    return how == Fill::Made ? "made on every core" : how == Fill::Batch ? "a batch" : "cell by cell";
}

} // namespace

// Texts whose shape keys meet are each measured as what they are: pairs
// the hash brings together on purpose (eight "i" and eight ideographs; a
// style whose value is the text's length, and the overlapping last block,
// in "abWWef" and "abWWWef"), and a hash that would read only the first
// characters ("Anna B", "Anna W"), in a column that fits its cells and one
// that shows the first characters, each text first and last.
TEST(ListColumnFit, TextsWhoseKeysMeetAreEachShownWhole)
{
    const QString eight = QStringLiteral("iiiiiiii");
    const QString fitted = TestSupport::meetingKey(eight, 0, 16), named = TestSupport::meetingKey(eight, 0, 0);
    ASSERT_FALSE(fitted.isEmpty());
    ASSERT_EQ(ListColumnFit::shapeHash(eight, 16), ListColumnFit::shapeHash(fitted, 16));
    ASSERT_EQ(ListColumnFit::shapeHash(eight, 0), ListColumnFit::shapeHash(named, 0));
    struct Case {
        QString a;
        int styleA;
        QString b;
        int styleB;
        bool names; // the column shows the first characters; else it fits its cells
    };
    const Case cases[] = {
        {eight, 0, fitted, 0, false},
        {eight, 0, named, 0, true},
        {QStringLiteral("abWWef"), 6, QStringLiteral("abWWWef"), 7, false},
        {QStringLiteral("abWWef"), 6, QStringLiteral("abWWWef"), 7, true},
        {QStringLiteral("Anna B"), 0, QStringLiteral("Anna W"), 0, false},
        {QStringLiteral("Anna B"), 0, QStringLiteral("Anna W"), 0, true},
    };
    for (const Case &c : cases) {
        for (bool reversed : {false, true}) {
            SCOPED_TRACE((c.a + u'/' + c.b + QString::fromLatin1(c.names ? " names" : " fitted")
                          + QString::fromLatin1(reversed ? " reversed" : ""))
                             .toStdString());
            ListBox list;
            list.setColumnCount(2);
            list.resize(40, 200);
            list.setColumnsFitHeadings(true);
            list.setColumnsScrollWhenNarrow(true);
            list.setColumnWidths(QStringLiteral("*,*"));
            if (c.names)
                list.setColumnShowsChars(0, kNameChars);
            else
                list.setColumnFitsCells(0, true);
            const QStringList texts = reversed ? QStringList{c.b, c.a} : QStringList{c.a, c.b};
            const int styles[] = {reversed ? c.styleB : c.styleA, reversed ? c.styleA : c.styleB};
            list.AddRows(std::vector<QStringList>{{texts[0], QString()}, {QString(), QString()}});
            list.ColumnWidthActual(0);
            for (int r = 0; r < 2; ++r) {
                list.setCellBold(r, 0, styles[r] & 1);
                list.setCellItalic(r, 0, styles[r] & 2);
                list.setCellUnderline(r, 0, styles[r] & 4);
            }
            list.setCell(1, 0, texts[1]);
            QCoreApplication::processEvents();
            EXPECT_EQ(c.names ? cutNames(list, 0) : cutCells(list, 0), "");
        }
    }
}

// ---- Every installed font --------------------------------------------------------

namespace {

// The table of texts: '#' stands for each digit in turn. Narrow texts come
// before wide ones of the same shape but for their digits, so that a
// shape taken for another's is cut.
QStringList patternTexts()
{
    const QStringList patterns = {
        QStringLiteral("#/Mar/#  ##:##:##"), QStringLiteral("1450/Mar/0#  #0:00:0#"), QStringLiteral("#"),
        QStringLiteral("##"), QStringLiteral("###0"), QStringLiteral("#.5"), QStringLiteral("A#b"),
        QStringLiteral("W#W"), QStringLiteral("#x#"), QStringLiteral("F1#"), QStringLiteral("Anna #"),
        // A rule of the font's over three glyphs: "F19" is one glyph in
        // Linux Biolinum Keyboard O, wider than "F10".
        QStringLiteral("F1# key"),
        // Alike in their first eight characters, not in the few after them
        // (a shape is found eight characters at a time, the last eight
        // overlapping the eight before); the wide one is the widest text
        // here, so that taken for the narrow one's shape it is cut.
        QStringLiteral("WWWWWWW# iiiiix"), QStringLiteral("WWWWWWW# WWWWWx"),
        // Dates, times and sums, all digits and punctuation: in a font
        // lacking some of them (an emoji font draws digits, not '/') laid
        // out run by run.
        QStringLiteral("#/1#/19##"), QStringLiteral("1#:#0 \u2013 (#) [#]"), QStringLiteral("-#,## \u20ac"),
    };
    QStringList texts;
    for (const QString &p : patterns) {
        for (char16_t d = u'0'; d <= u'9'; ++d) {
            QString t = p;
            t.replace(QLatin1Char('#'), QChar(d));
            texts << t;
        }
    }
    texts << QStringLiteral("WWWW\nWWWW\nWWWW") << QStringLiteral("iiii") + QChar(QChar::LineSeparator)
                                                       + QStringLiteral("WWWWWWW")
          << QStringLiteral("WWWWWW") << QStringLiteral("Wolf Jazz");
    // Ends whose glyphs reach past their advance (more so in italics).
    for (const char *end : {"x", "f", "j", "y", "T"})
        texts << QStringLiteral("WWWWWWWW") + QString::fromLatin1(end);
    return texts;
}

using ScriptWords::installedFamilies;

} // namespace

// A column that fits its cells is at least as wide as the view's own size
// hint of each of them, in every installed family at three sizes, however
// it was filled, its cells plain or italic.
TEST(ListColumnFit, AFittedColumnHoldsEveryCellInEveryInstalledFont)
{
    const QStringList texts = patternTexts();
    for (const QString &family : installedFamilies()) {
        for (int points : {9, 12, 17}) {
            SCOPED_TRACE(QStringLiteral("%1 %2 pt").arg(family).arg(points).toStdString());
            ListBox list;
            fitOneColumn(list, family, points);
            for (Fill how : {Fill::Made, Fill::Batch, Fill::CellByCell}) {
                fillColumn(list, texts, how);
                EXPECT_EQ(cutCells(list, 0), "") << fillName(how);
            }
            for (int r = 0; r < list.ListCount(); ++r)
                list.setCellItalic(r, 0, true);
            QCoreApplication::processEvents();
            EXPECT_EQ(cutCells(list, 0), "") << "every cell italic";
        }
    }
}

namespace {

// The list's own delegate, but needing extra pixels for one text: a view
// whose rounding or font sizes put that text wider than the program's
// text model does.
class WiderFor : public QStyledItemDelegate {
public:
    WiderFor(QAbstractItemDelegate *own, QString text, int extra)
        : m_own(own), m_text(std::move(text)), m_extra(extra)
    {
    }
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const QSize size = m_own->sizeHint(option, index);
        return index.data().toString() == m_text ? size + QSize(m_extra, 0) : size;
    }
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        m_own->paint(painter, option, index);
    }

private:
    QAbstractItemDelegate *m_own;
    QString m_text;
    int m_extra;
};

} // namespace

// The view may need a pixel or two more than the model says for a text
// the model puts just below the widest: the column asks the view about
// every shape near the widest, not the widest alone.
TEST(ListColumnFit, ATextJustBelowTheWidestIsAskedOfTheViewToo)
{
    // Two texts the model puts less than a pixel and a half apart.
    const QFont font(QStringLiteral("DejaVu Sans"), 12);
    const QFontMetricsF metrics(font);
    QString widest, below;
    for (char16_t a = u'a'; a <= u'z' && below.isEmpty(); ++a) {
        for (char16_t b = u'a'; b <= u'z' && below.isEmpty(); ++b) {
            const QString x = QStringLiteral("Wolf ") + QChar(a), y = QStringLiteral("Wolf ") + QChar(b);
            const double gap = metrics.horizontalAdvance(x) - metrics.horizontalAdvance(y);
            if (gap > 0.2 && gap < 1.5) {
                widest = x;
                below = y;
            }
        }
    }
    ASSERT_FALSE(below.isEmpty());
    for (const bool belowFirst : {false, true}) {
        SCOPED_TRACE((widest + u'/' + below + (belowFirst ? u'<' : u'>')).toStdString());
        ListBox list;
        fitOneColumn(list, font.family(), 12);
        list.view()->setItemDelegate(new WiderFor(list.view()->itemDelegate(), below, 2));
        fillColumn(list, belowFirst ? QStringList{below, widest} : QStringList{widest, below}, Fill::Made);
        EXPECT_EQ(cutCells(list, 0), "");
    }
}

// After a change of the list's font that keeps its family and size (bold,
// letter spacing, stretch) or of its style's margins, the column fits again.
TEST(ListColumnFit, AFontOrStyleChangeKeepingFamilyAndSizeFitsAgain)
{
    const QStringList texts = patternTexts();
    const auto changes = std::vector<std::pair<const char *, std::function<void(ListBox &)>>>{
        {"bold", [](ListBox &l) { QFont f = l.font(); f.setBold(true); l.setFont(f); }},
        {"letter spacing", [](ListBox &l) { QFont f = l.font(); f.setLetterSpacing(QFont::AbsoluteSpacing, 2); l.setFont(f); }},
        {"stretch", [](ListBox &l) { QFont f = l.font(); f.setStretch(QFont::Expanded); l.setFont(f); }},
        {"margins", [](ListBox &l) { l.setStyleSheet(QStringLiteral("QTreeView::item { padding: 0 9px; }")); }},
    };
    for (const QString &family : {QStringLiteral("DejaVu Sans"), QStringLiteral("Nimbus Sans")}) {
        for (const auto &[name, change] : changes) {
            SCOPED_TRACE((family + u' ' + QString::fromLatin1(name)).toStdString());
            ListBox list;
            fitOneColumn(list, family, 12);
            fillColumn(list, texts, Fill::Made);
            ASSERT_EQ(cutCells(list, 0), "");
            const int before = list.ColumnWidthActual(0);
            change(list);
            QCoreApplication::processEvents();
            EXPECT_EQ(cutCells(list, 0), "");
            EXPECT_NE(list.ColumnWidthActual(0), before);
        }
    }
}

namespace {

// A narrow list of two columns in family, the first showing the first
// kNameChars characters of its names.
void nameList(ListBox &list, const QString &family)
{
    list.setTextFont(family);
    list.setColumnCount(2);
    list.resize(40, 200);
    list.setColumnsFitHeadings(true);
    list.setColumnsScrollWhenNarrow(true);
    list.setColumnWidths(QStringLiteral("*,*"));
    list.setColumnShowsChars(0, kNameChars);
}

// A name list in family at points (0: the system's size) holding names:
// its column is as wide as the view needs to draw the first characters of
// each, no wider.
void expectNamesDrawnAtTheirWidth(const QString &family, const QStringList &names, int points = 0)
{
    ListBox list;
    nameList(list, family);
    list.setTextSize(points);
    list.AddRows(int(names.size()), [&](int i, std::vector<QString> &cells) { cells = {names[i], QString()}; });
    QCoreApplication::processEvents();
    EXPECT_EQ(cutNames(list, 0), "");
    EXPECT_EQ(list.ColumnWidthActual(0), leastNameWidth(list, 0));
    // A picture of the names as cut, to look at, where ZORV_SHOTS names a folder.
    if (const QString shots = qEnvironmentVariable("ZORV_SHOTS"); !shots.isEmpty()) {
        list.resize(list.ColumnWidthActual(0) + 60, 40 + 24 * int(names.size()));
        QCoreApplication::processEvents();
        list.grab().save(QStringLiteral("%1/names-%2-%3.png").arg(shots, family).arg(points));
    }
}

} // namespace

// A name cut to its first characters gets the width at which the view
// draws them and the mark of the cut, no less and no more, in every
// installed family: the mark is the one the view counts, which a family
// without it takes from its fallback. The view cuts between character
// clusters only: a Korean syllable of three letters across the cut is
// shown whole, and so is a couple of emoji joined by U+200D whose heart
// most families draw themselves, in a glyph apart from the emoji font's
// people (in a list of its own too, where no wider name hides it). A
// U+009C, where the font metrics stop measuring, is drawn on.
TEST(ListColumnFit, ACutNameGetsTheWidthTheListDrawsItAt)
{
    const QString couple = QStringLiteral("Family day at home\U0001f469\u200d\u2764\ufe0f\u200d\U0001f468 and more");
    const QStringList lists[] = {
        {
            QStringLiteral("Wolfgang Amadeus Mozart's birthday"), QStringLiteral("Jazz festival in Montreux, day 2"),
            QStringLiteral("iiiiiiiiiiiiiiiiiiiiiiiii"), QStringLiteral("AVAVAVAVAVAVAVAVAVAT, yes"),
            QStringLiteral("Zoë's first day at school"), QStringLiteral("WWW quarterly WWW office Zoe's first"),
            QStringLiteral("Seoul day \u1112\u1161\u11ab\u1100\u116e\u11a8\u1112\u1161\u11ab\u1100\u116e\u11a8 trip"),
            couple, QStringLiteral("AB\u009cCDEFGHIJKLMNOPQRSTUVWXYZ abc"), QStringLiteral("Name\u009cWWW"),
        },
        {couple},
    };
    const QStringList families = installedFamilies();
    ASSERT_TRUE(families.contains(QStringLiteral("Droid Sans Fallback"))) << "fonts-droid-fallback (scripts/packages.sh)";
    ASSERT_TRUE(families.contains(QStringLiteral("Noto Color Emoji"))) << "fonts-noto-color-emoji (scripts/packages.sh)";
    for (const QString &family : families) {
        for (const QStringList &names : lists) {
            SCOPED_TRACE((family + QStringLiteral(", names: ") + names.join(u'/')).toStdString());
            expectNamesDrawnAtTheirWidth(family, names);
        }
    }
}

// The view elides a name over its whole shaped text: where the 20th and
// 21st characters make one glyph ("ffi" of "office", "ffl", "F12" in
// Linux Biolinum Keyboard O) or kern, or a tab comes first (a whole tab
// stop to the view), it shows fewer characters than the first twenty
// measure alone; "F19" after "F10" (one glyph each in that font, of two
// widths) is measured as what it is. Each list gets the width the view
// draws its names' first characters at, no less and no more.
TEST(ListColumnFit, ANameCutWhereGlyphsJoinGetsTheWidthTheViewDrawsItAt)
{
    const struct {
        const char *family;
        QStringList names; // one list
        int points = 0;
    } cases[] = {
        {"DejaVu Sans", {QStringLiteral("WWW quarterly WWW office Zoe's first")}},
        {"DejaVu Sans", {QStringLiteral("Day at the cafe, waffles and tea")}},
        {"DejaVu Sans", {QStringLiteral("Tab\there and there again, and once more")}},
        {"Linux Libertine O", {QStringLiteral("WWW quarterly WWW office Zoe's first")}},
        {"Linux Libertine O", {QStringLiteral("Day at the cafe, waffles and tea")}},
        {"Linux Libertine O", {QStringLiteral("Quarterly report WWWT, yes")}},
        {"Linux Biolinum Keyboard O", {QStringLiteral("Keys pressed: F10 F12 keys")}},
        {"Linux Biolinum Keyboard O", {QStringLiteral("WWW quarterly WWW office Zoe's first")}},
        {"Linux Biolinum Keyboard O",
         {QStringLiteral("Keys F10 pressed here at last"), QStringLiteral("Keys F19 pressed here at last")}},
        {"Droid Sans Fallback", {QStringLiteral("AVAVAVAVAVAVAVAVAVAT, yes")}},
    };
    const QStringList families = installedFamilies();
    for (const auto &c : cases) {
        const QString family = QString::fromLatin1(c.family);
        SCOPED_TRACE((family + u' ' + c.names.join(u'/')).toStdString());
        ASSERT_TRUE(families.contains(family)) << "not installed (scripts/packages.sh)";
        expectNamesDrawnAtTheirWidth(family, c.names, c.points);
    }
}

// A column that fits its cells holds what the view's own size hint asks
// for cells the fit took for others: a paragraph separator, drawn on the
// line (not as a break), and "F19" after "F10" in Linux Biolinum
// Keyboard O, where a rule over three glyphs makes each digit count.
TEST(ListColumnFit, AFittedCellTheViewDrawsOtherwiseIsWhole)
{
    const struct {
        const char *family;
        QStringList texts;
    } cases[] = {
        {"DejaVu Sans", {QStringLiteral("WWWW\u2029WWWW\u2029WWWW"), QStringLiteral("WWWWWWWW")}},
        {"Linux Biolinum Keyboard O", {QStringLiteral("F10 key"), QStringLiteral("F19 key")}},
    };
    for (const auto &c : cases) {
        const QString family = QString::fromLatin1(c.family);
        SCOPED_TRACE(family.toStdString());
        ASSERT_TRUE(installedFamilies().contains(family)) << "not installed (scripts/packages.sh)";
        ListBox list;
        fitOneColumn(list, family, 12);
        for (Fill how : {Fill::Made, Fill::Batch, Fill::CellByCell}) {
            fillColumn(list, c.texts, how);
            EXPECT_EQ(cutCells(list, 0), "") << fillName(how);
        }
    }
}

namespace {

// Names as users write them: words of many widths, numbers, punctuation
// and ligatures, 10 to 40 characters, each likely new.
QStringList wordNames(int count, const std::vector<const char *> &words = {
                                     "meeting", "with", "Anna", "WAVE", "trip", "to", "Lisbon", "office",
                                     "first", "flight", "iii", "Zoë's", "(draft)", "Jean-Luc", "quarterly",
                                     "WWW", "jazz", "fjord", "report", "T.", "yes,", "My", "Av", "waffle"})
{
    std::mt19937 random(7);
    std::uniform_int_distribution<int> length(10, 40), word(0, int(words.size()) - 1), number(0, 9);
    QStringList names;
    while (names.size() < count) {
        QString name;
        for (const int wanted = length(random); name.size() < wanted;) {
            const QString next = number(random) == 0 ? QString::number(word(random) * 37)
                                                     : QString::fromUtf8(words[word(random)]);
            name += (name.isEmpty() ? QString() : QStringLiteral(" ")) + next;
        }
        names << name.left(40);
    }
    return names;
}

// Urdu names, as wordNames.
QStringList urduNames(int count)
{
    return wordNames(
        count, {"پاکستان", "کی", "تاریخ", "کا", "اہم", "دن", "علامہ", "محمد", "اقبال", "پیدائش", "لاہور", "میں",
                "جشن", "آزادی", "کراچی", "سے", "اسلام", "آباد", "تک", "سفر", "شادی", "سالگرہ", "عید", "الفطر",
                "رمضان", "مبارک", "امتحان", "نتیجہ", "نئی", "ملازمت", "گھر", "منتقلی", "بہار", "میلہ", "کتاب",
                "شائع", "ہوئی", "قائداعظم", "وفات", "یوم", "دفاع", "مشاعرہ", "شام", "غزل", "ڈاکٹر", "ملاقات"});
}

} // namespace

// A name alone in its list, so that the column is as wide as it needs: a
// Devanagari letter with its virama, a Korean syllable of three letters,
// or an emoji sequence across the cut is shown whole as one cluster, from
// the smallest size users read to a large one. The emoji come from the
// emoji font in one glyph or several: people joined by U+200D (a family,
// a couple with a heart, a family with skin tones), a flag's two letters,
// a hand and its skin tone, and a digit, U+FE0F and the keycap (also in
// the emoji font itself).
TEST(ListColumnFit, ANameCutInsideACharacterClusterShowsTheClusterWhole)
{
    const struct {
        const char *family;
        QString name;
    } cases[] = {
        {"DejaVu Sans", QStringLiteral("Diwali in Delhi: \u0928\u092e\u0938\u094d\u0924\u0947 all")},
        {"Liberation Serif", QStringLiteral("Diwali in Delhi \u0928\u092e\u0938\u094d\u0924\u0947 all")},
        {"DejaVu Sans", QStringLiteral("Seoul day \u1112\u1161\u11ab\u1100\u116e\u11a8\u1112\u1161\u11ab\u1100\u116e\u11a8 trip")},
        {"DejaVu Sans", QStringLiteral("Family day \U0001f468\u200d\U0001f469\u200d\U0001f467\u200d\U0001f466 at home and more")},
        {"DejaVu Sans", QStringLiteral("Family day at home\U0001f469\u200d\u2764\ufe0f\u200d\U0001f468 and more")},
        {"Liberation Serif", QStringLiteral("Family day at home\U0001f469\u200d\u2764\ufe0f\u200d\U0001f468 and more")},
        {"Noto Sans", QStringLiteral("Family day at home\U0001f469\u200d\u2764\ufe0f\u200d\U0001f468 and more")},
        {"Noto Sans", QStringLiteral("Family day at home\U0001f468\U0001f3fb\u200d\U0001f469\U0001f3fd\u200d\U0001f467\U0001f3ff more")},
        {"Liberation Serif", QStringLiteral("Trip to Paris \U0001f1eb\U0001f1f7\U0001f1eb\U0001f1f7 and Lyon")},
        {"Noto Sans", QStringLiteral("Waving hello, all \U0001f44b\U0001f3fd and more")},
        {"DejaVu Sans", QStringLiteral("Room numbers here: 1\ufe0f\u20e32\ufe0f\u20e3 and more")},
        {"Noto Color Emoji", QStringLiteral("Room numbers here: 1\ufe0f\u20e32\ufe0f\u20e3 and more")},
    };
    const QStringList families = installedFamilies();
    for (const auto &c : cases) {
        const QString family = QString::fromLatin1(c.family);
        ASSERT_TRUE(families.contains(family)) << c.family << " not installed (scripts/packages.sh)";
        for (int points : {5, 9, 20, 36}) {
            SCOPED_TRACE(QStringLiteral("%1 %2 pt %3").arg(family).arg(points).arg(c.name).toStdString());
            expectNamesDrawnAtTheirWidth(family, {c.name}, points);
        }
    }
}

namespace {

// Names whose first characters, and the rest of the word the list cuts
// them in, have no script of their own (digits, quotes, dashes, brackets,
// emoji, marks): the text engine gives them the script of the first letter
// after them, and with it the font and its features, as the view draws them.
QStringList namesOfNoScriptFirst()
{
    const QString starts[] = {
        QStringLiteral("\"2024\" \u2014 (12) \u2014 [07:30] \u2014 "),
        QStringLiteral("12.05.2024 \u2013 18:30 \u00b7 \u2116 7 \u00b7 \u00ab45\u00bb "),
        QStringLiteral("\U0001f389\U0001f382 2024 \U0001f388 \U0001f381 #7 \U0001f38a\U0001f386 \u2014 "),
        QStringLiteral("1\u0301 2\u0301 3\u0303 \u2014 \u201e45\u201c \u2026 67 \u2014\u2014 "),
    };
    return ScriptWords::namesOf(QStringList(std::begin(starts), std::end(starts)), ScriptWords::words());
}

// Plain Latin names of every width their first characters may have, a few
// pixels apart: m, x and i, twenty of them, then more.
QStringList ladderNames()
{
    QStringList names;
    for (int m = 0; m <= kNameChars; ++m)
        for (int x = 0; m + x <= kNameChars; ++x)
            names << QString(m, u'm') + QString(x, u'x') + QString(kNameChars - m - x, u'i') + QStringLiteral(" and more");
    return names;
}

} // namespace

// A name whose first characters have no script of their own is measured
// in the script its whole text gives them (Devanagari, Arabic, Hebrew,
// CJK, Thai or Latin after them): alone in its list, it gets the width the
// view draws its first characters at, not less (its name cut short) nor
// more. Beside plain Latin names a little narrower (above what it would
// measure short of its script) it is still drawn at its width; beside
// names a few pixels wider (below what it would measure beyond), these are
// (a name measured too narrow or too wide hides itself or them from the
// view, which is asked only about the widest measures).
TEST(ListColumnFit, ANameWithNoScriptFirstIsMeasuredInItsTextsScript)
{
    const QStringList names = namesOfNoScriptFirst(), ladder = ladderNames();
    const QStringList families = installedFamilies();
    for (const char *name : {"Noto Sans", "EB Garamond", "DejaVu Sans", "Liberation Serif", "Droid Sans Fallback"}) {
        const QString family = QString::fromLatin1(name);
        ASSERT_TRUE(families.contains(family)) << name << " not installed (scripts/packages.sh)";
        for (int points : {9, 12, 20}) {
            ListBox latin;
            nameList(latin, family);
            latin.setTextSize(points);
            latin.AddRows(int(ladder.size()), [&](int i, std::vector<QString> &cells) { cells = {ladder[i], QString()}; });
            std::vector<int> latinWidths;
            for (int r = 0; r < latin.ListCount(); ++r)
                latinWidths.push_back(leastRowWidth(latin, r, 0));
            for (const QString &text : names) {
                SCOPED_TRACE(QStringLiteral("%1 %2 pt %3").arg(family).arg(points).arg(text).toStdString());
                ListBox alone;
                nameList(alone, family);
                alone.setTextSize(points);
                alone.AddRows(1, [&](int, std::vector<QString> &cells) { cells = {text, QString()}; });
                const int least = leastRowWidth(alone, 0, 0);
                QStringList wider{text}, narrower{text};
                for (std::size_t r = 0; r < latinWidths.size(); ++r) {
                    if (latinWidths[r] > least && latinWidths[r] <= least + 4)
                        wider << ladder[qsizetype(r)];
                    if (latinWidths[r] < least && latinWidths[r] >= least - 40)
                        narrower << ladder[qsizetype(r)];
                }
                expectNamesDrawnAtTheirWidth(family, {text}, points);
                expectNamesDrawnAtTheirWidth(family, wider, points);
                expectNamesDrawnAtTheirWidth(family, narrower, points);
            }
        }
    }
}

// Urdu names in Noto Nastaliq Urdu, at the sizes users read: the width the
// fit counts for each name's first characters is the least above which
// the view's cut keeps them. A Nastaliq letter's glyph may reach back
// behind the one before, so the engine, which stops at the first character
// whose sum reaches the width, may stop before the last; and where the
// letters join across the cut the view ends it in a zero-width joiner and
// the mark.
TEST(ListColumnFit, UrduNamesInNastaliqGetTheWidthTheViewDrawsThemAt)
{
    const QString family = QStringLiteral("Noto Nastaliq Urdu");
    ASSERT_TRUE(installedFamilies().contains(family)) << "fonts-noto-core (scripts/packages.sh)";
    const QStringList names = urduNames(200);
    for (int points : {9, 12, 16, 20}) {
        QFont font(family);
        font.setPointSize(points);
        const Elision::Mark mark = Elision::markOf(font);
        const QFontMetricsF metrics(font);
        QStringList wrong;
        for (const QString &name : names) {
            const qsizetype chars = kNameChars; // no cluster of these names lies across the cut
            if (name.size() <= chars)
                continue;
            const double counted = Elision::keeping(font, name, chars, mark);
            if (metrics.horizontalAdvance(name) <= counted) // shown whole at that width
                continue;
            const auto keeps = [&](double width) {
                return metrics.elidedText(name, Qt::ElideRight, width, Qt::TextLongestVariant).startsWith(name.left(chars));
            };
            if (keeps(counted) || !keeps(counted + 1.0 / 64))
                wrong << QStringLiteral("%1 counted %2 px").arg(name).arg(counted);
        }
        EXPECT_EQ(wrong.join(QStringLiteral("; ")).toStdString(), "") << points << " pt";
    }
}

// A list cuts by the engine only the names whose sum of letters, which
// may step back, lies near the widest: a name that steps back past
// another's sum, above it by more than the view's rounding, still gets the
// width its cut needs (Noto Nastaliq Urdu at 24 pt, 32 px: a whole pixel
// size, which widens the bound no further).
TEST(ListColumnFit, ANameSteppingBackPastAWiderSumGetsItsWidth)
{
    const QString family = QStringLiteral("Noto Nastaliq Urdu");
    ASSERT_TRUE(installedFamilies().contains(family)) << "fonts-noto-core (scripts/packages.sh)";
    QFont font(family);
    font.setPointSize(24);
    const Elision::Mark mark = Elision::markOf(font);
    WordAdvances words(font);
    struct Measured {
        QString name;
        double sum = 0, need = 0;
    };
    std::vector<Measured> measured;
    for (const QString &name : urduNames(2000)) {
        if (name.size() <= kNameChars)
            continue;
        double below = 0;
        const double sum = Elision::keepingAtLeast(font, name, kNameChars, mark, below, words);
        measured.push_back({name, sum, Elision::keeping(font, name, kNameChars, mark)});
    }
    const auto back = [](const Measured &m) { return m.need - m.sum; };
    const Measured stepping = *std::max_element(measured.begin(), measured.end(),
                                                [&](const Measured &a, const Measured &b) { return back(a) < back(b); });
    // The other: its sum above the first's by most, both its sum and its need below the first's need.
    const Measured *wider = nullptr;
    for (const Measured &m : measured)
        if (m.need < stepping.need - 0.5 && m.sum < stepping.need && (!wider || m.sum > wider->sum))
            wider = &m;
    ASSERT_TRUE(wider && wider->sum > stepping.sum + ListColumnFit::ViewBound + 0.5)
        << "no name steps back far enough: " << back(stepping) << " px";
    expectNamesDrawnAtTheirWidth(family, {wider->name, stepping.name}, 24);
}

namespace {

// Each name cut in the first column and whole in the second, which fits
// its cells; the widths applied.
void fillNames(ListBox &list, const QStringList &names)
{
    nameList(list, QStringLiteral("DejaVu Sans"));
    list.setColumnFitsCells(1, true);
    list.AddRows(int(names.size()), [&](int i, std::vector<QString> &cells) { cells = {names[i], names[i]}; });
    QCoreApplication::processEvents();
}

} // namespace

// The rows of a fill past its first ones are measured where they are made,
// from what the first ones taught the text model: their cells are whole,
// cut or fitted, in every installed family.
TEST(ListColumnFit, RowsMeasuredWhereTheyAreMadeAreWhole)
{
    const QStringList names = wordNames(ListColumnFit::LeadRows + 1500);
    for (const QString &family : installedFamilies()) {
        SCOPED_TRACE(family.toStdString());
        ListBox list;
        nameList(list, family);
        list.setColumnFitsCells(1, true);
        list.AddRows(int(names.size()), [&](int i, std::vector<QString> &cells) { cells = {names[i], names[i]}; });
        QCoreApplication::processEvents();
        EXPECT_EQ(cutNames(list, 0), "");
        EXPECT_EQ(cutCells(list, 1), "");
    }
}

// Names holding tabs among names without: a space turned a tab, a tab put
// anywhere, a short name with one. The view's cut counts a tab before it
// otherwise than the name's advance does (a whole tab stop, or next to
// nothing), so that a name may be shown whole below what its cut needs,
// and what follows its first characters decides that. Each list gets the
// width the view draws its names' first characters at: no less (a name
// cut, a list of 120 in every family here) and no more, on the list's
// thread alone and on every core.
TEST(ListColumnFit, NamesHoldingTabsGetTheWidthTheViewDrawsThemAt)
{
    const struct {
        int rows;
        int every; // a name in every that many holds a tab
    } lists[] = {{40, 3}, {120, 7}, {2000, 10}};
    for (const auto &l : lists) {
        QStringList names = wordNames(l.rows);
        for (int i = 0; i < l.rows; i += l.every) {
            QString &name = names[i];
            switch (i / l.every % 3) {
            case 0:
                if (const qsizetype space = name.indexOf(u' ', i % name.size()); space >= 0)
                    name[space] = u'\t';
                break;
            case 1:
                name.insert(i % (name.size() + 1), u'\t');
                break;
            default:
                name = name.left(i % kNameChars + 1);
                name.insert(i % (name.size() + 1), u'\t');
            }
        }
        for (const int points : {12, 0}) {
            for (const char *family : {"Liberation Serif", "DejaVu Sans"}) {
                SCOPED_TRACE(testing::Message() << family << ' ' << points << " pt, " << l.rows << " rows");
                expectNamesDrawnAtTheirWidth(QString::fromLatin1(family), names, points);
            }
        }
    }
}

// A list refilled meets the shapes it kept, on every core, and counts them
// afresh: refilled without its widest names the column narrows to the
// widest left (and to the next widest left when that goes), and refilled
// with them again it holds them.
TEST(ListColumnFit, ARefillCountsTheShapesItKeptAfresh)
{
    const QStringList names = wordNames(ListColumnFit::LeadRows + 3 * 4096);
    ListBox list;
    nameList(list, QStringLiteral("DejaVu Sans"));
    list.setColumnFitsCells(1, true);
    const auto refill = [&](const QStringList &texts) {
        list.DeleteAllRows();
        list.AddRows(int(texts.size()), [&](int i, std::vector<QString> &cells) { cells = {texts[i], texts[i]}; });
        QCoreApplication::processEvents();
    };
    refill(names);
    const int full = list.ColumnWidthActual(1);
    const QTreeView &view = *list.view();
    QStringList narrower;
    for (int r = 0; r < list.ListCount(); ++r)
        if (view.sizeHintForIndex(view.model()->index(r, 1)).width() < full - 3)
            narrower << names[r];
    ASSERT_LT(narrower.size(), names.size());

    refill(narrower);
    EXPECT_EQ(cutCells(list, 1), "");
    EXPECT_EQ(list.ColumnWidthActual(1), widestHint(list, 1));
    EXPECT_LT(list.ColumnWidthActual(1), full);
    // Its widest row removed, the next widest is found among what this
    // fill counted: none of the names the refill left out.
    const int left = list.ColumnWidthActual(1);
    std::vector<int> widest;
    for (int r = 0; r < list.ListCount(); ++r)
        if (view.sizeHintForIndex(view.model()->index(r, 1)).width() == left)
            widest.push_back(r);
    list.RemoveRows(widest);
    QCoreApplication::processEvents();
    EXPECT_EQ(list.ColumnWidthActual(1), widestHint(list, 1));

    refill(names);
    EXPECT_EQ(cutCells(list, 1), "");
    EXPECT_EQ(list.ColumnWidthActual(1), full);
    EXPECT_EQ(cutNames(list, 0), "");
}

// Thousands of rows removed at once (a selection deleted) leave the counts
// on every core: with the widest among them, the column narrows to the
// widest left and holds every cell left.
TEST(ListColumnFit, ManyRowsRemovedAtOnceLeaveTheWidestLeft)
{
    const QStringList names = wordNames(ListColumnFit::LeadRows + 3 * 4096);
    ListBox list;
    fillNames(list, names);
    const int full = list.ColumnWidthActual(1);
    const QTreeView &view = *list.view();
    std::vector<int> gone;
    for (int r = 0; r < list.ListCount(); ++r)
        if (r % 3 != 2 || view.sizeHintForIndex(view.model()->index(r, 1)).width() >= full - 3)
            gone.push_back(r);
    list.RemoveRows(gone);
    QCoreApplication::processEvents();
    EXPECT_EQ(cutCells(list, 1), "");
    EXPECT_EQ(list.ColumnWidthActual(1), widestHint(list, 1));
    EXPECT_LT(list.ColumnWidthActual(1), full);
    EXPECT_EQ(cutNames(list, 0), "");
}

// A fill keeps no count of the shapes far below the widest it met. With
// the widest gone, whether its row is removed or its cell set narrow, the
// column is measured whole again rather than sized by the shapes it kept:
// here those are the lead rows' alone, the worker having met the widest first.
TEST(ListColumnFit, TheWidestGoneLeavesTheShapesAFillLetGoWhole)
{
    constexpr int wideRow = ListColumnFit::LeadRows;
    QStringList names = wordNames(wideRow + 4000);
    names[wideRow] = QString(60, QLatin1Char('W'));
    for (const bool removed : {true, false}) {
        SCOPED_TRACE(removed ? "row removed" : "cell set narrow");
        ListBox list;
        fillNames(list, names);
        const int full = list.ColumnWidthActual(1);
        if (removed) {
            list.RemoveRows({wideRow, wideRow + 1});
        } else {
            list.setCell(wideRow, 0, QStringLiteral("x"));
            list.setCell(wideRow, 1, QStringLiteral("x"));
        }
        QCoreApplication::processEvents();
        EXPECT_EQ(cutNames(list, 0), "");
        EXPECT_EQ(cutCells(list, 1), "");
        EXPECT_EQ(list.ColumnWidthActual(1), widestHint(list, 1));
        EXPECT_LT(list.ColumnWidthActual(1), full);
    }
}

// ---- Changes one by one -----------------------------------------------------------

// Cells set one by one past a turn's share: a date made wider after the
// share is shown whole all the same, and so is a widest date set back.
TEST(ListColumnFit, ACellChangedPastTheTurnsShareIsShownWhole)
{
    const QString narrow = QStringLiteral("1450/Mar/01  00:00:00"), wide = QStringLiteral("-123456789/Sep/30  23:59:59");
    constexpr int n = ListColumnFit::TurnRows + 1000;
    ListBox list;
    fitOneColumn(list, QStringLiteral("DejaVu Sans"), 12);
    list.AddRows(n, [&](int, std::vector<QString> &cells) { cells = {narrow}; });
    const int narrowWidth = list.ColumnWidthActual(0);
    for (int r = 0; r < n; ++r)
        list.setCell(r, 0, r == n - 1 ? wide : narrow);
    QCoreApplication::processEvents();
    EXPECT_EQ(cutCells(list, 0), "");
    EXPECT_GT(list.ColumnWidthActual(0), narrowWidth);
}

// Rows removed leave the counts: the widest rows gone, the column narrows
// to the widest left, and it holds every cell left.
TEST(ListColumnFit, RemovingTheWidestRowsLeavesTheNextWidest)
{
    const QStringList texts = patternTexts();
    ListBox list;
    fitOneColumn(list, QStringLiteral("DejaVu Sans"), 12);
    fillColumn(list, texts, Fill::Made);
    for (int round = 0; round < 6 && list.ListCount() > 1; ++round) {
        SCOPED_TRACE(round);
        const int widest = list.ColumnWidthActual(0);
        std::vector<int> gone;
        for (int r = 0; r < list.ListCount(); ++r)
            if (list.view()->sizeHintForIndex(list.view()->model()->index(r, 0)).width() >= widest - 3)
                gone.push_back(r);
        list.RemoveRows(gone);
        QCoreApplication::processEvents();
        EXPECT_EQ(cutCells(list, 0), "");
        EXPECT_EQ(list.ColumnWidthActual(0), widestHint(list, 0));
    }
}
