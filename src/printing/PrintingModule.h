#pragma once
// Print settings shared by every print command: what goes on the page and
// how it is placed. Start-up gives them their defaults; the print settings
// window changes them for the rest of the run.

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

} // namespace PrintingModule
