// The read-only walk of a document's records part: what it hands on, at
// which offsets, and what it refuses.

#include "DocBytes.h"
#include "ReaderSupport.h"

#include "document/DocumentReader.h"

namespace {

using Item = DocumentReader::RecordsItem;

// The bytes are copied into a string of the entry's own, so entries can be compared after the walk
// has ended. The defaulted comparison takes in all four fields, which lets a test compare two
// whole vectors at once.
struct Seen {
    Item::Kind kind;
    int index;
    qint64 offset;
    QString bytes;
    bool operator==(const Seen &) const = default;
};

// Collects the items of a complete walk. The visitor returns true for each item and so never ends
// the walk itself; the result is handed out only when the caller passes a place for it.
std::vector<Seen> walk(const QByteArray &bytes, DocumentReader::WalkResult *result = nullptr)
{
    std::vector<Seen> seen;
    const auto r = DocumentReader::WalkRecords(ReaderSupport::writeFile(bytes, QStringLiteral("walk.zorv")),
                                               [&seen](const Item &item) {
                                                   seen.push_back({item.kind, item.index, item.offset,
                                                                   QString::fromUtf8(item.bytes)});
                                                   return true;
                                               });
    if (result)
        *result = r;
    return seen;
}

} // namespace

TEST(ReaderWalk, ItemsComeInFileOrderWithTheirOffsets)
{
    DocBytes d;
    d.line("ZORVversion,1.1").line("FILETZNIL");
    // The size before a line is appended is the offset at which that line will start, so each
    // offset is taken just ahead of its line.
    const qint64 events = d.size();
    d.line("1");
    const qint64 line1 = d.size();
    d.line("2000,01,01,00,00,00;1;e;0,0,0;0");
    const qint64 texts = d.size();
    d.block("text");
    const qint64 zone = d.size();
    d.line("RECORDNIL").line("1").line("Cat;1,2,3");
    const qint64 spans = d.size();
    d.line("0");
    const qint64 spanTexts = d.size();
    d.line("0").line("trailing data is never read");
    DocumentReader::WalkResult result;
    const std::vector<Seen> seen = walk(d.bytes(), &result);
    EXPECT_EQ(result, DocumentReader::WalkResult::Done);
    // The heading item for the texts and the first text share one offset, because nothing is
    // stored between them. The category line "Cat;1,2,3" gives no item.
    const std::vector<Seen> expected{
        {Item::Events, 1, events, ""},
        {Item::EventLine, 1, line1, "2000,01,01,00,00,00;1;e;0,0,0;0"},
        {Item::EventTexts, 0, texts, ""},
        {Item::EventText, 1, texts, "text"},
        {Item::EventZone, 1, zone, "RECORDNIL"},
        {Item::Spans, 0, spans, ""},
        {Item::SpanTexts, 0, spanTexts, ""},
    };
    EXPECT_EQ(seen, expected);
}

TEST(ReaderWalk, OldVersionsHaveNoZoneLines)
{
    for (const char *version : {"ZORVversion,1.0", "ZORVversion,0.9", "ZORVversion,0.9.3.0"}) {
        DocBytes d;
        d.line(version).line("1").line("2000,01,01,00,00,00;1;e;0,0,0;0").block("t").line("0").line("0");
        DocumentReader::WalkResult result;
        const std::vector<Seen> seen = walk(d.bytes(), &result);
        EXPECT_EQ(result, DocumentReader::WalkResult::Done) << version;
        // The six are Events, EventLine, EventTexts, EventText, Spans and SpanTexts.
        EXPECT_EQ(seen.size(), 6u) << version; // no zone item
    }
}

TEST(ReaderWalk, DamagedFilesGiveNothingAtAll)
{
    DocBytes good;
    good.line("ZORVversion,1.1").line("FILETZNIL").line("2");
    good.line("2000,01,01,00,00,00;1;a;0,0,0;0").line("2000,01,01,00,00,00;2;b;0,0,0;0");
    good.block("one").block("two").line("RECORDNIL").line("RECORDNIL").line("0").line("0");
    QByteArray cut = good.bytes();
    cut.chop(15);
    // The count promises two billion events where one line follows. In longBlock the text claims
    // 999999 bytes and has five.
    DocBytes huge;
    huge.line("ZORVversion,1.1").line("FILETZNIL").line("2000000000").line("2000,01,01,00,00,00;1;a;0,0,0;0");
    DocBytes longBlock;
    longBlock.line("ZORVversion,1.0").line("1").line("2000,01,01,00,00,00;1;a;0,0,0;0").line("999999").raw("short");
    DocBytes negative;
    negative.line("ZORVversion,1.0").line("-5").line("0").line("0");
    const QByteArray cases[] = {cut, huge.bytes(), longBlock.bytes(), negative.bytes(), "\x05hello", QByteArray()};
    for (const QByteArray &bytes : cases) {
        DocumentReader::WalkResult result;
        // The event lines of the cut file are still whole, yet not even they may arrive: the
        // damage must be found before the visitor is first called.
        EXPECT_TRUE(walk(bytes, &result).empty());
        EXPECT_EQ(result, DocumentReader::WalkResult::Unreadable);
    }
    EXPECT_EQ(DocumentReader::WalkRecords(nullptr, [](const Item &) { return true; }),
              DocumentReader::WalkResult::Unreadable);
}

TEST(ReaderWalk, TheVisitorCanStopTheWalk)
{
    DocBytes d;
    d.line("ZORVversion,1.0").line("2").line("a").line("b").block("x").block("y").line("0").line("0");
    int calls = 0;
    const auto result = DocumentReader::WalkRecords(ReaderSupport::writeFile(d.bytes(), QStringLiteral("stop.zorv")),
                                                    [&calls](const Item &) { return ++calls < 2; });
    EXPECT_EQ(result, DocumentReader::WalkResult::Stopped);
    EXPECT_EQ(calls, 2);
}
