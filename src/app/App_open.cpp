// Start-up: the application's open event and its second half, which give
// every module value its start-of-run default, make the main timeline window,
// the temporary placement database and the dialogs, and read the preferences.
#include "app/App.h"

#include "app/Menu.h"
#include "dialogs/WsplashScreen.h"
#include "model/GraphicsModule.h"
#include "model/ParametersModule.h"
#include "model/RecordsModule.h"
#include "model/RecordsModule_dateText.h"
#include "platform/Arrays.h"
#include "platform/FileType.h"
#include "platform/MoviePlayer.h"
#include "platform/RegEx.h"
#include "printing/PrintingModule.h"
#include "platform/ArcShape.h"
#include "platform/CurveShape.h"
#include "platform/OvalShape.h"
#include "platform/Picture.h"
#include "platform/RectShape.h"
#include "platform/StringShape.h"
#include "timeline/NewTimelineW.h"

#include "platform/FontList.h"
#include <QGuiApplication>
#include <QScreen>

namespace {

constexpr qsizetype maxDebugString = 4096; // characters the set-up trace keeps

// The text-measuring picture and the shapes the drawing routines reuse.
void makeDrawingScratch()
{
    using namespace GraphicsModule;
    TextBuffer = Picture::Make(20, 300, 2);
    aStr = std::make_shared<StringShape>();
    aLine = std::make_shared<CurveShape>();
    arect = std::make_shared<RectShape>();
    acircle = std::make_shared<OvalShape>();
    aArc = std::make_shared<ArcShape>();
}

// The concrete name of the system font, which the drawing fonts start from,
// as the loading notice's text area shows it; the notice goes at once.
QString systemFontName()
{
    WsplashScreen *notice = WsplashScreen::Instance();
    notice->Show();
    const QString name = notice->selectedFontName();
    notice->Close();
    return name;
}

void setListAndSearchDefaults()
{
    using namespace RecordsModule;
    Listboxcolor = {RGB(200, 255, 255), RGB(255, 200, 255)};
    ParametersModule::BlurSeekRange = 2;
    searchFile = true;
    searchName = true;
    searchDescription = true;
    WgetmediaFacing = 3;
    App::RecentFilesMax = 10;
    App::RecentFilesIncludeMerge = true;
}

void setAxisAndPrintDefaults()
{
    using namespace GraphicsModule;
    AxisHashWidthDefault = 30;
    AxisColor = RGB(100, 100, 100);
    BCColor = RGB(180, 100, 100);
    ADColor = RGB(100, 100, 180);
    DoTheCircle = true;
    fontAxisSize = 9;
    ParametersModule::AxisResYearFile = 4;
    ParametersModule::AxisResMonthFile = 3;
    ParametersModule::AxisResDayFile = 36;
    ParametersModule::AxisResHourFile = 4;
    ParametersModule::AxisResMinFile = 4;
    PrintingModule::ptime = true;
    PrintingModule::pdescriptions = true;
}

// Window menus hidden, the Edit menu's window groups hidden and the stretch
// factors 2 to 5 added; the last stretch item is held like the category items.
void prepareMenus()
{
    MenuPrepareAtOpen();
    RecordsModule::AASmcat = StretchLineX1(4);
}

// Doubles single quotes, for text shown as it would stand in SQL; the
// program's own statements bind their values and need no quoting.
std::shared_ptr<RegEx> quoteDoubler()
{
    auto rx = std::make_shared<RegEx>();
    rx->SearchPattern = QStringLiteral("[']");
    rx->ReplacementPattern = QStringLiteral("''");
    rx->Options.ReplaceAllMatches = true;
    rx->Options.Greedy = true;
    return rx;
}

void findTimelineDatabase()
{
    App::databaseexists = false;
    const FolderItemPtr documents = SpecialFolder::Documents();
    const FolderItemPtr file = documents ? documents->Child(QStringLiteral("ZORVdatabase")) : nullptr;
    if (file && file->Exists()) {
        App::fdatabase = file;
        App::databaseexists = true;
    }
}

void makeDocumentContainers()
{
    using namespace RecordsModule;
    dbRecDic = {};
    D_update = {};
    MediaDic = {};
    getfileinfodic = {};
}

void makeDialogs()
{
    App::dlg = FileDialog{};
    App::dlg.PromptText = QStringLiteral("Name");
    App::dlg.Title = QStringLiteral("Save File");
    App::dlg.Filters = FileTypeSet::Registered().Filters(QStringLiteral("ZORVdocument"));
    App::dlgO = FileDialog{};
}

int screenDepth()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->depth() : 32;
}

