// A document whose record dates the reader had to repair is shown like any
// other once the damage is named: the main timeline window over the extent
// of what was loaded, and both lists listing its records.

#include "TimelineFixture.h"

#include "lists/SpanList.h"
#include "lists/Window3.h"
#include "model/ZORVtimezone.h"
#include "platform/ListBox.h"

using namespace RecordsModule;

namespace {

std::shared_ptr<ZORVtimezone> zone(const QString &code, float hours)
{
    ZORVtimezone z;
    z.code = code;
    z.zone = hours;
    return std::make_shared<ZORVtimezone>(z);
}

class RepairedDocument : public TimelineFixture {
protected:
    void TearDown() override
    {
        App::File_tz.reset();
        TimelineFixture::TearDown();
    }
};

} // namespace

// Two events and two spans with empty dates, in a document with a time zone
// whose records carry zones of their own, as the program's writer saves them.
// A record in a zone other than the document's had its empty date named and
// repaired; those in the document's own zone kept theirs empty, and the
// earliest of them left the extent without a start: no timeline window,
// "start date: not calculated", empty lists. Once all are repaired, the
// extent is read off time orders made for the repaired dates, not for the
// ones the file held.
TEST_F(RepairedDocument, EmptyZonedDatesAreNamedThenTheTimelineAndListsShowTheRecords)
{
    App::File_tz = zone(QStringLiteral("EST"), -5);
    Ecount = Scount = 2;
    for (int i = 1; i <= 2; ++i) {
        Estring[i].clear();
        Sstring[i] = {QString(), QString(), QString()};
    }
    E_tz[1] = zone(QStringLiteral("PST"), -8);
    for (auto *tz : {&E_tz[2], &S_tz[1], &S_tz[2]})
        *tz = zone(QStringLiteral("EST"), -5);
    Ssorted[0] = 2;
    openFixtureDocument();

    const QString said = ScriptedDialogs::messages().join(QLatin1Char('\n'));
    EXPECT_TRUE(said.startsWith(QStringLiteral("This file is damaged ("))) << said.toStdString();
    for (const char *named : {"the date of event 1", "the date of event 2", "the start of span 1", "the end of span 2"})
        EXPECT_TRUE(said.contains(QLatin1String(named) + QStringLiteral(" cannot be read (\"\")"))) << named;
    EXPECT_EQ(Ecount, 2);
    EXPECT_EQ(Scount, 2);

    // The repaired dates are the year 0's first instant, the Pacific one
    // three hours later in the document's zone: the extent covers both.
    EXPECT_EQ(ParametersModule::TLStart, QStringLiteral("0,01,01,00,00,00")) << "About: start date not calculated";
    EXPECT_EQ(ParametersModule::TLEnd, QStringLiteral("0,01,01,03,00,00"));
    EXPECT_EQ(ScriptedDialogs::messages().size(), 1) << said.toStdString();
    NewTimelineW &w = main();
    EXPECT_TRUE(w.Visible()) << "no timeline window after the damage message";
    EXPECT_EQ(w.Title(), QStringLiteral("main: f.zorv"));
    EXPECT_EQ(w.W_tlstart, ParametersModule::TLStart);
    EXPECT_EQ(w.W_tlend, ParametersModule::TLEnd);
    keepShot(w, QStringLiteral("repaired-document"));

    App::_WindowsEventList_Action();
    Window3 *events = Window3::Find();
    ASSERT_TRUE(events);
    events->systemActivated();
    ASSERT_EQ(events->ListBox1()->ListCount(), 2);
    for (int row = 0; row < 2; ++row)
        EXPECT_FALSE(events->ListBox1()->Cell(row, 3).isEmpty()) << "the event's date, row " << row;
    App::_WindowsSpansList_Action();
    SpanList *spans = SpanList::Find();
    ASSERT_TRUE(spans);
    spans->systemActivated();
    EXPECT_EQ(spans->ListBox1()->ListCount(), 2);
}

// A record whose category the document does not have is named with the
// article its kind takes.
TEST_F(RepairedDocument, AMissingCategoryIsNamedWithItsArticle)
{
    Ecategory[1] = 7;
    Scategory[1] = 9;
    openFixtureDocument();
    const QString said = ScriptedDialogs::messages().join(QLatin1Char('\n'));
    EXPECT_TRUE(said.contains(QStringLiteral("an event category that does not exist"))) << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("a span category that does not exist"))) << said.toStdString();
    EXPECT_EQ(Ecategory[1], 0);
    EXPECT_EQ(Scategory[1], 0);
}
