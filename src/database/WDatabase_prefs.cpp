// The settings the window keeps in its database (tables prefs, tabrefs and
// ex_im): read after every connection, written when the window closes.
// What is read is held to sane bounds, since a file may come from anywhere:
// popup indices to the menu's rows, the import mapping to 1..25 (else none),
// the placement onto a screen and at least 600 x 300, the text size to 6..72.
// A lost settings row is made anew with the values of a new database.

#include "database/ExImOptions.h"
#include "database/WDatabase.h"

#include "app/App.h"
#include "model/RecordsModule.h"
#include "platform/CheckBox.h"
#include "platform/Database.h"
#include "platform/DatabaseRecord.h"
#include "platform/Dialogs.h"
#include "platform/ListBox.h"
#include "platform/PopupMenu.h"
#include "platform/RecordSet.h"
#include "platform/ScreenPlacement.h"
#include "platform/TextField.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

constexpr int kPrefsMinWidth = 600;
constexpr int kPrefsMinHeight = 300;

// The first row of a one-row table, made anew when it was lost; nil on an error.
std::shared_ptr<RecordSet> settingsRow(Database &db, const QString &table, const std::function<void()> &remake)
{
    auto rs = db.SQLSelect(QStringLiteral("select * from ") + table);
    // Only a table that was read and found empty gets a new row. A failed select gives a null
    // result, skips this and is returned as null for the caller to report.
    if (rs && rs->RecordCount() == 0) {
        remake();
        db.Commit();
        rs = db.SQLSelect(QStringLiteral("select * from ") + table);
    }
    if (rs)
        rs->MoveFirst();
    return rs;
}

// The trash counts too: with 40 as the highest id in one table and 57 in the other, the result is
// 57. An empty table yields NULL, which converts to 0.
qint64 highestId(Database &db)
{
    qint64 highest = 0;
    for (const char *table : {"zorv_records", "deleted_R"}) {
        auto rs = db.SQLSelect(QStringLiteral("SELECT max(id) AS m FROM ") + QString::fromLatin1(table));
        if (rs)
            highest = std::max(highest, rs->Field(QStringLiteral("m")).Value().toLongLong());
    }
    return highest;
}

} // namespace

void WDatabase::placeOnScreen(int left, int top, int width, int height)
{
    width = std::max(width, kPrefsMinWidth);
    height = std::max(height, kPrefsMinHeight);
    // Only the top left corner is tested, so a window may reach past the right or lower edge. A
    // corner on none of the screens, as after a monitor was removed, moves the window to 50 pixels
    // inside the primary one.
    bool onScreen = false;
    for (const QScreen *screen : QGuiApplication::screens())
        onScreen = onScreen || screen->availableGeometry().contains(QPoint(left, top));
    if (!onScreen) {
        const QScreen *primary = QGuiApplication::primaryScreen();
        const QPoint corner = primary ? primary->availableGeometry().topLeft() : QPoint();
        left = corner.x() + 50;
        top = corner.y() + 50;
    }
    // The title bar above the window's top stays on the screen, where the
    // user can take hold of it.
    if (const QScreen *screen = QGuiApplication::screenAt(QPoint(left, top)))
        top = std::max(top, screen->availableGeometry().top() + titleBarHeightOf(*this));
    setSize(width, height);
    setLeft(left);
    setTop(top);
}

void WDatabase::placeBesideFrontWindow()
{
    QPoint at;
    if (const Window *front = FrontVisibleWindow()) {
        at = besideOf(*front, *this);
    } else {
        const QScreen *primary = QGuiApplication::primaryScreen();
        at = (primary ? primary->availableGeometry().topLeft() : QPoint()) + QPoint(50, 50);
    }
    // The vertical coordinate goes first here, unlike in placeOnScreen, which takes the left
    // first.
    placeWindow(*this, at.y(), at.x());
}

