#pragma once
// The Print Settings window: a sheet on the printing window asking whether
// the records' text is printed with the picture ("Yes" or "No"), with the
// options of the text (title, notes, descriptions, time, columns, font,
// size, colours, month names, margins, page flow) and of the picture
// (share of the paper, placement). Both buttons store the options into
// PrintingModule and hide the window. Escape, like the close box, closes it
// unanswered: nothing is stored and the print is abandoned. Its hidden text
// area EditField1 holds the text of the last print job.
//
// Files: Window4.cpp (layout), Window4_handlers.cpp (activation, buttons,
// options, keys, menus).

#include "platform/Window.h"

#include <array>
#include <functional>
#include <memory>

class CheckBox;
class GroupBox;
class Label;
class PopupMenu;
class QPushButton;
class QTextDocument;
class RadioButton;
class Separator;
class Slider;
class TextArea;
class TextField;

class Window4 : public Window, public ImplicitInstance<Window4> {
    Q_OBJECT
public:
    Window4();

    bool isfrompicture = false; // the print comes from a picture window
    bool addtext = false;       // picture print: its listing has the records' texts
    bool ngdisplaytime = false; // picture print: its dates have their times
    // Left by "Yes" or "No" since it was last shown (not closed by Escape,
    // its close box or Quit, which cancel the print).
    bool answered = false;

    // ---- Controls, in the layout's order ---------------------------------------------------
    std::array<Label *, 5> StaticText1{}; // question, "(Alt+Return)", "Font", "Size", "margins (inch)"
    QPushButton *PushButton1 = nullptr;   // "Yes" (default)
    QPushButton *PushButton2 = nullptr;   // "No"
    TextArea *EditField1 = nullptr;       // the print job's text, never shown
    std::array<CheckBox *, 2> CBcolors{}; // "use graph name colors", "Month Numbers"/"Month Names"
    PopupMenu *Pmfont = nullptr;
    PopupMenu *PMsize = nullptr;
    Separator *Separator1 = nullptr;
    Separator *Separator2 = nullptr;
    Slider *Slider1 = nullptr;    // % of paper used, 10 to 100
    Label *StaticText2 = nullptr; // the slider's value
    Label *StaticText3 = nullptr; // "% of paper used"
    GroupBox *GroupBox1 = nullptr;
    std::array<RadioButton *, 3> rbvert{}; // top, center, bottom
    GroupBox *GroupBox2 = nullptr;
    std::array<RadioButton *, 3> Rbhor{};  // Left, middle, Right
    std::array<Label *, 2> StaticText4{};  // "Graphics", "Text"
    CheckBox *Cbsamepage = nullptr;        // "Start on graph page"
    CheckBox *Cbwrap = nullptr;            // "Wrap around graphics"
    PopupMenu *Pmmargins = nullptr;        // "0", "1/2", "1"
    CheckBox *CBnotes = nullptr;           // "use Comments"
    CheckBox *CbnotesTop = nullptr;        // "first" / "last"
    Label *StaticText5 = nullptr;          // "title:"
    TextField *EFtitle = nullptr;
    CheckBox *CBdescriptions = nullptr;
    CheckBox *CBtime = nullptr;
    CheckBox *CBtwocolumns = nullptr;

    // ---- Handlers ------------------------------------------------------------------------------
    void PushButton1_Action(); // "Yes"
    void PushButton2_Action(); // "No"
    void CBcolors_Action(int index);
    void PMsize_Open();
    void Slider1_ValueChanged();
    void rbvert_Action(int index);
    void Rbhor_Action(int index);
    void Pmmargins_Open();
    void CbnotesTop_Action();
    void AddMenuHandlers();
    bool _zorvhelpWindow_Action();
    bool _filequit_Action();

    // One print at a time, from its settings to its job: a print chosen
    // while another runs would take the sheet from it, and one print would
    // run on the other's settings. It waits instead: waitForTurn keeps it
    // (true) to run again from the event loop once the print under way has
    // ended (not at all if window has closed by then). A print holds a Turn
    // for its length.
    static bool waitForTurn(QWidget *window, std::function<void()> print);
    // The same for a window's print command, run again on it if it is still there.
    template <class W> static bool waitForTurn(W *window, bool (W::*print)())
    {
        return waitForTurn(window, [held = QPointer<W>(window), print] {
            if (held)
                (held.data()->*print)();
        });
    }
    struct Turn {
        Turn();
        ~Turn();
        Turn(const Turn &) = delete;
        Turn &operator=(const Turn &) = delete;
    };
    // Shows the sheet within window; true when it was answered ("Yes" or
    // "No"). The sheet may be gone afterwards.
    static bool askWithin(Window *window);

    // The print job's text, kept until the next job replaces it (none:
    // the area is emptied, as a job does before it writes its text).
    void takeBuffer(std::unique_ptr<QTextDocument> buffer);

    void Event_Activate() override;
    bool Event_KeyDown(const QString &key) override;
    void Event_EnableMenuItems() override;

protected:
    bool theflag = false;  // "Yes" may store: false once Alt+Return chose "No"
    int myhplacement = 0;  // the chosen horizontal placement (Rbhor index)
    int myvplacement = 0;  // the chosen vertical placement (rbvert index)

private:
    void Layout();
    void CreateControls();
    void AttachHandlers();
    void fillFonts();
    void applyEnablingRule();
    void applyPlacementRule();
    void storeShared();
};
