#include "platform/ListBox.h"

#include "platform/Application.h"
#include "platform/Exceptions.h"
#include "platform/Keyboard.h"
#include "platform/ParallelFor.h"
#include "platform/TextWidths.h"

#include <QAbstractTableModel>
#include <algorithm>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTreeView>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>

// ---- The rows ---------------------------------------------------------------

// What a cell carries besides its text; most cells have none of it.
struct ListBoxCellExtra {
    QVariant tag;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int alignment = ListBox::AlignDefault;
    QColor color;
};

struct ListBoxRow {
    std::vector<QString> cells;
    QVariant tag;
    std::map<int, ListBoxCellExtra> extras; // by column
};

// A fitted column's widest cells, kept as its cells change so that an edit
// costs the measure of the cells it touched, not of the whole column.
// Each text is measured by the program's text widths (a look-up per
// character for plain text); the widest few then ask the view, which knows
// the cell's margins and font.
struct ListBoxColumnFit {
    bool measured = false; // false: measured whole when next needed
    double widest = -1;    // the widest text's measure; -1 when every cell is empty
    int atWidest = 0;      // cells of exactly that measure
    int pixels = 0;        // the view's width for the widest cells

    // Takes in cells of the given measures (rows[i] measures measures[i]).
    void merge(const std::vector<int> &rows, const std::vector<double> &measures,
               const std::function<int(int row)> &viewWidth)
    {
        double top = -1;
        for (double m : measures)
            top = std::max(top, m);
        if (top < 0 || top < widest - 1)
            return;
        int count = 0, asked = 0, px = 0;
        for (std::size_t i = 0; i < measures.size(); ++i) {
            count += measures[i] == top;
            if (measures[i] >= top - 1 && asked < 16) {
                px = std::max(px, viewWidth(rows[i]));
                ++asked;
            }
        }
        // Cells kept from before that still stand within a pixel of the
        // widest keep their say in the width.
        pixels = top > widest + 1 ? px : std::max(pixels, px);
        atWidest = top > widest ? count : top == widest ? atWidest + count : atWidest;
        widest = std::max(widest, top);
    }
};

// Named, not anonymous: the types below are members of types with
// linkage, which a unity build would otherwise warn about.
namespace sorting {

// A text as the sort compares it, letter case ignored. ASCII texts, the
// common case, are lowered directly (the same as folding them) and not
// copied at all when they have no capital.
QString foldedKey(const QString &text)
{
    bool capital = false;
    for (const QChar ch : text) {
        const char16_t u = ch.unicode();
        if (u >= 0x80)
            return text.toCaseFolded();
        capital = capital || (u >= u'A' && u <= u'Z');
    }
    if (!capital)
        return text;
    QString lowered = text;
    for (QChar &ch : lowered) {
        if (ch.unicode() >= u'A' && ch.unicode() <= u'Z')
            ch = QChar(ch.unicode() + (u'a' - u'A'));
    }
    return lowered;
}

// The first kUnits code units of a text packed big-endian into two numbers,
// missing units as 0: two prefixes order as their texts do, except that
// texts agreeing in them must be told apart by their length (both no longer
// than kUnits) or by the whole texts.
struct SortPrefix {
    static constexpr qsizetype kUnits = 8;
    quint64 high = 0, low = 0;
    qsizetype length = 0;

    static SortPrefix of(const QString &text)
    {
        SortPrefix p;
        p.length = text.size();
        for (qsizetype i = 0; i < kUnits; ++i) {
            const quint64 unit = i < text.size() ? text[i].unicode() : 0;
            quint64 &half = i < kUnits / 2 ? p.high : p.low;
            half = (half << 16) | unit;
        }
        return p;
    }
};

} // namespace sorting
using namespace sorting;

