/*
 * A list box widget built around a QTreeView: a table model holds the rows, a delegate sizes and
 * paints the cells, and the list box itself turns calls and mouse, key and heading events into
 * changes of rows, selection and column widths. A change to a row or cell goes both to the model
 * and to the column fit m_fit; when the fit asks for new widths, applyWidths is posted to a later
 * turn of the event loop. A cell is announced to the fit before it is overwritten and again
 * afterwards, and rows are announced before they are removed. The program's handlers all run
 * through raise, and m_quietSelection holds back Change while the code rebuilds the selection
 * itself.
 */
#include "platform/ListBox.h"

#include "platform/Application.h"
#include "platform/Elision.h"
#include "platform/Exceptions.h"
#include "platform/Keyboard.h"
#include "platform/ListBoxRow.h"
#include "platform/ListColumnFit.h"
#include "platform/ParallelFor.h"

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
#include <numeric>

// ---- The rows ---------------------------------------------------------------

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
        // One unit outside ASCII sends the whole text through Qt's case folding, whatever was seen
        // before it, so a key is never half lowered by hand.
        if (u >= 0x80)
            return text.toCaseFolded();
        capital = capital || (u >= u'A' && u <= u'Z');
    }
    if (!capital)
        return text;
    QString lowered = text;
    // The writing loop detaches this copy from the implicitly shared original, so the cell keeps
    // its capitals. The offset is 32: 'A' (65) becomes 'a' (97).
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
    // Eight units of 16 bits fill the two 64-bit halves exactly, four in each; another value needs
    // other fields.
    static constexpr qsizetype kUnits = 8;
    quint64 high = 0, low = 0;
    // The length of the whole text, not of the part packed: it tells whether the prefix holds all
    // of the text.
    qsizetype length = 0;

    static SortPrefix of(const QString &text)
    {
        SortPrefix p;
        p.length = text.size();
        for (qsizetype i = 0; i < kUnits; ++i) {
            const quint64 unit = i < text.size() ? text[i].unicode() : 0;
            quint64 &half = i < kUnits / 2 ? p.high : p.low;
            // Earlier units end up in the higher bits, so comparing numbers compares texts from
            // the left. "ab" gives high 0x0061006200000000 and low 0; "abc" gives
            // 0x0061006200630000, which is larger, as it should be.
            half = (half << 16) | unit;
        }
        return p;
    }
};

} // namespace sorting
using namespace sorting;

namespace {

// A long list's texts freed on every core: one by one on the list's
// thread, they were a third of what a refill kept that thread busy with
// while the other cores waited. Only the texts go there (any thread may
// free them); the rows' tags and styles stay with the list's thread.
void releaseCells(std::vector<ListBoxRow> &rows)
{
    parallelChunks(int(rows.size()), [&rows](int begin, int end) {
        // Swapping with a temporary frees the texts and the vector's storage here on the worker;
        // clear() would keep the storage until the row itself is destroyed. Each index touches its
        // own row, so no lock is needed.
        for (int i = begin; i < end; ++i)
            std::vector<QString>().swap(rows[std::size_t(i)].cells);
    });
}

} // namespace

// The Qt model over the rows. Its data members are public: the list box writes into them directly
// and then calls cellChanged or headingsChanged so that the view hears of it. Cells are indexed
// without a check, so each row must have exactly as many cells as there are columns; setColumns,
// insertRowAt and appendRows resize the rows to keep this true.
class ListBoxModel : public QAbstractTableModel {
public:
    explicit ListBoxModel(ListBox *list) : QAbstractTableModel(list), m_list(list) {}

