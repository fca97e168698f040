/*
 * Runs the search sheet from activation to hand-over. Activation works out which kind of window
 * opened the sheet, keeps that in windowtype and loads the controls from the RecordsModule
 * settings. "Search" writes the controls back to those settings, adding a regular-expression form
 * of the text, and then lets windowtype choose whom to call. So activation has to come before the
 * button, and the settings have to be complete before the hand-over, because the search reads them
 * and not the controls.
 */
#include "search/WSearch.h"

#include "app/App.h"
#include "app/Menu.h"
#include "database/WDatabase.h"
#include "editors/Window1.h"
#include "editors/Window2.h"
#include "model/RecordsModule.h"
#include "platform/Application.h"
#include "platform/CheckBox.h"
#include "platform/DefaultButtons.h"
#include "platform/Label.h"
#include "platform/MenuItem.h"
#include "platform/TextField.h"
#include "search/Wfind.h"
#include "timeline/NewTimelineW.h"

#include <QPushButton>

WSearch::WSearch()
{
    setFrame(FrameSheet);
    setResizable(false);
    setSize(323, 273);
    CreateControls();
    addMenuHandler(QStringLiteral("FileQuit"), std::function<bool()>([this] { return _FileQuit_Action(); }));
}

// The helper lambdas create, place and register a control under its name and index. The order of
// the calls is not the order of the indexes: Notes is index 2 of CheckBox2 but is made after the
// buttons.
void WSearch::CreateControls()
{
    const auto label = [this](int i, const char *text, int left, int top) {
        auto *l = new Label(QLatin1String(text));
        placeControl(l, left, top, 181, 20);
        registerControl(QStringLiteral("StaticText1"), l, i);
        // The label array starts empty and grows to fit the index, so labels may be added in any
        // order without sizing it first.
        if (m_StaticText1.size() <= std::size_t(i))
            m_StaticText1.resize(std::size_t(i) + 1);
        m_StaticText1[std::size_t(i)] = l;
    };
    const auto box = [this](std::vector<CheckBox *> &array, const char *name, int i, const char *text, int left,
                            int top, int width, bool ticked) {
        auto *b = new CheckBox(QLatin1String(text));
        b->setValue(ticked);
        placeControl(b, left, top, width, 20);
        registerControl(QLatin1String(name), b, i);
        // Unlike the labels, the check box arrays have their size fixed in the class (3, 3 and 2).
        // A further box needs a larger size there, or this write lands outside the array.
        array[std::size_t(i)] = b;
    };
    label(0, "Search For...", 72, 7);
    m_EditField1 = new TextField;
    placeControl(m_EditField1, 17, 34, 291, 22);
    registerControl(QStringLiteral("EditField1"), m_EditField1);
    label(1, "Search In:", 4, 64);
    box(m_CheckBox1, "CheckBox1", 0, "File", 17, 87, 59, true);
    box(m_CheckBox1, "CheckBox1", 1, "Recent Files", 73, 87, 100, false);
    box(m_CheckBox2, "CheckBox2", 0, "Names", 13, 144, 70, true);
    box(m_CheckBox2, "CheckBox2", 1, "Descriptive Text", 86, 144, 133, true);
    m_PushButton1 = new QPushButton(QStringLiteral("Search"));
    m_PushButton1->setDefault(true);
    placeControl(m_PushButton1, 208, 225, 80, 20);
    registerControl(QStringLiteral("PushButton1"), m_PushButton1);
    m_PushButton2 = new QPushButton(QStringLiteral("cancel"));
    DefaultButtons::setCancel(m_PushButton2, true);
    placeControl(m_PushButton2, 208, 186, 80, 20);
    registerControl(QStringLiteral("PushButton2"), m_PushButton2);
    box(m_CheckBox2, "CheckBox2", 2, "Notes", 225, 144, 83, false);
    // Notes is hidden and disabled but still exists, because activation and "Search" both use
    // index 2 to carry searchComment through unchanged.
    m_CheckBox2[2]->hide();
    m_CheckBox2[2]->setEnabled(false);
    box(m_CheckBox3, "CheckBox3", 0, "Whole Word", 24, 193, 100, false);
    label(2, "Search Fields:", 4, 119);
    label(3, "Search Type:", 4, 170);
    box(m_CheckBox3, "CheckBox3", 1, "Case Sensitive", 24, 233, 120, false);
    box(m_CheckBox1, "CheckBox1", 2, "DataBase", 179, 87, 100, false);

    connect(m_PushButton1, &QPushButton::clicked, this, [this] { Application::guarded([this] { PushButton1_Action(); }); });
    connect(m_PushButton2, &QPushButton::clicked, this, [this] { Application::guarded([this] { PushButton2_Action(); }); });
}

