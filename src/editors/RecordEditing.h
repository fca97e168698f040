#pragma once
// What the event editor and the span editor do alike: the category popup's
// rows, a date box read into and filled from a record date string, the
// zone rule, telling other windows that records changed, and moving media
// keys when a record is deleted.
//
// Also the control makers, the mode buttons, stepping through an order, help,
// find and the flags for other windows.

#include "platform/Application.h"

#include <QPushButton>
#include <QString>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

class DateInputCC;
class Label;
class PopupMenu;
class QWidget;
class Rectangle;
class Window;

namespace RecordEditing {

// ---- Controls the editors make alike -------------------------------------------------
// A member of a control array: the control and its index in the array.
template <class Base> class IndexedControl : public Base {
public:
    template <class... Args>
    explicit IndexedControl(int index, Args &&...args) : Base(std::forward<Args>(args)...), Index(index) {}
    const int Index;
};
// The element at index, null outside the array.
template <class T> T *element(const std::vector<T *> &array, int index)
{
    return index >= 0 && index < int(array.size()) ? array[std::size_t(index)] : nullptr;
}
QPushButton *makeButton(const QString &caption); // 12 points
Rectangle *makeSwatch();                         // black fill and border
Label *makeLabel(const QString &text, int points = 12);
// A button press runs handler on w, guarded like every event.
template <class W> void onClick(W *w, QPushButton *b, void (W::*handler)());
// Binds each named menu item to its handler on w.
template <class W> void addMenuHandlers(W *w, std::initializer_list<std::pair<const char *, bool (W::*)()>> bindings)
{
    for (const auto &[name, handler] : bindings)
        w->addMenuHandler(QString::fromLatin1(name), std::function<bool()>([w, h = handler] { return (w->*h)(); }));
}
// Mode buttons: each of on enabled and shown, each of off disabled and hidden.
void setModeButtons(std::initializer_list<QPushButton *> on, std::initializer_list<QPushButton *> off);

// Tab never reaches a window through Qt's focus chain: a Tab or Shift-Tab
// pressed in one of fields goes to keyDown first; true when it took it.
bool tabToKeyHandler(QObject *watched, QEvent *event, std::initializer_list<const QObject *> fields,
                     const std::function<bool(const QString &)> &keyDown);

// ---- Category popup -----------------------------------------------------------
// Rows: 0 "No Category", 1 a separator, k + 1 category k, then a separator
// and "New Category" last.
inline int categoryRow(int k) { return k == 0 ? 0 : k + 1; }
// The category a row stands for; the separator and no row mean none.
inline int categoryOfRow(int row) { return row <= 1 ? 0 : row - 1; }
// Fills the rows from names 1..count.
void fillCategoryRows(PopupMenu &menu, const std::vector<QString> &names, int count);
// Fills the rows again, as another window may have added, renamed or
// deleted categories, and returns the number the category the menu showed
// has now: the same number while no category went, else the category of
// its name; one deleted, or none shown, is 0.
int refillKeepingCategory(PopupMenu &menu, const std::vector<QString> &names, int count);
// Selects category k's row (k outside the list: "No Category") and returns
// the category shown. Rows that are not the list's are made afresh first:
// categories come while an editor waits hidden (a merge adds its own).
int selectCategoryRow(PopupMenu &menu, const std::vector<QString> &names, int count, int k);
// When the last row ("New Category") is chosen: the category dialog for cue
// ("addEventCategory", "addSpanCategory") modal on parent, then the rows
// made again from names 1..count (with the category added, if any) and the
// menu back at heldRow (the first row when heldRow is no category row).
// True when the row was "New Category".
bool newCategoryChosen(PopupMenu &menu, Window *parent, const QString &cue, int heldRow,
                       const std::vector<QString> &names, const int &count);

// ---- Date box and record date string ---------------------------------------------
// Drops the leading zeros of the box's year field ("0" when none is left;
// the field shows the result) and returns the digits.
QString trimYearField(DateInputCC &box);
// ",MM,DD,hh,mm,ss" from the box's month, day and time ("00" for none).
QString monthDayTime(const DateInputCC &box);
// The box as a record date string, its year field trimmed. Year 0 is not
// before the common era, so it never gets a minus sign.
QString dateBoxString(DateInputCC &box);
// A record date string into the box: year and era, month (so the day rows
// fit it), day and time. A month or day of 0 selects the first row when
// zeroIsFirstRow, else no row; a day beyond the month selects its last day.
void fillDateBox(DateInputCC &box, const QString &date, bool zeroIsFirstRow);
// Whether a record date string's year may carry a zone: years before 10 AD
// and every BC year have none.
bool yearTakesZone(const QString &date);

// ---- Controls -------------------------------------------------------------------------
// Years before 10 AD, and every BC year, take no zone: says so (true) when
// the box shows one of them.
bool refuseZone(DateInputCC &box, Window *parent);
// The colour picker on a swatch; a cancelled picker leaves its colour.
void pickColour(Rectangle &swatch, Window *parent);
// Strictly inside the control's frame, in window coordinates.
bool inside(const QWidget *control, int x, int y);

// ---- Stepping through a time order --------------------------------------------------------
// The record after current in order[1..count] (the first after the last),
// and the one before it (the last before the first); current itself when
// the order does not hold it.
int nextInOrder(const std::vector<int> &order, int count, int current);
int previousInOrder(const std::vector<int> &order, int count, int current);

// ---- Help and find ---------------------------------------------------------------------------
// The help window with the zone help while zoneShowing, else with title and text.
void showHelp(bool zoneShowing, const QString &title, const QString &text);
// The search dialog confirmed: it closes and the found window searches anew.
void searchFromDialog();

// ---- Telling other windows ------------------------------------------------------------
void flagTimelineWindows();  // each rebuilds at its next activation
void flagPictureWindows();   // each warns that it is out of date
void flagFoundWindows(bool spans); // each searches again at its next activation
// Records of one kind went (newIndex: each old index's new one, 0 for a
// deleted one): every timeline window's list of shown records and the open
// list window of that kind follow at once, wherever the deletion was made.
void followDeletion(bool spans, const std::vector<int> &newIndex);
// The main timeline window over the whole extent of the document; when the
// extent cannot be found its routine has said why, and nothing more shows.
void showWholeTimeline();

// ---- Deleting -----------------------------------------------------------------------------
// The media of record n (a span when span) go, and those of every later
// record of that kind move down one index, path entries with them. Every
// change is worked out before any is made, and an entry without a path
// entry is skipped, so the dictionaries never end half renumbered.
void renumberMedia(bool span, int n);

// Removes element n and appends a blank one, so the array keeps its size.
template <class T> void removeElement(std::vector<T> &v, int n, T blank)
{
    v.erase(v.begin() + n);
    v.push_back(std::move(blank));
}

template <class W> void onClick(W *w, QPushButton *b, void (W::*handler)())
{
    QObject::connect(b, &QPushButton::clicked, w, [w, handler] { Application::guarded([w, handler] { (w->*handler)(); }); });
}

} // namespace RecordEditing