class ListBoxModel : public QAbstractTableModel {
public:
    explicit ListBoxModel(ListBox *list) : QAbstractTableModel(list), m_list(list) {}

    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(rows.size()); }
    int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : columns; }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid())
            return {};
        const ListBoxRow &row = rows[std::size_t(index.row())];
        const int column = index.column();
        switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            return row.cells[std::size_t(column)];
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(alignmentFlags(row, column));
        case Qt::FontRole:
            return fontOf(row, column);
        case Qt::ForegroundRole: {
            const ListBoxCellExtra *extra = extraOf(row, column);
            return extra && extra->color.isValid() ? QVariant(extra->color) : QVariant();
        }
        default:
            return {};
        }
    }

    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        Qt::ItemFlags f = QAbstractTableModel::flags(index);
        if (index.isValid() && std::size_t(index.column()) < editable.size() && editable[std::size_t(index.column())])
            f |= Qt::ItemIsEditable;
        return f;
    }

    // What the user typed into an editable cell.
    bool setData(const QModelIndex &index, const QVariant &value, int role) override
    {
        if (!index.isValid() || role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
            return false;
        const double before = m_list->keepsWidest(index.column()) ? m_list->cellMeasure(index.row(), index.column()) : -1;
        rows[std::size_t(index.row())].cells[std::size_t(index.column())] = value.toString();
        emit dataChanged(index, index);
        m_list->fitCellChanged(index.row(), index.column(), before);
        return true;
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < int(headings.size()))
            return headings[std::size_t(section)];
        return QAbstractTableModel::headerData(section, orientation, role);
    }

    void setColumns(int count)
    {
        beginResetModel();
        columns = count;
        headings.resize(std::size_t(count));
        editable.resize(std::size_t(count), false);
        for (ListBoxRow &row : rows) {
            row.cells.resize(std::size_t(count));
            row.extras.erase(row.extras.lower_bound(count), row.extras.end());
        }
        endResetModel();
    }

    void insertRowAt(int at, ListBoxRow row)
    {
        row.cells.resize(std::size_t(columns));
        beginInsertRows({}, at, at);
        rows.insert(rows.begin() + at, std::move(row));
        endInsertRows();
    }

    void appendRows(std::vector<ListBoxRow> added)
    {
        if (added.empty())
            return;
        const int at = int(rows.size());
        beginInsertRows({}, at, at + int(added.size()) - 1);
        rows.reserve(rows.size() + added.size());
        for (ListBoxRow &row : added) {
            row.cells.resize(std::size_t(columns));
            rows.push_back(std::move(row));
        }
        endInsertRows();
    }

    // Rows given in ascending order, taken out in one pass.
    void removeRowsAt(const std::vector<int> &sortedRows)
    {
        beginResetModel();
        std::vector<ListBoxRow> kept;
        kept.reserve(rows.size() - sortedRows.size());
        std::size_t next = 0;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (next < sortedRows.size() && sortedRows[next] == int(i)) {
                ++next;
                continue;
            }
            kept.push_back(std::move(rows[i]));
        }
        rows = std::move(kept);
        endResetModel();
    }

    void removeRowAt(int at)
    {
        beginRemoveRows({}, at, at);
        rows.erase(rows.begin() + at);
        endRemoveRows();
    }

    void clearRows()
    {
        beginResetModel();
        rows.clear();
        endResetModel();
    }

    void cellChanged(int row, int column)
    {
        const QModelIndex i = index(row, column);
        emit dataChanged(i, i);
    }

    void headingsChanged() { emit headerDataChanged(Qt::Horizontal, 0, std::max(0, columns - 1)); }

    // Stable, letter case ignored; rows keep their tags and styles, and the
    // selection follows them.
    // With runs given (one number per row, equal within a run of rows, rising
    // from run to run), each run is sorted in its place.
    void sortRows(int column, bool ascending, const std::vector<int> *runs = nullptr)
    {
        const int n = int(rows.size());
        std::vector<int> order(static_cast<std::size_t>(n));
        std::iota(order.begin(), order.end(), 0);
        const std::size_t c = std::size_t(column);
        // Each text is folded once, so the comparisons are plain ones, and
        // its first code units are packed into numbers that order as the
        // text does: most comparisons never reach the texts.
        std::vector<QString> keys(static_cast<std::size_t>(n));
        std::vector<SortPrefix> prefixes(static_cast<std::size_t>(n));
        parallelChunks(n, [&](int begin, int end) {
            for (int i = begin; i < end; ++i) {
                keys[std::size_t(i)] = foldedKey(rows[std::size_t(i)].cells[c]);
                prefixes[std::size_t(i)] = SortPrefix::of(keys[std::size_t(i)]);
            }
        });
        const auto compareKeys = [&](int a, int b) {
            const SortPrefix &pa = prefixes[std::size_t(a)], &pb = prefixes[std::size_t(b)];
            if (pa.high != pb.high)
                return pa.high < pb.high ? -1 : 1;
            if (pa.low != pb.low)
                return pa.low < pb.low ? -1 : 1;
            if (pa.length <= SortPrefix::kUnits && pb.length <= SortPrefix::kUnits)
                return pa.length < pb.length ? -1 : pa.length > pb.length ? 1 : 0;
            return QString::compare(keys[std::size_t(a)], keys[std::size_t(b)], Qt::CaseSensitive);
        };
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            if (runs && (*runs)[std::size_t(a)] != (*runs)[std::size_t(b)])
                return (*runs)[std::size_t(a)] < (*runs)[std::size_t(b)];
            const int cmp = compareKeys(a, b);
            return ascending ? cmp < 0 : cmp > 0;
        });
        emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
        std::vector<int> newPosition(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i)
            newPosition[std::size_t(order[std::size_t(i)])] = i;
        permuteRows(order);
        const QModelIndexList from = persistentIndexList();
        QModelIndexList to;
        to.reserve(from.size());
        for (const QModelIndex &i : from)
            to.append(index(newPosition[std::size_t(i.row())], i.column()));
        changePersistentIndexList(from, to);
        emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    }

    // Puts row order[i] at i, moving each row once, with no second table of rows.
    void permuteRows(const std::vector<int> &order)
    {
        std::vector<bool> placed(order.size(), false);
        for (std::size_t start = 0; start < order.size(); ++start) {
            if (placed[start] || order[start] == int(start))
                continue;
            ListBoxRow first = std::move(rows[start]);
            std::size_t at = start;
            while (true) {
                placed[at] = true;
                const std::size_t from = std::size_t(order[at]);
                if (from == start) {
                    rows[at] = std::move(first);
                    break;
                }
                rows[at] = std::move(rows[from]);
                at = from;
            }
        }
    }

    static const ListBoxCellExtra *extraOf(const ListBoxRow &row, int column)
    {
        const auto it = row.extras.find(column);
        return it == row.extras.end() ? nullptr : &it->second;
    }

    std::vector<ListBoxRow> rows;
    std::vector<QString> headings;
    std::vector<bool> editable; // by column: the user may type into its cells
    int columns = 1;

private:
    Qt::Alignment alignmentFlags(const ListBoxRow &row, int column) const
    {
        const ListBoxCellExtra *extra = extraOf(row, column);
        int code = extra ? extra->alignment : ListBox::AlignDefault;
        if (code == ListBox::AlignDefault)
            code = m_list->ColumnAlignment(column);
        const Qt::Alignment horizontal = code == ListBox::AlignCenter ? Qt::AlignHCenter
                                         : code == ListBox::AlignRight ? Qt::AlignRight
                                                                       : Qt::AlignLeft;
        return horizontal | Qt::AlignVCenter;
    }

    QVariant fontOf(const ListBoxRow &row, int column) const
    {
        const ListBoxCellExtra *extra = extraOf(row, column);
        if (!extra || !(extra->bold || extra->italic || extra->underline))
            return {};
        QFont f = m_list->font();
        f.setBold(extra->bold);
        f.setItalic(extra->italic);
        f.setUnderline(extra->underline);
        return f;
    }

    ListBox *m_list;
};

// ---- Painting: the background event, the highlight and the grid lines -----

