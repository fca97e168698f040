#pragma once
// Print settings shared by every print command: what goes on the page and
// how it is placed. Start-up gives them their defaults; the print settings
// window changes them for the rest of the run.

#include <QString>

#include <memory>
#include <vector>

class Picture;

namespace PrintingModule {

inline bool ptime = true;           // print the times of the records
inline bool pdescriptions = true;   // print the records' descriptions
inline bool pnotesAtTop = true;     // notes go at the top of the page
inline bool pusenotes = true;       // print the notes
inline int PVplacement = 1;         // vertical placement of the timeline on the page
inline int phPlacement = 1;         // horizontal placement of the timeline on the page
inline double pmagnification = 0.99; // scale of the printed timeline
// Page setup at the printer's own resolution (true) or at 72 dots per inch.
inline bool P_resolutionHigh = false;
// The printer's resolution in dots per inch and its printable width and
// height in dots, less one (what the last page setup or print dialog gave).
inline int theHRdpi = 72;
inline int theVRdpi = 72;
inline int theWidth = 0;
inline int theHeight = 0;

// The printer setup of the run: its stored setup text (empty until a page
// setup is confirmed).
struct PrinterSetup {
    QString SetupString;
};
inline std::shared_ptr<PrinterSetup> theps;  // none until the first page setup
inline QString thePrintSettings;             // the confirmed setup text
inline bool PrintDataForTimelines = false;   // print the records' text after the picture
inline QString ptitle;                       // the printed title

// Makes a new printer setup in theps and asks for the page setup.
void getpagesetup();
// Prints a picture: source 1 is a picture window at index of w_LinePics,
// whose text window's listing follows when PrintDataForTimelines is set;
// the index lists are read for a timeline window (source 0) only.
void PrintThis(int source, int index, bool flag, const std::vector<int> &events, const std::vector<int> &spans,
               const std::shared_ptr<Picture> &picture);

} // namespace PrintingModule
