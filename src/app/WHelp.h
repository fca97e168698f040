#pragma once
// The help window: shows one help text read-only, with a choice of text
// size, a find that wraps round to the beginning, Copy of the whole text,
// and a Close button (or Command-W) that only hides it. A caller sets the
// title, puts the text into EditField1 and shows the window; the one
// instance keeps its title, text, size choice and search state while hidden.

#include "platform/Window.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;

class WHelp : public Window, public ImplicitInstance<WHelp> {
    Q_OBJECT
public:
    WHelp();

    // The help window's title for the picture window's help, which gives the
    // window the picture window's menu bar.
    static inline const QString pictureHelpTitle = QStringLiteral("VurAdavi Help");
    // The one help window titled title, showing text.
    static void ShowText(const QString &title, const QString &text);

    // Controls.
    QTextEdit *EditField1() const { return m_EditField1; }     // the help text
    QPushButton *PushButton1() const { return m_PushButton1; } // "Close"
    QComboBox *PopupMenu1() const { return m_PopupMenu1; }     // text size
    QLabel *StaticText1() const { return m_StaticText1; }      // "textsize"
    QPushButton *PushButton2() const { return m_PushButton2; } // "Find"
    QLineEdit *EditField2() const { return m_EditField2; }     // the search text

    // Control handlers.
    void EditField1_Open();
    void PushButton1_Action();
    void PopupMenu1_Change();
    void PushButton2_Open();
    void PushButton2_Action();

    // The Copy command: the whole text, whatever is selected.
    bool _EditCopy_Action();
    // Selects the next occurrence of SEARCHTEXT from searchstart on, wrapping
    // to the beginning once after an earlier match; says so when there is none.
    void findthetext();

    // True when the title asks for the picture window's menu bar.
    bool wantsPictureMenuBar() const;

    int searchstart = 0;  // 1-based position where the next search begins; 0 the beginning
    QString SEARCHTEXT;   // the search text of the latest Find
    bool found = false;   // SEARCHTEXT was found since it last changed

protected:
    void Event_Activate() override;
    void Event_EnableMenuItems() override;
    void Event_Resized() override;
    bool Event_KeyDown(const QString &key) override;

private:
    void Layout();
    void CreateControls();
    void AddMenuHandlers();
    // Scrolls the text area so that the line holding offset is its first line.
    void scrollLineToTop(int offset);

    QTextEdit *m_EditField1 = nullptr;
    QPushButton *m_PushButton1 = nullptr;
    QComboBox *m_PopupMenu1 = nullptr;
    QLabel *m_StaticText1 = nullptr;
    QPushButton *m_PushButton2 = nullptr;
    QLineEdit *m_EditField2 = nullptr;
};
