#pragma once
// Which characters a font shapes by looking further than one neighbour. A
// font's layout tables may change or move a glyph only when three or more
// characters stand in a row ("-->", "www", a digit, "x" and a digit), which
// no look at single characters and pairs can see. Read from the font's
// substitution and positioning tables, once per font.

#include <bitset>
#include <cstddef>
#include <utility>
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
// or are of a kind not read here, gives every character.
struct Refusals {
    Characters characters;
    // Each pair is any character of the first set followed by any of the second.
    std::vector<std::pair<Characters, Characters>> pairs;
};
Refusals of(const QRawFont &font);

} // namespace LongContexts
