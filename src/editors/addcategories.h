#pragma once
// The category dialog ("add category"): one name and, for the document's
// categories, a colour. One implicit instance serves every opener: the
// editors' "New Category" rows, the category list's "add" and "edit", the
// database window and the iCalendar import. The openers set the mode and
// the cue label STcue, whose text also tells "record" which kind of
// category to add; "record" then acts by the window right behind the dialog
// (the database, the import, or the open document; the first two are known
// by the interfaces of CategoryHosts.h). The dialog reads the
// category tables only when it opens for an edit.
//
// Bodies: addcategories.cpp (controls, activation, swatch, keys),
// addcategories_commit.cpp ("record").
//
// A name is unique within its kind (letter case aside), for an add and a
// rename alike, since filters and views find categories by name. Editors that
// load a record hide the dialog only when it is visible, and their "New
// Category" openers set shouldiclose false.

#include "platform/Color.h"
#include "platform/Window.h"

#include <QString>

class ImportCategoryHost;
class Label;
class QPushButton;
class Rectangle;
class TextField;

class addcategories : public Window, public ImplicitInstance<addcategories> {
    Q_OBJECT
public:
    addcategories();

    // The name an edit holds while no edit is going on.
    static inline const QString noEdit = QStringLiteral("---noedit--noedit--");

    // ---- Properties ------------------------------------------------------------
    Color thecolor{255, 255, 255}; // the colour an added category gets; starts as the swatch shows it
    bool IsAnEdit = false;         // "record" edits category ACtherecord rather than adding one
    bool isEvents = false;         // in an edit: an event category (else a span category)
    int ACtherecord = 0;           // in an edit: the number of the category (1 to the count of its kind)
    bool shouldiclose = false;     // the next activation hides the dialog (and clears this)

    // ---- Controls --------------------------------------------------------------
    TextField *EditField1() const { return m_EditField1; }   // the name
    Rectangle *Rectangle1() const { return m_Rectangle1; }   // the colour swatch
    Label *StaticText1() const { return m_StaticText1; }     // "name"
    Label *StaticText2() const { return m_StaticText2; }     // "color"
    QPushButton *PushButton1() const { return m_PushButton1; } // "record"
    QPushButton *PushButton2() const { return m_PushButton2; } // "cancel"
    Label *STcue() const { return m_STcue; }                 // the heading, and the kind to add

    // ---- Handlers --------------------------------------------------------------
    bool Rectangle1_MouseDown(int x, int y);
    void PushButton1_Action();
    void PushButton2_Action();

    // What the last duplicate search of "record" found, and the name the
    // edited category had when the edit began.
    bool isAlreadyThere() const { return IsAlreadyThere; }
    const QString &heldName() const { return heldname; }

protected:
    void Event_Activate() override;
    bool Event_KeyDown(const QString &key) override;

private:
    void Layout();
    void CreateControls();
    // The window the dialog is shown within; shown on its own, the window
    // right behind it in the front-to-back list, or null.
    Window *windowBehind() const;
    // The commit's branches (addcategories_commit.cpp).
    void commitEdit(const QString &name);
    void commitImport(const QString &name, ImportCategoryHost &import);
    void commitAdd(const QString &name, bool events);

    bool IsAlreadyThere = false; // the last duplicate search found the typed name
    QString heldname;            // the category's name when the edit began; noEdit outside an edit

    TextField *m_EditField1 = nullptr;
    Rectangle *m_Rectangle1 = nullptr;
    Label *m_StaticText1 = nullptr;
    Label *m_StaticText2 = nullptr;
    QPushButton *m_PushButton1 = nullptr;
    QPushButton *m_PushButton2 = nullptr;
    Label *m_STcue = nullptr;
};