class ListBoxDelegate : public QStyledItemDelegate {
public:
    explicit ListBoxDelegate(ListBox *list) : QStyledItemDelegate(list), m_list(list) {}

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem o(option);
        if (m_list->CellBackgroundPaint && paintBackground(*painter, o.rect, index))
            o.state &= ~QStyle::State_Selected;
        QStyledItemDelegate::paint(painter, o, index);
        paintGrid(*painter, o.rect);
    }

private:
    bool paintBackground(QPainter &painter, const QRect &cell, const QModelIndex &index) const
    {
        painter.save();
        painter.setClipRect(cell);
        const bool taken =
            m_list->raise([&] { return m_list->CellBackgroundPaint(painter, cell, index.row(), index.column()); });
        painter.restore();
        return taken;
    }

    static Qt::PenStyle penStyle(int grid)
    {
        return grid == ListBox::GridThinDotted ? Qt::DotLine
               : grid == ListBox::GridThinSolid ? Qt::SolidLine
                                                : Qt::NoPen;
    }

    void paintGrid(QPainter &painter, const QRect &cell) const
    {
        const Qt::PenStyle horizontal = penStyle(m_list->GridLinesHorizontal());
        const Qt::PenStyle vertical = penStyle(m_list->GridLinesVertical());
        if (horizontal == Qt::NoPen && vertical == Qt::NoPen)
            return;
        painter.save();
        const QColor lineColor = m_list->palette().color(QPalette::Mid);
        if (horizontal != Qt::NoPen) {
            painter.setPen(QPen(lineColor, 0, horizontal));
            painter.drawLine(cell.bottomLeft(), cell.bottomRight());
        }
        if (vertical != Qt::NoPen) {
            painter.setPen(QPen(lineColor, 0, vertical));
            painter.drawLine(cell.topRight(), cell.bottomRight());
        }
        painter.restore();
    }

    ListBox *m_list;
};

// ---- The control -----------------------------------------------------------

