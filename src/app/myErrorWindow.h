#pragma once
// The window an unexpected failure ends in: it names the failure and the last
// error location codes, lets the user drag a text report out of it, and
// returns the program to an empty document when the user presses OK (after
// offering to save the work under a new name).

#include "platform/Window.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class myErrorWindow : public Window, public ImplicitInstance<myErrorWindow> {
    Q_OBJECT
public:
    myErrorWindow();

    QLabel *StaticText1() const { return m_StaticText1; }
    QLabel *StaticText2(int index) const;
    QLineEdit *Editfield1() const { return m_Editfield1; }
    QPlainTextEdit *EditField2() const { return m_EditField2; }
    QPushButton *PushButton1() const { return m_PushButton1; }
    QLabel *StaticText4() const { return m_StaticText4; }

    // Sets the name, the codes and the failed-save notice as they are now.
    // Activation does it; a second failure while the window is already in
    // front does it too, since no activation follows.
    void fillFields();

    void Editfield1_Open();
    void EditField2_Open();
    // OK: offers to save under a new name, then resets to an empty document.
    void PushButton1_Action();

    // The explanation the window shows.
    static QString explanation();
    // The three location codes as the window shows them.
    static QString codeText();
    // The report a drag carries, from the fields as they are now.
    QString ErrorReport() const;
    // The name the save question suggests: the document's name marked as
    // recovered, so that a damaged document does not overwrite its file.
    static QString recoveryName();

protected:
    void Event_Activate() override;
    bool Event_MouseDown(int x, int y) override;

private:
    void Layout();
    void CreateControls();

    QLabel *m_StaticText1 = nullptr;
    QLabel *m_StaticText2[2] = {nullptr, nullptr};
    QLineEdit *m_Editfield1 = nullptr;
    QPlainTextEdit *m_EditField2 = nullptr;
    QPushButton *m_PushButton1 = nullptr;
    QLabel *m_StaticText4 = nullptr;
};