    // A valid parent has no rows: the table is flat, and the tree view must find no children below
    // a row.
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
            // An invalid colour means none was set; the empty variant then leaves the text colour
            // to the view.
            return extra && extra->color.isValid() ? QVariant(extra->color) : QVariant();
        }
        default:
            return {};
        }
    }

    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        Qt::ItemFlags f = QAbstractTableModel::flags(index);
        // The size test comes first because the flags are a plain vector, empty until setColumns
        // has run.
        if (index.isValid() && std::size_t(index.column()) < editable.size() && editable[std::size_t(index.column())])
            f |= Qt::ItemIsEditable;
        return f;
    }

    // What the user typed into an editable cell.
    bool setData(const QModelIndex &index, const QVariant &value, int role) override
    {
        if (!index.isValid() || role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
            return false;
        // The fit must see the old text, so this comes before the write. Its answer is carried
        // across the write and given back to fitCellChanged, as in setCell.
        const bool counted = m_list->fitCellLeaving(index.row(), index.column());
        rows[std::size_t(index.row())].cells[std::size_t(index.column())] = value.toString();
        emit dataChanged(index, index);
        m_list->fitCellChanged(index.row(), index.column(), counted);
        return true;
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        // Sections without a heading entry fall through to the base class, as do other roles and
        // the vertical header.
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < int(headings.size()))
            return headings[std::size_t(section)];
        return QAbstractTableModel::headerData(section, orientation, role);
    }

    void setColumns(int count)
    {
        // A reset drops the view's selection and persistent indexes; ListBox::setColumnCount saves
        // the selected rows before this call and selects them again after it.
        beginResetModel();
        columns = count;
        headings.resize(std::size_t(count));
        editable.resize(std::size_t(count), false);
        for (ListBoxRow &row : rows) {
            row.cells.resize(std::size_t(count));
            // Extras are ordered by column, so this cuts off the tail: with a count of 3, the
            // settings of columns 0 to 2 stay and those of 3 and above go. Otherwise they would
            // come back if the columns were added again.
            row.extras.erase(row.extras.lower_bound(count), row.extras.end());
        }
        endResetModel();
    }

    void insertRowAt(int at, ListBoxRow row)
    {
        // Short rows are filled with empty texts and surplus cells dropped before the row becomes
        // visible to the view.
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
        // The last row is inclusive: 3 rows added to 10 are announced as 10 to 12. An empty batch
        // would give a last row before the first, hence the early return.
        beginInsertRows({}, at, at + int(added.size()) - 1);
        for (ListBoxRow &row : added)
            row.cells.resize(std::size_t(columns));
        if (rows.empty()) {
            // A fill's rows become the list's where they lie: a long list's
            // rows are not moved, nor their memory met a second time.
            rows = std::move(added);
        } else {
            rows.reserve(rows.size() + added.size());
            std::move(added.begin(), added.end(), std::back_inserter(rows));
        }
        endInsertRows();
    }

    // Rows given in ascending order, taken out in one pass.
    void removeRowsAt(const std::vector<int> &sortedRows)
    {
        // One reset in place of a removal message for each run of rows. It also drops the
        // selection, which ListBox::RemoveRows puts back.
        beginResetModel();
        // Closed up where they lie: a second array of a long list's rows
        // would be megabytes of memory met for the first time.
        std::size_t next = 0, to = 0;
        // With rows A B C D and {1, 2} to remove, A stays, B and C are skipped, D moves from 3 to
        // 1 and the tail from 2 on is erased. The numbers must be free of duplicates: a repeated
        // one would never be matched again and would keep the later ones from being removed.
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (next < sortedRows.size() && sortedRows[next] == int(i)) {
                ++next;
                continue;
            }
            // Rows before the first gap are left alone, as moving a row onto itself could empty
            // it.
            if (to != i)
                rows[to] = std::move(rows[i]);
            ++to;
        }
        rows.erase(rows.begin() + std::ptrdiff_t(to), rows.end());
        endResetModel();
    }

    void removeRowAt(int at)
    {
        // Announced as a removal, not a reset, so Qt shifts the selection and persistent indexes
        // of the rows below by itself.
        beginRemoveRows({}, at, at);
        rows.erase(rows.begin() + at);
        endRemoveRows();
    }

    void clearRows()
    {
        beginResetModel();
        // Must stay between the two reset calls: for a moment the rows have no cells at all, and
        // data() would read past the end of them.
        releaseCells(rows);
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
        // The sort works on row numbers, not rows: the keys are made, order is sorted, the rows
        // are then moved into that order, and the persistent indexes are translated to match.
        const int n = int(rows.size());
        std::vector<int> order(static_cast<std::size_t>(n));
        std::iota(order.begin(), order.end(), 0);
        const std::size_t c = std::size_t(column);
        // Each text is folded once, so the comparisons are plain ones, and
        // its first code units are packed into numbers that order as the
        // text does: most comparisons never reach the texts.
        std::vector<QString> keys(static_cast<std::size_t>(n));
        std::vector<SortPrefix> prefixes(static_cast<std::size_t>(n));
        // The workers read the rows and write to their own slots of two vectors that already have
        // their full size, so they do not disturb each other.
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
            // Both texts lie wholly in their prefixes here, so equal halves leave just the length
            // to tell them apart, as when one text ends in zero units that look like padding.
            if (pa.length <= SortPrefix::kUnits && pb.length <= SortPrefix::kUnits)
                return pa.length < pb.length ? -1 : pa.length > pb.length ? 1 : 0;
            // Reached when the first eight units agree and at least one text is longer. "invoice
            // 12" and "invoice 7" share "invoice " and are decided here, the 12 first because '1'
            // is below '7'. Case is already folded, so a plain comparison does.
            return QString::compare(keys[std::size_t(a)], keys[std::size_t(b)], Qt::CaseSensitive);
        };
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            // The run number decides before the key and rises in both directions: a descending
            // sort turns the order within a run around, never the runs themselves.
            if (runs && (*runs)[std::size_t(a)] != (*runs)[std::size_t(b)])
                return (*runs)[std::size_t(a)] < (*runs)[std::size_t(b)];
            const int cmp = compareKeys(a, b);
            // Descending asks for a greater key instead of reversing the finished order, so rows
            // with equal keys keep their former order both ways.
            return ascending ? cmp < 0 : cmp > 0;
        });
        // Told before any row moves, because views may save their positions as persistent indexes
        // in answer to this signal; these are then translated below.
        emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
        std::vector<int> newPosition(static_cast<std::size_t>(n));
        // The inverse of order, from old row to new. An order of {2, 0, 1} gives newPosition {1,
        // 2, 0}: old row 0 is now at 1, and old row 2 at 0.
        for (int i = 0; i < n; ++i)
            newPosition[std::size_t(order[std::size_t(i)])] = i;
        permuteRows(order);
        const QModelIndexList from = persistentIndexList();
        QModelIndexList to;
        to.reserve(from.size());
        // The selection is held in persistent indexes, so this translation is what makes it follow
        // its rows.
        for (const QModelIndex &i : from)
            to.append(index(newPosition[std::size_t(i.row())], i.column()));
        changePersistentIndexList(from, to);
        emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    }

    // Puts row order[i] at i, moving each row once, with no second table of rows.
    void permuteRows(const std::vector<int> &order)
    {
        // Follows each cycle of the permutation with one row held aside. For rows A B C and order
        // {2, 0, 1}: A is set aside, C goes to 0, B to 2, and A to 1, giving C A B. The order must
        // hold each row number exactly once, or a cycle would not come back to its start.
        std::vector<bool> placed(order.size(), false);
        for (std::size_t start = 0; start < order.size(); ++start) {
            if (placed[start] || order[start] == int(start))
                continue;
            ListBoxRow first = std::move(rows[start]);
            std::size_t at = start;
            while (true) {
                // Marks the place as done, so that the outer loop does not start the same cycle
                // again from one of its later members.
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

    static const ListBoxCellExtra *extraOf(const ListBoxRow &row, int column) { return row.extra(column); }

    std::vector<ListBoxRow> rows;
    std::vector<QString> headings;
    std::vector<bool> editable; // by column: the user may type into its cells
    // At least 1: ListBox::setColumnCount refuses anything less.
    int columns = 1;

private:
    // The cell's own alignment wins, then the column's; if both are left at the default the text
    // stands at the left.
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

    // A cell without bold, italic or underline gets an empty variant and so the view's own font.
    // The others derive theirs from the list's current font at each call, so a later font change
    // reaches them too.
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

    // The style's height is the font's line (ascent and descent); rows are
    // made tall enough for the glyphs' ink too, which many fonts draw below
    // the descent they declare (the underscore, an underline), and for the
    // grid line at the row's foot.
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        // initStyleOption puts the cell's own font into the copy, so a bold cell is measured in
        // bold.
        QStyleOptionViewItem o(option);
        initStyleOption(&o, index);
        const bool grid = m_list->GridLinesHorizontal() == ListBox::GridThinDotted
                          || m_list->GridLinesHorizontal() == ListBox::GridThinSolid;
        // The larger of the two wins. If the glyphs need 17 pixels and there is a horizontal grid,
        // 19 are asked for, but a style that already wants 22 keeps 22.
        size.setHeight(std::max(size.height(), wholeGlyphsHeight(o.font) + (grid ? 2 : 0)));
        return size;
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem o(option);
        initStyleOption(&o, index);
        // A handler that returns true has painted the background itself; taking the selected state
        // away keeps the style from laying its highlight over it.
        if (m_list->CellBackgroundPaint && paintBackground(*painter, o.rect, index))
            o.state &= ~QStyle::State_Selected;
        const QStyle *style = o.widget ? o.widget->style() : QApplication::style();
        cutAsMeasured(*style, o);
        style->drawControl(QStyle::CE_ItemViewItem, &o, painter, o.widget);
        // Drawn last, since the style's background or highlight would otherwise cover the lines.
        paintGrid(*painter, o.rect);
    }

private:
    // A long line cut as the column's fit measures it (Elision::shown): the
    // style's own cut lays the kept characters out again alone and clips
    // them at the cell, wider than it counted them where they shape
    // otherwise alone than in the whole text. Lines the style breaks are
    // the style's.
    void cutAsMeasured(const QStyle &style, QStyleOptionViewItem &o) const
    {
        // Both line break characters are tested because Qt's delegate replaces a newline by the
        // line separator in the text it displays.
        if (!(o.features & QStyleOptionViewItem::HasDisplay) || o.textElideMode != Qt::ElideRight ||
            o.text.contains(u'\n') || o.text.contains(QChar::LineSeparator))
            return;
        // A cell of text alone holds it in the whole cell (asking the style
        // costs a sixth of the painting).
        const bool alone = !(o.features & (QStyleOptionViewItem::HasDecoration | QStyleOptionViewItem::HasCheckIndicator));
        // The style keeps this margin on either side of the text. With a metric of 2, a cell 100
        // pixels wide has 100 - 2 * 3 = 94 for its text.
        const int margin = style.pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, o.widget) + 1;
        const int room =
            (alone ? o.rect.width() : style.subElementRect(QStyle::SE_ItemViewItemText, &o, o.widget).width()) - 2 * margin;
        // The cheap test first: a text that the fit already knows to be whole needs no cutting.
        // Style is passed as bits, 1 for bold and 2 for italic, so bold italic is 3. A font of
        // another family skips this test and is measured in full below.
        if (o.font.family() == m_list->font().family() &&
            m_list->m_fit->surelyWhole(o.text, int(o.font.bold()) | int(o.font.italic()) << 1, room))
            return;
        QString cut = Elision::shown(o.font, o.text, room);
        if (cut == o.text)
            return;
        o.text = std::move(cut);
        // The text is already cut; with eliding left on, the style might cut it a second time.
        o.textElideMode = Qt::ElideNone;
    }

    // The font's line with room on both sides for the ink that passes it:
    // the text is centred on the line, so an overhang below needs as much
    // room above. Kept for the last font asked.
    int wholeGlyphsHeight(const QFont &font) const
    {
        // One font is remembered, enough while neighbouring cells share it. The fields are mutable
        // because sizeHint is const.
        if (m_measured && font == m_measuredFont)
            return m_glyphsHeight;
        const QFontMetrics m(font);
        // The ink's edges blend into one more pixel row on each side.
        const QRect ink = m.boundingRect(QStringLiteral("_gjpqy|()[]{}\u00c5\u00c9\u00c0"));
        // Measured downwards from the baseline. A rectangle's bottom is its last pixel row, so one
        // is added to get a height and one more for the blended edge; the underline's foot is
        // compared with that.
        const int below = std::max(ink.bottom() + 2, m.underlinePos() + m.lineWidth() + 1);
        // For example, with ascent 12, descent 4, and ink from -12 to 4, below is at least 6, so 2
        // rows are missing underneath and 1 above. The larger counts on both sides: 12 + 4 + 2 * 2
        // = 20. Zero in the list keeps a font with room to spare from shrinking the row.
        const int over = std::max({0, below - m.descent(), 1 - ink.top() - m.ascent()});
        m_measuredFont = font;
        m_glyphsHeight = m.ascent() + m.descent() + 2 * over;
        m_measured = true;
        return m_glyphsHeight;
    }

    bool paintBackground(QPainter &painter, const QRect &cell, const QModelIndex &index) const
    {
        // Save and restore keep the handler's pens, brushes and transformations out of the text
        // drawn next, and the clip keeps its painting inside the cell.
        painter.save();
        painter.setClipRect(cell);
        const bool taken =
            m_list->raise([&] { return m_list->CellBackgroundPaint(painter, cell, index.row(), index.column()); });
        painter.restore();
        return taken;
    }

    // Any other grid value means no line at all.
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
            // A pen of width 0 is cosmetic: one pixel wide under any scaling. The line lies on the
            // cell's own last pixel row, so neighbouring cells do not paint over it.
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
    mutable QFont m_measuredFont;
    mutable int m_glyphsHeight = 0;
    mutable bool m_measured = false;
};