ListBox::ListBox(QWidget *parent) : QWidget(parent)
{
    m_model = new ListBoxModel(this);
    m_view = new QTreeView(this);
    m_view->setModel(m_model);
    m_view->setItemDelegate(new ListBoxDelegate(this));
    m_view->setRootIsDecorated(false);
    m_view->setItemsExpandable(false);
    m_view->setUniformRowHeights(true);
    m_view->setSortingEnabled(false);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    // Only the cells of editable columns take a double click or F2 (see setColumnEditable).
    m_view->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    m_view->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    m_view->setContextMenuPolicy(Qt::NoContextMenu); // the window's contextual menu gets the click
    m_view->header()->setStretchLastSection(false);
    m_view->header()->setMinimumSectionSize(1);
    m_view->header()->setSectionsClickable(true);
    m_view->header()->setSectionsMovable(false);
    m_viewport = m_view->viewport();
    m_viewport->installEventFilter(this);
    m_view->installEventFilter(this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    connect(m_view->header(), &QHeaderView::sectionClicked, this, [this](int c) { userPressedHeading(c); });
    connect(m_view->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { selectionChanged(); });
    setColumnCount(1);
}

ListBox::~ListBox()
{
    // The view asks the model and the delegate while it is torn down, and both
    // call back into this list box: the view must go while this still is one.
    m_viewport->removeEventFilter(this);
    m_viewport = nullptr;
    if (QItemSelectionModel *selection = m_view->selectionModel())
        QObject::disconnect(selection, nullptr, this, nullptr);
    QObject::disconnect(m_view->header(), nullptr, this, nullptr);
    QObject::disconnect(m_view, nullptr, this, nullptr);
    delete m_view;
    m_view = nullptr;
}

void ListBox::checkRow(int row) const
{
    if (row < 0 || row >= ListCount())
        throw OutOfBoundsException(QStringLiteral("list row %1 outside 0..%2").arg(row).arg(ListCount() - 1));
}

void ListBox::checkColumn(int column) const
{
    if (column < 0 || column >= ColumnCount())
        throw OutOfBoundsException(
            QStringLiteral("list column %1 outside 0..%2").arg(column).arg(ColumnCount() - 1));
}

bool ListBox::raise(const std::function<bool()> &handler)
{
    bool result = false;
    Application::guarded([&] { result = handler(); });
    return result;
}

// ---- Columns and headings ----------------------------------------------------

int ListBox::ColumnCount() const
{
    return m_model->columns;
}

void ListBox::setColumnCount(int count)
{
    if (count < 1)
        throw OutOfBoundsException(QStringLiteral("a list needs at least one column, not %1").arg(count));
    const std::vector<int> selected = selectedRows();
    // The view reads every column's alignment while the model resets.
    m_sortDirections.resize(std::size_t(count), SortAscending);
    m_alignments.resize(std::size_t(count), AlignDefault);
    m_fitCells.resize(std::size_t(count), false);
    m_showChars.resize(std::size_t(count), 0);
    m_fits.clear();
    m_model->setColumns(count);
    if (m_sortedColumn >= count)
        m_sortedColumn = -1;
    if (m_headingIndex >= count)
        m_headingIndex = -1;
    applyWidths();
    showSortIndicator();
    // The model's reset forgot the selection; the rows themselves stay selected.
    m_quietSelection = true;
    for (int row : selected)
        m_view->selectionModel()->select(m_model->index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    m_quietSelection = false;
}

void ListBox::setHasHeading(bool shown)
{
    m_hasHeading = shown;
    m_view->setHeaderHidden(!shown);
}

QString ListBox::Heading(int column) const
{
    checkColumn(column);
    return m_model->headings[std::size_t(column)];
}

void ListBox::setHeading(int column, const QString &text)
{
    if (column == -1) {
        const QStringList fields = text.split(QLatin1Char('\t'));
        for (int c = 0; c < ColumnCount(); ++c)
            m_model->headings[std::size_t(c)] = c < fields.size() ? fields[c] : QString();
    } else {
        checkColumn(column);
        m_model->headings[std::size_t(column)] = text;
    }
    m_model->headingsChanged();
    if (m_fitHeadings)
        applyWidths();
}

void ListBox::setColumnWidths(const QString &widths)
{
    m_widthsText = widths;
    applyWidths();
}

int ListBox::ColumnWidthActual(int column) const
{
    checkColumn(column);
    if (m_widthsAppliedFor != width() || m_refitPosted)
        applyWidths(); // a hidden list hears of its resizing only when shown
    return m_view->isColumnHidden(column) ? 0 : m_view->columnWidth(column);
}

namespace {
// One entry of a widths text.
struct WidthEntry {
    enum Kind { Pixels, Percent, Share } kind = Share;
    double value = 1;
};

WidthEntry parseWidth(QString text)
{
    text = text.trimmed();
    WidthEntry e;
    if (text.isEmpty())
        return e;
    if (text.endsWith(QLatin1Char('%'))) {
        e.kind = WidthEntry::Percent;
        text.chop(1);
    } else if (text.endsWith(QLatin1Char('*'))) {
        text.chop(1);
        e.value = text.trimmed().isEmpty() ? 1 : text.toDouble();
        return e;
    } else {
        e.kind = WidthEntry::Pixels;
    }
    e.value = std::max(0.0, text.trimmed().toDouble());
    return e;
}
}

void ListBox::setColumnsFitHeadings(bool fit)
{
    m_fitHeadings = fit;
    applyWidths();
}

namespace {
// Gives each column its share of the room, but never less than its need:
// the columns above their needs keep their proportions among themselves.
// Where the room falls short of the needs, the floors (the headings) come
// first and the rest of the room goes towards the needs in proportion to
// what they ask beyond the floors; short of the floors, the room is shared
// by them. Columns not flexible keep their widths; the flexible ones share
// the room they leave (room) by their widths as given.
void widenToNeeds(std::vector<double> &widths, const std::vector<double> &floors, const std::vector<double> &needs,
                  const std::vector<bool> &flexible, double room)
{
    double floored = 0, needed = 0;
    for (std::size_t c = 0; c < widths.size(); ++c) {
        if (flexible[c]) {
            floored += floors[c];
            needed += needs[c];
        }
    }
    if (needed > room) {
        const double beyond = std::max(0.0, room - floored);
        for (std::size_t c = 0; c < widths.size(); ++c) {
            if (flexible[c])
                widths[c] = floored >= room ? (floored > 0 ? floors[c] * room / floored : 0)
                                            : floors[c] + (needs[c] - floors[c]) * beyond / (needed - floored);
        }
        return;
    }
    // Columns whose share falls below their need are held at it, until the
    // share of the others (scale * width) covers every need of theirs.
    std::vector<bool> held(widths.size());
    for (std::size_t c = 0; c < widths.size(); ++c)
        held[c] = !flexible[c];
    for (bool settled = false; !settled;) {
        double free = 0, heldRoom = 0;
        for (std::size_t c = 0; c < widths.size(); ++c) {
            if (flexible[c])
                (held[c] ? heldRoom : free) += held[c] ? needs[c] : widths[c];
        }
        const double scale = free > 0 ? (room - heldRoom) / free : 0;
        settled = true;
        for (std::size_t c = 0; c < widths.size(); ++c) {
            if (!held[c] && widths[c] * scale < needs[c]) {
                held[c] = true;
                settled = false;
            }
        }
        if (settled) {
            for (std::size_t c = 0; c < widths.size(); ++c)
                if (flexible[c])
                    widths[c] = held[c] ? needs[c] : widths[c] * scale;
        }
    }
}
}

void ListBox::setColumnFitsCells(int column, bool fit)
{
    checkColumn(column);
    m_fitCells.resize(std::size_t(ColumnCount()), false);
    m_fitCells[std::size_t(column)] = fit;
    if (std::size_t(column) < m_fits.size())
        m_fits[std::size_t(column)] = ListBoxColumnFit{};
    applyWidths();
}

bool ListBox::fitsCells(int column) const
{
    return std::size_t(column) < m_fitCells.size() && m_fitCells[std::size_t(column)];
}

// ---- Columns that fit their cells ---------------------------------------------

bool ListBox::anyFitsCells() const
{
    return std::find(m_fitCells.begin(), m_fitCells.end(), true) != m_fitCells.end();
}

void ListBox::setColumnShowsChars(int column, int chars)
{
    checkColumn(column);
    m_showChars.resize(std::size_t(ColumnCount()), 0);
    m_showChars[std::size_t(column)] = std::max(0, chars);
    if (std::size_t(column) < m_fits.size())
        m_fits[std::size_t(column)] = ListBoxColumnFit{};
    applyWidths();
}

int ListBox::showsChars(int column) const
{
    return fitsCells(column) || std::size_t(column) >= m_showChars.size() ? 0 : m_showChars[std::size_t(column)];
}

int ListBox::headingWidth(int column) const
{
    return m_fitHeadings && m_hasHeading ? m_view->header()->sectionSizeHint(column) : 0;
}

namespace {
// What a column that shows chars characters must show of a cell.
QString shownPart(const QString &text, int chars)
{
    return chars <= 0 || text.size() <= chars ? text : text.left(chars) + QChar(0x2026);
}
}

double ListBox::cellMeasure(int row, int column) const
{
    const ListBoxRow &r = m_model->rows[std::size_t(row)];
    const QString &text = r.cells[std::size_t(column)];
    if (text.isEmpty())
        return -1;
    const QFont &f = font();
    const ListBoxCellExtra *extra = ListBoxModel::extraOf(r, column);
    return TextWidths::width(f.family(), QFontInfo(f).pixelSize(), extra && extra->bold, extra && extra->italic,
                             extra && extra->underline, shownPart(text, showsChars(column)));
}

// A cell the view sizes whole; of a column that shows characters, the part
// it must show in the cell's font, with the view's margins around the text
// and a pixel for rounding.
std::function<int(int row)> ListBox::viewWidth(int column) const
{
    const int chars = showsChars(column);
    if (chars <= 0)
        return [this, column](int row) { return m_view->sizeHintForIndex(m_model->index(row, column)).width(); };
    const int margins = 2 * (m_view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_view) + 1) + 1;
    return [this, column, chars, margins](int row) {
        const QVariant cellFont = m_model->data(m_model->index(row, column), Qt::FontRole);
        const QFontMetrics metrics(cellFont.isValid() ? cellFont.value<QFont>() : font());
        return metrics.horizontalAdvance(shownPart(m_model->rows[std::size_t(row)].cells[std::size_t(column)], chars))
               + margins;
    };
}

int ListBox::cellsWidth(int column) const
{
    m_fits.resize(std::size_t(ColumnCount()));
    ListBoxColumnFit &fit = m_fits[std::size_t(column)];
    if (!fit.measured) {
        fit = ListBoxColumnFit{};
        fit.measured = true;
        std::vector<int> rows(m_model->rows.size());
        std::iota(rows.begin(), rows.end(), 0);
        std::vector<double> measures(rows.size());
        for (std::size_t r = 0; r < rows.size(); ++r)
            measures[r] = cellMeasure(int(r), column);
        fit.merge(rows, measures, viewWidth(column));
    }
    return fit.pixels;
}

// A cell that held the widest measure and no longer does leaves the column
// to be measured whole (when no other cell is as wide); any other change
// merges in the cell's new measure.
void ListBox::fitCellChanged(int row, int column, double before)
{
    if (!keepsWidest(column) || std::size_t(column) >= m_fits.size() || !m_fits[std::size_t(column)].measured)
        return;
    ListBoxColumnFit &fit = m_fits[std::size_t(column)];
    const double after = cellMeasure(row, column);
    if (after == before)
        return; // a colour, a tag, the same text again
    if (after < before && before == fit.widest && --fit.atWidest == 0) {
        fit.measured = false;
        refitLater();
        return;
    }
    const int pixels = fit.pixels;
    fit.merge({row}, {after}, viewWidth(column));
    if (fit.pixels != pixels)
        refitLater();
}

void ListBox::fitRowsAdded(int first, int last)
{
    bool changed = false;
    for (std::size_t c = 0; c < m_fits.size(); ++c) {
        ListBoxColumnFit &fit = m_fits[c];
        if (!keepsWidest(int(c)) || !fit.measured)
            continue;
        const int pixels = fit.pixels;
        std::vector<int> rows(std::size_t(last - first + 1));
        std::iota(rows.begin(), rows.end(), first);
        std::vector<double> measures(rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i)
            measures[i] = cellMeasure(rows[i], int(c));
        fit.merge(rows, measures, viewWidth(int(c)));
        changed = changed || fit.pixels != pixels;
    }
    if (changed)
        refitLater();
}

void ListBox::fitRowsRemoving(const std::vector<int> &rows)
{
    bool changed = false;
    for (std::size_t c = 0; c < m_fits.size(); ++c) {
        ListBoxColumnFit &fit = m_fits[c];
        if (!keepsWidest(int(c)) || !fit.measured)
            continue;
        for (int row : rows) {
            if (fit.widest >= 0 && cellMeasure(row, int(c)) == fit.widest && --fit.atWidest == 0) {
                fit.measured = false;
                changed = true;
                break;
            }
        }
    }
    if (changed)
        refitLater();
}

// Every fitted column measured whole again when next needed; an emptied
// list knows its columns hold nothing.
void ListBox::forgetFits(bool emptied)
{
    bool any = false;
    for (int c = 0; c < ColumnCount(); ++c)
        any = any || keepsWidest(c);
    if (!any)
        return;
    m_fits.resize(std::size_t(ColumnCount()));
    for (ListBoxColumnFit &fit : m_fits)
        fit = ListBoxColumnFit{};
    if (emptied)
        for (ListBoxColumnFit &fit : m_fits)
            fit.measured = true;
    refitLater();
}

// The widths follow once the change is done.
void ListBox::refitLater()
{
    if (m_refitPosted)
        return;
    m_refitPosted = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_refitPosted = false;
            applyWidths();
        },
        Qt::QueuedConnection);
}

