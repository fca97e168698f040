#pragma once
// The time-zone picker the drawer holds: a world map with a place marker,
// 28 zone ovals under it (the whole hours -12 to +12 and +5.5, +6.5, +9.5),
// the place and code fields, the "DST" box and "cancel" and "save".
//
// It works on copies: setcontrols copies the given zone twice (givenTZ,
// holdTZ), every edit changes holdTZ, and only "save" hands a zone back, as
// a new object: staged in the host's holdTZ for a record, or made the
// document's zone, after which every record is re-timed (UpdateFileTZ).
//
// Positions (controls, the marker, a zone's mapX and mapY) are in the
// picker's own coordinates; the map canvas lies at (10, 17).
//
// Bodies: timezoneCC_store.cpp ("save", "cancel"), timezoneCC_retime.cpp
// (UpdateFileTZ). The map picture (614 x 342) is drawn scaled to 589 x 328 so
// that it ends above the oval rows; a marker's mapX and mapY are picker pixels
// on the map as drawn. Without a picture the canvas keeps 614 x 342 and stays
// blank. The code field is 66 wide (8 pt) and "DST" stands at 374, so "+5.5 =
// E'" shows whole. UpdateFileTZ sorts Esorted and Ssorted again (stable: equal
// seconds keep their order), recomputes Ssorted(0) and the extent, a lone
// span's too; a changed document zone marks the document changed.

#include "platform/ContainerControl.h"

#include <QString>
#include <memory>
#include <vector>

class Canvas;
class Picture;
class QImage;
class CheckBox;
class Graphics;
class Label;
class Oval;
class QPushButton;
class TextField;
class Wtimezone;
class ZORVtimezone;

class timezoneCC : public ContainerControl {
    Q_OBJECT
public:
    timezoneCC();

    std::shared_ptr<ZORVtimezone> holdTZ;  // the zone being edited; empty while no zone is chosen
    std::shared_ptr<ZORVtimezone> givenTZ; // own copy of the zone handed to setcontrols
    bool isfile = false;                   // editing the document's zone: "F" marks the oval, else "R"
    int heldindex = 0;                     // oval of the held zone; -99 for none
    int givenindex = 0;                    // oval of the zone handed to setcontrols
    bool iseditable = false;               // the host lets the shown zone change (the handlers don't ask)
    int whichwindow = 0;                   // the host: 1 event editor, 2 span editor, 3 database window, 0 none

    // The picker's design size, and the most the map may take so that it
    // stays clear of the ovals below it.
    static constexpr int designWidth = 614;
    static constexpr int designHeight = 429;
    static constexpr int mapLeft = 10;
    static constexpr int mapTop = 17;
    static constexpr int mapMaxWidth = 604;
    static constexpr int mapMaxHeight = 328;
    // Oval i's zone (i - 12 for 0..24, then 5.5, 6.5, 9.5) and its help tag:
    // the code on the first line, places after it, lines joined by CR.
    static float zoneOfOval(int index);
    static QString helpTagOfOval(int index);

    // ---- Controls --------------------------------------------------------
    Oval *OVtz(int index) const;      // the zone ovals 0..27
    Canvas *Canvas1() const { return m_Canvas1; }
    Oval *O_place(int index) const;   // the place marker, element 0
    Label *STrecord() const { return m_STrecord; } // "R": marks a record zone's oval
    Label *STfile() const { return m_STfile; }     // "F": marks the document zone's oval
    TextField *EFplace() const { return m_EFplace; }
    Label *StaticText1(int index) const;           // "Place:" and "Code:"
    TextField *EFcode() const { return m_EFcode; }
    QPushButton *PushButton1() const { return m_PushButton1; } // "save"
    QPushButton *PushButton2() const { return m_PushButton2; } // "cancel"
    CheckBox *CheckBox1() const { return m_CheckBox1; }        // "DST"

    // ---- Handlers --------------------------------------------------------
    void OVtz_Open(int index);
    // Chooses oval index, or clears the zone when it is the held one
    // (then true).
    bool OVtz_MouseDown(int index, int x, int y);
    // Ctrl-press places the marker at the point; Ctrl+Alt (or Ctrl+Shift)
    // removes it. Always false.
    bool Canvas1_MouseDown(int x, int y);
    void Canvas1_Paint(Graphics &g);
    void EFplace_TextChange();
    void EFcode_TextChange();
    void PushButton1_Action();
    void PushButton1_Open();
    void PushButton2_Action();
    void CheckBox1_Action();
    // Gives the place field the keyboard focus; the drawer calls it
    // whenever it comes to the front.
    void Event_Activate();

    // Shows tz and holds a copy of it. An index outside 0..27 names no
    // oval: the zone is shown and held, but no label marks it and no oval
    // counts as held.
    void setcontrols(const std::shared_ptr<ZORVtimezone> &tz, int index);
    // Re-times every record after the document's zone changed.
    void UpdateFileTZ();
    // The same for a held zone given directly (held is where sub-timeline
    // ranges move to, from the document's zone).
    static void UpdateFileTZ(const std::shared_ptr<ZORVtimezone> &held);

    // The drawer that holds the picker (its window), null before embedding.
    Wtimezone *drawer() const;
    // Places the map canvas at (10, 17) at the size the picture is drawn at:
    // the picture scaled down, keeping its proportions, to stay clear of the
    // ovals. Without a picture the canvas keeps its design size, blank.
    void placeMap(const std::shared_ptr<QImage> &map);

protected:
    void Event_Open() override;

private:
    void Layout();
    void CreateControls();
    void CreateOvals();
    void CreateFields();
    // Puts the label under oval index and shows it; hides the other label.
    void markOval(Label *label, int index);
    void showLabel(Label *label, bool shown);
    // The label that marks a held oval: "F" for the document, else "R".
    Label *selectionLabel() const;
    // "set timezone first" when no zone is held; true when one is.
    bool zoneHeldOrSay();
    // The zone that "save" hands back: the fields' texts (cleaned) over the
    // held zone, "+" added once for a record under daylight saving.
    std::shared_ptr<ZORVtimezone> zoneToStore(bool forRecord) const;
    bool storeDocumentZone(); // false when the question was cancelled
    void storeRecordZone();
    void closeThroughHost();

    std::vector<Oval *> m_OVtz = std::vector<Oval *>(28);
    Canvas *m_Canvas1 = nullptr;
    Oval *m_O_place = nullptr;
    Label *m_STrecord = nullptr;
    Label *m_STfile = nullptr;
    TextField *m_EFplace = nullptr;
    std::vector<Label *> m_StaticText1 = std::vector<Label *>(2);
    TextField *m_EFcode = nullptr;
    QPushButton *m_PushButton1 = nullptr;
    QPushButton *m_PushButton2 = nullptr;
    CheckBox *m_CheckBox1 = nullptr;
    std::shared_ptr<Picture> m_map;       // the map as drawn: the picture scaled to fit; empty for none
};
