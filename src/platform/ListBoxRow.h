#pragma once
// A list box's row as its model keeps it, for the list box and its column
// fit only (not for the list's users).

#include "platform/ListBox.h"

#include <QColor>
#include <QString>
#include <QVariant>
#include <map>
#include <vector>

// What a cell carries besides its text; most cells have none of it.
struct ListBoxCellExtra {
    QVariant tag;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int alignment = ListBox::AlignDefault;
    QColor color;
};

struct ListBoxRow {
    std::vector<QString> cells;
    QVariant tag;
    std::map<int, ListBoxCellExtra> extras; // by column

    const ListBoxCellExtra *extra(int column) const
    {
        const auto it = extras.find(column);
        return it == extras.end() ? nullptr : &it->second;
    }
};
