#include "lists/WSpanCompare.h"

#include "app/App.h"
#include "app/Menu.h"
#include "editors/EditorMenus.h"
#include "model/GraphicsModule.h"
#include "model/RecordsModule.h"
#include "model/RecordsModule_dates.h"
#include "model/RecordsModule_menus.h"
#include "platform/Arrays.h"
#include "platform/Canvas.h"
#include "platform/ExtInteger.h"
#include "platform/Label.h"
#include "platform/ListBox.h"
#include "platform/ParallelFor.h"
#include "platform/Placard.h"
#include "platform/ScrollBar.h"
#include "timeline/NewTimelineW.h"

#include <algorithm>

WSpanCompare::WSpanCompare()
{
    setFrame(FrameDocument);
    setResizable(true);
    setMinimumContentSize(64, 64);
    setMaximumContentSize(32000, 32000);
    setSize(407, 324);
    setTitle(QStringLiteral("Span Sizes"));
    CreateControls();
    AddMenuHandlers();
}

void WSpanCompare::CreateControls()
{
    m_ListBox1 = new ListBox;
    m_ListBox1->setColumnCount(4);
    m_ListBox1->setHasHeading(true);
    m_ListBox1->setScrollBarVertical(true);
    placeControl(m_ListBox1, 20, 20, 150, 140);
    m_ListBox1->hide(); // the sorter; never shown
    m_ListBox1->setEnabled(false);

    m_Canvas1 = new Canvas;
    m_Canvas1->setFocusPolicy(Qt::NoFocus);
    placeControl(m_Canvas1, 0, 0, 100, 100);
    m_Canvas1->Paint = [this](Graphics &g) { Canvas1_Paint(g); };
    m_Canvas1->MouseDown = [this](int x, int y) { return Canvas1_MouseDown(x, y); };

    m_ScrollBar1 = new ScrollBar;
    m_ScrollBar1->setMaximum(100);
    m_ScrollBar1->setLineStep(1);
    m_ScrollBar1->setPageStep(20);
    m_ScrollBar1->setLiveScroll(false);
    placeControl(m_ScrollBar1, 286, 0, 14, 286);
    m_ScrollBar1->hide();
    m_ScrollBar1->setEnabled(false);
    m_ScrollBar1->ValueChanged = [this] { ScrollBar1_ValueChanged(); };

    m_Placard1 = new Placard;
    placeControl(m_Placard1, 23, 203, 184, 63);
    m_Placard1->hide();
    m_Placard1->setEnabled(false);
    m_StaticText1 = new Label(QStringLiteral("Untitled"));
    m_StaticText1->setMultiline(true);
    m_StaticText1->setTextAlign(Label::AlignCenter);
    m_StaticText1->setTextColor(Qt::black);
    m_StaticText1->setTextFont(QStringLiteral("System"));
    m_StaticText1->setTextSize(10);
    m_Placard1->addControl(m_StaticText1, 63, 219, 100, 20);

    registerControl(QStringLiteral("ListBox1"), m_ListBox1);
    registerControl(QStringLiteral("Canvas1"), m_Canvas1);
    registerControl(QStringLiteral("ScrollBar1"), m_ScrollBar1);
    registerControl(QStringLiteral("Placard1"), m_Placard1);
    registerControl(QStringLiteral("StaticText1"), m_StaticText1);
}

// ---- Opening ----------------------------------------------------------------------------

void WSpanCompare::wakeup(int n)
{
    const NewTimelineW &timeline = deref(at(RecordsModule::w_timeline, n));
    setTitle(QStringLiteral("Span Sizes for ") + timeline.Title());
    hightolow = true;
    textcolor = RGB(255, 0, 255);
    rectcolor = RGB(0, 255, 0);
    textfont = GraphicsModule::fontnames;
    showOwnMenus();
    placeControls();
    textheight = 12;
    fillRows(timeline.printedspans);
    dopicture();
    // A first showing resizes the window to the size just drawn for: that
    // needs no second picture.
    m_opening = true;
    Show();
    m_opening = false;
}

// The window's own "Options" menu in place of the other windows' menus.
void WSpanCompare::showOwnMenus()
{
    if (!App::MenuBar())
        return;
    ShowOnlyWindowMenu(QStringLiteral("MSpansCompair"));
    RecordsModule::closeeditmenus();
}

// The canvas fills the window but for the scroll bar's strip at the right.
void WSpanCompare::placeControls()
{
    const int width = Width(), height = Height();
    placeControl(m_ScrollBar1, width - 14, 0, 14, std::max(0, height - 14));
    m_ScrollBar1->update();
    placeControl(m_Canvas1, 0, 0, std::max(0, width - 14), height);
}

