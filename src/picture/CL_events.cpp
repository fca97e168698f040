#include "picture/CL_events.h"

#include "model/GraphicsModule.h"
#include "model/RecordsModule.h"
#include "platform/Arrays.h"

CL_events::CL_events(int position, int recordIndex) : record(recordIndex), name(std::make_shared<StringShape>())
{
    using namespace RecordsModule;
    pxs = position;
    name->TextFont = GraphicsModule::fontnames;
    name->TextSize = GraphicsModule::fontEventsize;
    name->FillColor = at(Ecolor, record);
    name->Text = at(Ename, record);
    seconds = at(ESeconds, record);
}