// The free-text date matchers, made empty and then given their patterns.
void makeDateMatchers()
{
    using namespace RecordsModule;
    rchop = std::make_shared<RegEx>();
    monthstr = {"Jan", "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    redim(R_months, 12);
    redim(R_english, 12);
    for (int i = 1; i <= 12; ++i) {
        R_months[i] = std::make_shared<RegEx>();
        R_english[i] = std::make_shared<RegEx>();
    }
    R_english[0] = std::make_shared<RegEx>();
    for (auto *m : {&rx, &r_xs, &rxMON, &R_X, &r_x1})
        *m = std::make_shared<RegEx>();
    InitializeR_months();
}

// The short numeric date typed into a quick-entry field: d/d/ and a year of
// 1 to 11 digits, the shorter years followed by a blank; and h:m[:s].
void makeQuickDateMatchers()
{
    QStringList dates;
    for (int digits = 1; digits <= 11; ++digits) {
        dates << QStringLiteral("\\d\\d?[/]\\d\\d?[/][ ]*") + QStringLiteral("\\d").repeated(digits)
                + (digits < 11 ? QStringLiteral(" ") : QString());
    }
    RecordsModule::Rquick = std::make_shared<RegEx>();
    RecordsModule::Rquick->SearchPattern = dates.join(QLatin1Char('|'));
    RecordsModule::rquickT = std::make_shared<RegEx>();
    RecordsModule::rquickT->SearchPattern = QStringLiteral("(\\d\\d?[:]\\d\\d?[:]?\\d{0,2}) ");
}

void setPrintDefaults()
{
    PrintingModule::pnotesAtTop = true;
    PrintingModule::pusenotes = true;
    PrintingModule::PVplacement = 1;
    PrintingModule::phPlacement = 1;
    PrintingModule::pmagnification = 0.99;
}

void setInversionDefaults()
{
    using namespace GraphicsModule;
    CinvertRED = CinvertGreen = CinvertBlue = 85;
    cinvertpercentR = cinvertpercentG = cinvertpercentb = 20;
    RecordsModule::thenotecolor = RGB(0, 0, 0);
    setInvertBands();
}

// The font names come from the system font once per run; the sizes every time.
void setFontDefaults()
{
    using namespace GraphicsModule;
    if (!fontinitializedone) {
        fontZORVsys = ParametersModule::system_font;
        fontaxis = fontboxes = fontnames = fontZORVsys;
        fontinitializedone = true;
    }
    fontboxsize = 10;
    fontEventsize = 9;
    FontSpanSize = 10;
}

} // namespace

void App::Event_Open()
{
    ParametersModule::system_font = systemFontName();
    setListAndSearchDefaults();
    prepareMenus();
    setAxisAndPrintDefaults();
    LoadPreferences();
    RecordsModule::NameTextLength = 18;
    LoopTheWindows = false;
    RecordsModule::theheldtextfile = QStringLiteral("--1");
    RecordsModule::regexMSQ = quoteDoubler();
    findTimelineDatabase();
    RecordsModule::tempisopened = createtemp();
    Do_on_open();
    programisopened = true;
}

void App::Do_on_open()
{
    NewTimelineW::MakeMain();
    makeDrawingScratch();
    GraphicsModule::exF1 = ExtFloat();
    GraphicsModule::exF2 = ExtFloat();
    makeDocumentContainers();
    makeDialogs();
    RecordsModule::Xone = ExtInteger(1);
    RecordsModule::xzero = ExtInteger(0);
    RecordsModule::Emarginslocked = false;
    RecordsModule::quicktimeisinstalled = MoviePlayer::PlaybackInstalled();
    theerrorapp = QStringLiteral("A1");
    GraphicsModule::thecolordepth = screenDepth();
    GraphicsModule::canitspeek = true;
    // Seconds per unit, the axis units and their names, RadToDeg, 0 and 1.
    ParametersModule::initTimeConstants();
    // The calendar numbers too: the editors count the day of the year with
    // them before any document was made or opened.
    ParametersModule::resetDateConstants();
    makeDateMatchers();
    RecordsModule::parse_checkForeign = true;
    RecordsModule::DaysInMonth = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    setPrintDefaults();
    theFileIsChanged = false;
    theErrorIsIt = false;
    theErrorTriedSavefile = false;
    RecordsModule::parse_abbSeting = true;
    // Extended precision needs no set-up: ExtFloat always carries 104 bits
    // and writes 26 significant digits.
    setInversionDefaults();
    setFontDefaults();
    makeQuickDateMatchers();
    // A document handed over during start-up waited for all of the above.
    if (isAclickedfile) {
        isAclickedfile = false;
        prefileopen(1, deref(f).AbsolutePath());
    }
}

void App::Event_Activate()
{
    theerrorapp = QStringLiteral("A33");
}

void App::Event_Deactivate()
{
    theerrorapp = QStringLiteral("A55");
}

bool App::fontavailable(const QString &name)
{
    return FontList::indexOf(name) >= 0;
}

void App::debugdo(int n)
{
    ++debugCount;
    const QString line = QLatin1Char('\r') + QString::number(debugCount) + QStringLiteral(".   Window ")
        + QString::number(n);
    // Every zoom and scroll sets a window up: a trace of all of them would
    // grow for as long as the program runs, so it keeps its latest lines.
    if (debugString.size() + line.size() > maxDebugString) {
        const qsizetype cut = debugString.indexOf(QLatin1Char('\r'), debugString.size() + line.size() - maxDebugString);
        debugString.remove(0, cut < 0 ? debugString.size() : cut);
    }
    debugString += line;
}
