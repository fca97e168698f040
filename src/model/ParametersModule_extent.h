#pragma once
// The timeline extent: ParametersModule::TLStart and TLEnd, the record date
// strings of the earliest start and the latest end of all records, each
// written in the document's time zone.

namespace ParametersModule {

// Recomputes TLStart and TLEnd from the ends of the record store's time
// orders (Esorted, Ssorted with its element 0, the record seconds), which
// the caller has brought up to date. Ties between an event and a span go to
// the event. Each end is shifted by its own record's zone.
// - No records: "No Data" is shown; nothing changes; false.
// - Both ends equal as text (one event, events or spans at one instant):
//   the extent is stored, "All events on one Point" is shown; false.
// - Otherwise the span end order is rebuilt, the main timeline window is
//   flagged for rebuilding when either end moved, and the result is true.
bool FindGlobalEndpoints();

} // namespace ParametersModule