// ---- The control -----------------------------------------------------------

ListBox::ListBox(QWidget *parent) : QWidget(parent)
{
    m_model = new ListBoxModel(this);
    // Built from the model's own row vector, so the model has to come first.
    m_fit = std::make_unique<ListColumnFit>(*this, m_model->rows);
    m_fit->setCellHint([this](int column, const QString &text, int style) { return cellHint(column, text, style); });
    m_view = new QTreeView(this);
    m_view->setModel(m_model);
    m_view->setItemDelegate(new ListBoxDelegate(this));
    m_view->setRootIsDecorated(false);
    m_view->setItemsExpandable(false);
    // The view takes one height for all rows instead of asking the delegate about each, which is
    // why the delegate's hint must not depend on what a cell says.
    m_view->setUniformRowHeights(true);
    m_view->setSortingEnabled(false);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    // Only the cells of editable columns take a double click or F2 (see setColumnEditable).
    m_view->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    m_view->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    m_view->setContextMenuPolicy(Qt::NoContextMenu); // the window's contextual menu gets the click
    m_view->header()->setStretchLastSection(false);
    // Lets very narrow widths through unaltered; a width of 0 is handled by hiding the column (see
    // applyWidths).
    m_view->header()->setMinimumSectionSize(1);
    m_view->header()->setSectionsClickable(true);
    m_view->header()->setSectionsMovable(false);
    // The viewports are kept as pointers so that eventFilter can compare them without asking the
    // view.
    m_viewport = m_view->viewport();
    m_viewport->installEventFilter(this);
    m_headerViewport = m_view->header()->viewport();
    m_headerViewport->installEventFilter(this);
    m_view->installEventFilter(this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    connect(m_view->header(), &QHeaderView::sectionClicked, this, [this](int c) { userPressedHeading(c); });
    // A section sized while the user's button is down on the heading (a drag
    // of its edge, a double click on it) is the user's width.
    connect(m_view->header(), &QHeaderView::sectionResized, this, [this](int c, int, int size) {
        // Hiding a column reports size 0, and applyWidths resizes sections as well; neither may be
        // recorded as the user's wish.
        if (m_userSizing && !m_applyingWidths && size > 0)
            m_fit->setUserWidth(c, size);
    });
    connect(m_view->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { selectionChanged(); });
    // Gives the per-column vectors, the fit and the model their first column. It uses the view,
    // its header and its selection model, so it comes last.
    setColumnCount(1);
}

ListBox::~ListBox()
{
    // The view asks the model and the delegate while it is torn down, and both
    // call back into this list box: the view must go while this still is one.
    m_viewport->removeEventFilter(this);
    // Cleared so that eventFilter no longer matches an event against a viewport that is about to
    // go.
    m_viewport = nullptr;
    m_headerViewport->removeEventFilter(this);
    m_headerViewport = nullptr;
    // Disconnected before the deletion, so that no late signal runs selectionChanged or the
    // heading slots on a half-destroyed list.
    if (QItemSelectionModel *selection = m_view->selectionModel())
        QObject::disconnect(selection, nullptr, this, nullptr);
    QObject::disconnect(m_view->header(), nullptr, this, nullptr);
    QObject::disconnect(m_view, nullptr, this, nullptr);
    // Deleted by hand: left to QWidget's destructor, the child view would go after the ListBox
    // members had already been destroyed.
    delete m_view;
    m_view = nullptr;
}

void ListBox::checkRow(int row) const
{
    // In an empty list no row passes, not even 0; the message then reads "outside 0..-1".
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
    // Starts as false, so the event counts as not handled unless the handler ran to its end and
    // said otherwise.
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
    // Taken before the model's reset below, which would leave nothing to read.
    const std::vector<int> selected = selectedRows();
    // The view reads every column's alignment while the model resets.
    m_sortDirections.resize(std::size_t(count), SortAscending);
    m_alignments.resize(std::size_t(count), AlignDefault);
    m_fit->setColumnCount(count);
    m_model->setColumns(count);
    // Both numbers index m_sortDirections, which has just been resized, so one that points past
    // its end is forgotten.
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
        // Column -1 sets all headings at once from a text separated by tabs. "Name", a tab and
        // "Size" in a list of three columns gives Name, Size and an empty heading; surplus fields
        // are ignored.
        const QStringList fields = text.split(QLatin1Char('\t'));
        for (int c = 0; c < ColumnCount(); ++c)
            m_model->headings[std::size_t(c)] = c < fields.size() ? fields[c] : QString();
    } else {
        checkColumn(column);
        m_model->headings[std::size_t(column)] = text;
    }
    m_model->headingsChanged();
    if (m_fit->fitHeadings())
        applyWidths();
}

