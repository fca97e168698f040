#pragma once
// The picture's companion text window ("Picture Text"): the events and spans
// of one picture window listed as editable styled text, with a find box, a
// one-step undo of a removed selection and a choice of text size. It shows
// the picture windows' menu bar.
//
// The window holds a weak reference to its picture window, so a picture
// that closed or moved in the picture list is never read past: a closed
// picture counts as absent.
//
// Files: wPicText.cpp (layout, window events, menus), _listing (wakemeup;
// the listing itself is PictureListing), _find (find, undo, text size).
//
// A hidden window writes its listing only when it is shown or EditField1() is
// read, so a picture's build never writes the listing of its hidden text
// window. The writing is a new QTextDocument in one edit block, undo off, runs
// of one colour inserted whole (plain text with a character format), one
// paragraph per record with line separators between its lines (the text still
// gives a CR for each), handed over by ListingArea::setDocumentWritten, which
// lets the old document go. The area lays out only what it shows, so a find
// near the end of a long listing does not lay out the text above it; records
// no longer in the store are left out. The scroll position and the line found
// are counted in lines. A picture lists into a new hidden text window when the
// user closed its own. Undo is armed only when the held selection is removed
// or typed over, replaces at most what was typed since, and a new listing
// disarms it. The area gives CR line ends (setCRLineEnds).

#include "picture/MBNewGraph.h"
#include "platform/TextEditCommands.h"
#include "platform/Window.h"

#include <array>
#include <memory>
#include <utility>

class Label;
class ListingArea;
class NewGraph;
class PictureListing;
class QPushButton;
class Rectangle;
class TextField;

class wPicText : public Window {
    Q_OBJECT
public:
    wPicText();
    ~wPicText() override;

    bool addtext = false;       // list each record's text under its line
    bool textusecolors = false; // entries in their records' colours
    bool thedummy = false;      // the records-changed warning was shown here
    int sourceW = 0;            // its picture window's position in w_LinePics at the last listing

    // ---- Controls ----------------------------------------------------------------------
    // The listing; one taken while the window was hidden is written first.
    ListingArea *EditField1();
    Rectangle *FindRect = nullptr;      // the find box
    QPushButton *FindButton = nullptr;  // "Find"
    TextField *FindEditfield = nullptr; // the text to find
    Label *StaticText1 = nullptr;       // the records-changed notice

    // ---- The listing ---------------------------------------------------------------------
    // Lists the picture window at index of w_LinePics; shows or hides the window.
    void wakemeup(bool show, int index);
    void dowindow();
    // The picture window listed, or null when it is gone or closed.
    NewGraph *picture() const;

    // ---- Find, undo, text size --------------------------------------------------------------
    void findopen();
    void findclose();
    void Findthetext();
    void FindButton_Action();
    void FindEditfield_TextChange();
    bool FindEditfield_KeyDown(const QString &key);
    bool EditField1_MouseDown(int x, int y);
    void EditField1_SelChange();
    bool EditField1_ConstructContextualMenu(MenuItem *base);
    bool EditField1_ContextualMenuAction(MenuItem *hitItem);
    void EditField1_Open();
    bool StaticText1_MouseDown(int x, int y);
    bool undoArmed() const { return ISDELETED; }
    int searchPosition() const { return searchstart; }

    // ---- Menus ---------------------------------------------------------------------------
#define ZORV_WPICTEXT_ITEM(name) \
    MenuItem *name() const { return pictureBarItem(*this, QStringLiteral(#name)); }
    ZORV_MBNEWGRAPH_ITEMS(ZORV_WPICTEXT_ITEM)
#undef ZORV_WPICTEXT_ITEM
    void AddMenuHandlers();
    // The Edit items that act on the focused text control, by name.
    static const std::array<std::pair<const char *, TextEditCommands::Command>, 4> &editCommands();
    bool _zorvwindowscloseMe_Action();
    bool _zorvwindowstext_Action();
    bool _Textdescriptions_Action();
    bool _zorvwindowsSourceTimeline_Action();
    bool _findfind_Action();
    bool _findnext_Action();
    bool _EDITUndo_Action();
    bool _edituseColors_Action();
    bool _optionsdisplaytime_Action();

    void Event_Open() override;
    void Event_Activate() override;
    void Event_EnableMenuItems() override;
    void Event_Resized() override;
    bool Event_Close() override;

    // The warning shown once while the picture's records changed.
    static QString recordsChangedWarning();

protected:
    void showEvent(QShowEvent *event) override;
    bool Event_ConstructContextualMenu(MenuItem *base, int x, int y) override;
    bool Event_ContextualMenuAction(MenuItem *hitItem) override;

private:
    void CreateControls();
    // Lists again, shown, for the picture listed last.
    bool listAgain();
    // Writes the listing taken last, if not yet written, into a new
    // document for the text area.
    void writePending();
    // Follows the text area's document: undo is armed only when the held
    // selection is really removed or typed over.
    void watchDocument();
    void documentChanged(int position, int removed, int added);

    ListingArea *m_EditField1 = nullptr;
    std::unique_ptr<PictureListing> m_pending; // taken, not yet written
    std::weak_ptr<NewGraph> m_picture;
    int searchstart = 0;     // 1-based position of the next search; 0 the beginning
    QString searchtext;      // the text searched for
    QString HELDTEXT;        // what Undo puts back
    int HELDPOSITION = 0;    // where it goes back (0-based)
    bool ISDELETED = false;  // an undo is pending
    int m_selStart = 0;      // the selection as it stands, for telling a removal
    int m_selLength = 0;
    int m_typed = 0;         // characters typed at HELDPOSITION since the removal
    bool m_listing = false;  // the listing is being written
};
