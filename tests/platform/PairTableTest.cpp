// The learnt kerning's table: every value set is found again for its pair
// alone, whether the pair lies among the directly indexed common
// characters or not, whether the value fits their 16-bit slots or is one
// of the sentinels a font's model stores, and however many pairs grow it.

#include "platform/PairTable.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <random>
#include <utility>

TEST(PairTable, FindsEachValueSetForItsPairAlone)
{
    constexpr qint32 absent = PairTable::absent;
    const struct {
        const char *what;
        char16_t a, b;
        qint32 value;
    } cases[] = {
        {"common pair, kerned", u'A', u'V', -74},
        {"common pair, first and last", u'\x01', u'\x7f', 5},
        {"common pair, 0", u'a', u'b', 0},
        {"common pair, the largest 16 bits hold", u'W', u'a', std::numeric_limits<qint16>::max()},
        {"common pair, beyond 16 bits", u'T', u'o', std::numeric_limits<qint16>::max() + 1},
        {"common pair, far below 16 bits", u'L', u'T', -100000},
        {"common pair, the lowest 16 bits hold", u'r', u'.', std::numeric_limits<qint16>::min()},
        {"common pair, refused (a sentinel)", u'f', u'i', absent + 1},
        {"common pair, the sentinels' neighbour", u'f', u'l', absent + 4},
        {"common pair, the largest value", u'x', u'y', std::numeric_limits<qint32>::max()},
        {"the first character past ASCII", u'\x80', u'A', 12},
        {"Latin-1 pair", u'\xe9', u't', -3},
        {"Latin Extended pair", u'\x17d', u'\x105', absent + 1},
        {"the last plain character", u'\x24f', u'\x24f', 7},
    };
    PairTable table;
    // The pairs are looked up while the table is still empty, so a lookup before any set has to
    // report absent rather than fail.
    for (const auto &c : cases)
        EXPECT_EQ(table.find(c.a, c.b), absent) << c.what << ": nothing set yet";
    for (const auto &c : cases)
        table.set(c.a, c.b, c.value);
    // Reading starts only after the last set, so a value that a later pair overwrote or displaced
    // shows up here.
    for (const auto &c : cases) {
        EXPECT_EQ(table.find(c.a, c.b), c.value) << c.what;
        // A pair of two equal characters is its own reverse: U+024F twice would find its 7, not
        // absent. The check also relies on no case being another one's reverse, so keep that so
        // when adding rows.
        if (c.a != c.b) {
            EXPECT_EQ(table.find(c.b, c.a), absent) << c.what << ", the other way round";
        }
    }
    table.set(u'A', u'V', -80);
    EXPECT_EQ(table.find(u'A', u'V'), -80) << "set again";
    // The pair held 32767 + 1 = 32768 until now; the small value has to win over the large one
    // stored before.
    table.set(u'T', u'o', -12);
    EXPECT_EQ(table.find(u'T', u'o'), -12) << "a spilled value set again, small";
    table.set(u'f', u'i', absent);
    EXPECT_EQ(table.find(u'f', u'i'), absent) << "made absent again";
}

TEST(PairTable, KeepsThousandsOfPairsAndStaysSmallForAFew)
{
    PairTable few;
    few.set(u'A', u'V', -1);
    few.set(u'\xe9', u't', -1);
    // The limit is 2 << 10 = 2048 bytes, with one ASCII pair and one Latin-1 pair stored.
    EXPECT_LE(few.bytes(), std::size_t(2) << 10) << "a few pairs";

    std::mt19937 random(5);
    // 0 to 0x24f gives 592 characters, so 350464 possible pairs; among 20000 draws some pairs come
    // up again. Most values lie outside 16 bits.
    std::uniform_int_distribution<int> character(0, 0x24f), value(-200000, 200000);
    std::map<std::pair<char16_t, char16_t>, qint32> expected;
    PairTable many;
    for (int i = 0; i < 20000; ++i) {
        const auto pair = std::make_pair(char16_t(character(random)), char16_t(character(random)));
        const qint32 v = value(random);
        many.set(pair.first, pair.second, v);
        // Assigning through the index replaces the value of a repeated pair, as the latest set
        // must; insert would keep the first.
        expected[pair] = v;
    }
    for (const auto &[pair, v] : expected)
        ASSERT_EQ(many.find(pair.first, pair.second), v) << int(pair.first) << ", " << int(pair.second);
}
