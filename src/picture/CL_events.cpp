/*
 * Builds one event label from the record store and the font settings: the short constructor makes
 * a fresh shape and hands it to the other, which fills it.
 */
#include "picture/CL_events.h"

#include "model/GraphicsModule.h"
#include "model/RecordsModule.h"
#include "platform/Arrays.h"

CL_events::CL_events(int position, int recordIndex) : CL_events(position, recordIndex, std::make_shared<StringShape>())
{
}

// label must not be null, since the body writes through it at once.
CL_events::CL_events(int position, int recordIndex, std::shared_ptr<StringShape> label)
    : record(recordIndex), name(std::move(label))
{
    using namespace RecordsModule;
    pxs = position;
    name->TextFont = GraphicsModule::fontnames;
    name->TextSize = GraphicsModule::fontEventsize;
    name->FillColor = at(Ecolor, record);
    name->Text = at(Ename, record);
    seconds = at(ESeconds, record);
}
