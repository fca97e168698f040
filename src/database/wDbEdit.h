#pragma once
// The record text window: a drawer of the database window that shows the
// description of one database record, read-only while browsing or editable
// for the record in the edit panel. Every change of its text is copied at
// once into the database window's theedittext, where the panel's save finds
// it; the window itself never touches the database.

#include "platform/Window.h"

class TextArea;
class TextField;
class WDatabase;

class wDbEdit : public Window, public ImplicitInstance<wDbEdit> {
    Q_OBJECT
public:
    wDbEdit();

    TextArea *EditField1() const { return m_EditField1; }  // the text
    TextField *EditField2() const { return m_EditField2; } // hidden under the text: hands the focus back

    void EditField1_Open();
    void EditField1_TextChange();
    void EditField1_LostFocus();
    void EditField2_GotFocus();

    // The placement menu: "Left", "Right" and "Below".
    bool Event_ConstructContextualMenu(MenuItem *base, int x, int y) override;
    bool Event_ContextualMenuAction(MenuItem *hitItem) override;

protected:
    void Event_Open() override;
    void Event_Activate() override;
    void Event_Deactivate() override;
    bool Event_Close() override;
    bool Event_KeyDown(const QString &key) override;
    void Event_Resized() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Layout();
    void CreateControls();
    void fitText();
    // The database window the text belongs to, or null.
    static WDatabase *database();

    TextArea *m_EditField1 = nullptr;
    TextField *m_EditField2 = nullptr;
};
