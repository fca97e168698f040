#pragma once
// File > Merge after its dialogs: the chosen document read whole into the
// temporary stores and checked, its categories settled with the user, then
// everything applied to the open document in one step (notes, media count,
// views, categories, records, media, auto-update list), the date
// duplicates reported and, at the user's choice, walked in the event
// editor, and the closing steps (menus, media list, name, extent, windows).
//
// A file that cannot be read as a whole timeline document gives "could not
// merge file."; closing the category clash dialog stops the merge. Either
// way the open document is left exactly as it was.
//
// App_merge.cpp asks the save question, shows the merge dialog and refuses a
// merge of the open document into itself, by name and canonical path.

#include "platform/FolderItem.h"

#include <QString>

struct MergeStores;

namespace DocumentMerge {

enum class Result {
    Merged,     // the document now holds both
    Unreadable, // the file could not be read whole ("could not merge file.")
    Cancelled   // the clash dialog was closed: nothing changed
};

// The message of a file that cannot be merged.
inline QString couldNotMergeText() { return QStringLiteral("could not merge file."); }

// Merges the document in `merged` into the open document. openName is the
// open document's name as the command began, for the clash dialog and the
// main window's title when the document has no file.
Result Merge(const FolderItem &merged, const QString &openName);

// The steps, in the order Merge runs them.
// Reads and checks the whole file into s; false when it cannot be merged.
bool readAll(const FolderItem &merged, MergeStores &s, QString *why = nullptr);
// Settles both kinds of categories on copies of the open tables, renumbers
// the merged records and applies the tables; false (nothing applied) when
// the clash dialog was closed.
bool settleCategories(MergeStores &s, const QString &mergedName, const QString &openName);
// Notes, media count, views, records, media, auto-update list, span end order.
void applyStores(const MergeStores &s, const FolderItem &merged);
// "There are n date duplicates." and, on "I will shift the dates", each
// duplicate in turn in the event editor.
void reportDuplicates();
// Menus, media list, "(merged)", extent and timeline windows.
void finish(const FolderItem &merged, const QString &openName);

} // namespace DocumentMerge
