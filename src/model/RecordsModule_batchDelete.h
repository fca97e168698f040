#pragma once
// Deleting many events or spans at once. The end state is the one that
// deleting them one at a time from the highest index gives: every record
// array closes up, the time order and every index kept elsewhere (media
// keys, the span auto-update list, the database's leading counts, the record
// the event editor shows, the merge's duplicate list) move down past the
// deleted records and forget them, as do the open list windows and the
// timeline windows' lists of shown records. The work is one pass over each
// array, the extent is found once, and the other windows are flagged once.

#include <vector>

namespace RecordsModule {

// The new index of each old index 0..oldCount after deleting the given
// indices (ascending, distinct, within 1..oldCount): 0 for a deleted one.
std::vector<int> indexMapAfterDeleting(const std::vector<int> &deleted, int oldCount);

// Media keys ("E12", "S3") and their file-info keys of one kind follow
// newIndex (0 drops the record's entries); a key of a record beyond the map
// moves down by the number of records the map drops.
void renumberMediaKeys(bool span, const std::vector<int> &newIndex);

// The span auto-update list after its spans took newIndex (0 drops one; an
// entry naming no span drops too), in ascending order, and D_update rebuilt
// from it.
void renumberAutoUpdateList(const std::vector<int> &newIndex, int oldCount);

// Deletes the events / spans with these indices (any order; repeats and
// indices outside the store are ignored).
void deleteEvents(std::vector<int> indices);
void deleteSpans(std::vector<int> indices);

} // namespace RecordsModule
