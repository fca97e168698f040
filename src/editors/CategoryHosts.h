#pragma once
// What the category dialog needs of the two windows that can lie behind it
// besides the editors and the category list: the database window takes a
// new category name into the timeline database, and the iCalendar import
// window keeps a category list of its own. The database window and the
// import window each implement one of these; the dialog knows the window
// behind it by the interface it has, so the editors depend on neither folder.

#include "platform/Color.h"

#include <QString>
#include <vector>

class PopupMenu;
class Rectangle;

// The database window's side.
class DatabaseCategoryHost {
public:
    virtual ~DatabaseCategoryHost() = default;
    // Adds the name to the database's categories unless it is there already
    // (the name travels as a bound parameter, never as SQL text).
    virtual void CategoryNewProcess(const QString &name) = 0;
};

// The iCalendar import window's side: its category list, parallel names and
// colours, element 0 "No Category".
class ImportCategoryHost {
public:
    virtual ~ImportCategoryHost() = default;
    std::vector<QString> icategorys{QStringLiteral("No Category")}; // import category names
    std::vector<Color> icatcolors{Color()};                         // their colours, by the same index
    int icatcount = 0;                                              // categories after "No Category"
    virtual PopupMenu *PopupMenu1() const = 0;  // the import's category popup
    virtual Rectangle *Rectangle1() const = 0;  // the swatch of the chosen import category
};
