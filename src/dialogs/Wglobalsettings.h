#pragma once
// The "Settings" window: one implicit instance, hidden until shown. Its
// "Graphics" page edits the drawing values the document carries (the fonts
// and sizes of axis labels, record names and text boxes, and the colour
// bands that decide the colour of a span's name on its fill) and the frame
// of new stamps; its "Records" page copies category colours into the
// records, sets the longest record name and edits the recent-files options.
//
// Nothing on the "Graphics" page reaches the document until theapply runs
// ("Apply", "Apply and Done", "cancel"); the "Records" page acts at once.
// Every activation fills the controls from the values in force; while
// loadstoredvalues is set it also takes the held values that "cancel" and
// Edit > Undo go back to.
//
// Bodies by concern: _layout (the controls), _load (opening and
// activation), _fonts (font and size samples), _colors (the colour bands
// and their sample), _apply (theapply and the four buttons), _records
// (category colours and name length), _recent (recent-files options).
//
// Every value the document stores that really changes marks the document
// changed; the sizes are held like the fonts, so "cancel" and Undo restore
// them; a menu without a chosen row keeps the stored font or size; aflag
// clears at the next activation; the working colour copies start from the
// document; the recent-files list box is refilled after every change.
// myinvcolor shares RecordsModule::invertComponent with getinvertcolor. Stamps
// ask newStampsFramed().
//
// _layout makes 70 controls on the two pages of TabPanel1.

#include "platform/Color.h"
#include "platform/Window.h"

#include <vector>

class CheckBox;
class GroupBox;
class Label;
class ListBox;
class PopupMenu;
class QPushButton;
class RadioButton;
class Rectangle;
class Separator;
class Slider;
class TabPanel;
class TextField;

class Wglobalsettings : public Window, public ImplicitInstance<Wglobalsettings> {
    Q_OBJECT
public:
    Wglobalsettings();

    // The pages of TabPanel1.
    enum Page { GraphicsPage = 0, RecordsPage = 1 };
    // The record-name lengths of the four RadioButton4 buttons.
    static constexpr int NameLengths[4] = {18, 30, 45, 60};

    // "Records..." and "Fonts...": shows the window on that page (also when
    // it is in front already, so no activation chooses the page).
    static void ShowPage(bool records);

    // Whether a stamp made now gets a frame: the box CBdrawtthebox of the
    // window, which is made (hidden, the box on) when none exists.
    static bool newStampsFramed();

    // ---- Properties -------------------------------------------------------
    bool isRecords = false;               // the page the next activation shows
    bool IsTheInvertColorchanged = false; // a colour slider moved since the last apply
    bool eflag = true;                    // copy of CBevents
    bool sflag = true;                    // copy of CBspans
    bool aflag = false;                   // "Apply and Done" was pressed; the next "Apply" only clears it
    bool loadstoredvalues = false;        // the next activation takes new held values
    bool isitafilechange = false;         // the last theapply changed a value the document stores
    // Held values: list positions of the fonts and sizes, offsets and percentages.
    int holdfontAxis = 0, holdfontnames = 0, holdfontboxes = 0;
    int holdeSize = -1, holdsSize = -1, holdboxsize = -1;
    int holdcred = 0, holdcgreen = 0, holdcblue = 0;
    int holdcpercentr = 0, holdcpercentg = 0, holdcpercentb = 0;
    // Working copies the colour sample is computed with.
    int gred = 0, ggreen = 0, gblue = 0;
    int glowr = 0, ghighr = 0, glowg = 0, ghighg = 0, glowb = 0, ghighb = 0;

