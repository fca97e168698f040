#pragma once
// The notes window: makes, edits and deletes the document's named notes,
// lists them all, and holds the colour notes are stamped in. One implicit
// instance serves every opener, which sets the mode, clears
// holdthecontent and shows it (modal when editing a note).
//
// Notes are sorted as (name, text) pairs, and the edited note is found again
// after the sort.

#include "platform/Window.h"

#include <QString>

#include <vector>

class Label;
class QPushButton;
class Rectangle;
class TextArea;
class TextField;

class Wnotes : public Window, public ImplicitInstance<Wnotes> {
public:
    Wnotes();

    bool isanedit = false;       // editing note theedit (false: making a new note)
    int theedit = 0;             // index of the edited note in notenames and filenotes
    bool holdthecontent = false; // the fields belong to this opening: activations leave them alone

    Label *StaticText1(int index) const;
    TextField *EditField1() const { return m_EditField1; }   // the note's name
    TextArea *EditField2() const { return m_EditField2; }    // the note's text
    QPushButton *PushButton1() const { return m_PushButton1; } // "OK"
    QPushButton *PushButton2() const { return m_PushButton2; } // "cancel"
    QPushButton *PushButton3() const { return m_PushButton3; } // "Delete", edit mode only
    Rectangle *Rectangle1() const { return m_Rectangle1; }   // swatch of the note colour
    TextArea *EFallnotes() const { return m_EFallnotes; }    // the listing of every note

    void PushButton1_Action();
    void PushButton2_Action();
    void PushButton3_Action();
    bool Rectangle1_MouseDown(int x, int y);
    // Rebuilds the listing from the record store.
    void loadcomments();
    // The listing: "*** Notes ***", then per note "i) name:", its text and an
    // empty line, each line ended by a carriage return.
    static QString notesListing();

    void Event_Activate() override;
    void Event_Resized() override;

private:
    void Layout();
    void CreateControls();
    QPushButton *makeButton(const QString &text, int left, int top, int width, const QString &name);
    void Rectangle1_Open();

    std::vector<Label *> m_StaticText1;
    TextField *m_EditField1 = nullptr;
    TextArea *m_EditField2 = nullptr;
    QPushButton *m_PushButton1 = nullptr;
    QPushButton *m_PushButton2 = nullptr;
    QPushButton *m_PushButton3 = nullptr;
    Rectangle *m_Rectangle1 = nullptr;
    TextArea *m_EFallnotes = nullptr;
};