void ListBox::setColumnWidths(const QString &widths)
{
    m_fit->setWidthsText(widths);
    applyWidths();
}

int ListBox::ColumnWidthActual(int column) const
{
    checkColumn(column);
    // Widths can also be stale because a refit is still waiting for the event loop. It is done
    // early here, so a caller that adds rows and asks at once gets the new width.
    if (m_widthsAppliedFor != width() || m_refitPosted)
        applyWidths(); // a hidden list hears of its resizing only when shown
    return m_view->isColumnHidden(column) ? 0 : m_view->columnWidth(column);
}

QString ListBox::ColumnWidths() const
{
    return m_fit->widthsText();
}

void ListBox::setColumnsFitHeadings(bool fit)
{
    m_fit->setFitHeadings(fit);
    applyWidths();
}

void ListBox::setColumnFitsCells(int column, bool fit)
{
    checkColumn(column);
    m_fit->setFitsCells(column, fit);
    applyWidths();
}

void ListBox::setColumnShowsChars(int column, int chars)
{
    checkColumn(column);
    m_fit->setShowsChars(column, chars);
    applyWidths();
}

int ListBox::ReadableWidth() const
{
    return m_fit->readableWidth(width());
}

void ListBox::setColumnsScrollWhenNarrow(bool scroll)
{
    m_scrollWhenNarrow = scroll;
    applyWidths();
}