void ListBox::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        forgetFits(false);
}

// Each column's width, its need, and whether it is hidden or flexible.
struct ListBoxWidthPlan {
    std::vector<double> widths, floors, needs; // floors: the headings
    std::vector<bool> hidden, flexible;
};

// What the widths text gives each column in a list whose columns have
// total pixels between them, and what each needs: its heading whole (while
// headings fit) and the cells it must show. A column given in pixels, or
// fitting its cells, is not flexible: its width is its need.
void ListBox::planWidths(double total, ListBoxWidthPlan &plan) const
{
    const int count = ColumnCount();
    const QStringList texts = m_widthsText.split(QLatin1Char(','));
    const bool fitting = anyFitsCells();
    std::vector<WidthEntry> entries(static_cast<std::size_t>(count));
    double fixed = 0, shares = 0;
    for (int c = 0; c < count; ++c) {
        WidthEntry &e = entries[std::size_t(c)];
        if (c < texts.size() && !m_widthsText.trimmed().isEmpty())
            e = parseWidth(texts[c]);
        // Beside columns that fit their cells a percentage is a share of what they leave.
        if (e.kind == WidthEntry::Percent)
            e = fitting ? WidthEntry{WidthEntry::Share, e.value} : WidthEntry{WidthEntry::Pixels, total * e.value / 100.0};
        if (fitsCells(c) && e.value > 0)
            e = {WidthEntry::Pixels, double(std::max(cellsWidth(c), headingWidth(c)))};
        (e.kind == WidthEntry::Share ? shares : fixed) += e.value;
    }
    const double rest = std::max(0.0, total - fixed);
    plan.widths.assign(std::size_t(count), 0.0);
    plan.floors.assign(std::size_t(count), 0.0);
    plan.needs.assign(std::size_t(count), 0.0);
    plan.hidden.assign(std::size_t(count), false);
    plan.flexible.assign(std::size_t(count), false);
    for (int c = 0; c < count; ++c) {
        const WidthEntry &e = entries[std::size_t(c)];
        const std::size_t i = std::size_t(c);
        plan.hidden[i] = e.value <= 0;
        if (plan.hidden[i])
            continue;
        const double w = e.kind == WidthEntry::Share ? (shares > 0 ? rest * e.value / shares : 0) : e.value;
        plan.widths[i] = w;
        // A width given in pixels is the program's own choice and stays, as
        // does the width a column's cells take.
        const bool given = fitsCells(c) || (c < texts.size() && parseWidth(texts[c]).kind == WidthEntry::Pixels);
        plan.flexible[i] = m_fitHeadings && !given;
        plan.floors[i] = plan.flexible[i] ? headingWidth(c) : w;
        plan.needs[i] = std::max(plan.floors[i], plan.flexible[i] && showsChars(c) ? double(cellsWidth(c)) : 0.0);
    }
}

