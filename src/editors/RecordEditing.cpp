/*
 * Carries dates and categories between an editor's controls and its records, and passes record
 * changes on to other windows. A date string holds six comma-separated fields, year first;
 * fillDateBox splits it into the box, and dateBoxString joins it again through trimYearField and
 * monthDayTime. Category menus get their rows from fillCategoryRows, so anything read from the old
 * rows must be read before it runs. Name and order arrays are read from element 1. After a
 * deletion, timeline and list windows receive a map from old to new indexes, while the flag
 * functions only mark windows.
 */
#include "editors/RecordEditing.h"
#include "model/RecordsModule_batchDelete.h"

#include "app/App.h"
#include "app/AppResources.h"
#include "app/WHelp.h"
#include "editors/addcategories.h"
#include "editors/DateInputCC.h"
#include "lists/SpanList.h"
#include "lists/Window3.h"
#include "media/MediaRefs.h"
#include "model/ParametersModule.h"
#include "model/ParametersModule_extent.h"
#include "model/RecordsModule.h"
#include "picture/NewGraph.h"
#include "platform/ControlEvents.h"
#include "platform/Dialogs.h"
#include "platform/Keyboard.h"
#include "platform/Label.h"
#include "platform/PopupMenu.h"
#include "platform/RadioButton.h"
#include "platform/ShapeControl.h"
#include "platform/TextField.h"
#include "platform/TextHelpers.h"
#include "platform/TimeControl.h"
#include "search/WSearch.h"
#include "search/Wfind.h"
#include "timeline/NewTimelineW.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QTextEdit>
#include <algorithm>
#include <utility>

