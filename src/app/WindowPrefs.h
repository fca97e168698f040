#pragma once
// The window placement row: one row of table windowprefs in the temporary
// database (RecordsModule::T_db), holding the last top, left, height and width
// of the windows whose placement travels with the document, and the
// placement texts of the picture window and its text window. App::createtemp
// makes it at start-up in a temporary file that loses its name at once, so
// nothing of it outlives the run; App::Event_Close closes it at the end.
//
// A remembered window applies its columns when it opens (and, for some, when
// it is activated) while its apply flag in App is set, and stores them when
// it closes. Nothing happens while the database is not open
// (RecordsModule::tempisopened false). Database failures show the database's
// message and leave the window where it is.

#include <QSize>
#include <QString>
#include <memory>

class RecordSet;
class Window;

namespace WindowPrefs {

// The statement that makes the table; its 41 columns are read by name only.
extern const QString CreateTable;

// A window's columns; height and width are null for windows that keep only
// their top and left. Named rather than positional, since the category
// window's width column comes before its height.
struct Columns {
    const char *top;
    const char *left;
    const char *height = nullptr;
    const char *width = nullptr;
};

inline constexpr Columns EventEditor{"window1T", "window1L"};
inline constexpr Columns SpanEditor{"window2T", "window2L"};
inline constexpr Columns EventList{"window3T", "window3L", "window3H", "window3W"};
inline constexpr Columns SpanList{"spanlistT", "spanlistL", "spanlistH", "spanlistW"};
inline constexpr Columns Categories{"wcategoriesT", "wcategoriesL", "wcategoriesH", "wcategoriesW"};
inline constexpr Columns GlobalSettings{"wglobalsettingsT", "wglobalsettingsL"};
inline constexpr Columns GetMedia{"wgetmediaT", "wgetmediaL"};
inline constexpr Columns ShowMedia{"wshowmediaT", "wshowmediaL", "wshowmediaH", "wshowmediaW"};
inline constexpr Columns MediaList{"wmedialistT", "wmedialistL", "wmedialistH", "wmedialistW"};

// The text columns of the picture window ("NG,...") and its text window ("NGT,...").
inline const QString PictureColumn = QStringLiteral("NGraph");
inline const QString PictureTextColumn = QStringLiteral("NGtext");

// The row, positioned on it; nil (after showing the database's message)
// when the selection failed or the database is not open. A record set at its
// end means the table has no row.
std::shared_ptr<RecordSet> selectRow();

// Places w from its columns when the database is open and applyFlag is set;
// clearFlag clears the flag first (the editors apply a loaded row only once).
// True when w was placed.
bool applyPlacement(Window &w, const Columns &columns, bool &applyFlag, bool clearFlag = false);
// Writes w's present placement into its columns and sets applyFlag, so
// that w reopens where it was closed; true when the row was there and took
// the placement. A valid size is stored instead of w's.
bool storePlacement(const Window &w, const Columns &columns, bool &applyFlag, QSize size = QSize());

// prefix (e.g. "NG") followed by w's top, left, height and width, joined by ",".
QString placementText(const QString &prefix, const Window &w);
// Places w from a placement text of exactly five fields; any other text is
// ignored. True when w was placed.
bool applyPlacementText(Window &w, const QString &text);
// The text of a text column, empty when there is none.
QString readText(const QString &column);
// Writes a text column of the row.
void storeText(const QString &column, const QString &text);

} // namespace WindowPrefs
