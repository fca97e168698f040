#pragma once
// The record chooser: a small sheet over the database window that asks for
// a name and lists the names the database already has to pick from. Cue 1
// chooses the file name under which records are filed (the files listed
// without a path), cue 2 a category name. The answer is not returned: OK
// and cancel write it into the database window (and the application's
// databaseNotSavedName), where the opener reads it after the sheet closed.

#include "platform/Window.h"

#include <QString>
#include <vector>

class Label;
class ListBox;
class QPushButton;
class TextField;

class DBEditRecs : public Window, public ImplicitInstance<DBEditRecs> {
    Q_OBJECT
public:
    DBEditRecs();

    int cue = 0;       // 1 a file name, 2 a category name; anything else lists nothing
    QString thename;   // the name proposed in the field at each activation

    Label *StaticText1() const { return m_StaticText1; }
    // What the name in the field is for, above it.
    Label *NameFor() const { return m_NameFor; }
    ListBox *ListBox1() const { return m_ListBox1; }
    TextField *EditField1() const { return m_EditField1; }
    // 0 "OK", 1 "cancel"; null for any other index.
    QPushButton *PushButton1(int index) const;

    void ListBox1_Change();
    void PushButton1_Action(int index);

protected:
    void Event_Activate() override;

private:
    void Layout();
    void CreateControls();
    void showAsking(const QString &what, const QString &nameFor);
    // Lists column of every row of the query (under cue 1 only rows without a path).
    void fillList(const QString &sql, const QString &column, bool onlyWithoutPath);
    void answerOK();

    Label *m_StaticText1 = nullptr;
    Label *m_NameFor = nullptr;
    ListBox *m_ListBox1 = nullptr;
    TextField *m_EditField1 = nullptr;
    std::vector<QPushButton *> m_PushButton1;
};
