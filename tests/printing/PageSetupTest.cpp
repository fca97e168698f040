// The printer setup and its string, page setup and the printer-setup step
// of the print commands.

#include "PrintingFixture.h"

#include "platform/Dialogs.h"

namespace {

using namespace PrintingModule;

// Checks how page size and resolution pass between a PrinterSetup, its setup string and the
// module's stored globals. The first two tests work on PrinterSetup alone, feeding it strings good
// and damaged. The others run the page setup step with scripted dialog answers, each queued before
// the call that asks for it, then read what the globals hold.
class PageSetup : public PrintingFixture {};

TEST_F(PageSetup, TheSetupStringGivesBackThePageAndResolution)
{
    // Both cases are one printable area of 8 by 10.5 inches: 8 * 72 = 576 and 10.5 * 72 = 756, and
    // at 300 dpi 2400 and 3150.
    struct Case {
        int dpi, width, height;
    } const cases[] = {{72, 576, 756}, {300, 2400, 3150}};
    for (const Case &c : cases) {
        PrinterSetup setup;
        setup.setSetupString(setupString(c.dpi));
        EXPECT_EQ(setup.Width(), c.width) << c.dpi;
        EXPECT_EQ(setup.Height(), c.height) << c.dpi;
        EXPECT_EQ(setup.HorizontalResolution(), c.dpi);
        EXPECT_EQ(setup.VerticalResolution(), c.dpi);
        // The string a setup writes need not equal the one it was given, but reading it back must
        // reproduce it exactly.
        PrinterSetup again;
        again.setSetupString(setup.SetupString());
        EXPECT_EQ(again.SetupString(), setup.SetupString());
        EXPECT_EQ(again.Width(), c.width);
    }
}

TEST_F(PageSetup, ADamagedSetupStringStillGivesAUsableSetup)
{
    const QString base = setupString(72) + QChar('\n');
    // Where base comes first, the bad line follows good values. Margins of 99999 exceed the page,
    // and 999999999999 does not fit a 32-bit int.
    for (const QString &bad : {QString(), QStringLiteral("nonsense"), base + QStringLiteral("resolution=-5"),
                               base + QStringLiteral("resolution=abc"), base + QStringLiteral("margins=1,2"),
                               base + QStringLiteral("margins=-1,0,0,0"), base + QStringLiteral("page=Nowhere"),
                               base + QStringLiteral("margins=99999,99999,99999,99999"),
                               base + QStringLiteral("resolution=999999999999"), QStringLiteral("=\n==\nfile")}) {
        PrinterSetup setup;
        setup.setSetupString(bad);
        EXPECT_GT(setup.Width(), 0) << bad.toStdString();
        EXPECT_GT(setup.Height(), 0) << bad.toStdString();
        EXPECT_GE(setup.HorizontalResolution(), 1);
        EXPECT_LE(setup.HorizontalResolution(), 9600);
    }
    PrinterSetup setup;
    setup.setSetupString(setupString(72) + QStringLiteral("\nmargins=-1,0,0,0"));
    EXPECT_EQ(setup.Width(), 576) << "bad margins keep the ones before";
}

TEST_F(PageSetup, PageSetupStoresAtTheChosenResolutionAndACancelKeepsTheStore)
{
    P_resolutionHigh = false;
    ScriptedDialogs::answerYes(true);
    getpagesetup();
    EXPECT_EQ(theHRdpi, 72);
    EXPECT_EQ(theVRdpi, 72);
    EXPECT_EQ(thePageWidth, theWidth + 1);
    EXPECT_EQ(thePageHeight, theHeight + 1);
    EXPECT_FALSE(thePrintSettings.isEmpty());

    P_resolutionHigh = true;
    ScriptedDialogs::answerYes(true);
    getpagesetup();
    EXPECT_EQ(theHRdpi, 1200) << "a PDF printer's own resolution";

    const QString stored = thePrintSettings;
    // Holding the old setup keeps its address from being reused, so the pointer comparison below
    // really shows a new object.
    const std::shared_ptr<PrinterSetup> before = theps;
    P_resolutionHigh = false;
    ScriptedDialogs::answerYes(false);
    getpagesetup();
    EXPECT_EQ(theHRdpi, 1200) << "cancelled: nothing stored";
    EXPECT_EQ(thePrintSettings, stored);
    EXPECT_NE(theps, before) << "a new setup all the same";
    // The cancelled call leaves theps at 72 while theHRdpi stays 1200, so the two can disagree
    // after a cancel.
    EXPECT_EQ(theps->HorizontalResolution(), 72) << "capped before the dialog";
}

TEST_F(PageSetup, TheApplicationsPageSetupCommandsChooseTheResolution)
{
    ScriptedDialogs::answerYes(true);
    App::_pageSetupscreenresolution_Action();
    EXPECT_EQ(theHRdpi, 72);
    ScriptedDialogs::answerYes(true);
    App::_pageSetupprinterresolution_Action();
    EXPECT_TRUE(P_resolutionHigh);
    EXPECT_EQ(theHRdpi, 1200);
    // One dialog for each command.
    EXPECT_EQ(ScriptedDialogs::shown().size(), 2);
    EXPECT_EQ(ScriptedDialogs::shown()[0].kind, ShownDialog::Kind::PageSetup);
}

} // namespace
