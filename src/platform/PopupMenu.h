#pragma once
// The popup menu: rows of text, separators among them, and one selected row
// (ListIndex, -1 for none). Change runs whenever the selected row changes,
// whether the user or code changed it. Adding rows never selects one, so a
// menu that is filled stays without a selection until something selects.
//
// Typed characters are handed to KeyDown and then to the window; the menu
// does no type-ahead search of its own, so a handler that selects by key
// is not overruled by it.
//
// ValueReads counts the reads of the selection (ListIndex, Text), so that a
// menu without a Change that no command reads can be found.

#include <QComboBox>
#include <functional>

class PopupMenu : public QComboBox {
    Q_OBJECT
public:
    explicit PopupMenu(QWidget *parent = nullptr);

    void AddRow(const QString &text);
    // Adds every row of texts in one step (long lists such as the fonts).
    void AddRows(const QStringList &texts);
    void AddSeparator();
    // Empties the menu; the selection becomes -1 without raising Change.
    void DeleteAllRows();
    int ListCount() const { return count(); }
    QString List(int row) const;
    int ListIndex() const
    {
        ++m_valueReads;
        return currentIndex();
    }
    int ValueReads() const { return m_valueReads; }
    // -1 selects nothing; a row outside the menu is an OutOfBoundsException.
    void setListIndex(int row);
    QString Text() const;
    void setTextSize(int points);
    // Shows every row whole where the menu stands: it widens up to room
    // pixels, then its font steps down a pixel at a time, to no less than
    // 8 px (as captions fit, CaptionFit.h).
    void fitRows(int room);

    // ---- Events ------------------------------------------------------------
    std::function<void()> Change;
    // True keeps the key from the menu and its window.
    std::function<bool(const QString &key)> KeyDown;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool m_quiet = false; // rows are being changed: Qt's index moves are not the user's
    mutable int m_valueReads = 0;
};
