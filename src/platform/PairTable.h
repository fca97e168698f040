#pragma once
// A value for each pair of characters met, as a font's learnt kerning keeps
// it: a text uses a few hundred of the 350,000 pairs plain text has, and a
// session meets fonts in many sizes, so a table indexed by every pair (1.4
// MB a font) is too big to keep for each. Most names are written in the
// ASCII characters, and drawing a timeline looks a pair up for every glyph
// of a hundred thousand names: their pairs are indexed directly, in rows of
// 128 by first character (256 bytes each, made as a pair first needs one),
// the others found by open addressing over one array. A font's table thus
// holds 384 bytes, 256 more for each first character of the ASCII pairs it
// met (at most 32 KB), and 8 bytes a slot for the other pairs it met, at
// most half its slots used.

#include <QtGlobal>

#include <algorithm>
#include <bit>
#include <cstddef>
#include <limits>
#include <vector>

class PairTable {
public:
    static constexpr qint32 absent = std::numeric_limits<qint32>::min();

    // The value of the pair a, b; absent when none was set.
    qint32 find(char16_t a, char16_t b) const
    {
        if (std::size_t(a | b) < commonCount) {
            const qint16 v = m_rows[std::size_t(m_rowOf[a]) * commonCount + b];
            if (v > spilled)
                return v;
        }
        return findRest(a, b);
    }
    // Sets the value of the pair a, b.
    void set(char16_t a, char16_t b, qint32 value);
    // The bytes the table holds.
    std::size_t bytes() const;

private:
    // The ASCII characters: 128 x 128 pairs.
    static constexpr std::size_t commonCount = 0x80;
    // Small values stand as themselves, the lowest few (absent and its
    // neighbours: the sentinels a model stores) as the lowest 16-bit ones,
    // and a value no 16 bits hold as spilled, kept with the other pairs.
    static constexpr qint16 sentinels = 4;
    static constexpr qint16 spilled = std::numeric_limits<qint16>::min() + sentinels;

    qint32 findRest(char16_t a, char16_t b) const;
    void setOther(char16_t a, char16_t b, qint32 value);

    struct Slot {
        quint32 key = 0; // the pair plus one: 0 is a free slot
        qint32 value = absent;
    };
    static quint32 keyOf(char16_t a, char16_t b) { return (quint32(a) << 16 | b) + 1; }
    std::size_t home(quint32 key) const { return std::size_t((key * 0x9E3779B1u) >> m_shift); }
    void grow();

    // The common pairs by first character, a row of 128 each, made at the
    // first pair set in it: row 0, all absent, stands for those not met.
    std::vector<qint16> m_rows = std::vector<qint16>(commonCount, std::numeric_limits<qint16>::min());
    quint8 m_rowOf[commonCount] = {};
    std::vector<Slot> m_slots; // a power of two of them, at most half used
    std::size_t m_count = 0;
    int m_shift = 32;
};

inline void PairTable::set(char16_t a, char16_t b, qint32 value)
{
    if (std::size_t(a | b) >= commonCount)
        return setOther(a, b, value);
    if (m_rowOf[a] == 0) {
        m_rowOf[a] = quint8(m_rows.size() / commonCount);
        m_rows.resize(m_rows.size() + commonCount, std::numeric_limits<qint16>::min());
    }
    qint16 &slot = m_rows[std::size_t(m_rowOf[a]) * commonCount + b];
    if (value > spilled && value <= std::numeric_limits<qint16>::max()) {
        slot = qint16(value);
    } else if (value >= absent && value < absent + sentinels) {
        slot = qint16(std::numeric_limits<qint16>::min() + (value - absent));
    } else {
        slot = spilled;
        setOther(a, b, value);
    }
}

inline std::size_t PairTable::bytes() const
{
    return m_rows.capacity() * sizeof(qint16) + sizeof m_rowOf + m_slots.capacity() * sizeof(Slot);
}

// A common pair whose value is a sentinel or spilled, or another pair.
inline qint32 PairTable::findRest(char16_t a, char16_t b) const
{
    if (std::size_t(a | b) < commonCount) {
        const qint16 v = m_rows[std::size_t(m_rowOf[a]) * commonCount + b];
        if (v < spilled)
            return absent + (v - std::numeric_limits<qint16>::min());
    }
    if (m_slots.empty())
        return absent;
    const quint32 key = keyOf(a, b);
    for (std::size_t i = home(key);; i = (i + 1) & (m_slots.size() - 1)) {
        if (m_slots[i].key == key)
            return m_slots[i].value;
        if (m_slots[i].key == 0)
            return absent;
    }
}

inline void PairTable::setOther(char16_t a, char16_t b, qint32 value)
{
    if ((m_count + 1) * 2 > m_slots.size())
        grow();
    const quint32 key = keyOf(a, b);
    std::size_t i = home(key);
    for (; m_slots[i].key != key; i = (i + 1) & (m_slots.size() - 1)) {
        if (m_slots[i].key == 0) {
            m_slots[i].key = key;
            ++m_count;
            break;
        }
    }
    m_slots[i].value = value;
}

inline void PairTable::grow()
{
    std::vector<Slot> old = std::move(m_slots);
    m_slots.assign(old.empty() ? 64 : old.size() * 2, Slot{});
    m_shift = 32 - std::countr_zero(m_slots.size());
    m_count = 0;
    for (const Slot &s : old)
        if (s.key != 0)
            setOther(char16_t((s.key - 1) >> 16), char16_t(s.key - 1), s.value);
}