namespace RecordEditing {

namespace {

// The number field n of a record date string begins with, 0 when none;
// 64-bit, so a long year is not cut.
long long dateField(const QString &date, int n)
{
    // Fields count from 1: in "-44,03,15,00,00,00" field 2 gives 3.
    return Int64(Val(NthField(date, QStringLiteral(","), n)));
}

// A popup row for a 1-based month or day number: -1 for 0 unless the first
// row stands for it, and never past the last row (a record from a damaged
// or imported file may name day 31 of April).
int rowFor(long long number, int rows, bool zeroIsFirstRow)
{
    // An empty popup ends at -1 on either path: rows - 1 here, min(number, 0) - 1 below.
    if (number <= 0)
        return zeroIsFirstRow || rows == 0 ? std::min(0, rows - 1) : -1;
    // Day 31 among 30 rows gives row 29. The clamp is done in 64 bits, so an overlong number is
    // cut down before the cast to int.
    return int(std::min<long long>(number, rows) - 1);
}

} // namespace

// The button has no parent yet; until the caller gives it one, nothing else deletes it.
QPushButton *makeButton(const QString &caption)
{
    auto *b = new QPushButton(caption);
    ControlEvents::setTextSize(b, 12);
    return b;
}

Rectangle *makeSwatch()
{
    const QColor black(0, 0, 0);
    auto *r = new Rectangle;
    r->setFillColor(black);
    r->setBorderWidth(1);
    r->setBorderColor(black);
    return r;
}

Label *makeLabel(const QString &text, int points)
{
    auto *l = new Label(text);
    l->setTextSize(points);
    return l;
}

// For each button the enabled state first, then the visibility.
void setModeButtons(std::initializer_list<QPushButton *> on, std::initializer_list<QPushButton *> off)
{
    for (QPushButton *b : on) {
        b->setEnabled(true);
        b->setVisible(true);
    }
    // Runs second, so a button named in both lists ends disabled and hidden.
    for (QPushButton *b : off) {
        b->setEnabled(false);
        b->setVisible(false);
    }
}

// The names and count are references because the dialog runs in the middle of this call and may
// add a category; the refill has to see the new values.
bool newCategoryChosen(PopupMenu &menu, Window *parent, const QString &cue, int heldRow,
                       const std::vector<QString> &names, const int &count)
{
    const int row = menu.ListIndex();
    const int last = menu.ListCount() - 1;
    // In an empty menu last is -1 and equals the "no row" index, so the row < 0 test is what keeps
    // the dialog from opening there.
    if (row < 0 || row != last)
        return false;
    addcategories *dialog = addcategories::Instance();
    dialog->IsAnEdit = false;
    dialog->shouldiclose = false;
    dialog->STcue()->setText(cue);
    dialog->ShowModalWithin(parent);
    // Closing the dialog does not activate the editor again: the new
    // category must be offered now, not after the user left the window.
    fillCategoryRows(menu, names, count);
    // Selected only after the refill, which deletes every row. last is still the index from before
    // the dialog: with 3 categories it is 6, so a heldRow of 4 is kept, while 6 or -1 falls back
    // to row 0.
    menu.setListIndex(heldRow >= 0 && heldRow < last ? heldRow : 0);
    return true;
}

// The order needs count + 1 elements. With {0, 4, 2, 7} and count 3, 4 leads to 2 and 7 wraps
// round to 4.
int nextInOrder(const std::vector<int> &order, int count, int current)
{
    if (count < 1)
        return current;
    if (order[std::size_t(count)] == current)
        return order[1];
    // Stops before count, as the last element was handled by the wrap above and i + 1 must stay
    // within the order.
    for (int i = 1; i < count; ++i) {
        if (order[std::size_t(i)] == current)
            return order[std::size_t(i + 1)];
    }
    return current;
}

int previousInOrder(const std::vector<int> &order, int count, int current)
{
    // Comes before order[1] is read, which an empty order does not have.
    if (count < 1)
        return current;
    if (order[1] == current)
        return order[std::size_t(count)];
    // Ends at 2, so element 0 is never returned as a record.
    for (int i = count; i >= 2; --i) {
        if (order[std::size_t(i)] == current)
            return order[std::size_t(i - 1)];
    }
    return current;
}

void showHelp(bool zoneShowing, const QString &title, const QString &text)
{
    if (zoneShowing)
        WHelp::ShowText(QStringLiteral("TimeZoneHelp"), Htimezones());
    else
        WHelp::ShowText(title, text);
}

void searchFromDialog()
{
    // The cast gives null both for no visible window and for a front window of another kind; the
    // found window is woken in either case.
    if (Window *front = Window::FrontVisibleWindow(); dynamic_cast<WSearch *>(front))
        front->Close();
    Wfind::Instance()->wakeup(false);
}

bool tabToKeyHandler(QObject *watched, QEvent *event, std::initializer_list<const QObject *> fields,
                     const std::function<bool(const QString &)> &keyDown)
{
    if (event->type() != QEvent::KeyPress || std::find(fields.begin(), fields.end(), watched) == fields.end())
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    // Qt reports Shift-Tab as Key_Backtab, so both keys are tested.
    if (key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab)
        return false;
    // Stays false unless keyDown returns true, so a handler that does not finish leaves the key to
    // its usual handling.
    bool taken = false;
    const QString text = Keyboard::keyText(*key);
    Application::guarded([&] { taken = keyDown(text); });
    return taken;
}

void fillCategoryRows(PopupMenu &menu, const std::vector<QString> &names, int count)
{
    menu.DeleteAllRows();
    menu.AddRow(QStringLiteral("No Category"));
    menu.AddSeparator();
    // Bounded by both count and the array's size, so a names array shorter than count + 1 gives
    // fewer rows instead of a read past its end.
    for (int i = 1; i <= count && i < int(names.size()); ++i)
        menu.AddRow(names[std::size_t(i)]);
    menu.AddSeparator();
    menu.AddRow(QStringLiteral("New Category"));
}

int selectCategoryRow(PopupMenu &menu, const std::vector<QString> &names, int count, int k)
{
    if (menu.ListCount() != count + 4) // "No Category", "New Category", two separators
        fillCategoryRows(menu, names, count);
    // The row test covers a menu that came out shorter than count promises.
    if (k < 0 || k > count || categoryRow(k) >= menu.ListCount())
        k = 0;
    menu.setListIndex(categoryRow(k));
    return k;
}

int refillKeepingCategory(PopupMenu &menu, const std::vector<QString> &names, int count)
{
    // The row, its name and the old count are taken before the refill wipes them out.
    const int row = menu.ListIndex();
    const int shown = categoryOfRow(row);
    const QString name = shown > 0 ? menu.List(row) : QString();
    const int countBefore = std::max(0, menu.ListCount() - 4); // less "No Category", "New Category", two separators
    fillCategoryRows(menu, names, count);
    if (shown == 0)
        return 0;
    // If category 2 of 4 is deleted while 3 is shown, count 3 is below 4 and the search by name
    // below returns 2. Without a loss the number is kept, so a renamed category stays selected.
    if (count >= countBefore)
        return shown <= count ? shown : 0;
    // Categories went: the ones after a deleted category moved down.
    for (int k = 1; k <= count && k < int(names.size()); ++k) {
        // Of several categories with the same name, the lowest number wins.
        if (names[std::size_t(k)] == name)
            return k;
    }
    return 0;
}

QString trimYearField(DateInputCC &box)
{
    TextField *year = box.EFyear();
    QString digits = year->Text();
    // "0044" becomes "44"; "000" becomes empty and then "0".
    while (digits.startsWith(QLatin1Char('0')))
        digits.remove(0, 1);
    if (digits.isEmpty())
        digits = QStringLiteral("0");
    // An unchanged year is not written back, which leaves the field untouched.
    if (digits != year->Text())
        year->setText(digits);
    return digits;
}

QString monthDayTime(const DateInputCC &box)
{
    const TimeControl *t = box.TC1();
    // The popups' zero-based rows are passed as they are; no 1 is added here.
    return u',' + ParametersModule::GetMonthOrDay(box.PMmonths()->ListIndex()) + u','
           + ParametersModule::GetMonthOrDay(box.PMday()->ListIndex()) + u','
           + ParametersModule::GetTime(t->Hours()) + u',' + ParametersModule::GetTime(t->Minutes()) + u','
           + ParametersModule::GetTime(t->Seconds());
}

QString dateBoxString(DateInputCC &box)
{
    // Trimmed first, because the year 0 test compares with exactly "0" and would miss "000". A BC
    // year of "0044" gives a string starting "-44,".
    const QString digits = trimYearField(box);
    const bool bc = !box.RBad()->Value() && digits != QLatin1String("0");
    return (bc ? QStringLiteral("-") : QString()) + digits + monthDayTime(box);
}

void fillDateBox(DateInputCC &box, const QString &date, bool zeroIsFirstRow)
{
    const QString year = NthField(date, QStringLiteral(","), 1);
    const bool bc = year.startsWith(QLatin1Char('-'));
    box.EFyear()->setText(bc ? year.mid(1) : year);
    box.RBad()->setValue(!bc);
    box.RBbc()->setValue(bc);
    PopupMenu *months = box.PMmonths();
    months->setListIndex(rowFor(dateField(date, 2), months->ListCount(), zeroIsFirstRow));
    // Stays after the month is set: a row count read earlier would still be that of the previous
    // month.
    PopupMenu *days = box.PMday();
    days->setListIndex(rowFor(dateField(date, 3), days->ListCount(), zeroIsFirstRow));
    TimeControl *t = box.TC1();
    t->setHours(Int32(dateField(date, 4)));
    t->setMinutes(Int32(dateField(date, 5)));
    t->setSeconds(Int32(dateField(date, 6)));
}

bool yearTakesZone(const QString &date)
{
    const QString year = NthField(date, QStringLiteral(","), 1);
    return !year.startsWith(QLatin1Char('-')) && Val(year) >= 10;
}

bool refuseZone(DateInputCC &box, Window *parent)
{
    // The same limit as yearTakesZone, but read from the live controls, so a year not yet saved
    // counts. On true the message has already been shown.
    if (Val(box.EFyear()->Text()) >= 10 && !box.RBbc()->Value())
        return false;
    MessageDialog d;
    d.icon = MessageDialog::Note;
    d.Message = QStringLiteral("No timezones for year < 10 AD");
    d.ActionButton = {QStringLiteral("OK"), true};
    Dialogs::ShowMessageDialog(d, parent);
    return true;
}

void pickColour(Rectangle &swatch, Window *parent)
{
    // The picker's result is not examined: c starts as the present colour and is written back
    // either way.
    Color c = swatch.FillColor();
    Dialogs::SelectColor(c, QStringLiteral("select a color"), parent);
    swatch.setFillColor(c);
}

bool inside(const QWidget *control, int x, int y)
{
    const QRect r = control->geometry();
    // Uses left + width because QRect::right() is one less. For left 10 and width 20, x from 11 to
    // 29 is inside.
    return r.left() < x && x < r.left() + r.width() && r.top() < y && y < r.top() + r.height();
}

void flagTimelineWindows()
{
    for (NewTimelineW *w : RecordsModule::w_timeline) {
        if (w)
            w->z1ParametersHaveChanged = true;
    }
}

void followDeletion(bool spans, const std::vector<int> &newIndex)
{
    for (NewTimelineW *w : RecordsModule::w_timeline) {
        if (w)
            w->followDeletion(spans, newIndex);
    }
    // The cast gives both choices the common type RecordList, so one call serves either list; null
    // means no such list was found.
    RecordList *list = spans ? static_cast<RecordList *>(SpanList::Find()) : Window3::Find();
    if (list)
        list->followDeletion(newIndex);
}

void flagPictureWindows()
{
    for (const auto &g : RecordsModule::w_LinePics) {
        if (g)
            g->my911 = true;
    }
}

void flagFoundWindows(bool spans)
{
    for (int i = 0; i < Window::WindowCount(); ++i) {
        // The conditional picks the member itself, so one flag is set and the other keeps its
        // value.
        if (auto *found = dynamic_cast<Wfind *>(Window::WindowAt(i)))
            (spans ? found->spanschanged : found->eventschanged) = true;
    }
}

void showWholeTimeline()
{
    // Has to succeed before TLStart and TLEnd are used below.
    if (!ParametersModule::FindGlobalEndpoints())
        return;
    const auto &windows = RecordsModule::w_timeline;
    if (NewTimelineW *main = windows.empty() ? nullptr : windows[0])
        main->Wakemeup(ParametersModule::TLStart, ParametersModule::TLEnd, false, QStringLiteral("main: ") + App::fname);
}

void renumberMedia(bool span, int n)
{
    // Record n leaves; every later record moves down one.
    RecordsModule::renumberMediaKeys(span, RecordsModule::indexMapAfterDeleting({n}, n));
}

} // namespace RecordEditing