// The room the columns share: the list's inside, less the vertical scroll
// bar while headings fit.
int ListBox::outsideColumns() const
{
    const int scrollBar = m_fitHeadings ? m_view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_view) : 0;
    return 2 * m_view->frameWidth() + scrollBar;
}

void ListBox::applyWidths() const
{
    m_widthsAppliedFor = width();
    ListBoxWidthPlan plan;
    const double total = std::max(0, width() - outsideColumns());
    planWidths(total, plan);
    if (m_fitHeadings) {
        double room = total;
        for (std::size_t c = 0; c < plan.widths.size(); ++c)
            room -= plan.flexible[c] ? 0 : plan.widths[c];
        widenToNeeds(plan.widths, plan.floors, plan.needs, plan.flexible, std::max(0.0, room));
    }
    for (int c = 0; c < ColumnCount(); ++c) {
        m_view->setColumnHidden(c, plan.hidden[std::size_t(c)]);
        if (!plan.hidden[std::size_t(c)])
            m_view->setColumnWidth(c, std::max(1, int(plan.widths[std::size_t(c)] + 1e-6))); // a need met exactly stays met
    }
}

int ListBox::ReadableWidth() const
{
    ListBoxWidthPlan plan;
    planWidths(std::max(0, width() - outsideColumns()), plan);
    double inside = 0;
    for (std::size_t c = 0; c < plan.widths.size(); ++c)
        inside += plan.hidden[c] ? 0 : plan.flexible[c] ? std::ceil(plan.needs[c]) : plan.widths[c];
    return int(std::ceil(inside - 1e-6)) + outsideColumns();
}

int ListBox::ColumnAlignment(int column) const
{
    checkColumn(column);
    return m_alignments[std::size_t(column)];
}

void ListBox::setColumnAlignment(int column, int alignment)
{
    checkColumn(column);
    m_alignments[std::size_t(column)] = alignment;
    m_view->viewport()->update();
}

bool ListBox::ColumnsResizable() const
{
    return m_columnsResizable;
}

void ListBox::setColumnsResizable(bool resizable)
{
    m_columnsResizable = resizable;
    m_view->header()->setSectionResizeMode(resizable ? QHeaderView::Interactive : QHeaderView::Fixed);
}

// ---- Rows and cells ----------------------------------------------------------

int ListBox::ListCount() const
{
    return int(m_model->rows.size());
}

void ListBox::AddRow(const QString &text)
{
    AddRow(QStringList{text});
}

void ListBox::AddRow(const QStringList &cells)
{
    ListBoxRow row;
    row.cells.assign(cells.begin(), cells.begin() + std::min<qsizetype>(cells.size(), ColumnCount()));
    m_model->insertRowAt(ListCount(), std::move(row));
    m_lastIndex = ListCount() - 1;
    fitRowsAdded(m_lastIndex, m_lastIndex);
}

void ListBox::AddRows(const std::vector<QStringList> &rows)
{
    std::vector<std::vector<QString>> cells(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i)
        cells[i].assign(rows[i].begin(), rows[i].end());
    AddRows(std::move(cells));
}

void ListBox::AddRows(std::vector<std::vector<QString>> &&rows)
{
    const bool any = !rows.empty();
    std::vector<ListBoxRow> added(rows.size());
    const std::size_t columns = std::size_t(ColumnCount());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        added[i].cells = std::move(rows[i]);
        if (added[i].cells.size() > columns)
            added[i].cells.resize(columns);
    }
    rows.clear();
    const int first = ListCount();
    m_model->appendRows(std::move(added));
    if (any) {
        m_lastIndex = ListCount() - 1;
        fitRowsAdded(first, m_lastIndex);
    }
}

void ListBox::RemoveRows(std::vector<int> rows)
{
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    for (int row : rows)
        checkRow(row);
    if (rows.empty())
        return;
    bool hadSelected = false;
    for (int row : rows)
        hadSelected = hadSelected || Selected(row);
    const std::vector<int> stillSelected = [&] {
        std::vector<int> kept;
        std::size_t next = 0;
        for (int s : selectedRows()) {
            while (next < rows.size() && rows[next] < s)
                ++next;
            if (next < rows.size() && rows[next] == s)
                continue;
            kept.push_back(s - int(next));
        }
        return kept;
    }();
    fitRowsRemoving(rows);
    m_quietSelection = true;
    m_model->removeRowsAt(rows);
    for (int row : stillSelected)
        setSelected(row, true);
    m_quietSelection = false;
    m_lastIndex = std::min(m_lastIndex, ListCount() - 1);
    if (hadSelected)
        selectionChanged();
}

void ListBox::SortWithinRuns(int primary, int secondary, int direction)
{
    checkColumn(primary);
    checkColumn(secondary);
    const int n = ListCount();
    if (n < 2 || direction == SortNone)
        return;
    std::vector<int> runs(static_cast<std::size_t>(n), 0);
    for (int r = 1; r < n; ++r) {
        const bool same = QString::compare(m_model->rows[std::size_t(r)].cells[std::size_t(primary)],
                                           m_model->rows[std::size_t(r - 1)].cells[std::size_t(primary)],
                                           Qt::CaseInsensitive) == 0;
        runs[std::size_t(r)] = runs[std::size_t(r - 1)] + (same ? 0 : 1);
    }
    m_model->sortRows(secondary, direction == SortAscending, &runs);
}
void ListBox::InsertRow(int row, const QString &text)
{
    if (row < 0 || row > ListCount())
        throw OutOfBoundsException(QStringLiteral("list row %1 outside 0..%2").arg(row).arg(ListCount()));
    ListBoxRow r;
    r.cells = {text};
    m_model->insertRowAt(row, std::move(r));
    m_lastIndex = row;
    fitRowsAdded(row, row);
}

