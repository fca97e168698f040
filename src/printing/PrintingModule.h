#pragma once
// What printing keeps from one print to the next during a run: the printer
// setup with its stored setup string, the printable size and resolutions
// taken from it, and the print settings the Print Settings window edits.
// Nothing here is saved; every run starts from these values (start-up sets
// the ones it names again).
//
// Files: PrintingModule.cpp (page setup, the printer-setup step),
// _job.cpp (PrintThis: the picture, the text size and the text pages),
// _text.cpp (the record text of a timeline window and of a picture).
//
// readyPrinterSetup is the step every Print command takes first. A picture's
// listing is copied in process from its text window (QTextDocumentFragment),
// never through the clipboard. The print buffer is written detached in one
// edit block and handed to Window4's EditField1 when the job ends (the last
// job's text is freed when a job starts; the held text has a null page size,
// so the hidden area never lays it out); a record's long block is one
// paragraph broken by line separators, which keeps a long buffer cheap to
// build. StyledTextPrinter reads the buffer in place, never a copy. The text
// size is printsize for either source; every page value is read once, after
// the printer dialog; a fresh text page always takes a line or the job stops;
// a picture of no size is not drawn; records past the counts are left out; a
// closed picture text window is made again hidden and listed. Escape, the
// close box or Quit while Window4 is shown (answered stays false) cancels the
// print.

#include <QString>

#include <memory>
#include <vector>

class Picture;
class PrinterGraphics;
class PrinterSetup;
class QTextDocument;

namespace PrintingModule {

// ---- The printer and its page -------------------------------------------------------------
inline std::shared_ptr<PrinterSetup> theps; // the current printer setup; none until the first page setup
inline QString thePrintSettings;            // its setup string at the last store; empty: none confirmed yet
inline bool P_resolutionHigh = false;       // page setup at the printer's own resolution (else 72 dpi)
inline int theHRdpi = 0;                    // horizontal dots per inch at the last store
inline int theVRdpi = 0;                    // vertical dots per inch at the last store
inline int theWidth = 0;                    // printable width in dots, less one
inline int theHeight = 0;                   // printable height in dots, less one
inline int thePageWidth = 0;                // printable width in dots
inline int thePageHeight = 0;               // printable height in dots

// ---- The print settings ---------------------------------------------------------------------
inline bool PrintDataForTimelines = false; // the records' text follows the picture ("Yes")
inline QString ptitle;                     // title of the printed text; may be empty
inline QString printfont;                  // font of a timeline window's printed text
inline int printsize = 0;                  // its size in points
inline bool Printcolors = false;           // each record in its own colour
inline bool useMonthnames = false;         // months as names
inline bool ptime = true;                  // dates with their times of day
inline bool pdescriptions = true;          // long blocks with category, description and length
inline bool pusenotes = true;              // the document's notes are printed
inline bool pnotesAtTop = true;            // the notes come before the records
inline bool ptwocolumns = false;           // the text in two columns
inline bool psamepage = false;             // the text starts on the picture's page
inline bool pwrap = false;                 // on that page also beside the picture
inline float pmargins = 0;                 // margin in inches: 0, 0.5 or 1
inline double pmagnification = 0.99;       // share of the page the picture may take
inline int phPlacement = 1;                // 0 left, 1 middle, 2 right
inline int PVplacement = 1;                // 0 top, 1 centre, 2 bottom

// Copies the current printer setup's resolutions, sizes and setup string.
void storeprintsettings();
// A new printer setup at the chosen resolution, the stored string put in,
// and the page setup dialog; a confirmed dialog is stored.
void getpagesetup();
// The printer-setup step of every print command: the stored setup put back
// into theps, after a page setup when none is stored; false when there is
// still none (the command then prints nothing).
bool readyPrinterSetup();

// Prints one job: source 0 the timeline window at index of w_timeline
// (with its events and spans to list), 1 the picture window at index of
// w_LinePics with its picture. isline is not read.
void PrintThis(int source, int index, bool isline, const std::vector<int> &theevents,
               const std::vector<int> &thespans, const std::shared_ptr<Picture> &thepicture);

// ---- Steps of a job, apart for tests ----------------------------------------------------------
struct PlacedPicture {
    int x = 0, y = 0, width = 0, height = 0;
};
// The picture of width x height scaled to pmagnification of the page and
// placed by phPlacement and PVplacement; width 0 when it is not drawn.
PlacedPicture placePicture(int pictureWidth, int pictureHeight, int pageWidth, int pageHeight);
// The records' text of the timeline window at index into buffer.
void writeTimelineText(QTextDocument &buffer, int index, const std::vector<int> &theevents,
                       const std::vector<int> &thespans);
// The text of the picture window at index into buffer.
void writePictureText(QTextDocument &buffer, int index);
// Every character of buffer at size dots on a device of dpi dots per inch.
void setTextSize(QTextDocument &buffer, double dots, int dpi);
// Lays the buffer out on the pages of g after the picture at picture.
void printTextPages(PrinterGraphics &g, const QTextDocument &buffer, const PlacedPicture &picture);

} // namespace PrintingModule
