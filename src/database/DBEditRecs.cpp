/*
 * Asks for a name, typed or picked from a list, and hands it to the WDatabase window. The value of
 * cue selects the question: 1 for a file name, 2 for a category. cue and thename must be set
 * before activation, because Event_Activate builds the captions, the list and the field from them.
 * PushButton1_Action then passes the answer to WDatabase, where ismessagecancel tells an OK from a
 * cancel, and closes the window.
 */
#include "database/DBEditRecs.h"

#include "app/App.h"
#include "database/WDatabase.h"
#include "model/RecordsModule.h"
#include "platform/Application.h"
#include "platform/Database.h"
#include "platform/DefaultButtons.h"
#include "platform/Dialogs.h"
#include "platform/Label.h"
#include "platform/ListBox.h"
#include "platform/RecordSet.h"
#include "platform/TextField.h"

#include <QPushButton>

DBEditRecs::DBEditRecs()
{
    Layout();
    CreateControls();
}

void DBEditRecs::Layout()
{
    setFrame(FrameSheet);
    setTitle(QStringLiteral("Untitled"));
    setResizable(false);
    setSize(300, 300);
}

void DBEditRecs::CreateControls()
{
    m_StaticText1 = new Label(QStringLiteral("Untitled"));
    m_StaticText1->setTextAlign(Label::AlignCenter);
    placeControl(m_StaticText1, 0, 8, 300, 20);
    registerControl(QStringLiteral("StaticText1"), m_StaticText1);

    m_ListBox1 = new ListBox;
    m_ListBox1->setColumnCount(1);
    m_ListBox1->setHasHeading(true);
    m_ListBox1->setHeadings(QString());
    m_ListBox1->setScrollBarVertical(true);
    placeControl(m_ListBox1, 0, 36, 300, 144);
    registerControl(QStringLiteral("ListBox1"), m_ListBox1);

    m_NameFor = new Label(QString());
    m_NameFor->setTextAlign(Label::AlignCenter);
    m_NameFor->setMultiline(true);
    placeControl(m_NameFor, 10, 182, 280, 30);
    registerControl(QStringLiteral("NameFor"), m_NameFor);

    m_EditField1 = new TextField;
    placeControl(m_EditField1, 52, 214, 192, 22);
    registerControl(QStringLiteral("EditField1"), m_EditField1);

    // The position in this array is the index passed to PushButton1_Action: 0 confirms, 1 cancels.
    // Reordering the entries would swap their meaning as well as the default and cancel roles set
    // below.
    const struct {
        const char *caption;
        int left;
    } buttons[] = {{"OK", 182}, {"cancel", 52}};
    for (int i = 0; i < 2; ++i) {
        auto *b = new QPushButton(QString::fromLatin1(buttons[i].caption));
        placeControl(b, buttons[i].left, 259, 80, 20);
        registerControl(QStringLiteral("PushButton1"), b, i);
        connect(b, &QPushButton::clicked, this, [this, i] { Application::guarded([this, i] { PushButton1_Action(i); }); });
        m_PushButton1.push_back(b);
    }
    m_PushButton1[0]->setDefault(true);
    DefaultButtons::setCancel(m_PushButton1[1], true);
    m_ListBox1->Change = [this] { ListBox1_Change(); };
}

QPushButton *DBEditRecs::PushButton1(int index) const
{
    return index >= 0 && index < int(m_PushButton1.size()) ? m_PushButton1[std::size_t(index)] : nullptr;
}

void DBEditRecs::Event_Activate()
{
    // Each activation starts over: without the clearing, rows would pile up, and the field goes
    // back to thename whatever was typed.
    m_ListBox1->DeleteAllRows();
    m_EditField1->setText(thename);
    if (cue == 1) {
        showAsking(QStringLiteral("Choose File"), QStringLiteral("The database file name\nthe records are filed under:"));
        fillList(QStringLiteral("SELECT * from zorv_files"), QStringLiteral("filename"), true);
    } else if (cue == 2) {
        showAsking(QStringLiteral("Choose Category"), QStringLiteral("The category name\nthe record is filed under:"));
        fillList(QStringLiteral("SELECT * from zorv_categories"), QStringLiteral("name"), false);
    }
}

// The title and the heading say what is chosen; the line above the field
// what the name is for.
void DBEditRecs::showAsking(const QString &what, const QString &nameFor)
{
    setTitle(what);
    m_StaticText1->setText(what);
    m_NameFor->setText(nameFor);
}

// Appends one row per accepted record. Without a database or after a failed selection the list
// stays empty, and a name can still be typed.
void DBEditRecs::fillList(const QString &sql, const QString &column, bool onlyWithoutPath)
{
    if (!RecordsModule::db)
        return;
    auto rs = RecordsModule::db->SQLSelect(sql);
    if (!rs) {
        Dialogs::MsgBox(RecordsModule::db->ErrorMessage(), this);
        return;
    }
    for (rs->MoveFirst(); !rs->EOF_(); rs->MoveNext()) {
        // A file record whose filepath is "/a/b" is passed over; one with an empty filepath is
        // listed. Categories come with the switch off, so that column is not read for them.
        if (onlyWithoutPath && !rs->Field(QStringLiteral("filepath")).StringValue().isEmpty())
            continue;
        m_ListBox1->AddRow(rs->Field(column).StringValue());
    }
    rs->Close();
}

void DBEditRecs::ListBox1_Change()
{
    const int row = m_ListBox1->ListIndex();
    // ListIndex is negative without a selection; the field then keeps its text.
    if (row >= 0)
        m_EditField1->setText(m_ListBox1->Cell(row, 0));
}

void DBEditRecs::PushButton1_Action(int index)
{
    WDatabase *db = WDatabase::Find();
    // On cancel the flag is raised and the remembered name dropped before Close, so the outcome is
    // complete by the time the window goes.
    if (index == 1) {
        if (db)
            db->ismessagecancel = true;
        App::databaseNotSavedName.clear();
        Close();
    } else if (index == 0) {
        // An empty name keeps the window open and leaves both the flag and databaseNotSavedName as
        // they were.
        if (m_EditField1->Text().isEmpty()) {
            Dialogs::MsgBox(QStringLiteral("need a name"), this);
            return;
        }
        answerOK();
        Close();
    }
}

// A listed name counts as known whatever its letter case; the answer keeps
// the letters as typed.
void DBEditRecs::answerOK()
{
    const QString name = m_EditField1->Text();
    WDatabase *db = WDatabase::Find();
    if (cue == 1) {
        // With "Trips" listed, typing "trips" makes isNew false and ends the loop, while an
        // unlisted "Tour" or an empty list leaves it true.
        bool isNew = true;
        for (int row = 0; row < m_ListBox1->ListCount() && isNew; ++row)
            isNew = m_ListBox1->Cell(row, 0).compare(name, Qt::CaseInsensitive) != 0;
        App::databaseNotSavedName = name;
        if (db) {
            db->efdbfile()->setText(name);
            db->itisanewdbtextfile = isNew;
        }
    } else if (cue == 2 && db) {
        db->STcat()->setText(name);
    }
    if (db)
        db->ismessagecancel = false;
}