void ListBox::RemoveRow(int row)
{
    checkRow(row);
    // Only the loss of a selected row changes the selection; the rows below
    // that move up stay selected.
    const bool wasSelected = Selected(row);
    fitRowsRemoving({row});
    m_quietSelection = true;
    m_model->removeRowAt(row);
    m_quietSelection = false;
    if (m_lastIndex >= ListCount())
        m_lastIndex = ListCount() - 1;
    if (wasSelected)
        selectionChanged();
}

void ListBox::DeleteAllRows()
{
    const bool hadSelection = SelCount() > 0;
    m_model->clearRows();
    m_lastIndex = -1;
    forgetFits(true);
    if (hadSelection)
        selectionChanged();
}

QString ListBox::Cell(int row, int column) const
{
    checkRow(row);
    checkColumn(column);
    return m_model->rows[std::size_t(row)].cells[std::size_t(column)];
}

bool ListBox::ColumnEditable(int column) const
{
    checkColumn(column);
    return m_model->editable[std::size_t(column)];
}

void ListBox::setColumnEditable(int column, bool editable)
{
    checkColumn(column);
    m_model->editable[std::size_t(column)] = editable;
}

void ListBox::setCell(int row, int column, const QString &text)
{
    checkRow(row);
    checkColumn(column);
    const double before = keepsWidest(column) ? cellMeasure(row, column) : -1;
    m_model->rows[std::size_t(row)].cells[std::size_t(column)] = text;
    m_model->cellChanged(row, column);
    fitCellChanged(row, column, before);
}

namespace {
ListBoxCellExtra *findExtra(ListBoxRow &row, int column)
{
    const auto it = row.extras.find(column);
    return it == row.extras.end() ? nullptr : &it->second;
}
}

// Per-cell settings live in a cell's extras; setting a cell that has none
// back to the default makes no extras for it.
#define LISTBOX_CELL_SETTING(Getter, Setter, Type, ParamType, member, none)                                          \
    Type ListBox::Getter(int row, int column) const                                                                  \
    {                                                                                                                \
        checkRow(row);                                                                                               \
        checkColumn(column);                                                                                         \
        const ListBoxCellExtra *e = ListBoxModel::extraOf(m_model->rows[std::size_t(row)], column);                  \
        return e ? e->member : none;                                                                                 \
    }                                                                                                                \
    void ListBox::Setter(int row, int column, ParamType value)                                                       \
    {                                                                                                                \
        checkRow(row);                                                                                               \
        checkColumn(column);                                                                                         \
        ListBoxRow &r = m_model->rows[std::size_t(row)];                                                             \
        if (value == none && !findExtra(r, column))                                                                  \
            return;                                                                                                  \
        const double before = keepsWidest(column) ? cellMeasure(row, column) : -1;                                   \
        r.extras[column].member = value;                                                                             \
        m_model->cellChanged(row, column);                                                                           \
        fitCellChanged(row, column, before);                                                                         \
    }

LISTBOX_CELL_SETTING(CellTag, setCellTag, QVariant, const QVariant &, tag, QVariant())
LISTBOX_CELL_SETTING(CellTextColor, setCellTextColor, QColor, const QColor &, color, QColor())
LISTBOX_CELL_SETTING(CellBold, setCellBold, bool, bool, bold, false)
LISTBOX_CELL_SETTING(CellItalic, setCellItalic, bool, bool, italic, false)
LISTBOX_CELL_SETTING(CellUnderline, setCellUnderline, bool, bool, underline, false)
LISTBOX_CELL_SETTING(CellAlignment, setCellAlignment, int, int, alignment, int(AlignDefault))
#undef LISTBOX_CELL_SETTING

QVariant ListBox::RowTag(int row) const
{
    checkRow(row);
    return m_model->rows[std::size_t(row)].tag;
}

void ListBox::setRowTag(int row, const QVariant &tag)
{
    checkRow(row);
    m_model->rows[std::size_t(row)].tag = tag;
}

// ---- Selection ---------------------------------------------------------------

bool ListBox::MultipleSelection() const
{
    return m_view->selectionMode() == QAbstractItemView::ExtendedSelection;
}

