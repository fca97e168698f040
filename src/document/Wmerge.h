#pragma once
// The category clash dialog of File > Merge: a category of the merged
// document and the open document's category of the same name (letter case
// ignored), each with its name in a field and its colour in a swatch. The
// user renames the merged category or merges it into the open one; the
// merge fills the dialog, shows it modally and reads the answer back from
// the same instance, which each button only hides.
//
// Its close box answers nothing: `answered` stays false, and the merge then
// stops with nothing changed.

#include "platform/Window.h"

class Label;
class QPushButton;
class Rectangle;
class TextField;

class Wmerge : public Window, public ImplicitInstance<Wmerge> {
    Q_OBJECT
public:
    Wmerge();

    bool isamerge = false; // the answer: true "merge category", false "rename category"
    bool answered = false; // a button ended the showing (the opener clears it first)

    Label *StaticText1() const { return m_StaticText1; }      // the merged document's file name
    TextField *EditField1() const { return m_EditField1; }    // the merged category's name
    Rectangle *Rectangle1() const { return m_Rectangle1; }    // its colour
    TextField *EditField2() const { return m_EditField2; }    // the open document's category name
    Rectangle *Rectangle2() const { return m_Rectangle2; }    // its colour
    Label *StaticText2() const { return m_StaticText2; }      // the open document's name
    QPushButton *PushButton1() const { return m_PushButton1; } // "rename category"
    QPushButton *PushButton2() const { return m_PushButton2; } // "merge category"
    Label *StaticText3() const { return m_StaticText3; }      // what a merge would produce

    void PushButton1_Action();
    void PushButton2_Action();

private:
    void Layout();
    void CreateControls();

    Label *m_StaticText1 = nullptr;
    TextField *m_EditField1 = nullptr;
    Rectangle *m_Rectangle1 = nullptr;
    TextField *m_EditField2 = nullptr;
    Rectangle *m_Rectangle2 = nullptr;
    Label *m_StaticText2 = nullptr;
    QPushButton *m_PushButton1 = nullptr;
    QPushButton *m_PushButton2 = nullptr;
    Label *m_StaticText3 = nullptr;
};
