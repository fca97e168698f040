#include "lists/WSpanCompare.h"

#include "model/RecordsModule.h"
#include "platform/Arrays.h"
#include "timeline/NewTimelineW.h"

WSpanCompare::WSpanCompare()
{
    setSize(500, 400);
}

void WSpanCompare::wakeup(int n)
{
    Windex = n;
    setTitle(QStringLiteral("Span Sizes for ") + deref(at(RecordsModule::w_timeline, n)).Title());
    Show();
}