void ListBox::applyWidths() const
{
    m_widthsAppliedFor = width();
    // With scrolling on, a list 300 pixels wide whose readable width is 420 is laid out at 420 and
    // the view scrolls sideways; a list of 500 keeps 500. With scrolling off, the list's own width
    // is used as it is.
    const int laidOut = m_scrollWhenNarrow ? std::max(width(), m_fit->readableWidth(width())) : width();
    const std::vector<int> widths = m_fit->widths(laidOut);
    // Tells the sectionResized slot that these sizes are not the user's, even if a mouse button is
    // down on the heading.
    m_applyingWidths = true;
    for (int c = 0; c < ColumnCount(); ++c) {
        // A width of 0 means hidden, and a hidden column is given no width.
        m_view->setColumnHidden(c, widths[std::size_t(c)] == 0);
        if (widths[std::size_t(c)] > 0)
            m_view->setColumnWidth(c, widths[std::size_t(c)]);
    }
    m_applyingWidths = false;
}

// Call this while the cell still has its old text and style, and hand the result to fitCellChanged
// once the new ones are in place.
bool ListBox::fitCellLeaving(int row, int column)
{
    return m_fit->cellLeaving(row, column);
}

void ListBox::fitCellChanged(int row, int column, bool counted)
{
    countInTurn();
    if (m_fit->cellChanged(row, column, counted))
        refitLater();
}