    // ---- Controls ---------------------------------------------------------
    TabPanel *TabPanel1() const { return m_TabPanel1; }
    Label *StaticText3(int index) const;
    PopupMenu *FontMenuAxis() const { return m_FontMenuAxis; }
    PopupMenu *FontMenuRecords() const { return m_FontMenuRecords; }
    PopupMenu *FontMenuboxes() const { return m_FontMenuboxes; }
    Label *SAxis() const { return m_SAxis; }
    Label *Sevent() const { return m_Sevent; }
    Label *Sspan() const { return m_Sspan; }
    Label *Sbox() const { return m_Sbox; }
    PopupMenu *PMboxsize() const { return m_PMboxsize; }
    CheckBox *CBdrawtthebox() const { return m_CBdrawtthebox; }
    Separator *Separator2(int index) const;
    Slider *SliderRED() const { return m_SliderRED; }
    Label *StaticText8() const { return m_StaticText8; }
    Slider *Sliderpercentred() const { return m_Sliderpercentred; }
    Label *STpercentred() const { return m_STpercentred; }
    Slider *Sliderpercentgreen() const { return m_Sliderpercentgreen; }
    Label *STpercentgreen() const { return m_STpercentgreen; }
    Slider *Sliderpercentblue() const { return m_Sliderpercentblue; }
    Label *STpercentblue() const { return m_STpercentblue; }
    Label *STLR() const { return m_STLR; }
    Label *STHR() const { return m_STHR; }
    Label *STHG() const { return m_STHG; }
    Label *STLG() const { return m_STLG; }
    Label *STLB() const { return m_STLB; }
    Label *STHB() const { return m_STHB; }
    Slider *SliderBLUE() const { return m_SliderBLUE; }
    Slider *SliderGREEN() const { return m_SliderGREEN; }
    Label *STred() const { return m_STred; }
    Label *StaticText9() const { return m_StaticText9; }
    Label *StaticText10() const { return m_StaticText10; }
    Label *STblue() const { return m_STblue; }
    Label *STgreen() const { return m_STgreen; }
    Rectangle *thebox() const { return m_thebox; }
    Label *thesampletext() const { return m_thesampletext; }
    CheckBox *CBevents() const { return m_CBevents; }
    CheckBox *CBspans() const { return m_CBspans; }
    QPushButton *PushButton1() const { return m_PushButton1; } // "Apply"
    QPushButton *PushButton2() const { return m_PushButton2; } // "cancel"
    QPushButton *PushButton3() const { return m_PushButton3; } // "default"
    QPushButton *PushButton4() const { return m_PushButton4; } // "Apply and Done"
    QPushButton *PushButton5() const { return m_PushButton5; } // "Apply" of the "Records" page
    PopupMenu *PMeSize() const { return m_PMeSize; }
    PopupMenu *PMsSize() const { return m_PMsSize; }
    Separator *Separator1() const { return m_Separator1; }
    GroupBox *GroupBox3() const { return m_GroupBox3; }
    RadioButton *RadioButton4(int index) const;
    Separator *Separator3() const { return m_Separator3; }
    QPushButton *PushButton6() const { return m_PushButton6; } // "Clear Menu"
    TextField *EFMaxRecentFiles() const { return m_EFMaxRecentFiles; }
    QPushButton *PushButton7() const { return m_PushButton7; } // "apply" of the recent files
    CheckBox *CbincludeMerge() const { return m_CbincludeMerge; }
    ListBox *LBrecent() const { return m_LBrecent; }
    QPushButton *pbrecent() const { return m_pbrecent; } // "Remove"

    // ---- Control handlers -------------------------------------------------
    void FontMenuAxis_Change();
    void FontMenuRecords_Change();
    void FontMenuboxes_Change();
    void Sevent_Open();
    void Sspan_Open();
    void PMboxsize_Change();
    void SliderRED_Open();
    void SliderRED_ValueChanged();
    void Sliderpercentred_Open();
    void Sliderpercentred_ValueChanged();
    void STpercentred_Open();
    void Sliderpercentgreen_Open();
    void Sliderpercentgreen_ValueChanged();
    void STpercentgreen_Open();
    void Sliderpercentblue_Open();
    void Sliderpercentblue_ValueChanged();
    void STpercentblue_Open();
    void SliderBLUE_Open();
    void SliderBLUE_ValueChanged();
    void SliderGREEN_Open();
    void SliderGREEN_ValueChanged();
    void STred_Open();
    void STblue_Open();
    void STgreen_Open();
    bool thebox_MouseDown(int x, int y);
    bool thesampletext_MouseDown(int x, int y);
    void CBevents_Open();
    void CBevents_Action();
    void CBspans_Open();
    void CBspans_Action();
    void PushButton1_Action();
    void PushButton2_Action();
    void PushButton3_Action();
    void PushButton4_Action();
    void PushButton5_Action();
    void PMeSize_Change();
    void PMsSize_Change();
    void RadioButton4_Action(int index);
    void PushButton6_Action();
    bool EFMaxRecentFiles_KeyDown(const QString &key);
    void EFMaxRecentFiles_TextChange();
    void PushButton7_Action();
    void CbincludeMerge_Action();
    void LBrecent_Change();
    void pbrecent_Action();

    // ---- Window operations ------------------------------------------------
    bool _ZORVHelpWindow_Action();
    bool _EditUndo_Action();
    void theapply();
    // Rebuilds and repaints every timeline window when redraw is true.
    void timelinetoggle(bool redraw);

