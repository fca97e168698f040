#pragma once
// Fonts and text widths as drawing code asks for them again and again: a
// timeline measures each of thousands of names to lay them out and again to
// draw them. Each distinct text is shaped once per font; the fonts are made
// once per name, size and style. Both follow the application's font, which
// "System" names.
//
// Bounds: at most 128 fonts (past them the font asked for longest ago goes,
// its texts with it, while texts kept in it keep what they are drawn by: a
// document may name every size of every installed family); at most 1,000,000
// measured widths, then afresh; all dropped when the application font changes;
// at most 300,000 kept shapes of text the model does not shape.
//
// Plain text (Latin, no controls) in a pixel-sized font is shaped by the
// font's pair model: each character's glyph and advance and each pair's
// kerning learnt once from the text engine, the pairs kept only as they are
// met in one table per font (PairTable: ASCII pairs indexed directly in rows
// of 128 made as first met, since drawing looks a pair up for every glyph;
// other pairs open-addressed; a table of all 350,000 pairs cost every font
// 1.3 MB). A pair shaped otherwise (a ligature) sends
// the text to whole shaping, and so do the characters and pairs LongContexts
// finds the font shapes over three or more glyphs. A document's hundred
// thousand distinct names then cost a few hundred shapings, and a name kept
// for drawing holds no glyphs of its own; a plain text is summed by the model
// again at each ask, which costs no more than a look-up. The model is
// confirmed against whole shaping on a font's first 64 texts and one in 512
// after; a font it fails is shaped whole from then on (TextWidthsTest and
// TextWidthsFontsTest hold it against the engine in the usual desktop fonts
// and fonts with long contextual rules).
//
// Other text is measured once per font and shaped once (widths for text the
// model does not shape); devices other than images and large or decorated
// fonts go to drawText. Blank text leaves no mark unless underlined. Kept
// texts and their glyphs are made in blocks of 2,048, freed when the last text
// in a block goes, and placed with the painter's own arithmetic, so the pixels
// equal drawText's at every angle (the tests compare them).

#include <QFont>
#include <QString>

#include <cstddef>
#include <memory>
#include <optional>

class ImageBlit;
class QPainter;
class QTransform;

