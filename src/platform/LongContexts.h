#pragma once
// Which characters a font shapes by looking further than one neighbour. A
// font's layout tables may change or move a glyph only when three or more
// characters stand in a row ("-->", "www", a digit, "x" and a digit), which
// no look at single characters and pairs can see. Read from the font's
// substitution and positioning tables, once per font.
//
// The budget is charged once per font, when its model starts; a font whose
// tables spend it (broken counts and ranges) is shaped whole. The installed
// fonts took at most 491,000 steps (Noto Sans SignWriting's rules, 5 ms)
// and 1.3 MB when measured; the characters each glyph comes from are held
// only for the glyphs plain text can give.

#include <QByteArray>

#include <bitset>
#include <cstddef>
#include <vector>

class QRawFont;

namespace LongContexts {

// Characters below this are the ones asked about (plain Latin text).
constexpr std::size_t characterCount = 0x250;
using Characters = std::bitset<characterCount>;

// What a text must hold for the font to shape it by a rule over three or
// more glyphs in a row, or otherwise beyond pairs (kerning that takes a
// pair's second glyph along, cursive or mark attachment, alternates picked
// by their place in the text): one of these characters, or one of these
// pairs of characters side by side. A font whose tables cannot be read,
// are of a kind not read here or cost more than the budget below to read
// gives every character.
struct Refusals {
    Characters characters;
    // By character (empty when no pair is refused): the characters that
    // may not follow it.
    std::vector<Characters> followers;
};
// Reads the font's tables: of(tablesOf(font)), except that a font of
// tables not read here (morx, mort, kerx) gives every character.
Refusals of(const QRawFont &font);

// A font's tables cost at most this much to read, whatever they say: steps
// (a pass of any loop over the tables) and bytes held at once. Real fonts
// take a small part of it; a broken table's made-up counts would otherwise
// hold the program for minutes.
constexpr qint64 stepBudget = 2'000'000;
constexpr qint64 byteBudget = 16 << 20;

// What is read of a font: its glyph count (maxp), each character's glyph
// (by character below characterCount; 0 for none) and its layout tables.
struct Tables {
    std::size_t glyphs = 0;
    std::vector<quint32> characterGlyphs;
    QByteArray gsub, gpos, gdef;
};
// What reading them cost: the steps taken and the most bytes held at once;
// exhausted when the reading stopped at the budget.
struct Spent {
    qint64 steps = 0;
    qint64 bytes = 0;
    bool exhausted = false;
};
Tables tablesOf(const QRawFont &font);
Refusals of(const Tables &tables, Spent *spent = nullptr);

} // namespace LongContexts
