#pragma once
// The About window: the program's name, version, author and maker's host, and
// a summary of the open document (file name, extent, its length, and how many
// records, categories, notes and media it holds). The figures are filled
// afresh at every activation, so a window shown again never shows stale ones.
// It only reads the document.

#include "platform/Window.h"

#include <vector>

class QFrame;
class QLabel;
class QPushButton;

class AboutZOR : public Window, public ImplicitInstance<AboutZOR> {
    Q_OBJECT
public:
    AboutZOR();

    // The figure a date of the extent shows: "not calculated" for none,
    // else year (grouped), month name, day and time.
    static QString dateText(const QString &recordDate);
    // The time from start to end on two lines (joined by a carriage return).
    static QString lengthText(const QString &end, const QString &start);
    // The file label's figure for the document as it is now.
    static QString fileText();
    static inline const QString notCalculated = QStringLiteral("not calculated");

    // Controls.
    QPushButton *PushButton1() const { return m_PushButton1; } // "ok"
    QLabel *StaticText1(int index) const;                      // the fixed texts, 0 to 13
    QFrame *Separator1() const { return m_Separator1; }
    QLabel *STfilename() const { return m_STfilename; }
    QLabel *STstartdate() const { return m_STstartdate; }
    QLabel *STenddate() const { return m_STenddate; }
    QLabel *STlength() const { return m_STlength; }
    QLabel *STevents() const { return m_STevents; }
    QLabel *STspans() const { return m_STspans; }
    QLabel *STecat() const { return m_STecat; }
    QLabel *STscat() const { return m_STscat; }
    QPushButton *PushButton2() const { return m_PushButton2; } // "check for updates"
    QLabel *STnotes() const { return m_STnotes; }
    QLabel *STmedia() const { return m_STmedia; }
    QPushButton *PushButton3() const { return m_PushButton3; } // "Reliable?"

    // A label's figure as the program set it (carriage returns kept).
    static QString figure(const QLabel *label);

    void PushButton1_Action();
    void STstartdate_Open() {}
    void PushButton2_Action();
    void PushButton3_Action();

protected:
    bool Event_KeyDown(const QString &key) override;
    void Event_Activate() override;

private:
    void Layout();
    void CreateControls();
    QLabel *fixedText(int index, const QString &text, int left, int top, int width, int height, int size);
    QLabel *figureLabel(const char *name, int left, int top, int width, int height, int size);
    QPushButton *button(const char *name, const QString &caption, int left, int top, int width, int height,
                        int size);

    QPushButton *m_PushButton1 = nullptr;
    std::vector<QLabel *> m_StaticText1 = std::vector<QLabel *>(14, nullptr);
    QFrame *m_Separator1 = nullptr;
    QLabel *m_STfilename = nullptr;
    QLabel *m_STstartdate = nullptr;
    QLabel *m_STenddate = nullptr;
    QLabel *m_STlength = nullptr;
    QLabel *m_STevents = nullptr;
    QLabel *m_STspans = nullptr;
    QLabel *m_STecat = nullptr;
    QLabel *m_STscat = nullptr;
    QPushButton *m_PushButton2 = nullptr;
    QLabel *m_STnotes = nullptr;
    QLabel *m_STmedia = nullptr;
    QPushButton *m_PushButton3 = nullptr;
};
