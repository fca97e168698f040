#pragma once
// The "Span Sizes" window: ranks the spans one timeline window has drawn by
// their length and draws each as a bar of proportional length, longest
// first, labelled with the span's name and its length. One window serves
// every timeline window; each opening refills it.
//
// The rows are the only store of the ranking: the hidden ListBox1 shows
// them (span index, name, 30-character key, length text) and the bars are
// drawn from them in row order. They sort on the lengths themselves, so
// fractions of a second and negative lengths rank by size; the text key is
// what the list shows.
//
// Bodies by concern: WSpanCompare.cpp (layout, opening, rows),
// _picture (the bars, painting, scrolling, presses, resizing),
// _commands (menu, keys and the five commands).
//
// The rows carry their ExtFloat lengths (ListBox1 mirrors them). The spans
// come from the line view's printedspans (count in element 0). No rows or no
// length above 0 give no picture (nothing to select, copy or explain); a
// negative length draws as none; every rebuild ends the selection; a press
// below the last row is ignored; a paint draws only the rows in view
// (m_firstShape). Copy refuses a picture above 32,767 px high or 256 MB as "no
// memory for buffer" and converts to the format of thecolordepth. The
// information box is three lines of its font high. Font popups fill from
// platform/FontList (the families, read once).

#include "platform/Color.h"
#include "platform/ExtFloat.h"
#include "platform/Window.h"

#include <QSize>
#include <QString>

#include <memory>
#include <vector>

class Canvas;
class Graphics;
class Label;
class ListBox;
class Picture;
class Placard;
class RectShape;
class ScrollBar;

class WSpanCompare : public Window, public ImplicitInstance<WSpanCompare> {
    Q_OBJECT
public:
    WSpanCompare();

    // ---- Properties ----
    bool hightolow = false;          // true: longest span in the top row
    int recordheight = 0;            // bar height: textheight + 6; rows lie recordheight + 2 apart
    int textheight = 0;              // label size (pixels)
    std::shared_ptr<Picture> spancomparpic; // bars and labels; null while there is nothing to draw
    ExtFloat longestspan;            // seconds of the longest listed span
    int yOffset = 0;                 // picture line shown at the canvas's top
    QString textfont;                // label font
    Color textcolor;                 // label colour while DoNotUseRecColor
    Color rectcolor;                 // bar colour while DoNotUseRecColor
    bool DoNotUseRecColor = false;   // false: each row in its span's own colours
    std::shared_ptr<RectShape> selrec; // the frame around the selected bar
    int selectedrec = 0;             // row of the selected bar
    bool recordisselected = false;   // a bar is selected and framed
    int selectedRecord = 0;          // span index of the selected bar

    // ---- Controls ----
    // The hidden list is brought up to the rows when it is read, so an
    // opening or a redraw does not copy 100,000 rows nobody looks at.
    ListBox *ListBox1() const;
    Canvas *Canvas1() const { return m_Canvas1; }
    ScrollBar *ScrollBar1() const { return m_ScrollBar1; }
    Placard *Placard1() const { return m_Placard1; }
    Label *StaticText1() const { return m_StaticText1; }

    // ---- Opening and drawing ----
    // Fills the window with the spans timeline window n of
    // RecordsModule::w_timeline has drawn, and shows it.
    void wakeup(int n);
    // Sorts the rows, rebuilds the picture for the canvas's width, ends the
    // selection and scrolls back to the top.
    void dopicture();
    // Takes new label settings (a font, a size, the two fixed colours and
    // whether they replace the spans' colours) and redraws.
    void redrawString(const QString &font, int size, const Color &text, const Color &rect, bool doNotUseRecColor);

    // ---- Control events ----
    void Canvas1_Paint(Graphics &g);
    bool Canvas1_MouseDown(int x, int y);
    void ScrollBar1_ValueChanged();

    // ---- Menu commands ----
    bool _SPOptionsdisplay_Action();
    bool _SPreversesort_Action();
    bool _SPRemoveRecord_Action();
    bool _EditCopy_Action();
    bool _SPRecordInfo_Action();

    // ---- Window events (public: tests raise them as the framework does) ----
    void Event_Resized() override;
    void Event_Activate() override;
    void Event_Deactivate() override;
    void Event_EnableMenuItems() override;
    bool Event_KeyDown(const QString &key) override;

    // ---- Texts of a row ----
    // The length in whole seconds, zero-padded to 30 characters (a negative
    // length keeps its "-" in front of the padding).
    static QString sortKey(const ExtFloat &seconds);
    // "1,234y, 59d, 03:04:05" from the end and start record date strings.
    static QString lengthText(const QString &end, const QString &start);

    // The row a press at canvas height y falls in, counted from 0 (it may
    // lie past the last row).
    int rowAt(int y) const;
    int rowCount() const { return int(m_rows.size()); }

    // The tallest and the largest copy picture Copy makes; a taller or
    // larger one is refused as a lack of memory.
    static constexpr int maxCopyHeight = 32767;
    static constexpr qint64 maxCopyBytes = qint64(256) << 20;

private:
    struct Row {
        int span = 0;
        QString name;
        QString lengthText;
        QString label; // "name: length text", the label a bar shows when it fits
        ExtFloat length;
    };

    void CreateControls();
    void AddMenuHandlers();
    void showOwnMenus();
    void placeControls();
    void fillRows(const std::vector<int> &spans);
    void sortRows();
    void showRows() const;
    void addRowShapes(int i, const ExtFloat &scale, int width);
    void setScrollRange();
    void hideInfo();
    QString recordInfoText() const;
    void placeInfo();
    void putCopyOnClipboard();

    ListBox *m_ListBox1 = nullptr;
    Canvas *m_Canvas1 = nullptr;
    ScrollBar *m_ScrollBar1 = nullptr;
    Placard *m_Placard1 = nullptr;
    Label *m_StaticText1 = nullptr;

    std::vector<Row> m_rows;          // the ranking, in ListBox1's order
    std::vector<int> m_firstShape;    // each drawn row's first shape in the picture, then one past the last
    int m_drawnRows = 0;              // rows the picture holds (0 when it is empty)
    mutable bool m_listStale = false; // the rows changed since ListBox1 last showed them
    bool m_opening = false;           // wakeup is showing the window it has just drawn
    QSize m_drawnSize;                // the canvas size the picture was drawn for
};
