#pragma once
// The open document in memory. Every window and routine reads and writes these
// values directly; exactly one document is open at a time and the values live
// for the whole run. Record arrays are 1-based (element 0 holds no record, save
// Ssorted[0]); their upper bound stays at least the count and grows in steps
// (EventsRedimension and friends). Note, view and window lists are 0-based.
//
// The date matchers and the date routines of this module live in
// RecordsModule_dateText.h and RecordsModule_dates.h.
//
// The module's routines are split by concern: RecordsModule_dates, _dateText,
// _zones, _digits, _menus, _prompts and _batchDelete. DateTextMatchers holds
// the free-text date matchers made once, for a reader of many texts.

#include "platform/Color.h"
#include "platform/Dictionary.h"
#include "platform/ExtFloat.h"
#include "platform/ExtInteger.h"

#include <QPointer>
#include <QString>
#include <QVariant>

#include <array>
#include <memory>
#include <vector>

class Database;
class FolderItem;
class MenuItem;
class NewTimelineW;
class NewGraph;
class RegEx;
class windowViewPoint;
class ZORVtimezone;

namespace RecordsModule {

// ---- Counts ----
inline int Ecount = 0;          // number of events: indices 1 to Ecount
inline int Scount = 0;          // number of spans: indices 1 to Scount
inline int ECategoryCount = 0;  // number of user event categories (1 to ECategoryCount)
inline int ScategoryCount = 0;  // number of user span categories (1 to ScategoryCount)

// ---- Event arrays (upper bound 50 at start; resized together by EventsRedimension) ----
inline std::vector<QString> Ename(51);     // the event's name
inline std::vector<QString> Etext(51);     // the event's descriptive text
inline std::vector<QString> Estring(51);   // the event's instant as a record date string
inline std::vector<ExtFloat> ESeconds(51); // the event's record seconds: key of order, extent and placement
inline std::vector<int> Esorted(51);       // time order: Esorted[i] is the i-th event by ESeconds (1 = earliest)
inline std::vector<int> Ecategory(51);     // the event's category number into Ecategorys / EcategoryColor
inline std::vector<Color> Ecolor(51, RGB(0, 0, 0));           // the event's colour
inline std::vector<std::shared_ptr<ZORVtimezone>> E_tz(51);   // the event's own zone; empty when none

// ---- Span arrays (upper bound 50 at start; resized together by SpansRedimension) ----
inline std::vector<QString> Sname(51);                 // the span's name
inline std::vector<QString> Stext(51);                 // the span's descriptive text
inline std::vector<std::array<QString, 3>> Sstring(51); // [i][1] start, [i][2] end as record date strings; [i][0] unused
inline std::vector<ExtFloat> Sseconds1(51);            // record seconds of the span's start
inline std::vector<ExtFloat> Sseconds2(51);            // record seconds of the span's end
inline std::vector<int> Ssorted(51);   // start order: Ssorted[i] is the i-th span by Sseconds1; Ssorted[0] the latest-ending span (only while Scount > 0)
inline std::vector<int> SLUB(51);      // end order: SLUB[i] is the i-th span by Sseconds2 (S_findLeastUpperBounds)
inline std::vector<int> Scategory(51); // the span's category number into SCategorys / ScategoryColor
inline std::vector<Color> Scolor(51, RGB(0, 0, 0));    // the span's colour
inline std::vector<Color> scolorinv(51, RGB(0, 0, 0)); // colour of text drawn on the span: getinvertcolor(Scolor[i])
inline std::vector<std::shared_ptr<ZORVtimezone>> S_tz(51); // the span's own zone; empty when none

// ---- Category tables (upper bound 20 at start; category 0 is "No Category") ----
inline std::vector<QString> Ecategorys(21);                  // event category names by number
inline std::vector<Color> EcategoryColor(21, RGB(0, 0, 0));  // event category colours by number
inline std::vector<QString> SCategorys(21);                  // span category names by number
inline std::vector<Color> ScategoryColor(21, RGB(0, 0, 0));  // span category colours by number
inline int ecategorymax = 20; // event categories the table holds before it grows
inline int scategorymax = 20; // span categories the table holds before it grows

// ---- Notes (0-based: notes 0 to the upper bound) ----
inline std::vector<QString> notenames(1); // note names; the notes menu sorts them and filenotes with them
inline std::vector<QString> filenotes(1); // note texts, parallel to notenames

// ---- Media ----
inline Dictionary<QString, QString> MediaDic;       // media key ("E12", "S3") to the record's media string
inline Dictionary<QString, QString> getfileinfodic; // media key + entry kind + entry name to its path or web address
inline int MediaCount = 0;                          // media entries attached to the document's records
// Counts one more media entry. A document may bring the largest count there
// is (a merge adds the stored counts and stops there), so it stays at that.
inline void countMediaEntry()
{
    if (MediaCount < 2147483647)
        ++MediaCount;
}

// ---- Timeline windows, picture windows and saved views (0-based) ----
inline std::vector<NewTimelineW *> w_timeline(1); // open timeline windows: [0] the main one, then the sub-timelines (at most 10 in all)
inline std::vector<std::shared_ptr<NewGraph>> w_LinePics(1); // picture windows made in this run, [0] first (kept after it closes)
inline int w_LinePicsCount = 0;                   // picture windows made in this run (not lowered on close)
inline std::vector<std::shared_ptr<windowViewPoint>> Wviewpoints(1); // saved views 0 to wviewpointscount - 1
inline int wviewpointscount = 0;                  // number of saved views
inline QPointer<NewTimelineW> whichtimelineformedia; // the timeline window whose selected record's media are shown (null once it closes)

// ---- Database connections and hand-over ----
inline std::shared_ptr<Database> T_db;     // the temporary database of window placements, alive for the run
inline std::shared_ptr<FolderItem> T_file; // its file, nameless once the database holds it open
inline bool tempisopened = false;          // the temporary placement database is usable
inline std::shared_ptr<Database> db;       // the timeline database while the database window holds it open
inline bool WdatabaseIsOpened = false;     // the database window is open
inline Dictionary<QString, QVariant> dbRecDic; // ids of database records already added to the open document
inline int DatabaseEcount = 0;             // leading events of the document already stored in the database
inline int DatabaseScount = 0;             // leading spans of the document already stored in the database
inline std::shared_ptr<RegEx> regexMSQ;    // doubles single quotes in text for SQL; statements bind values instead

// ---- Event editor hand-over ----
inline int TheRecordToEdit = 0; // index of the event the event editor shows

// ---- Span auto-update ----
inline Dictionary<QString, QVariant> D_update; // flagged spans: key the index as decimal text, value the index
inline QString D_updateString;                 // the same set as text: "0" then ",<index>" per flagged span

// ---- Date parsing ----
inline bool parse_abbSeting = true;    // numeric dates read month first (false: day first)
inline bool parse_checkForeign = true; // free-text dates are also searched for foreign month names
inline bool parseR_bcFlag = false;     // the last year parse found a number followed by "BC"
inline bool is_abbrev = false;         // the last year parse found a numeric date
// Month abbreviations by month number; [0] repeats "Jan".
inline std::vector<QString> monthstr{"Jan", "Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
// Days of each month by number, February without its leap day; [0] = 0.
inline std::vector<int> DaysInMonth{0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
inline ExtInteger Xone = 1;  // big-integer one (year arithmetic)
inline ExtInteger xzero = 0; // big-integer zero (sign tests of years)

// ---- Search options (from the search dialog) ----
inline bool searchFile = true;           // search the open document
inline bool searchName = true;           // search record names
inline bool searchDescription = true;    // search record descriptions
inline bool searchDataBase = false;      // search the timeline database
inline bool searchRecent = false;        // search the recently used documents
inline bool searchComment = false;       // comment option read by the search of the open document
inline bool searchWholeword = false;     // whole words only
inline bool searchCaseSensitive = false; // letter case must match
inline QString searchstringtext;         // the text as typed
inline QString searchString;             // the search pattern made from the typed text
inline bool searchNotFirstRecent = false; // a document has been opened or saved since the last new document
inline quint64 documentGeneration = 0;    // counts the times the store was emptied for another document (found rows of the open timeline keep it)

// ---- Record lists ----
inline std::vector<Color> Listboxcolor{RGB(200, 255, 255), RGB(255, 200, 255)}; // alternating row backgrounds
inline int listboxcolorcount = 0; // which of the two the row being painted takes

// ---- Run-time category menu items ----
inline int AAEmcount = 0; // "show" items for event categories in the submenu
inline int AREmcount = 0; // "hide" items for event categories
inline int AASmcount = 0; // "show" items for span categories
inline int ARSmcount = 0; // "hide" items for span categories
// Holders of the last item made at run time (category, view, window and stretch items).
inline QPointer<MenuItem> AAEmcat;
inline QPointer<MenuItem> AREmcat;
inline QPointer<MenuItem> AASmcat;
inline QPointer<MenuItem> ARSmcat;
inline QPointer<MenuItem> thenotesdummy; // last item added to the notes submenu

// ---- Other settings and hand-over values ----
inline int NameTextLength = 18;          // most characters of a record name
inline bool Emarginslocked = false;      // the event-name margin of timeline windows is locked
inline Color thenotecolor = RGB(0, 0, 0); // colour of the note boxes a timeline window pops up
inline bool icalGlobalisImporting = false; // an iCalendar import is in progress
inline std::shared_ptr<FolderItem> f_ical;  // the iCalendar file chosen for the import window
inline QString theheldtextfile = QStringLiteral("--1"); // path of the last text file the database import loaded ("--1": none)
inline bool quicktimeisinstalled = false; // movies can be played
inline bool wgetmediaisopen = false;     // the get-media window is open
inline int WgetmediaFacing = 3;          // placement of the get-media sheet in the media viewer (2 or 3)
inline int AxisPicZeroCue = 0;           // axis zero-time mark, handed from a timeline's axis to its picture window
inline int AxisPicZeroTime = 0;          // the mark's second position value

// ---- Growth (new upper bound: -1 gives the initial size, 0 the count plus the step) ----
bool EventsRedimension(int n);
bool SpansRedimension(int n);
bool EventCategoriesRedimension(int n);
bool SpanCategoriesRedimension(int n);

// The index of the span with the latest end (the highest index among equal
// ends), 0 without spans: what every writer of the span order keeps in Ssorted[0].
int latestEndingSpan();

// Rebuilds SLUB, the spans 1 to Scount in ascending order of their end.
void S_findLeastUpperBounds();

// The colour of text drawn on a box of colour c, readable on it.
Color getinvertcolor(const Color &c);
// Its rule for one component x (0 to 255): shifted by shift, wrapping into
// 0..255, inside the band low..high (both ends included), else inverted.
int invertComponent(int x, int low, int high, int shift);

// The store's share of the reset to an empty document: counts, category 0,
// the default note, media, auto-update flags, views and the array sizes.
// The caller has already stored the new main window in w_timeline[0] and
// removed the run-time category items (it reads AAEmcount before this clears it).
void resetToEmptyDocument();

} // namespace RecordsModule