// The view's size hint for a cell of column holding text in style: the
// first row's cell holds them for the while (no change is told: the view
// keeps nothing of it), so the hint is the view's own, however it is styled.
int ListBox::cellHint(int column, const QString &text, int style) const
{
    // The list must have at least one row, as the first one is borrowed for the measurement and
    // put back before returning.
    ListBoxRow &row = m_model->rows.front();
    QString &cell = row.cells[std::size_t(column)];
    const QString kept = std::exchange(cell, text);
    const auto extra = row.extras.find(column);
    const bool hadExtra = extra != row.extras.end();
    const ListBoxCellExtra keptExtra = hadExtra ? extra->second : ListBoxCellExtra{};
    // Existing extras are overwritten even for style 0: otherwise a bold first row would have
    // plain texts measured in bold.
    if (style || hadExtra) {
        ListBoxCellExtra &e = row.extras[column];
        // The style's bits are 1 for bold, 2 for italic and 4 for underline, so 3 asks for bold
        // italic.
        e.bold = style & 1;
        e.italic = style & 2;
        e.underline = style & 4;
    }
    const int width = m_view->sizeHintForIndex(m_model->index(0, column)).width();
    // Text and extras both go back, and extras made just for the measurement are erased, so that
    // the first row does not keep settings nobody gave it.
    cell = kept;
    if (hadExtra)
        row.extras[column] = keptExtra;
    else
        row.extras.erase(column);
    return width;
}

// Runs then at the next turn of the event loop, once however often asked
// before it (posted is true until then).
void ListBox::postOnce(bool &posted, void (ListBox::*then)())
{
    if (posted)
        return;
    posted = true;
    // The list is the call's context, so Qt drops a waiting call if the list is destroyed first.
    // The flag is captured by reference and must therefore be a member of this object, not a local
    // variable.
    QMetaObject::invokeMethod(
        this,
        [this, &posted, then] {
            // Cleared before the call, so that whatever runs inside it may post the next one.
            posted = false;
            (this->*then)();
        },
        Qt::QueuedConnection);
}

// The fit measures changes one by one up to a share of each turn of the
// event loop; the next turn starts a new share.
void ListBox::countInTurn()
{
    postOnce(m_turnPosted, &ListBox::newFitTurn);
}

void ListBox::newFitTurn()
{
    m_fit->newTurn();
}

// The widths follow once the change is done.
void ListBox::refitLater()
{
    postOnce(m_refitPosted, &ListBox::applyPostedWidths);
}

void ListBox::applyPostedWidths()
{
    applyWidths();
}

void ListBox::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // What the fit has measured holds for one font and style. The base class has handled the event
    // by now.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        if (m_fit->forget(false))
            refitLater();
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
    // No model signal is needed: painting again asks data() for the alignment of each visible
    // cell.
    m_view->viewport()->update();
}

bool ListBox::ColumnsResizable() const
{
    return m_columnsResizable;
}

void ListBox::setColumnsResizable(bool resizable)
{
    m_columnsResizable = resizable;
    // Fixed stops the user's dragging alone; applyWidths can still set the widths from code.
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
    // Surplus cells are dropped here, so 5 cells in a list of 3 columns lose the last 2; missing
    // ones are filled in by insertRowAt.
    row.cells.assign(cells.begin(), cells.begin() + std::min<qsizetype>(cells.size(), ColumnCount()));
    m_model->insertRowAt(ListCount(), std::move(row));
    m_lastIndex = ListCount() - 1;
    countInTurn();
    if (m_fit->rowsAdded(m_lastIndex, m_lastIndex))
        refitLater();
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
    std::vector<ListBoxRow> added(rows.size());
    const std::size_t columns = std::size_t(ColumnCount());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        added[i].cells = std::move(rows[i]);
        if (added[i].cells.size() > columns)
            added[i].cells.resize(columns);
    }
    // The cells were moved out, so the caller's vector is left empty instead of full of hollow
    // rows.
    rows.clear();
    appendRows(std::move(added), nullptr);
}

void ListBox::AddRows(int count, const RowMaker &make)
{
    // A negative count gives no rows, as 0 does. The vector has its full size before any worker
    // starts, so each can fill its own rows in place.
    std::vector<ListBoxRow> added(std::size_t(std::max(0, count)));
    ListRowShapes shapes;
    m_fit->startShapes(shapes);
    const std::size_t columns = std::size_t(ColumnCount());
    const auto makeRows = [&](int begin, int end) {
        // Each chunk gathers its measurements in a tally of its own and hands it over once at its
        // end, instead of sharing one for each row.
        ListShapeTally tally = shapes.tally();
        for (int i = begin; i < end; ++i) {
            std::vector<QString> &cells = added[std::size_t(i)].cells;
            // Past the leading rows this runs inside parallelChunks, so make must bear being
            // called from several threads at once, and not in the order of the rows.
            make(i, cells);
            if (cells.size() > columns)
                cells.resize(columns);
            // After the cut, so that cells the list will not keep have no say in the widths.
            m_fit->takeShapes(shapes, tally, i, cells);
        }
        shapes.hand(std::move(tally));
    };
    // The first rows here: their cells teach the text model what the
    // workers then measure the others' by.
    const int lead = std::clamp(count, 0, ListColumnFit::LeadRows);
    // With fewer rows than LeadRows, all of them are made here and nothing remains for the
    // workers.
    makeRows(0, lead);
    // Must stand between the two: it needs the leading rows' shapes, and the workers measure by
    // what it learns.
    m_fit->learnShapes(shapes);
    // The chunks count from 0, so lead is added to get the real row numbers.
    parallelChunks(count - lead, [&](int begin, int end) { makeRows(lead + begin, lead + end); });
    appendRows(std::move(added), &shapes);
}

