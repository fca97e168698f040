#pragma once
// What a timeline window's Return key sets in the event list (Window3) and
// the span list (SpanList): the timeline the list serves, the row to bring
// forward (the record's place in time order, from 0) and, with Option held,
// that the list shows its sub-list. The list windows derive from it; the
// timeline finds an open one by its class name.

class TimelineListLink {
public:
    virtual ~TimelineListLink() = default;

    // The timeline window's index in RecordsModule::w_timeline; -1, the whole
    // document, until a timeline window names itself.
    int Windex = -1;
    bool MessageFrom = false; // a timeline window set the fields
    int AV = 0;               // the row of the record, from 0
    bool subIsShowing = false;
};
