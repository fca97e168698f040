// The Print Settings window's behaviour: activation fills the controls
// from the print settings; "Yes" and "No" store them and hide the window;
// the page-flow boxes follow the slider and the placement.

#include "printing/Window4.h"

#include "app/App.h"
#include "app/AppResources.h"
#include "app/WHelp.h"
#include "model/GraphicsModule.h"
#include "model/ParametersModule.h"
#include "platform/CheckBox.h"
#include "platform/DefaultButtons.h"
#include "platform/Dialogs.h"
#include "platform/EventDelivery.h"
#include "platform/FontList.h"
#include "platform/Keyboard.h"
#include "platform/Label.h"
#include "platform/MenuBar.h"
#include "platform/MenuDispatcher.h"
#include "platform/MenuItem.h"
#include "platform/PopupMenu.h"
#include "platform/RadioButton.h"
#include "platform/Slider.h"
#include "platform/TextArea.h"
#include "platform/TextField.h"
#include "printing/PrintingModule.h"

#include <QCoreApplication>
#include <QPointer>
#include <QPushButton>
#include <QTextDocument>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

using namespace PrintingModule;

namespace {

// The margin of each item of the margins menu, in inches.
constexpr float marginOfItem[] = {0.0f, 0.5f, 1.0f};

} // namespace

namespace {

struct PrintTurns {
    bool taken = false;
    std::vector<std::pair<QPointer<QWidget>, std::function<void()>>> waiting;
};

PrintTurns &printTurns()
{
    static PrintTurns turns;
    return turns;
}

} // namespace

namespace {

// A print waiting its turn goes unmade when its window closes first. The
// user is told so: a window hidden by Hide All has no way back but to be
// made again, which closes it unseen, waiting print and all.
class PrintNotMade {
public:
    explicit PrintNotMade(QString title) : m_title(std::move(title)) {}
    ~PrintNotMade()
    {
        if (m_made || !QCoreApplication::instance() || QCoreApplication::closingDown())
            return;
        EventDelivery::later(nullptr, [title = m_title] {
            Dialogs::MsgBox(QStringLiteral("The print of \u201c%1\u201d was not made:").arg(title) + QChar(13)
                            + QStringLiteral("its window closed while the print waited for its turn."));
        });
    }
    PrintNotMade(const PrintNotMade &) = delete;
    PrintNotMade &operator=(const PrintNotMade &) = delete;
    void made() { m_made = true; }

private:
    QString m_title;
    bool m_made = false;
};

} // namespace

bool Window4::waitForTurn(QWidget *window, std::function<void()> print)
{
    PrintTurns &turns = printTurns();
    if (!turns.taken)
        return false;
    auto notice = std::make_shared<PrintNotMade>(window->window()->windowTitle());
    turns.waiting.emplace_back(window, [notice, print = std::move(print)] {
        notice->made();
        print();
    });
    return true;
}

Window4::Turn::Turn()
{
    printTurns().taken = true;
}

Window4::Turn::~Turn()
{
    PrintTurns &turns = printTurns();
    turns.taken = false;
    for (auto &[window, print] : std::exchange(turns.waiting, {}))
        if (window)
            EventDelivery::later(window, std::move(print));
}

bool Window4::askWithin(Window *window)
{
    QPointer<Window4> sheet(Instance());
    sheet->answered = false;
    sheet->ShowModalWithin(window);
    return sheet && sheet->answered;
}