void ListBox::appendRows(std::vector<ListBoxRow> &&added, ListRowShapes *shapes)
{
    if (added.empty())
        return;
    // Read before the append: it is the first new row, which the fit is told about below.
    const int first = ListCount();
    m_model->appendRows(std::move(added));
    m_lastIndex = ListCount() - 1;
    countInTurn();
    if (m_fit->rowsAdded(first, m_lastIndex, shapes))
        refitLater();

}

void ListBox::RemoveRows(std::vector<int> rows)
{
    // The model's single pass needs the rows ascending and without duplicates; the caller may give
    // them in any order.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    // All rows are checked before anything changes, so one bad number throws and leaves the list
    // as it was.
    for (int row : rows)
        checkRow(row);
    if (rows.empty())
        return;
    bool hadSelected = false;
    for (int row : rows)
        hadSelected = hadSelected || Selected(row);
    // The selected rows that remain, numbered as they will be afterwards: each moves up by the
    // removed rows before it. Removing {1, 3} while {0, 3, 5} are selected keeps 0, drops 3 and
    // turns 5 into 3. Both lists are ascending, so one walk is enough.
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
    countInTurn();
    // Told while the rows are still there and the numbers still fit them.
    if (m_fit->rowsRemoving(rows))
        refitLater();
    // Neither the reset nor the selecting again is news to the program; one Change follows at the
    // end if a selected row was lost.
    m_quietSelection = true;
    m_model->removeRowsAt(rows);
    for (int row : stillSelected)
        setSelected(row, true);
    m_quietSelection = false;
    // The last index may now point past the end; for an emptied list this gives -1.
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
    // Numbers the runs of equal neighbours, case ignored: a, A, b, B, c gives 0, 0, 1, 1, 2. Only
    // neighbours are compared, so the same text in two separate places makes two runs, and the
    // rows should already stand in the primary column's order.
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
    // One past the last row is allowed, unlike in checkRow: it appends.
    if (row < 0 || row > ListCount())
        throw OutOfBoundsException(QStringLiteral("list row %1 outside 0..%2").arg(row).arg(ListCount()));
    ListBoxRow r;
    r.cells = {text};
    m_model->insertRowAt(row, std::move(r));
    m_lastIndex = row;
    countInTurn();
    if (m_fit->rowsAdded(row, row))
        refitLater();
}

void ListBox::RemoveRow(int row)
{
    checkRow(row);
    // Only the loss of a selected row changes the selection; the rows below
    // that move up stay selected.
    const bool wasSelected = Selected(row);
    countInTurn();
    if (m_fit->rowsRemoving({row}))
        refitLater();
    // Removing a selected row makes the view report a changed selection by itself; that is held
    // back so that Change comes once, after m_lastIndex is right again.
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
    // Asked before the rows go, since afterwards nothing is selected.
    const bool hadSelection = SelCount() > 0;
    m_model->clearRows();
    m_lastIndex = -1;
    if (m_fit->forget(true))
        refitLater();
    // A selection model forgets its selection on a model reset without a signal, so Change is
    // raised by hand.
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
    // No signal is needed: the model's flags() reads this whenever it is asked about a cell.
    m_model->editable[std::size_t(column)] = editable;
}

void ListBox::setCell(int row, int column, const QString &text)
{
    checkRow(row);
    checkColumn(column);
    const bool counted = fitCellLeaving(row, column);
    m_model->rows[std::size_t(row)].cells[std::size_t(column)] = text;
    m_model->cellChanged(row, column);
    fitCellChanged(row, column, counted);
}

namespace {
// Unlike extras[column], this makes no entry when the cell has none.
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
        const bool counted = fitCellLeaving(row, column);                                                            \
        r.extras[column].member = value;                                                                             \
        m_model->cellChanged(row, column);                                                                           \
        fitCellChanged(row, column, counted);                                                                        \
    }

// Each line makes a getter and a setter. The last argument is both what the getter answers for a
// cell without extras and the value that the setter ignores on such a cell. The setters bracket
// the write with the fit's two calls because bold or italic text can take another width.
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
    // The model's data() does not hand out the tag, so there is nothing to repaint.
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
        // Keeps ranges that include column 0. One covering columns 0 to 2 counts, one covering 1
        // to 2 does not.
        if (range.left() > 0 || range.right() < 0)
            continue;
        for (int row = range.top(); row <= range.bottom(); ++row)
            rows.push_back(row);
    }
    // Ranges come in no promised order and may overlap. ListIndex and RemoveRows rely on the rows
    // being ascending.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

