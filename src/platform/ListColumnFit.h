#pragma once
// How wide a list box's columns are: the widths text the list was given
// (see ListBox.h), the headings and the cells the columns must show, and
// the widest cells of the columns that fit them, kept as the rows change.
// The list box holds the rows and cells; this holds the widths, and tells
// the list box when they must be applied again.

#include <QString>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

class ListBox;
struct ListBoxRow;
struct ListColumnWidest;
struct ListColumnPlan;

class ListColumnFit {
public:
    ListColumnFit(const ListBox &list, const std::vector<ListBoxRow> &rows);
    ~ListColumnFit();

    void setColumnCount(int count);
    const QString &widthsText() const { return m_widthsText; }
    void setWidthsText(const QString &widths) { m_widthsText = widths; }
    bool fitHeadings() const { return m_fitHeadings; }
    void setFitHeadings(bool fit) { m_fitHeadings = fit; }
    void setFitsCells(int column, bool fit);
    void setShowsChars(int column, int chars);
    bool fitsCells(int column) const;
    int showsChars(int column) const;
    // A width the user gave a column through its heading: it stays through
    // refills, edits, sorts and new widths texts, and no cell widens it.
    void setUserWidth(int column, int pixels);
    int userWidth(int column) const;
    // Whether the widest cell of a column is kept (it fits its cells or shows characters).
    bool keepsWidest(int column) const { return fitsCells(column) || showsChars(column) > 0; }

    // Each column's width in a list listWidth pixels wide; 0 for a hidden column.
    std::vector<int> widths(int listWidth) const;
    // The list's width at which every shown column gets what it needs.
    int readableWidth(int listWidth) const;

    // The kept widest cells follow the cells that change: a cell's measure
    // (-1 when empty) before and after its change, rows added (first to
    // last) and rows about to go. Each answers whether the widths must be
    // applied again.
    double measure(int row, int column) const;
    bool cellChanged(int row, int column, double before);
    bool rowsAdded(int first, int last);
    bool rowsRemoving(const std::vector<int> &rows);
    // Every kept column measured whole again when next needed; an emptied
    // list knows its columns hold nothing.
    bool forget(bool emptied);

private:
    bool anyFitsCells() const;
    int headingWidth(int column) const;
    int cellsWidth(int column) const;
    std::function<int(int row)> viewWidth(int column) const;
    int outsideColumns() const;
    void plan(double total, ListColumnPlan &plan) const;

    const ListBox &m_list;
    const std::vector<ListBoxRow> &m_rows;
    QString m_widthsText;                 // as last set
    bool m_fitHeadings = false;
    std::vector<bool> m_fitCells;         // by column: as wide as its widest cell
    std::vector<int> m_showChars;         // by column: the characters of each cell it needs
    std::vector<int> m_userWidths;        // by column: the user's width, 0 when none
    mutable std::vector<ListColumnWidest> m_widest; // by column, as far as measured
    // The measures of the texts shown so far, by a hash of the shown text
    // and its style: a refill of the same records measures nothing again.
    // Kept for the list's font (its family and pixel size, taken once).
    mutable std::unordered_map<std::size_t, double> m_measured;
    mutable QString m_family;
    mutable int m_pixelSize = -1;
};