// The settings are read first, then the version decides whether the database is refused, migrated
// or used as it is. On the refusing paths it is disconnected, so callers cannot take a return from
// here as a sign of a connection.
void WDatabase::loadprefs()
{
    if (!journalFits())
        return; // before a lost settings row is written anew
    Database &db = *RecordsModule::db;
    auto prefs = settingsRow(db, QStringLiteral("prefs"), [&] {
        insertDefaultRowOf(db, QStringLiteral("prefs"));
        // The new row's count is raised to the highest id in use, since the records may have
        // outlived the lost row.
        db.SQLExecute(QStringLiteral("UPDATE prefs SET count = ?"), {highestId(db)});
    });
    if (!prefs) {
        Dialogs::MsgBox(db.ErrorMessage(), this);
        return;
    }
    auto field = [&](const char *name) { return prefs->Field(QString::fromLatin1(name)); };
    theversion = field("version").DoubleValue();
    placeOnScreen(field("BL").IntegerValue(), field("BT").IntegerValue(), field("BW").IntegerValue(),
                  field("BH").IntegerValue());
    EWT = field("ET").IntegerValue();
    EWL = field("EL").IntegerValue();
    EWW = field("EW").IntegerValue();
    EWH = field("EH").IntegerValue();
    // The stored boolean becomes a grid line style that ChangeDisplay hands to the panes;
    // writePrefs turns the panes' style back into a boolean.
    thegridV = field("GV").BooleanValue() ? 3 : 1;
    thegridH = field("GH").BooleanValue() ? 3 : 1;
    // A stored 0 becomes 6 and a stored 200 becomes 72.
    thetextsize = std::clamp(field("TS").IntegerValue(), 6, 72);
    thetextfont = field("TF").StringValue();
    prefs->Close();

    if (auto tab = settingsRow(db, QStringLiteral("tabrefs"), [&] { insertDefaultRowOf(db, QStringLiteral("tabrefs")); })) {
        for (int i = 1; i <= 9; ++i) {
            // A value such as 0 or 26 becomes -1, meaning no column, so later use of the mapping
            // meets only 1 to 25 or -1.
            const int column = tab->Field(QStringLiteral("t%1").arg(i)).IntegerValue();
            Tabref[i] = column >= 1 && column <= 25 ? column : -1;
        }
        tab->Close();
    } else {
        Dialogs::MsgBox(db.ErrorMessage(), this);
    }
    readExIm();

    // Tested before the migration steps, none of which may touch a database with a later schema.
    if (theversion > 4) {
        Dialogs::MsgBox(QStringLiteral("This database was made by a newer version of the program.") + QChar(13)
                            + QStringLiteral("It is left unchanged and not connected."),
                        this);
        disconnect();
        return;
    }
    // The version found at loading is kept apart because updatedb4 changes theversion. From
    // version 1 all three steps run in turn; from 3 only the last.
    const double read = theversion;
    if (read < 2)
        updatedb();
    // updatedb returns nothing, so its success is read from the file. If it was rolled back, the
    // stored version is still below 2 and this step is skipped.
    if (read < 3 && storedVersion() >= 2)
        updatedb3();
    // The order matters: a stored version below 3 means an earlier step failed, and the short
    // circuit then keeps updatedb4 from running at all.
    if (read < 4 && (storedVersion() < 3 || !updatedb4())) {
        disconnect(); // keys of two kinds must never meet in one file
        return;
    }
    ChangeDisplay();
}

// Asks the database rather than theversion, which the first two steps do not update. An error or a
// missing row gives 0, which the callers take as a step not done.
double WDatabase::storedVersion()
{
    auto rs = RecordsModule::db->SQLSelect(QStringLiteral("select version from prefs"));
    if (!rs || (rs->MoveFirst(), rs->EOF_()))
        return 0;
    return rs->Field(QStringLiteral("version")).DoubleValue();
}

// Gives both panes the stored font, size and grid lines.
void WDatabase::ChangeDisplay()
{
    for (ListBox *list : m_listbox1) {
        // An empty stored name leaves the list its present font.
        if (!thetextfont.isEmpty())
            list->setTextFont(thetextfont);
        list->setTextSize(thetextsize);
        setPaneWidths(*list);
        list->setGridLinesHorizontal(thegridH);
        list->setGridLinesVertical(thegridV);
        list->Refresh();
    }
}

