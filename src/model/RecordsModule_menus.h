#pragma once
// The record store's routines that rebuild menus from the document or open
// windows: the category show/hide submenus, the notes submenu, the saved-view
// submenu with applying and deleting views, sub-timeline windows, the Edit
// menu items only timeline windows and editors use, the media viewer opener
// and the width of the widest event name a timeline window draws.

#include <QString>

class NewTimelineW;

#include <utility>
#include <vector>

namespace RecordsModule {

// ---- Category show/hide submenus -------------------------------------------

// Removes every per-category item but item 0 from the four category submenus,
// zeroes their counters and leaves every timeline window one shown flag per
// kind (category 0).
void EraseCategoryListMenu();
// Lists the event and span categories in the show and hide submenus in name
// order, each item tagged with its category number, and shows every category
// again in every timeline window. Run after EraseCategoryListMenu.
void UpdateCategoryListMenu();

// ---- Notes submenu ----------------------------------------------------------

// Sorts the notes by name, each text moving with its name, and lists them in
// the "use note" submenu: item k shows note k. Expects the items beyond 0 gone.
void UpdateNoteList();
// Removes the "use note" items 1 to the notes' upper bound.
void EraseNoteList();
// Tells the timeline windows that the notes moved: newIndexOf[old] is the
// note's new index, -1 when it was deleted.
void renumberPanelNotes(const std::vector<int> &newIndexOf);

// ---- Saved views ------------------------------------------------------------

// Lists the saved views in name order in the view submenu, each item tagged
// with the view's position in Wviewpoints; "No Views" when there are none.
void wviewLOAD();
// Applies view `view` to a new sub-timeline window (newWindow true) or to the
// front timeline window. With ten timeline windows open a new window is
// refused with a message.
void abcDoView(int view, bool newWindow);
// Deletes view `view`, marks the document changed and rebuilds the submenu.
void ABCdeleteView(int view);

// ---- Sub-timelines, Edit menu, media, event names --------------------------

// Ten timeline windows are open: no further one may be made.
bool timelineWindowsFull();
// A new sub-timeline window at the end of w_timeline, marked for a rebuild,
// titled "sub n" and listed in the window menu with the command key
// "OPTION-n", n being its position.
NewTimelineW *appendSubTimeline();
// Span s's start and end as the timelines place it: moved into the
// document's zone when the document and the span both carry one (the
// record seconds carry that shift; the stored strings do not).
std::pair<QString, QString> spanRangeAsDrawn(int s);
// Opens span s (1 to Scount) in a new sub-timeline window framed on the
// span and named for it, and shows the window with its settings sheet (no
// new window offered there); refused with a message when ten timeline
// windows are open.
void loadsubtimeline(int s);
// Hides the Edit menu's items that only timeline windows and the record
// editors use.
void closeeditmenus();
// What the media viewer is given for a record: the key twice, the kind word
// ("Event" or "Span"), the record's name and the title "kind: name".
struct MediaViewerRequest {
    QString thesentkey;
    QString typeName;
    QString recordname;
    QString thiskey;
    QString title;
};
// The request for a media key: the kind letter ("E" in either case for an
// event, anything else a span) and the record's number. OutOfBoundsException
// when no such record is stored.
MediaViewerRequest mediaViewerRequest(const QString &key);
// Opens the media viewer on the record of a media key ("E3", "S12") and
// shows the viewer's menu in place of the other window menus.
void DealWithMedia(const QString &key);
// Width in pixels of the widest event name timeline window w draws (its
// stored width while the margins are locked).
int findmaxEname(int w);

// ---- Shared steps -----------------------------------------------------------

// Names in ascending order, letter case ignored, equal names in their given
// order; each with its position in `names`. Positions before `first` are left out.
std::vector<std::pair<QString, int>> inNameOrder(const std::vector<QString> &names, int first, int last);

} // namespace RecordsModule
