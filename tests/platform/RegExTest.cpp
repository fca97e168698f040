#include "TestSupport.h"
#include "platform/RegEx.h"

#include <gtest/gtest.h>

namespace {

RegEx make(const QString &pattern, const QString &replacement, bool all = false)
{
    RegEx r;
    r.SearchPattern = pattern;
    r.ReplacementPattern = replacement;
    r.Options.ReplaceAllMatches = all;
    return r;
}

struct ReplaceCase {
    const char *pattern;
    const char *replacement;
    bool all;
    const char *text;
    const char *expected;
};

} // namespace

TEST(RegEx, ReplaceForms)
{
    const ReplaceCase cases[] = {
        // first match only unless all is asked for
        {"a", "x", false, "banana", "bxnana"},
        {"a", "x", true, "banana", "bxnxnx"},
        // "$1" and "\1".."\3" are groups; a group that took no part is empty
        {"(\\d\\d?)[/](\\d\\d?)[/](\\d*) ", " \\2/\\1/\\3 ", true, "14/7/1789 and 5/6/44 ", " 7/14/1789 and  6/5/44 "},
        {"(a|p)", " $1 ", false, "10:30p ", "10:30 p  "},
        {"(x)|(y)", "[$1$2]", true, "xy", "[x][y]"},
        // "\4" and beyond stay literal; "$9" past the groups is empty
        {"(b)", "\\4$9|", false, "abc", "a\\4|c"},
        // "$&" is the whole match and "$'" what follows it
        {"(Jan|Feb|Mar|\\d*)", "$&$'", false, "Mar 4", "Mar 4 4"},
        {"b", "<$'>", true, "abcb", "a<cb>c<>"},
        // a lone "$" or "\" is literal
        {"b", "$\\", false, "abc", "a$\\c"},
        // doubling quotes for SQL text
        {"[']", "''", true, "O'Brien's", "O''Brien''s"},
        // empty matches: each position once, never an endless loop
        {"a*", "-", true, "baac", "-b--c-"},
        {"", "|", true, "ab", "|a|b|"},
        {"x*", "-", true, "", "-"},
        // "^" is only the start of the text, also in replace-all
        {"^a", "X", true, "aaa", "Xaa"},
        // an emoji (two UTF-16 units) is stepped over whole
        {"", "|", true, "a\xF0\x9F\x98\x80", "|a|\xF0\x9F\x98\x80|"},
    };
    for (const auto &c : cases) {
        RegEx r = make(QString::fromUtf8(c.pattern), QString::fromUtf8(c.replacement), c.all);
        EXPECT_EQ(r.Replace(QString::fromUtf8(c.text)), QString::fromUtf8(c.expected)) << c.pattern << " on " << c.text;
    }
}

TEST(RegEx, CaseOptionCoversAccentedLetters)
{
    RegEx r = make(QString::fromUtf8("(Févr?i?e?r?\\.?)|(Kesäkuu)|(Março?\\.?)"), "X", true);
    EXPECT_EQ(r.Replace(QString::fromUtf8("FÉVRIER KESÄKUU MARÇO")), "X X X");
    EXPECT_EQ(r.Replace(QString::fromUtf8("février")), "X");
    r.Options.CaseSensitive = true;
    EXPECT_EQ(r.Replace(QString::fromUtf8("FÉVRIER Février")), QString::fromUtf8("FÉVRIER X"));
}

TEST(RegEx, LazyModeIsMatcherWide)
{
    RegEx r = make("<.+>", "");
    auto m = r.Search("<a><b>");
    ASSERT_TRUE(m);
    EXPECT_EQ(m->SubExpressionString(0), "<a><b>");
    r.Options.Greedy = false;
    m = r.Search("<a><b>");
    ASSERT_TRUE(m);
    EXPECT_EQ(m->SubExpressionString(0), "<a>");
    // an explicit "?" turns back to greedy in lazy mode
    r.SearchPattern = "<.+?>";
    EXPECT_EQ(r.Search("<a><b>")->SubExpressionString(0), "<a><b>");
}

TEST(RegEx, AlternativesAreTriedLeftToRight)
{
    RegEx r = make("ab|abc", "");
    EXPECT_EQ(r.Search("abc")->SubExpressionString(0), "ab");
    // the leftmost match wins before the order of the alternatives
    r.SearchPattern = "\\d |\\d\\d ";
    EXPECT_EQ(r.Search("12 ")->SubExpressionString(0), "12 ");
}

TEST(RegEx, MatchGroupsAndBytePositions)
{
    RegEx r = make("(é+)(x)?(b)", "");
    auto m = r.Search(QString::fromUtf8("aaé\xF0\x9F\x98\x80ééb"));
    ASSERT_TRUE(m);
    ASSERT_EQ(m->SubExpressionCount(), 4);
    EXPECT_EQ(m->SubExpressionString(1), QString::fromUtf8("éé"));
    // "aa" 2 bytes, "é" 2, the emoji 4: the match starts at byte 8
    EXPECT_EQ(m->SubExpressionStartB(0), 8);
    EXPECT_EQ(m->SubExpressionStartB(3), 12);
    EXPECT_EQ(m->SubExpressionString(2), "");
    EXPECT_EQ(m->SubExpressionStartB(2), -1);
    EXPECT_THROW(m->SubExpressionString(4), OutOfBoundsException);
    EXPECT_FALSE(r.Search("nothing here"));
}

TEST(RegEx, SearchGoesOnAfterThePreviousMatch)
{
    RegEx r = make("(^|\\s)an(\\s|\\W|$)", "");
    QStringList found;
    std::vector<long long> starts;
    for (auto m = r.Search(QString::fromUtf8("an ant, an, é an")); m; m = r.Search()) {
        found << m->SubExpressionString(0);
        starts.push_back(m->SubExpressionStartB(0));
    }
    EXPECT_EQ(found, QStringList({"an ", " an,", " an"}));
    EXPECT_EQ(starts, (std::vector<long long>{0, 7, 14}));
    // after the last match the next search starts again from the beginning
    EXPECT_EQ(r.SearchStartPosition, 0);
    ASSERT_TRUE(r.Search());
    EXPECT_EQ(r.SearchStartPosition, 3);
    // an explicit byte start
    EXPECT_EQ(r.Search(QString::fromUtf8("an ant, an, é an"), 4)->SubExpressionStartB(0), 7);
}

TEST(RegEx, EmptyMatchesAreSteppedPast)
{
    RegEx r = make("a*", "");
    QStringList found;
    int guard = 0;
    for (auto m = r.Search("baa"); m && guard < 20; m = r.Search(), ++guard)
        found << m->SubExpressionString(0);
    EXPECT_EQ(found, QStringList({"", "aa", ""}));
}

TEST(RegEx, BadPatternRaisesRegExFailure)
{
    RegEx r = make("(Jan|Feb", "x");
    try {
        r.Search("Jan");
        FAIL() << "no exception";
    } catch (const RegExException &e) {
        EXPECT_EQ(e.kindName(), "RegExException");
        EXPECT_TRUE(e.Message().contains("missing", Qt::CaseInsensitive)) << e.Message().toStdString();
    }
    EXPECT_THROW(r.Replace("Jan"), RegExException);
    r.SearchPattern = "(Jan|Feb)";
    EXPECT_EQ(r.Replace("Feb"), "x");
}
