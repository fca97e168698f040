#pragma once
// The export and import options the database window keeps in its table
// ex_im: for each column, the control that shows the option, its kind, the
// rows of a popup menu and the value a new database stores. Reading and
// writing go through the columns in this order.

#include <QStringList>
#include <QVariant>
#include <vector>

struct ExImOption {
    enum Kind { Check, Popup, Field };
    const char *column;  // column of ex_im
    const char *control; // the control's name in the window
    Kind kind;
    QVariant initial;    // what a new database stores
    QStringList rows;    // a popup menu's rows
    int limit = 0;       // a text field's typing limit
};

const std::vector<ExImOption> &exImOptions();
