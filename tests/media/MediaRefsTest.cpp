// The media formats: media strings, keys, names taken from addresses, the
// kind rules and the size text.

#include "media/MediaRefs.h"

#include <gtest/gtest.h>

using namespace MediaRefs;

namespace {
// A single tab parts an entry's kind from its name, and two tabs part entries. As a QString
// operand it also makes each + below join strings.
const QString T = QStringLiteral("\t");
}

TEST(MediaStrings, AppendingRecountsTheHeaderAndJoinsEntriesWithTwoTabs)
{
    struct Case {
        QString before;
        Entry added;
        QString after;
    };
    // The four counts stand for p, s, v and then w together with wF. In the second row two p
    // entries gain an s, so 02,00,00,00 becomes 02,01,00,00. In the last row the false 09s are
    // dropped and the two v entries give 00,00,02,00.
    const Case cases[] = {
        {"", {"p", "a.jpg"}, "01,00,00,00;p" + T + "a.jpg"},
        {"02,00,00,00;p" + T + "a.jpg" + T + T + "p" + T + "b.jpg", {"s", "c.aif"},
         "02,01,00,00;p" + T + "a.jpg" + T + T + "p" + T + "b.jpg" + T + T + "s" + T + "c.aif"},
        {"00,00,00,01;w" + T + "museum", {"wF", "page.html"}, "00,00,00,02;w" + T + "museum" + T + T + "wF" + T + "page.html"},
        // Entries are read from the 13th character whatever the header says.
        {"09,09,09,09;v" + T + "m.mov", {"v", "n.mov"}, "00,00,02,00;v" + T + "m.mov" + T + T + "v" + T + "n.mov"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(appended(c.before, c.added), c.after) << c.before.toStdString();
}

TEST(MediaStrings, CountsAndEntriesComeBackAsWritten)
{
    const QString media = "01,01,00,02;p" + T + "a.jpg" + T + T + "s" + T + "b.aif" + T + T + "w" + T + "museum" + T
                          + T + "wF" + T + "x.html";
    // These counts come from the header's digits, while countEntries below tallies the parsed
    // list. Both must give 2 for the last count, one w plus one wF.
    EXPECT_EQ(headerCounts(media), (Counts{1, 1, 0, 2}));
    const std::vector<Entry> list = entries(media);
    // Stops the test here on a wrong size, because list[3] would read past the end of a shorter
    // vector.
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[3].kind, "wF");
    EXPECT_EQ(list[3].name, "x.html");
    EXPECT_EQ(countEntries(list), (Counts{1, 1, 0, 2}));
    // A header with nothing after its semicolon gives an empty list, not one blank entry.
    EXPECT_TRUE(entries("01,00,00,00;").empty());
    // A count has two digits, so the header keeps its 12 characters.
    EXPECT_EQ(header({120, 0, 3, 99}), "99,00,03,99;");
}

TEST(MediaKeys, DocumentKeysAndDatabaseIdsHaveOneForm)
{
    bool span = false;
    int index = 0;
    EXPECT_TRUE(parseDocumentKey("S12", &span, &index));
    EXPECT_TRUE(span);
    EXPECT_EQ(index, 12);
    // Refused are a zero index, a leading zero, a small letter, missing digits, another letter, a
    // trailing space and ten digits. Null out-pointers are passed, so a caller may ask about
    // validity alone.
    for (const char *bad : {"E0", "E03", "e3", "E", "X3", "E3 ", "E1234567890"})
        EXPECT_FALSE(parseDocumentKey(QString::fromLatin1(bad), nullptr, nullptr)) << bad;
    EXPECT_EQ(databaseId("417"), 417);
    // Digits alone are not enough: the last value would fit a signed 64-bit integer and is still
    // refused.
    for (const char *bad : {"", "417 OR 1=1", "-1", "4.5", "1234567890123456789"})
        EXPECT_FALSE(databaseId(QString::fromLatin1(bad))) << bad;
    EXPECT_EQ(fileInfoKey("E3", "p", "photo.jpg"), "E3pphoto.jpg");
}

TEST(MediaNames, AddressesAndNamesFollowTheTakingRules)
{
    // The name is what lies between two dots, as museum does. With one dot it is all that follows,
    // path included, and with none it is empty. A tab becomes a space, since a tab would split the
    // entry.
    const std::pair<const char *, const char *> names[] = {
        {"HTTP://www.museum.org/x", "museum"}, {"http://example.com/a", "com/a"}, {"http://localhost", ""},
        {"a.b\tc.d", "b c"},
    };
    for (const auto &[address, name] : names)
        EXPECT_EQ(webName(QString::fromLatin1(address)), QString::fromLatin1(name)) << address;
    for (const char *ok : {"http://x.org", "HTTP://x.org", "hTtP://x", "https://x.org", "HTTPS://www.x.org/a?b=1"})
        EXPECT_TRUE(isWebAddress(QString::fromLatin1(ok))) << ok;
    // Something must follow the two slashes, and a space is refused both in front and inside.
    for (const char *refused : {"http", "http://", "https://", " http://x.org", "http:x.org", "ftp://x.org",
                                "file:///etc/passwd", "x.org", "https://exa mple.org"})
        EXPECT_FALSE(isWebAddress(QString::fromLatin1(refused))) << refused;
    for (const char *bad : {"", ".", "..", "../x.jpg", "a/b", "a\\b"})
        EXPECT_FALSE(isPlainName(QString::fromLatin1(bad))) << bad;
    // The null character is appended as a QChar because fromLatin1 on a C string would stop at it.
    EXPECT_FALSE(isPlainName(QStringLiteral("a") + QChar(0)));
}

TEST(MediaNames, ALongWebNameIsCutSoItsKeyFitsOneDocumentLine)
{
    // Two-byte and four-byte characters: the cut never splits one.
    const QString name = QString(200, QChar(0xE9)) + QString::fromUtf8("\xF0\x9F\x98\x80").repeated(10);
    // The name takes 200 x 2 + 10 x 4 = 440 bytes in UTF-8, so it has to be shortened.
    const QString cut = fittedName("E12", "w", name);
    EXPECT_TRUE(keyFits("E12", "w", cut));
    // The cut must not be needlessly short: two more characters bring the key from 4 + 250 = 254
    // bytes to 258, which no longer fits.
    EXPECT_FALSE(keyFits("E12", "w", cut + name.mid(cut.size(), 2)));
    EXPECT_TRUE(name.startsWith(cut));
    EXPECT_EQ(cut.toUtf8().size(), 250); // 125 two-byte characters after "E12w"
    EXPECT_EQ(fittedName("E1", "w", "museum"), "museum");
}

TEST(MediaKinds, DeclaredTypesGiveKindsAndFoundFilesMustFitTheirKind)
{
    const std::pair<const char *, const char *> kinds[] = {
        {"image/jpeg", "p"}, {"IMAGE/PICT", "p"}, {"audio/mp3", "s"}, {"audio/mpg3", "s"}, {"video/quicktime", "v"},
        {"website", "w"}, {"text/html", "wF"}, {"Explorer", "wF"}, {"text/plain", ""}, {"FOLDER", ""}};
    for (const auto &[type, kind] : kinds)
        EXPECT_EQ(kindOfType(QString::fromLatin1(type)), QString::fromLatin1(kind)) << type;
    struct Fit {
        const char *kind, *type;
        bool fits;
    };
    // A web page file is wF and not w, so text/html fails for w, and an empty type fits no kind,
    // here tried with p.
    const Fit fits[] = {{"p", "image/jpeg", true},  {"s", "image/jpeg", false}, {"s", "audio/aiff", true},
                        {"v", "video/avi", true},   {"wF", "text/html", true},  {"wF", "Explorer", true},
                        {"wF", "text/plain", false}, {"w", "text/html", false}, {"p", "", false}};
    for (const Fit &f : fits)
        EXPECT_EQ(typeFitsKind(QString::fromLatin1(f.kind), QString::fromLatin1(f.type)), f.fits) << f.kind << " " << f.type;
}

TEST(MediaSizes, SizeTextsAreMegabytesWithoutAnExponent)
{
    EXPECT_EQ(sizeText(0), "0MB");
    EXPECT_EQ(sizeText(1048576), "1MB");
    // 456 / 1048576 is 0.00043487548..., rounded here to seven significant digits.
    EXPECT_EQ(sizeText(456), "0.0004348755MB");
    EXPECT_DOUBLE_EQ(sizeOf("0.5MB"), 0.5);
}