void WDatabase::readExIm()
{
    Database &db = *RecordsModule::db;
    auto ex = settingsRow(db, QStringLiteral("ex_im"), [&] { insertDefaultRowOf(db, QStringLiteral("ex_im")); });
    if (!ex) {
        Dialogs::MsgBox(db.ErrorMessage(), this);
        return;
    }
    // The option table drives both this and writeExIm: each entry names a column, a control and
    // its kind, so a new option needs an entry there and its column in ex_im.
    for (const ExImOption &o : exImOptions()) {
        const auto value = ex->Field(QString::fromLatin1(o.column));
        const QString control = QString::fromLatin1(o.control);
        if (o.kind == ExImOption::Check) {
            optionCheckBox(control)->setValue(value.BooleanValue());
        } else if (o.kind == ExImOption::Popup) {
            PopupMenu *menu = optionPopup(control);
            const int index = value.IntegerValue();
            // In a menu of five rows the indices 0 to 4 are kept, while -1 or 5 selects the first
            // row.
            menu->setListIndex(index >= 0 && index < menu->ListCount() ? index : 0);
        } else {
            optionField(control)->setText(value.StringValue());
        }
    }
    ex->Close();
}

// ---- Writing -------------------------------------------------------------------

bool WDatabase::storeprefs()
{
    Database &db = *RecordsModule::db;
    // One scope spans the three updates, so the settings are stored together. The chain stops at
    // the first update that fails.
    Database::CommandScope scope(db);
    const bool written = writeTabrefs() && writeExIm() && writePrefs();
    // End stands first in the condition so that it is called even when an update failed; the other
    // way round, the short circuit would skip it.
    if (!scope.End() || !written) {
        Dialogs::MsgBox(db.ErrorMessage(), this);
        return false;
    }
    return true;
}

bool WDatabase::writeTabrefs()
{
    QStringList sets;
    QVariantList values;
    for (int i = 1; i <= 9; ++i) {
        // Names and values are gathered in the same loop, since the placeholders are bound by
        // position. There is no WHERE because the table has a single row.
        sets << QStringLiteral("t%1 = ?").arg(i);
        values << Tabref[i];
    }
    return RecordsModule::db->SQLExecute(QStringLiteral("UPDATE tabrefs SET ") + sets.join(QStringLiteral(", ")), values);
}

bool WDatabase::writeExIm()
{
    QStringList sets;
    QVariantList values;
    for (const ExImOption &o : exImOptions()) {
        const QString control = QString::fromLatin1(o.control);
        sets << QString::fromLatin1(o.column) + QStringLiteral(" = ?");
        if (o.kind == ExImOption::Check)
            values << optionCheckBox(control)->Value();
        else if (o.kind == ExImOption::Popup)
            values << optionPopup(control)->ListIndex();
        else
            values << optionField(control)->Text();
    }
    return RecordsModule::db->SQLExecute(QStringLiteral("UPDATE ex_im SET ") + sets.join(QStringLiteral(", ")), values);
}

bool WDatabase::writePrefs()
{
    // Font, size and grid are taken from pane 0 as it is now, not from the members read at
    // loading. The values must keep the order of the columns in the statement; version and count
    // are left untouched.
    const ListBox *list = listbox1(0);
    return RecordsModule::db->SQLExecute(
        QStringLiteral("UPDATE prefs SET BT = ?, BL = ?, BW = ?, BH = ?, ET = ?, EL = ?, EW = ?, EH = ?, GV = ?, "
                       "GH = ?, TS = ?, TF = ?"),
        {Top(), Left(), Width(), Height(), EWT, EWL, EWW, EWH,
         list->GridLinesVertical() == ListBox::GridThinSolid, list->GridLinesHorizontal() == ListBox::GridThinSolid,
         list->TextSize(), list->TextFont()});
}