    // Window events (public so that tests raise them as the system would).
    bool Event_Close() override;
    void Event_EnableMenuItems() override;
    bool Event_KeyDown(const QString &key) override;
    void Event_Activate() override;

protected:
    void Event_Open() override;
    // The text colour for a fill under the working copies.
    Color myinvcolor(const Color &c) const;

private:
    void Layout();
    void CreateControls();
    void _CreateControls0(); // the "Graphics" page's fonts, sizes and colour bands
    void _CreateControls1(); // the sample box and the buttons of the "Graphics" page
    void _CreateControls2(); // the "Records" page
    void attachHandlers();
    void AddMenuHandlers();
    void openControls();

    // ---- Loading helpers --------------------------------------------------
    void placementRead();
    void fillFontMenu(PopupMenu *menu, const QString &current, int &held);
    void selectSize(PopupMenu *menu, int size);
    void takeWorkingCopies();
    void fillRecentFiles();
    void restoreHeldValues();

    // ---- Colour helpers ---------------------------------------------------
    void sampleRefresh();
    void offsetChanged(Slider *slider, Label *valueLabel, int &copy);
    void percentChanged(Slider *slider, Label *percentLabel, Label *lowLabel, Label *highLabel, int &low, int &high);
    bool applyColors();

    // Label and tab texts, and the text size of each control, by its page.
    Label *label(int page, const QString &text, int left, int top, int width, int height, int size);
    void place(int page, QWidget *control, int left, int top, int width, int height);

    TabPanel *m_TabPanel1 = nullptr;
    std::vector<Label *> m_StaticText3 = std::vector<Label *>(13, nullptr);
    PopupMenu *m_FontMenuAxis = nullptr;
    PopupMenu *m_FontMenuRecords = nullptr;
    PopupMenu *m_FontMenuboxes = nullptr;
    Label *m_SAxis = nullptr;
    Label *m_Sevent = nullptr;
    Label *m_Sspan = nullptr;
    Label *m_Sbox = nullptr;
    PopupMenu *m_PMboxsize = nullptr;
    CheckBox *m_CBdrawtthebox = nullptr;
    std::vector<Separator *> m_Separator2 = std::vector<Separator *>(2, nullptr);
    Slider *m_SliderRED = nullptr;
    Label *m_StaticText8 = nullptr;
    Slider *m_Sliderpercentred = nullptr;
    Label *m_STpercentred = nullptr;
    Slider *m_Sliderpercentgreen = nullptr;
    Label *m_STpercentgreen = nullptr;
    Slider *m_Sliderpercentblue = nullptr;
    Label *m_STpercentblue = nullptr;
    Label *m_STLR = nullptr;
    Label *m_STHR = nullptr;
    Label *m_STHG = nullptr;
    Label *m_STLG = nullptr;
    Label *m_STLB = nullptr;
    Label *m_STHB = nullptr;
    Slider *m_SliderBLUE = nullptr;
    Slider *m_SliderGREEN = nullptr;
    Label *m_STred = nullptr;
    Label *m_StaticText9 = nullptr;
    Label *m_StaticText10 = nullptr;
    Label *m_STblue = nullptr;
    Label *m_STgreen = nullptr;
    Rectangle *m_thebox = nullptr;
    Label *m_thesampletext = nullptr;
    CheckBox *m_CBevents = nullptr;
    CheckBox *m_CBspans = nullptr;
    QPushButton *m_PushButton1 = nullptr;
    QPushButton *m_PushButton2 = nullptr;
    QPushButton *m_PushButton3 = nullptr;
    QPushButton *m_PushButton4 = nullptr;
    QPushButton *m_PushButton5 = nullptr;
    PopupMenu *m_PMeSize = nullptr;
    PopupMenu *m_PMsSize = nullptr;
    Separator *m_Separator1 = nullptr;
    GroupBox *m_GroupBox3 = nullptr;
    std::vector<RadioButton *> m_RadioButton4 = std::vector<RadioButton *>(4, nullptr);
    Separator *m_Separator3 = nullptr;
    QPushButton *m_PushButton6 = nullptr;
    TextField *m_EFMaxRecentFiles = nullptr;
    QPushButton *m_PushButton7 = nullptr;
    CheckBox *m_CbincludeMerge = nullptr;
    ListBox *m_LBrecent = nullptr;
    QPushButton *m_pbrecent = nullptr;
};