namespace TextWidths {

// The font of that name ("System" or empty: the application's), pixel size
// and style.
const QFont &font(const QString &name, double pixelSize, bool bold, bool italic, bool underline);
// The advance width of text in that font, in pixels.
double width(const QString &name, double pixelSize, bool bold, bool italic, bool underline, const QString &text);
// Draws text in that font with the left end of its baseline at (x, 0),
// pixel for pixel as QPainter::drawText does, shaping each distinct text
// once: plain text drawn into an image reuses the glyphs kept from its
// first drawing.
void draw(QPainter &painter, const QString &name, double pixelSize, bool bold, bool italic, bool underline,
          const QString &text, double x);
// Draws text as draw does with the middle of its baseline at (0, 0): its
// width and its glyphs found under one look-up of the font.
void drawCentred(QPainter &painter, const QString &name, double pixelSize, bool bold, bool italic, bool underline,
                 const QString &text);
// A position cut to the text engine's 1/64 pixel, towards zero, as the
// engine takes it: the place a text is drawn at, however far out.
double toEngineUnits(double r);
// A text measured and shaped in one font, kept by whoever draws it after
// measuring it (a timeline places each name by its width, then draws it),
// so that the drawing needs no second look-up.
struct Kept;
using KeptText = std::shared_ptr<const Kept>;
KeptText keep(const QString &name, double pixelSize, bool bold, bool italic, const QString &text);
double width(const KeptText &kept);
// Whether kept is that very text (unchanged since) in that font.
bool isFor(const KeptText &kept, const QString &name, double pixelSize, bool bold, bool italic,
           const QString &text);
// Whether the kept text leaves no mark (empty or blanks only).
bool isBlank(const KeptText &kept);
// Draws a kept text as drawCentred would, straight into target's pixels: m
// places the text (its baseline's middle at the origin) on the image's
// pixels (the image's pixel ratio included), colour is premultiplied.
// False, with nothing drawn, when the text or its placement is not one the
// kept glyph masks reproduce (turned other than by quarter turns, scaled
// other than by the ratio, large, not plain, another resolution).
bool blitCentred(ImageBlit &target, const KeptText &kept, const QTransform &m, unsigned colour);
// Benchmarks: every measured text and font forgotten, as when the program
// starts (texts already kept stay valid).
void forgetTexts();
// The open-and-draw fuzz target: every measured text forgotten, the fonts
// and what was learnt of them kept, so that an input leaves nothing behind
// and the next does not learn the fonts again.
void forgetMeasuredTexts();
// Tests: whether plain text in that font is shaped by the model learnt
// from its characters and their pairs (true) or whole, text by text.
bool shapesByModel(const QString &name, double pixelSize, bool bold, bool italic);
// The width of text by the model, where it takes it (plain, no character
// or pair it refuses: a ligature, a rule over three or more glyphs), or in
// pieces cut before spaces where the refused part lies inside a word: the
// model's pieces, each other piece shaped whole once and kept (a list's
// names repeat their words), and the kerning at each cut. Nothing where
// the text must be shaped whole. The pieces are confirmed against the
// shaper as width confirms the model; the model alone is not: for
// measuring many texts a list shows.
std::optional<double> modelWidth(const QString &name, double pixelSize, bool bold, bool italic, QStringView text);
// The advance the text engine counts for text's first chars characters
// where it cuts text after them with a mark (Elision.h, as a list shows
// a long name): with the kerning across the cut, and a glyph made of
// characters on both sides of it counted whole. By the model, in pieces as
// modelWidth measures, the word at the cut by the model where it takes
// the word whole, else cut by the engine (each word and place once,
// kept). text holds the word at the cut to its end (or the space after
// it). Nothing where the text must be cut whole. Given across, also the
// kerning counted across the cut (0 where a word the model refuses is
// cut): the cut laid out alone leaves it out.
std::optional<double> cutWidth(const QString &name, double pixelSize, bool bold, bool italic, QStringView text,
                               qsizetype chars, double *across = nullptr);
// What the model of that font has learnt so far, to measure from on other
// threads while no thread learns (a big list's row makers measure the
// names they make). Null where the font's plain text is not measured by
// its model.
struct LearntModel;
std::shared_ptr<const LearntModel> learntModel(const QString &name, double pixelSize, bool bold, bool italic);
// A plain text's width from what model holds alone: what modelWidth gives
// where every character and pair of the text is learnt, nothing where one
// is not (modelWidth then learns it, on the thread that may). Given
// byPieces, also a text whose words the model refuses where each was
// shaped already, with byPieces set: such a text is taken once piecesHold
// confirms it on the thread that learns (as modelWidth confirms its own;
// cut: the advance is cutWidth's of text's first cut characters).
std::optional<double> learntWidth(const LearntModel &model, QStringView text, bool *byPieces = nullptr);
bool piecesHold(const QString &name, double pixelSize, bool bold, bool italic, QStringView text, double advance,
                qsizetype cut = -1);
// cutWidth from what model holds alone, nothing where a character, a pair
// or a cut word is not learnt; byPieces set where pieces or a cut word
// were shaped whole (to be confirmed, as learntWidth's); across as cutWidth's.
std::optional<double> learntCutWidth(const LearntModel &model, QStringView text, qsizetype chars, bool *byPieces,
                                     double *across = nullptr);
// Whether the model's font has had its first texts measured in pieces
// confirmed, so that piecesHold samples only now and then from here on.
bool piecesConfirmed(const LearntModel &model);
// Tests: whether texts in that font are still measured in pieces where
// the model refuses a word (no piece caught out by whole shaping).
bool measuresByPieces(const QString &name, double pixelSize, bool bold, bool italic);
// Tests: whether the font of that name, size and style is kept, without
// asking for it.
bool isKept(const QString &name, double pixelSize, bool bold, bool italic, bool underline);
// Tests and benchmarks: the fonts kept (at most 128: past that the font
// asked for longest ago goes), and the bytes of what was learnt of their
// shaping.
struct Held {
    qsizetype fonts = 0;
    std::size_t learntBytes = 0;
};
Held held();
// Tests: whether drawing reuses kept glyphs (true) or shapes every time.
void setReuseShapes(bool reuse);
// Tests: how many texts have been kept (made by keep) since the program started.
long long keptCount();

} // namespace TextWidths