// ---- Rows -------------------------------------------------------------------------------

QString WSpanCompare::sortKey(const ExtFloat &seconds)
{
    const QString whole = seconds.ToExtInteger().ToString();
    const bool negative = whole.startsWith(u'-');
    const QString digits = negative ? whole.mid(1) : whole;
    const int width = negative ? 29 : 30;
    return (negative ? QStringLiteral("-") : QString()) + QString(std::max<qsizetype>(0, width - digits.size()), u'0')
        + digits;
}

namespace {

// "1234567" as "1,234,567"; a sign stays in front.
QString groupedDigits(const QString &number)
{
    const bool negative = number.startsWith(u'-');
    const QString digits = negative ? number.mid(1) : number;
    QString out;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += u',';
        out += digits[i];
    }
    return (negative ? QStringLiteral("-") : QString()) + out;
}

// Days in the first months whole months of a year.
int daysInFirstMonths(int months, bool leap)
{
    static constexpr int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30};
    int days = 0;
    for (int m = 0; m < std::clamp(months, 0, 11); ++m)
        days += lengths[m] + (m == 1 && leap ? 1 : 0);
    return days;
}

} // namespace

QString WSpanCompare::lengthText(const QString &end, const QString &start)
{
    const QStringList f = RecordsModule::SubtractDates(end, start).split(u',');
    if (f.size() < 6)
        return QString();
    const bool leap = RecordsModule::IsItLeapYear(ExtInteger(f[0]));
    const int days = f[2].toInt() + daysInFirstMonths(f[1].toInt(), leap);
    return groupedDigits(f[0]) + QStringLiteral("y, ") + QString::number(days) + QStringLiteral("d, ") + f[3] + u':' + f[4]
        + u':' + f[5];
}

// One row per drawn span, built on every core: a row only reads the span
// arrays. The line view keeps its drawn spans from element 1 and their
// count in element 0 (the list itself grows with the span arrays).
void WSpanCompare::fillRows(const std::vector<int> &spans)
{
    using namespace RecordsModule;
    const int count = spans.empty() ? 0 : std::clamp(spans[0], 0, int(spans.size()) - 1);
    std::vector<Row> rows(static_cast<std::size_t>(count));
    parallelChunks(count, [&](int begin, int end) {
        for (int i = begin; i < end; ++i) {
            Row &r = rows[std::size_t(i)];
            r.span = spans[std::size_t(i) + 1];
            r.name = at(Sname, r.span);
            r.length = at(Sseconds2, r.span) - at(Sseconds1, r.span);
            const auto &dates = at(Sstring, r.span);
            r.lengthText = lengthText(dates[2], dates[1]);
            r.label = r.name + QStringLiteral(": ") + r.lengthText;
        }
    }, 1024);
    m_rows = std::move(rows);
}

// Longest first, then, for the shortest first, turned round stably: rows of
// equal length keep the order the longest-first sort gave them. Rows
// already in the wanted order (every redraw after the first) stay as they
// are, as both sorts would leave them.
void WSpanCompare::sortRows()
{
    const auto longer = [](const Row &a, const Row &b) { return a.length > b.length; };
    const auto shorter = [](const Row &a, const Row &b) { return a.length < b.length; };
    if (!std::is_sorted(m_rows.begin(), m_rows.end(), hightolow ? +longer : +shorter)) {
        std::stable_sort(m_rows.begin(), m_rows.end(), longer);
        if (!hightolow)
            std::stable_sort(m_rows.begin(), m_rows.end(), shorter);
    }
    // The first longest row, as the longest-first order would put it on top.
    longestspan = m_rows.empty() ? ExtFloat(0) : std::max_element(m_rows.begin(), m_rows.end(), shorter)->length;
    m_listStale = true;
}

ListBox *WSpanCompare::ListBox1() const
{
    if (m_listStale)
        showRows();
    return m_ListBox1;
}

// The hidden list shows the rows in their order.
void WSpanCompare::showRows() const
{
    std::vector<std::vector<QString>> cells(m_rows.size());
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        const Row &r = m_rows[i];
        cells[i] = {QString::number(r.span), r.name, sortKey(r.length), r.lengthText};
    }
    m_ListBox1->DeleteAllRows();
    m_ListBox1->AddRows(std::move(cells));
    m_ListBox1->setSortedColumn(2);
    m_ListBox1->setColumnSortDirection(2, hightolow ? ListBox::SortDescending : ListBox::SortAscending);
    m_listStale = false;
}
