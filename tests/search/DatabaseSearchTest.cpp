// The database search: rows of zorv_records, their dates, "Show Record",
// the record's text, and a failing select.

#include "../database/DatabaseWindowFixture.h"

#include "platform/EventPump.h"
#include "platform/Label.h"
#include "platform/MenuItem.h"
#include "platform/TextArea.h"
#include "search/FoundRows.h"
#include "search/WSearch.h"
#include "search/Wfind.h"

// Fills zorv_records with rows, searches that table alone and compares the cells Wfind lists.
// SetUp turns the other two sources off, and search() puts the text into global values before it
// wakes the window, whose list is filled when the call returns. The source flags and the event
// slice are global too, so TearDown sets them back for later tests. The text view and the context
// menu then work on the row selected in that list.
class DatabaseSearch : public DatabaseWindowFixture {
protected:
    void SetUp() override
    {
        DatabaseWindowFixture::SetUp();
        EventPump::setSliceMs(0);
        RecordsModule::searchFile = false;
        RecordsModule::searchRecent = false;
        RecordsModule::searchDataBase = true;
        RecordsModule::searchName = true;
        RecordsModule::searchDescription = true;
        RecordsModule::searchWholeword = false;
        RecordsModule::searchCaseSensitive = false;
    }
    void TearDown() override
    {
        EventPump::setSliceMs(20);
        RecordsModule::searchFile = true;
        RecordsModule::searchDataBase = false;
        DatabaseWindowFixture::TearDown();
    }

    static Wfind *search(const QString &text)
    {
        RecordsModule::searchstringtext = text;
        // The plain text and the pattern made from it are separate values; setting just one would
        // leave the other from the search before.
        RecordsModule::searchString = WSearch::pattern(text);
        Wfind *w = Wfind::Instance();
        w->wakeup(false);
        return w;
    }

    static QStringList row(const Wfind *w, int r)
    {
        QStringList cells;
        // Starts at cell 1, so an expected row begins with the name.
        for (int c = 1; c < FoundCells; ++c)
            cells << w->ListBox1()->Cell(r, c);
        return cells;
    }
};

TEST_F(DatabaseSearch, NameMatchesComeFirstThenDescriptionMatches)
{
    // Rome founded matches by name (N) and Fall by description (D); S and E tell span from event,
    // and the sixth cell is the record's number, 1 or 2. Other has the word nowhere.
    addRows({{"Rome founded", "", "", "", "span", "0100/01/01", "NoText", "rome.zorv"},
             {"Fall", "", "", "", "event", "", "Rome falls", "rome.zorv"},
             {"Other", "", "", "", "event", "", "NoText", "x.zorv"}});
    Wfind *w = search(QStringLiteral("rome"));
    ASSERT_EQ(w->ListBox1()->ListCount(), 2);
    EXPECT_EQ(row(w, 0), QStringList({"Rome founded", "N", "S", "0001", "rome.zorv", "1", "D", "", ""}));
    EXPECT_EQ(row(w, 1), QStringList({"Fall", "D", "E", "0001", "rome.zorv", "2", "D", "", ""}));
    // "NoText" is searched like any text in the database.
    w = search(QStringLiteral("notext"));
    EXPECT_EQ(w->ListBox1()->ListCount(), 2);
}

TEST_F(DatabaseSearch, WholeWordsEndAtPunctuation)
{
    // Comma and brackets end a word, letters do not: bobcat is listed for its description alone,
    // and catalog not at all.
    addRows({{"dog,cat", "", "", "", "event", "", "NoText", "a.zorv"},
             {"bobcat", "", "", "", "event", "", "a (cat).", "a.zorv"},
             {"catalog", "", "", "", "event", "", "NoText", "a.zorv"}});
    RecordsModule::searchWholeword = true;
    Wfind *w = search(QStringLiteral("cat"));
    ASSERT_EQ(w->ListBox1()->ListCount(), 2);
    EXPECT_EQ(row(w, 0).mid(0, 2), QStringList({"dog,cat", "N"}));
    EXPECT_EQ(row(w, 1).mid(0, 2), QStringList({"bobcat", "D"}));
}

TEST_F(DatabaseSearch, ASpanRowShowsBothDatesItsTextAndItsRecord)
{
    addRows({{"Rome founded", "", "", "", "span", "0100/01/01", "Rome grew", "rome.zorv"}});
    Wfind *w = search(QStringLiteral("rome"));
    w->ListBox1()->setListIndex(0);
    EXPECT_EQ(w->StaticText1()->Text(), "2000/01/01 12:00:00\n0100/01/01 13:00:00");
    MenuItem base;
    ASSERT_TRUE(w->ListBox1_ConstructContextualMenu(&base, 0, 0));
    EXPECT_EQ(base.Item(0)->Text(), "Show Record");
    // The button switches between list and text, so a second press below brings the list back
    // before the menu is used.
    w->PBTEXT_Action();
    EXPECT_EQ(w->EFTEXT()->Text(), "Rome grew");
    EXPECT_EQ(w->ListBox2()->Cell(0, CellName), "S=Rome founded");
    w->PBTEXT_Action();

    w->ListBox1_ContextualMenuAction(base.Item(0));
    // this->w is the fixture's database window, hidden here by the local w. The dialog messages go
    // into the failure text to tell why no row was selected.
    ListBox *all = this->w->listbox1(this->w->CurrentProcess);
    ASSERT_GE(all->ListIndex(), 0) << ScriptedDialogs::messages().join("|").toStdString() << this->w->CurrentProcess;
    EXPECT_EQ(all->Cell(all->ListIndex(), 0), "Rome founded");

    // A cell that is no whole number reaches no query.
    w->ListBox1()->setCell(0, CellIndex, QStringLiteral("1 or 1=1"));
    w->PBTEXT_Action();
    EXPECT_EQ(w->EFTEXT()->Text(), "Record not found!");
}

TEST_F(DatabaseSearch, WholeNumbersOnlyPassTheCheck)
{
    struct Case {
        QString text;
        std::optional<qint64> value;
    };
    // A minus sign is allowed. A blank in front, a decimal part or anything after the digits gives
    // no value instead of a partly read number, so "1 or 1=1" does not become 1.
    const Case cases[] = {{"12", 12}, {"-3", -3}, {"1 or 1=1", {}}, {" 1", {}}, {"1.0", {}}, {"", {}}, {"x1", {}}};
    for (const Case &c : cases)
        EXPECT_EQ(FoundRows::wholeNumber(c.text), c.value) << c.text.toStdString();
}

TEST_F(DatabaseSearch, AFailingSelectIsReportedOnceAndEndsTheStep)
{
    // Without the table the select fails. Names and descriptions are both searched, so a step that
    // went on after the first failure could report it twice.
    ASSERT_TRUE(RecordsModule::db->SQLExecute(QStringLiteral("drop table zorv_records")));
    Wfind *w = search(QStringLiteral("rome"));
    EXPECT_EQ(w->ListBox1()->ListCount(), 0);
    EXPECT_EQ(ScriptedDialogs::messages().size(), 1);
}
