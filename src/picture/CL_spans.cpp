/*
 * Builds one span bar by copying the span's label, colours and instants from the record store; the
 * short constructor supplies a new shape to the one that fills it.
 */
#include "picture/CL_spans.h"

#include "model/GraphicsModule.h"
#include "model/RecordsModule.h"
#include "platform/Arrays.h"

CL_spans::CL_spans(int start, int end, int recordIndex) : CL_spans(start, end, recordIndex, std::make_shared<StringShape>())
{
}

// label must point to a shape, as its fields are written unchecked.
CL_spans::CL_spans(int start, int end, int recordIndex, std::shared_ptr<StringShape> label)
    : name(std::move(label)), record(recordIndex)
{
    using namespace RecordsModule;
    px1s = start;
    px2s = end;
    name->TextFont = GraphicsModule::fontnames;
    name->TextSize = GraphicsModule::FontSpanSize;
    name->FillColor = at(Scolor, record);
    name->Text = at(Sname, record);
    invertcolor = at(scolorinv, record);
    seconds1 = at(Sseconds1, record);
    seconds2 = at(Sseconds2, record);
}