// The opener is the window the sheet belongs to (the layer keeps it right
// behind the sheet); the controls are filled from the search settings.
void WSearch::Event_Activate()
{
    Window *opener = owner() ? owner() : WindowAt(1);
    // An opener of none of these kinds leaves windowtype as it was, 0 at first. handOver copes
    // with that by checking the opener's real type again.
    if (dynamic_cast<NewTimelineW *>(opener))
        windowtype = 0;
    else if (dynamic_cast<Window1 *>(opener))
        windowtype = 1;
    else if (dynamic_cast<Window2 *>(opener))
        windowtype = 2;
    else if (dynamic_cast<WDatabase *>(opener))
        windowtype = 3;
    else if (dynamic_cast<Wfind *>(opener))
        windowtype = -1;

    m_EditField1->setText(RecordsModule::searchstringtext);
    // The old text is selected whole, so typing replaces it.
    m_EditField1->setSelStart(0);
    m_EditField1->setSelLength(int(m_EditField1->Text().size()));

    CheckBox *file = m_CheckBox1[0], *recent = m_CheckBox1[1], *database = m_CheckBox1[2];
    // Without a connection the box is cleared as well as hidden; a tick left in it would count as
    // a source the user cannot see.
    database->setValue(App::weareconnected && RecordsModule::searchDataBase);
    database->setVisible(App::weareconnected);
    database->setEnabled(App::weareconnected);
    // From the database window the stored source ticks are passed over and the database alone is
    // preset. Without a connection File keeps the tick it already has.
    if (windowtype == 3) {
        if (App::weareconnected) {
            database->setValue(true);
            file->setValue(false);
            recent->setValue(false);
        }
    } else {
        file->setValue(RecordsModule::searchFile);
        recent->setValue(RecordsModule::searchRecent);
    }
    recent->show();
    recent->setEnabled(App::RecentFilesCount >= 1);
    // This comes after both branches above, so a stored tick cannot survive in a box the user is
    // unable to clear.
    if (App::RecentFilesCount < 1)
        recent->setValue(false);

    m_CheckBox2[0]->setValue(RecordsModule::searchName);
    m_CheckBox2[1]->setValue(RecordsModule::searchDescription);
    m_CheckBox2[2]->setValue(RecordsModule::searchComment);
    m_CheckBox3[0]->setValue(RecordsModule::searchWholeword);
    m_CheckBox3[1]->setValue(RecordsModule::searchCaseSensitive);
}

void WSearch::Event_EnableMenuItems()
{
    if (MenuItem *quit = FileQuit())
        quit->setEnabled(true);
}

bool WSearch::_FileQuit_Action()
{
    // Closing stores nothing. The false result lets the application's own quit carry on after the
    // sheet has gone.
    Close();
    return false;
}

// Works through the UTF-16 text one code point at a time. For example "a-1" gives
// a[\x{2d}][\x{31}]: the letter is copied, and the hyphen and the digit become bracketed hex.
// Characters with a meaning in regular expressions lose it this way. An empty text gives an empty
// pattern.
QString WSearch::pattern(const QString &text)
{
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        // A surrogate pair is joined into one code point and its second half skipped, so U+1F600
        // gives one bracket, [\x{1f600}], and not two halves. The length test comes first, so a
        // text ending in a high surrogate is not read past its end.
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i].unicode(), text[i + 1].unicode());
            ++i;
        }
        if ((c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'))
            out += QChar(char16_t(c));
        else
            out += QStringLiteral("[\\x{%1}]").arg(quint32(c), 0, 16);
    }
    return out;
}

// An empty text does nothing. No source or no field ticked closes the
// dialog and nothing is stored or searched.
void WSearch::PushButton1_Action()
{
    const QString text = m_EditField1->Text();
    if (text.isEmpty())
        return;
    const bool anySource = m_CheckBox1[0]->Value() || m_CheckBox1[1]->Value() || m_CheckBox1[2]->Value();
    // Notes is not counted, although its value is stored below: a hidden box must not be enough to
    // start a search.
    const bool anyField = m_CheckBox2[0]->Value() || m_CheckBox2[1]->Value();
    if (!anySource || !anyField) {
        Close();
        return;
    }
    // Both forms are kept: the typed text refills the field at the next activation, while
    // searchString holds the pattern built from it.
    RecordsModule::searchstringtext = text;
    RecordsModule::searchString = pattern(text);
    RecordsModule::searchDataBase = m_CheckBox1[2]->Value();
    RecordsModule::searchFile = m_CheckBox1[0]->Value();
    RecordsModule::searchRecent = m_CheckBox1[1]->Value();
    RecordsModule::searchName = m_CheckBox2[0]->Value();
    RecordsModule::searchDescription = m_CheckBox2[1]->Value();
    RecordsModule::searchComment = m_CheckBox2[2]->Value();
    RecordsModule::searchWholeword = m_CheckBox3[0]->Value();
    RecordsModule::searchCaseSensitive = m_CheckBox3[1]->Value();
    handOver();
}

// The receiver closes the dialog and starts the Found window's search.
void WSearch::handOver()
{
    Window *opener = owner() ? owner() : WindowAt(1);
    switch (windowtype) {
    case -1:
        // A search from the dialog passes false; the Found window's own rerun after deleted
        // records passes true.
        Wfind::Instance()->wakeup(false);
        return;
    case 0:
        // Since 0 is also the starting value of windowtype, the cast is tested. Another kind of
        // opener falls through to the SearchHost test below.
        if (auto *w = dynamic_cast<NewTimelineW *>(opener)) {
            w->SearchDo();
            return;
        }
        break;
    case 1:
        Window1::Instance()->searchdo();
        return;
    case 2:
        Window2::Instance()->searchdo();
        return;
    case 3:
        if (auto *w = dynamic_cast<WDatabase *>(opener)) {
            w->SearchDo();
            return;
        }
        break;
    default:
        break;
    }
    // The last resort for openers without a number of their own. A null opener fails the cast too,
    // and the sheet just closes.
    if (auto *host = dynamic_cast<SearchHost *>(opener))
        host->searchdo();
    else
        Close();
}

void WSearch::PushButton2_Action()
{
    Close();
}
