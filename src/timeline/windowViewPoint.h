#pragma once
// A saved view of a timeline window. The document keeps its views in
// RecordsModule::Wviewpoints, shared by reference (std::shared_ptr).
// Only the name is held so far; the range, margins, filters, axis settings and
// stamps join it with the code that saves and applies views.

#include <QString>

class windowViewPoint {
public:
    QString name; // the view's name, shown in the saved-view menu
};