void ListBox::setMultipleSelection(bool multiple)
{
    m_view->setSelectionMode(multiple ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

// A row counts as selected by its first cell, whatever Qt thinks of the rest.
std::vector<int> ListBox::selectedRows() const
{
    std::vector<int> rows;
    for (const QItemSelectionRange &range : m_view->selectionModel()->selection()) {
        if (range.left() > 0 || range.right() < 0)
            continue;
        for (int row = range.top(); row <= range.bottom(); ++row)
            rows.push_back(row);
    }
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

int ListBox::ListIndex() const
{
    const std::vector<int> rows = selectedRows();
    return rows.empty() ? -1 : rows.front();
}

void ListBox::setListIndex(int row)
{
    if (row == -1) {
        m_view->selectionModel()->clearSelection();
        return;
    }
    checkRow(row);
    const QModelIndex i = m_model->index(row, 0);
    m_view->selectionModel()->select(i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_view->selectionModel()->setCurrentIndex(i, QItemSelectionModel::NoUpdate);
}

bool ListBox::Selected(int row) const
{
    checkRow(row);
    return m_view->selectionModel()->isSelected(m_model->index(row, 0));
}

void ListBox::setSelected(int row, bool selected)
{
    checkRow(row);
    if (selected && !MultipleSelection()) {
        setListIndex(row);
        return;
    }
    m_view->selectionModel()->select(m_model->index(row, 0), (selected ? QItemSelectionModel::Select
                                                                       : QItemSelectionModel::Deselect) |
                                                                 QItemSelectionModel::Rows);
}

int ListBox::SelCount() const
{
    return int(selectedRows().size());
}

void ListBox::selectionChanged()
{
    if (m_quietSelection)
        return;
    if (Change)
        raise([this] {
            Change();
            return false;
        });
}

// ---- Scrolling ---------------------------------------------------------------

int ListBox::ScrollPosition() const
{
    return m_view->verticalScrollBar()->value();
}

void ListBox::setScrollPosition(int row)
{
    if (ListCount() == 0)
        return;
    row = std::clamp(row, 0, ListCount() - 1);
    m_view->doItemsLayout();
    m_view->scrollTo(m_model->index(row, 0), QAbstractItemView::PositionAtTop);
}

// ---- Sorting -----------------------------------------------------------------

void ListBox::setSortedColumn(int column)
{
    if (column != -1)
        checkColumn(column);
    m_sortedColumn = column;
}

int ListBox::ColumnSortDirection(int column) const
{
    checkColumn(column);
    return m_sortDirections[std::size_t(column)];
}

void ListBox::setColumnSortDirection(int column, int direction)
{
    checkColumn(column);
    m_sortDirections[std::size_t(column)] = direction > 0 ? SortAscending : direction < 0 ? SortDescending : SortNone;
    if (column == m_headingIndex)
        showSortIndicator();
}

void ListBox::setHeadingIndex(int column)
{
    if (column == -1) {
        m_headingIndex = -1;
        showSortIndicator();
        return;
    }
    checkColumn(column);
    pressHeading(column, false);
}

void ListBox::userPressedHeading(int column)
{
    if (column < 0 || column >= ColumnCount())
        return;
    pressHeading(column, true);
}

void ListBox::pressHeading(int column, bool byUser)
{
    const bool raising = m_inHeadingEvent == 0;
    ++m_inHeadingEvent;
    bool handled = false;
    if (byUser && raising && HeaderPressed)
        handled = raise([&] { return HeaderPressed(column); });
    if (!handled) {
        int &direction = m_sortDirections[std::size_t(column)];
        if (byUser && column == m_headingIndex)
            direction = -direction;
        m_headingIndex = column;
        if (!(raising && SortColumn && raise([&] { return SortColumn(column); }))) {
            m_sortedColumn = column;
            Sort();
        }
    }
    --m_inHeadingEvent;
    showSortIndicator();
}

void ListBox::Sort()
{
    if (m_sortedColumn < 0 || m_sortedColumn >= ColumnCount())
        return;
    const int direction = m_sortDirections[std::size_t(m_sortedColumn)];
    if (direction == SortNone)
        return;
    m_model->sortRows(m_sortedColumn, direction == SortAscending);
}

void ListBox::showSortIndicator()
{
    QHeaderView *header = m_view->header();
    const bool shown = m_headingIndex >= 0 && m_headingIndex < ColumnCount() &&
                       m_sortDirections[std::size_t(m_headingIndex)] != SortNone;
    const bool wasShown = header->isSortIndicatorShown();
    header->setSortIndicatorShown(shown);
    if (shown)
        header->setSortIndicator(m_headingIndex, m_sortDirections[std::size_t(m_headingIndex)] == SortAscending
                                                     ? Qt::AscendingOrder
                                                     : Qt::DescendingOrder);
    // The mark takes room in every heading.
    if (m_fitHeadings && shown != wasShown)
        applyWidths();
}

// ---- Look --------------------------------------------------------------------

QString ListBox::TextFont() const
{
    return font().family();
}

void ListBox::setTextFont(const QString &family)
{
    QFont f = font();
    f.setFamily(family.compare(QLatin1String("System"), Qt::CaseInsensitive) == 0 || family.isEmpty()
                    ? QApplication::font().family()
                    : family);
    setFont(f);
}

int ListBox::TextSize() const
{
    return font().pointSize();
}

void ListBox::setTextSize(int points)
{
    QFont f = font();
    f.setPointSize(points > 0 ? points : QApplication::font().pointSize());
    setFont(f);
}

void ListBox::setGridLinesHorizontal(int style)
{
    m_gridHorizontal = style;
    m_view->viewport()->update();
}

void ListBox::setGridLinesVertical(int style)
{
    m_gridVertical = style;
    m_view->viewport()->update();
}

void ListBox::setScrollBarVertical(bool shown)
{
    m_view->setVerticalScrollBarPolicy(shown ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

void ListBox::setScrollBarHorizontal(bool shown)
{
    m_view->setHorizontalScrollBarPolicy(shown ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

void ListBox::Refresh()
{
    m_view->viewport()->repaint();
}

// ---- Qt events ---------------------------------------------------------------

void ListBox::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    applyWidths();
}

bool ListBox::mousePressOnCell(QEvent *event)
{
    auto *mouse = static_cast<QMouseEvent *>(event);
    const QPoint p = mouse->position().toPoint();
    const QModelIndex i = m_view->indexAt(p);
    if (!i.isValid() || !CellClick)
        return false;
    const QRect cell = m_view->visualRect(i);
    return raise([&] { return CellClick(i.row(), i.column(), p.x() - cell.left(), p.y() - cell.top()); });
}

bool ListBox::eventFilter(QObject *watched, QEvent *event)
{
    // Compared by the stored pointer: during the view's teardown its
    // viewport() must not be asked.
    if (m_viewport && watched == m_viewport) {
        if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
            return mousePressOnCell(event);
        if (event->type() == QEvent::MouseButtonDblClick && DoubleClick) {
            const QModelIndex i = m_view->indexAt(static_cast<QMouseEvent *>(event)->position().toPoint());
            if (i.isValid())
                raise([&] {
                    DoubleClick(i.row(), i.column());
                    return false;
                });
        }
    } else if (watched == m_view && event->type() == QEvent::KeyPress && KeyDown) {
        const QString key = Keyboard::keyText(*static_cast<QKeyEvent *>(event));
        if (!key.isEmpty() && raise([&] { return KeyDown(key); }))
            return true;
    }
    return QWidget::eventFilter(watched, event);
}
