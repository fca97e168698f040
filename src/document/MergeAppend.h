#pragma once
// The merged document's events and spans appended to the record store
// after the category step: each keeps its name, text, date strings, own
// colour and own zone, takes its category in the open document's numbers,
// gets its seconds in the open document's zone, and moves its media and
// auto-update flag to its new index. Appended events whose date string an
// event already in the store has (appended ones included) are listed in
// App::dupevents.
//
// The result is the one appending the records one at a time and inserting
// each into the time order gives, in O(n log n): the date strings go into
// a hash set, the arrays grow once, and the appended records are sorted by
// seconds and merged into Esorted and Ssorted, an appended record going
// before existing ones of equal seconds and a later appended one before an
// earlier one.

struct MergeStores;

namespace MergeAppend {

void appendEvents(const MergeStores &s);
void appendSpans(const MergeStores &s);

// The text form of the auto-update list rebuilt from RecordsModule::D_update:
// "0", then "," and each key.
void rebuildUpdateString();

} // namespace MergeAppend
