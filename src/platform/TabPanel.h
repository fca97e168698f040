#pragma once
// The tab panel: a row of tabs over a framed area, one page per tab, only
// the chosen page shown. Controls go onto a page by the coordinates of the
// panel's parent (the window's surface), as a window's layout gives them,
// and the tabs lie over the pages without moving what is on them. Value is
// the chosen page from 0; Change runs whenever it changes, by the user or by
// code.
//
// The tabs stand centred on the frame's top edge; each page is the panel's
// size, so placeOnPage takes window coordinates.

#include <QStringList>
#include <QWidget>
#include <functional>
#include <vector>

class QTabBar;

class TabPanel : public QWidget {
    Q_OBJECT
public:
    explicit TabPanel(const QStringList &captions, QWidget *parent = nullptr);

    int Value() const;
    // A page outside the panel is an OutOfBoundsException.
    void setValue(int page);
    int PanelCount() const { return static_cast<int>(m_pages.size()); }
    QString Caption(int page) const;
    QWidget *page(int index) const;
    QTabBar *tabBar() const { return m_tabs; }
    void setTextSize(int points);

    // Puts control on that page at left, top of the panel's parent with that
    // size; a caption that does not fit is made whole. Place the panel first.
    void placeOnPage(int page, QWidget *control, int left, int top, int width, int height);

    std::function<void()> Change;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void layoutParts();
    void showChosenPage();

    QTabBar *m_tabs = nullptr;
    std::vector<QWidget *> m_pages;
};
