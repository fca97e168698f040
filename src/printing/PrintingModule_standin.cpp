// Stand-ins until printing is built: the page setup confirms a default
// setup at once, and PrintThis keeps what it was asked to print, printing
// nothing. Tests read the request through PrintStandIn.

#include "printing/PrintStandIn.h"
#include "printing/PrintingModule.h"

namespace PrintingModule {

void getpagesetup()
{
    ++PrintStandIn::pageSetups();
    theps = std::make_shared<PrinterSetup>();
    theps->SetupString = thePrintSettings.isEmpty() ? QStringLiteral("default") : thePrintSettings;
    thePrintSettings = theps->SetupString;
}

void PrintThis(int source, int index, bool flag, const std::vector<int> &events, const std::vector<int> &spans,
               const std::shared_ptr<Picture> &picture)
{
    PrintStandIn::last() = {source, index, flag, events, spans, picture, PrintDataForTimelines};
    ++PrintStandIn::count();
}

} // namespace PrintingModule