void Window4::Event_Activate()
{
    theflag = true;
    App::theErrorWindow += QStringLiteral("+") + QStringLiteral("15");
    setTitle(QStringLiteral("Printing at ") + QString::number(theVRdpi) + QStringLiteral(" dpi"));
    CBnotes->setValue(pusenotes);
    CbnotesTop->setValue(pnotesAtTop);
    CbnotesTop_Action();
    Pmfont->DeleteAllRows();
    CBtime->setEnabled(!isfrompicture);
    CBdescriptions->setEnabled(!isfrompicture);
    if (isfrompicture) {
        CBdescriptions->setValue(addtext);
        CBtime->setValue(ngdisplaytime);
        CBtwocolumns->setEnabled(true);
        CBtwocolumns->setValue(ptwocolumns);
        Pmfont->setEnabled(false);
    } else {
        CBtime->setValue(ptime);
        CBdescriptions->setValue(pdescriptions);
        Pmfont->setEnabled(true);
        fillFonts();
    }
    for (int i = 0; i < 3; ++i)
        if (std::fabs(pmargins - marginOfItem[i]) < 1e-6f)
            Pmmargins->setListIndex(i);
    PMsize->setEnabled(!isfrompicture);
    // A size without an item keeps the menu within its items.
    if (!isfrompicture)
        PMsize->setListIndex(std::clamp(GraphicsModule::FontSpanSize - 8, 0, PMsize->ListCount() - 1));
    for (int i = 0; i < 3; ++i) {
        rbvert[std::size_t(i)]->setValue(false);
        Rbhor[std::size_t(i)]->setValue(false);
    }
    if (PVplacement >= 0 && PVplacement < 3)
        rbvert[std::size_t(PVplacement)]->setValue(true);
    if (phPlacement >= 0 && phPlacement < 3)
        Rbhor[std::size_t(phPlacement)]->setValue(true);
    myvplacement = PVplacement;
    myhplacement = phPlacement;
    Slider1->setValue(int(std::lround(pmagnification * 100)));
    Slider1->update();
    Cbsamepage->setValue(psamepage);
    Cbwrap->setValue(pwrap);
    applyEnablingRule();
    CBcolors[0]->setEnabled(!isfrompicture);
    CBcolors[1]->setEnabled(!isfrompicture);
    update();
}

// The installed fonts, in the system's order; the record-names font is
// selected unless it is the first font, then the system font (or the first).
void Window4::fillFonts()
{
    const QStringList &families = FontList::Families();
    Pmfont->AddRows(families);
    if (families.isEmpty())
        return;
    const int names = FontList::lastIndexOf(GraphicsModule::fontnames);
    const int system = FontList::lastIndexOf(ParametersModule::system_font);
    Pmfont->setListIndex(names > 0 ? names : std::max(system, 0));
}

void Window4::applyEnablingRule()
{
    if (Slider1->Value() > 75) {
        Cbsamepage->setEnabled(false);
        Cbwrap->setEnabled(false);
        return;
    }
    Cbsamepage->setEnabled(true);
    Cbwrap->setEnabled(!rbvert[1]->Value() && !Rbhor[1]->Value());
}

void Window4::applyPlacementRule()
{
    Cbwrap->setEnabled(Slider1->Value() <= 75 && !rbvert[1]->Value() && !Rbhor[1]->Value());
}

// What both buttons store.
void Window4::storeShared()
{
    printfont = Pmfont->ListIndex() >= 0 ? Pmfont->Text() : QString();
    printsize = PMsize->ListIndex() + 8;
    Printcolors = CBcolors[0]->Value();
    pusenotes = CBnotes->Value();
    ptitle = EFtitle->Text();
    pnotesAtTop = CbnotesTop->Value();
    useMonthnames = CBcolors[1]->Value();
    PVplacement = myvplacement;
    phPlacement = myhplacement;
    pdescriptions = CBdescriptions->Value();
    ptime = CBtime->Value();
    pmagnification = Slider1->Value() / 100.0;
    const int margin = Pmmargins->ListIndex();
    if (margin >= 0 && margin < 3)
        pmargins = marginOfItem[margin];
}

void Window4::PushButton1_Action()
{
    if (theflag) {
        PrintDataForTimelines = true;
        storeShared();
        ptwocolumns = CBtwocolumns->Value();
        pwrap = Cbwrap->isEnabled() && Cbwrap->Value();
        psamepage = Cbsamepage->isEnabled() && Cbsamepage->Value();
    }
    isfrompicture = false;
    answered = true;
    Hide();
}