int ListBox::ListIndex() const
{
    const std::vector<int> rows = selectedRows();
    // The topmost selected row, which with several selected need not be the one chosen last.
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
    // Clearing and selecting in one step changes the selection once, so Change is not raised for
    // an empty state in between.
    m_view->selectionModel()->select(i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // Moves the current row along, from which the arrow keys go on; NoUpdate leaves the selection
    // just made alone.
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
    // Qt's selection model does not itself enforce the view's single selection, so a plain Select
    // would leave two rows selected; setListIndex clears the others.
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
    // While set, the list is changing the selection for its own purposes, and whoever set it
    // raises Change afterwards if the program needs to know.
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
    // The view scrolls by items, so the bar's value is the number of the top row, not pixels.
    return m_view->verticalScrollBar()->value();
}

void ListBox::setScrollPosition(int row)
{
    if (ListCount() == 0)
        return;
    row = std::clamp(row, 0, ListCount() - 1);
    // The view puts off its layout; without this, scrolling to a row just added would work with
    // old positions.
    m_view->doItemsLayout();
    m_view->scrollTo(m_model->index(row, 0), QAbstractItemView::PositionAtTop);
}

// ---- Sorting -----------------------------------------------------------------

void ListBox::setSortedColumn(int column)
{
    if (column != -1)
        checkColumn(column);
    // Notes the column without moving any row; Sort does that.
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
    // Only the sign counts: 5 becomes ascending, -2 descending and 0 none.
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
    // Acts like a press, but without HeaderPressed and without turning the direction around, so
    // setting the same heading twice sorts the same way twice.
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
    // Counts nested calls. A handler that sets the heading index lands here again, and the inner
    // call then raises no handler, which would otherwise go round without end.
    const bool raising = m_inHeadingEvent == 0;
    ++m_inHeadingEvent;
    bool handled = false;
    // A true answer means the handler dealt with the press: heading, direction and rows all stay
    // as they are.
    if (byUser && raising && HeaderPressed)
        handled = raise([&] { return HeaderPressed(column); });
    if (!handled) {
        int &direction = m_sortDirections[std::size_t(column)];
        // The first press on a heading uses the column's stored direction and the next one turns
        // it. Negating works as long as ascending and descending are opposite numbers.
        if (byUser && column == m_headingIndex)
            direction = -direction;
        m_headingIndex = column;
        // If SortColumn answers true, the program has done the sorting itself, and neither
        // m_sortedColumn nor the rows are touched here.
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
    // Read before it is overwritten: the widths are worked out again when the mark appears or
    // goes, not when it just moves to another heading.
    const bool wasShown = header->isSortIndicatorShown();
    header->setSortIndicatorShown(shown);
    if (shown)
        header->setSortIndicator(m_headingIndex, m_sortDirections[std::size_t(m_headingIndex)] == SortAscending
                                                     ? Qt::AscendingOrder
                                                     : Qt::DescendingOrder);
    // The mark takes room in every heading.
    if (m_fit->fitHeadings() && shown != wasShown)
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
    // "System" in any letter case, or an empty name, stands for the application's font family.
    f.setFamily(family.compare(QLatin1String("System"), Qt::CaseInsensitive) == 0 || family.isEmpty()
                    ? QApplication::font().family()
                    : family);
    setFont(f);
}

int ListBox::TextSize() const
{
    // Qt gives -1 here for a font whose size was set in pixels.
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
    // The rows make room for the line (see the delegate's sizeHint).
    if (m_model->rowCount() > 0)
        emit m_view->itemDelegate()->sizeHintChanged(m_model->index(0, 0));
    // Needed besides the new height: going from dotted to solid leaves the height as it is but
    // still has to show.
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
    // Paints before returning, where update() would wait for the event loop.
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
    // False lets the press go on to the view, which then selects as usual.
    if (!i.isValid() || !CellClick)
        return false;
    const QRect cell = m_view->visualRect(i);
    // The position is given within the cell: a press at x 130 in a cell that starts at 100 is
    // reported as 30. A true answer swallows the press, so the view does not see it.
    return raise([&] { return CellClick(i.row(), i.column(), p.x() - cell.left(), p.y() - cell.top()); });
}

bool ListBox::eventFilter(QObject *watched, QEvent *event)
{
    // Compared by the stored pointer: during the view's teardown its
    // viewport() must not be asked.
    if (m_headerViewport && watched == m_headerViewport) {
        const QEvent::Type t = event->type();
        // From here to the release, a resized section counts as the user's doing (see the
        // sectionResized slot in the constructor). The event itself still goes on to the heading.
        if (t == QEvent::MouseButtonPress || t == QEvent::MouseButtonDblClick)
            m_userSizing = true;
        else if (t == QEvent::MouseButtonRelease)
            m_userSizing = false;
    } else if (m_viewport && watched == m_viewport) {
        // Presses of other buttons pass through to the view without CellClick.
        if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
            return mousePressOnCell(event);
        if (event->type() == QEvent::MouseButtonDblClick && DoubleClick) {
            // The handler has no say in what follows: the double click still reaches the view,
            // which may open an editor on an editable cell.
            const QModelIndex i = m_view->indexAt(static_cast<QMouseEvent *>(event)->position().toPoint());
            if (i.isValid())
                raise([&] {
                    DoubleClick(i.row(), i.column());
                    return false;
                });
        }
    } else if (watched == m_view && event->type() == QEvent::KeyPress && KeyDown) {
        const QString key = Keyboard::keyText(*static_cast<QKeyEvent *>(event));
        // A key without a text is not reported. A true answer keeps the key from the view, so it
        // neither moves the current row nor starts an edit.
        if (!key.isEmpty() && raise([&] { return KeyDown(key); }))
            return true;
    }
    return QWidget::eventFilter(watched, event);
}
