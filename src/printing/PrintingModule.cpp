#include "printing/PrintingModule.h"

#include "platform/Arrays.h"
#include "platform/Dialogs.h"
#include "platform/PrinterSetup.h"

namespace PrintingModule {

void storeprintsettings()
{
    const PrinterSetup &ps = deref(theps.get());
    theVRdpi = ps.VerticalResolution();
    theHRdpi = ps.HorizontalResolution();
    theHeight = ps.Height() - 1;
    theWidth = ps.Width() - 1;
    thePageHeight = ps.Height();
    thePageWidth = ps.Width();
    thePrintSettings = ps.SetupString();
}

// A cancelled dialog stores nothing: the values of the last store stay,
// while theps is the new setup carrying the stored string.
void getpagesetup()
{
    theps = std::make_shared<PrinterSetup>();
    const int cap = P_resolutionHigh ? -1 : 72;
    theps->setMaxResolution(cap, cap);
    if (!thePrintSettings.isEmpty())
        theps->setSetupString(thePrintSettings);
    if (Dialogs::PageSetup(*theps))
        storeprintsettings();
}

bool readyPrinterSetup()
{
    if (thePrintSettings.isEmpty() || !theps) {
        getpagesetup();
        if (thePrintSettings.isEmpty() || !theps)
            return false;
    }
    theps->setSetupString(thePrintSettings);
    return true;
}

} // namespace PrintingModule
