#pragma once
// The merged document's categories brought into the open document's tables,
// one kind at a time: a category whose name an open category has (letter
// case ignored, nothing trimmed) is settled with the user in Wmerge, merged
// into that category or renamed and compared again from the first; every
// other one is appended. The answers are made on copies of the open tables,
// so the merge can still stop with nothing changed when the dialog is
// closed; the copies are written back with the records.

#include "platform/Color.h"

#include <QString>

#include <vector>

namespace MergeCategories {

// A copy of one kind's category table: names and colours by number, element
// 0 "No Category", user categories 1..count.
struct Table {
    std::vector<QString> names;
    std::vector<Color> colours;
    int count = 0;
};

// The categories of one kind of the merged document, as read: names and
// colours of its numbers 1..count (a rename is written back into them).
struct Merged {
    std::vector<QString> &names;
    std::vector<Color> &colours;
    int count;
};

// What the dialog shows besides the two categories.
struct Captions {
    QString title;          // "event category duplicate name" or "span category duplicate name"
    QString mergedFileName; // the merged document's file name
    QString openName;       // the open document's name
};

Table eventTable();
Table spanTable();

// Settles the merged categories against the table. catNew gets, for each
// merged number 0..merged.count, the table's number it has become. False
// when the dialog was closed without an answer: the table copy is then
// incomplete and must be dropped.
bool resolve(Table &table, Merged merged, std::vector<int> &catNew, const Captions &captions);

// Record category numbers 1..count rewritten through catNew; a number
// without an element there becomes 0 ("No Category").
void renumber(std::vector<int> &recordCategory, int count, const std::vector<int> &catNew);

// The tables written back into the record store, growing it to fit.
void applyEventTable(const Table &table);
void applySpanTable(const Table &table);

} // namespace MergeCategories