void Window4::PushButton2_Action()
{
    PrintDataForTimelines = false;
    storeShared();
    answered = true;
    Hide();
    isfrompicture = false;
}

void Window4::CBcolors_Action(int index)
{
    if (index == 1)
        CBcolors[1]->setCaption(CBcolors[1]->Value() ? QStringLiteral("Month Names") : QStringLiteral("Month Numbers"));
}

void Window4::CbnotesTop_Action()
{
    CbnotesTop->setCaption(CbnotesTop->Value() ? QStringLiteral("first") : QStringLiteral("last"));
}

void Window4::PMsize_Open()
{
    for (int size = 8; size <= 14; ++size)
        PMsize->AddRow(QString::number(size));
    PMsize->setListIndex(0);
}

void Window4::Pmmargins_Open()
{
    Pmmargins->AddRows({QStringLiteral("0"), QStringLiteral("1/2"), QStringLiteral("1")});
    Pmmargins->setListIndex(0);
}

void Window4::Slider1_ValueChanged()
{
    StaticText2->setText(QString::number(Slider1->Value()));
    applyEnablingRule();
}

void Window4::rbvert_Action(int index)
{
    if (!rbvert[std::size_t(index)]->Value())
        return; // the button the group turned off
    myvplacement = index;
    applyPlacementRule();
}

void Window4::Rbhor_Action(int index)
{
    if (!Rbhor[std::size_t(index)]->Value())
        return;
    myhplacement = index;
    applyPlacementRule();
}

// Alt+Return chooses "No" and the key goes no further; theflag, cleared,
// still keeps a "Yes" that came all the same from storing anything.
// Escape is the way back the sheet's buttons do not offer: closed as by its
// close box, it leaves answered false and the print command prints nothing.
bool Window4::Event_KeyDown(const QString &key)
{
    if (Keyboard::OptionKey() && Keyboard::AsyncKeyDown(Keyboard::KeyReturn)) {
        theflag = false;
        PushButton2->click();
        return true;
    }
    if (key == QString(QChar(27))) {
        Close();
        return true;
    }
    return DefaultButtons::pressFor(surface(), key);
}

void Window4::AddMenuHandlers()
{
    addMenuHandler(QStringLiteral("zorvhelpWindow"), std::function<bool()>([this] { return _zorvhelpWindow_Action(); }));
    addMenuHandler(QStringLiteral("filequit"), std::function<bool()>([this] { return _filequit_Action(); }));
}

void Window4::Event_EnableMenuItems()
{
    if (MenuBar *bar = MenuDispatcher::appMenuBar())
        if (MenuItem *item = bar->Lookup(QStringLiteral("FileQuit")))
            item->Enable();
}

bool Window4::_zorvhelpWindow_Action()
{
    WHelp::ShowText(QStringLiteral("Printing Window Help"), Hprinting());
    return false;
}

// Closed, not answered: the print command that showed the window prints
// nothing, and the application's quit goes on.
bool Window4::_filequit_Action()
{
    Close();
    return false;
}

void Window4::takeBuffer(std::unique_ptr<QTextDocument> buffer)
{
    if (!buffer)
        buffer = std::make_unique<QTextDocument>();
    // The area deletes only a document it made; one handed to it is its
    // child and is deleted here, or every job's text would stay behind.
    QTextDocument *held = EditField1->document();
    const bool given = held->parent() == EditField1;
    buffer->setParent(EditField1);
    EditField1->setDocument(buffer.release());
    if (given)
        delete held;
    // The area is never shown: a null page size keeps its layout from
    // going over a long listing line by line whenever the event loop runs.
    EditField1->document()->setPageSize(QSizeF(0, 0));
}
