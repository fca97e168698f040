#pragma once
// Texts whose list shape keys meet (ListColumnFit.h), made on purpose: the
// list tests show that each is measured as what it is.

#include <QString>

#include <cstring>
#include <random>

namespace TestSupport {

namespace shapekeys {
// The shape hash, step by step as ListColumnFit.cpp takes it, to make texts
// whose keys meet: after a first block that differs, a last block chosen
// from the two states brings them together.
inline constexpr quint64 kMul = 0xbf58476d1ce4e5b9ull;
inline quint64 mixIn(quint64 h, quint64 w)
{
    h = (h ^ w) * kMul;
    return h ^ (h >> 31);
}
inline quint64 unmix(quint64 y) // the h ^ w that mixIn turns into y
{
    quint64 x = y ^ (y >> 31) ^ (y >> 62);
    quint64 inverse = kMul; // Newton's steps for the inverse of an odd number
    for (int i = 0; i < 5; ++i)
        inverse *= 2 - kMul * inverse;
    return x * inverse;
}
inline quint64 block(const QString &s, qsizetype at)
{
    quint64 w;
    std::memcpy(&w, s.utf16() + at, sizeof w);
    return w;
}

} // namespace shapekeys

// A text of whole blocks of four, made of CJK ideographs up to its last
// 4 * tail characters, which are like's, whose key meets like's
// (of as many characters, in a cell of that tag).
inline QString meetingKey(const QString &like, int tail, int tag)
{
    const qsizetype n = like.size();
    const quint64 start = quint64(tag) * 0x9E3779B97F4A7C15ull ^ (quint64(n) * 0x9E3779B97F4A7C15ull);
    const int free = int(n / 4) - tail; // blocks of the new text before its tail
    quint64 target = start;
    using namespace shapekeys;
    for (int b = 0; b < free; ++b)
        target = mixIn(target, block(like, 4 * b));
    std::mt19937_64 random(7);
    std::uniform_int_distribution<int> ideograph(0x4e00, 0x9fff);
    for (int attempt = 0; attempt < 1'000'000; ++attempt) {
        QString made;
        quint64 h = start;
        for (int b = 0; b + 1 < free; ++b) {
            QString four;
            for (int i = 0; i < 4; ++i)
                four += QChar(char16_t(ideograph(random)));
            h = mixIn(h, block(four, 0));
            made += four;
        }
        const quint64 last = h ^ unmix(target);
        bool ideographs = true;
        for (int i = 0; i < 4; ++i) {
            const quint64 unit = (last >> (16 * i)) & 0xffff;
            ideographs = ideographs && unit >= 0x4e00 && unit <= 0x9fff;
        }
        if (!ideographs)
            continue;
        for (int i = 0; i < 4; ++i)
            made += QChar(char16_t((last >> (16 * i)) & 0xffff));
        return made + like.right(4 * tail);
    }
    return {};
}

} // namespace TestSupport
