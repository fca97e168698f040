#include "database/WDatabase.h"

#include "app/App.h"
#include "app/Menu.h"
#include "model/RecordsModule.h"
#include "platform/Database.h"
#include "platform/Dialogs.h"
#include "platform/ListBox.h"
#include "platform/ScreenPlacement.h"

#include <QApplication>
#include <QScopeGuard>
#include <QLineEdit>
#include <QTextEdit>

WDatabase::WDatabase()
{
    Layout();
    CreateControls();
    BindControlEvents();
    AddMenuHandlers();
}

WDatabase::~WDatabase() = default;

void WDatabase::Layout()
{
    setTitle(QStringLiteral("db"));
    setFrame(FrameDocument);
    setSize(601, 428);
    setMinimumContentSize(kMinWidthOfWindow, kMinHeightOfWindow);
}

// ---- Opening -------------------------------------------------------------------

void WDatabase::Event_Open()
{
    placeBesideFrontWindow();
    sortADDtoEXT = ExtFloat(31104000) * ExtFloat(QStringLiteral("99000000000"));
    textPosition = 2;
    CurrentProcess = -1;
    dbspeachflag = false;
    std::fill(Tabref.begin(), Tabref.end(), -1);
    const char *const names[] = {"name", "category", "datetime1", "datetime2", "date1", "time1", "date2", "time2", "text"};
    for (int i = 1; i <= 9; ++i)
        titles[i] = QString::fromLatin1(names[i - 1]);
    Subset.Clear();
    ListBox2()->setVisible(false);
    RecordsModule::WdatabaseIsOpened = true;
    if (hasMenus())
        AddtoTimeLineIncludeMedia()->setChecked(true);
    if (!findDefaultDatabase())
        return;
    if (!connectToFile()) {
        QString text = QStringLiteral("no db connection");
        if (RecordsModule::db && RecordsModule::db->Error())
            text += QChar(13) + RecordsModule::db->ErrorMessage();
        Dialogs::MsgBox(text, this);
        App::weareconnected = false;
        beenthereonce = true;
        return;
    }
    afterConnecting();
    lastfilename.clear();
    filecheck();
    widenToRead(listbox1(0));
}

// Wide enough to read what the list shows, as far as the screen allows (the
// list, as wide as the window, scrolls sideways beyond).
void WDatabase::widenToRead(const ListBox *list)
{
    widenOnScreen(*this, Width() + list->ReadableWidth() - list->width());
}

// The default file "ZORVdatabase" in Documents, made when it is missing.
// False when the user would not make one: the window has closed itself.
void WDatabase::keptThroughReset(const std::function<void()> &work)
{
    setProperty("keptThroughReset", true);
    const auto done = qScopeGuard([this] { setProperty("keptThroughReset", false); });
    work();
}

bool WDatabase::findDefaultDatabase()
{
    for (;;) {
        FolderItemPtr docs = SpecialFolder::Documents();
        FolderItemPtr file = docs ? docs->Child(QStringLiteral("ZORVdatabase")) : nullptr;
        const bool exists = file && file->Exists();
        if (exists) {
            fdata = file;
            dbfilepath = file->AbsolutePath();
            if (App::databaseexists)
                return true;
        }
        dbfilepath = exists ? QStringLiteral("db not found") : QStringLiteral("file not found");
        if (!createDatabase(true)) {
            // A window closed while its dialog was open has nothing to
            // tell; one hidden meanwhile (Hide All) tells nothing over no
            // window, and closes as it never showed.
            if (isClosed())
                return false;
            if (!keptHidden())
                Dialogs::MsgBox(QStringLiteral("Closing database window") + QChar(13)
                                    + QStringLiteral("(requires database to open)"),
                                this);
            Close();
            return false;
        }
    }
}

void WDatabase::afterConnecting()
{
    loadprefs();
    if (!App::weareconnected)
        return;
    ShowRecords(0);
    CurrentProcess = 0;
    ProcessCheck();
    listbox1(0)->Refresh();
}

// ---- Keys ----------------------------------------------------------------------

// "w" hides the window (it stays connected), unless a text is being typed.
bool WDatabase::Event_KeyDown(const QString &key)
{
    if (key.compare(QLatin1String("w"), Qt::CaseInsensitive) != 0)
        return false;
    QWidget *focus = QApplication::focusWidget();
    const bool typing = focus && isAncestorOf(focus)
                        && (qobject_cast<QLineEdit *>(focus) || qobject_cast<QTextEdit *>(focus));
    if (!typing)
        Hide();
    return false;
}

// ---- Closing -------------------------------------------------------------------

// The settings go back into the database; whatever happens to that write,
// the connection is closed and the flags cleared.
bool WDatabase::Event_Close()
{
    if (App::weareconnected && RecordsModule::db) {
        storeprefs();
        disconnect();
        setCreatorAndType();
    }
    RecordsModule::WdatabaseIsOpened = false;
    return false;
}
