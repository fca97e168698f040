#include "platform/PopupMenu.h"

#include "platform/ControlEvents.h"
#include "platform/Exceptions.h"
#include "platform/Keyboard.h"
#include "platform/MenuOwnerWatch.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <algorithm>

namespace {

// The menu's list of rows is a popup of its own: while it shows, it closes
// with the menu's window, as the window's other menus do (MenuOwnerWatch).
class RowListWatch : public QObject {
public:
    explicit RowListWatch(PopupMenu *menu) : QObject(menu), m_menu(menu)
    {
        menu->view()->window()->installEventFilter(this);
    }
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            m_watch = new MenuOwnerWatch(m_menu->window(), [this] { return closeRows(); }, this);
        else if (event->type() == QEvent::Hide && m_watch)
            m_watch->deleteLater(); // it may be the watch closing the rows
        return false;
    }

private:
    bool closeRows()
    {
        const bool open = m_menu->view()->isVisible();
        if (open)
            m_menu->hidePopup();
        return open;
    }

    PopupMenu *m_menu;
    QPointer<MenuOwnerWatch> m_watch;
};

} // namespace

PopupMenu::PopupMenu(QWidget *parent) : QComboBox(parent)
{
    new RowListWatch(this);
    connect(this, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_quiet)
            ControlEvents::raise(Change);
    });
}

void PopupMenu::AddRow(const QString &text)
{
    // Qt selects the first row added to an empty combo box; the menu does not.
    const int selected = currentIndex();
    m_quiet = true;
    addItem(text);
    setCurrentIndex(selected);
    m_quiet = false;
}

void PopupMenu::AddRows(const QStringList &texts)
{
    const int selected = currentIndex();
    m_quiet = true;
    addItems(texts);
    setCurrentIndex(selected);
    m_quiet = false;
}

void PopupMenu::AddSeparator()
{
    const int selected = currentIndex();
    m_quiet = true;
    insertSeparator(count());
    setCurrentIndex(selected);
    m_quiet = false;
}

void PopupMenu::DeleteAllRows()
{
    m_quiet = true;
    clear();
    m_quiet = false;
}

QString PopupMenu::List(int row) const
{
    if (row < 0 || row >= count())
        throw OutOfBoundsException(QStringLiteral("popup menu row %1").arg(row));
    return itemText(row);
}

void PopupMenu::setListIndex(int row)
{
    if (row < -1 || row >= count())
        throw OutOfBoundsException(QStringLiteral("popup menu row %1").arg(row));
    setCurrentIndex(row);
}

QString PopupMenu::Text() const
{
    ++m_valueReads;
    return currentIndex() < 0 ? QString() : itemText(currentIndex());
}

void PopupMenu::setTextSize(int points)
{
    ControlEvents::setTextSize(this, points);
}

namespace {

// The widest row in the menu's font, with a pixel clear of the field's
// edge on each side.
int widestRow(const QComboBox &menu)
{
    const QFontMetrics m(menu.font());
    int widest = 0;
    for (int i = 0; i < menu.count(); ++i)
        widest = std::max(widest, m.horizontalAdvance(menu.itemText(i)));
    return widest + 2;
}

int fieldWidth(const QComboBox &menu)
{
    QStyleOptionComboBox o;
    o.initFrom(&menu);
    return menu.style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, &menu).width();
}

} // namespace

void PopupMenu::fitRows(int room)
{
    const int frame = width() - fieldWidth(*this);
    resize(std::clamp(widestRow(*this) + frame, width(), std::max(width(), room)), height());
    QFont f = font();
    for (int px = QFontInfo(f).pixelSize(); widestRow(*this) > fieldWidth(*this) && px > 8;) {
        f.setPixelSize(--px);
        setFont(f);
    }
}

void PopupMenu::keyPressEvent(QKeyEvent *event)
{
    const QString key = Keyboard::keyText(*event);
    if (ControlEvents::raise(KeyDown, key))
        return;
    const bool typed = key.size() == 1 && key.at(0).isPrint();
    if (typed) {
        event->ignore(); // to the window, not to Qt's type-ahead
        return;
    }
    QComboBox::keyPressEvent(event);
}
