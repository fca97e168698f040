// The span editor as a window: its fresh state, resizing, drops, placement,
// loading a span, the two date strings, and the document's "RS," line.

#include "SpanEditorFixture.h"

#include "app/WindowPrefs.h"
#include "platform/FolderItem.h"
#include "platform/Line.h"
#include "platform/Separator.h"

#include <QFile>
#include <QMimeData>

using namespace RecordsModule;

namespace {

// Checks the span editor as a window and as a translator between its date boxes and the stored
// date strings. Editthespanrecord and _newinterval_Action choose what it shows, and activating the
// window again must neither lose an edited span's zone nor bring one into a new span.
// Sfilldatafields, called through setDates, turns HoldSstring1 and HoldSstring2 into box contents,
// and BuildTimeString turns them back. The remaining tests cover the layout, drops and the saved
// window place.
class SpanEditorWindow : public SpanEditorFixture {};

// Asks whether the widget itself was hidden. isVisible would be false for every control here while
// the editor window is not shown.
bool visible(const QWidget *w)
{
    return !w->isHidden();
}

} // namespace

TEST_F(SpanEditorWindow, AFreshEditorIsHiddenInNewSpanModeWithItsLaidOutTexts)
{
    EXPECT_FALSE(editor->Visible());
    EXPECT_EQ(editor->Width(), 625);
    EXPECT_EQ(editor->Height(), 450);
    EXPECT_EQ(editor->Title(), "span record");
    for (QPushButton *b : {editor->srecord(), editor->sdone(), editor->scancel()})
        EXPECT_TRUE(visible(b) && b->isEnabled()) << b->text().toStdString();
    for (QPushButton *b : {editor->ssaveedit(), editor->sdelete()})
        EXPECT_FALSE(visible(b) || b->isEnabled()) << b->text().toStdString();
    for (QWidget *w : std::initializer_list<QWidget *>{editor->EFQ1(), editor->EFQ2(), editor->StaticText13()})
        EXPECT_FALSE(visible(w));
    EXPECT_FALSE(editor->CBupdate()->Value());
    EXPECT_EQ(editor->STtz()->Text(), "?");
    EXPECT_EQ(editor->StaticText1(8)->Text(), "NAME:");
    EXPECT_EQ(editor->StaticText1(6)->Text(), "From:");
    EXPECT_EQ(editor->StaticText1(7)->Text(), "To:");
    // The control numbers have gaps, and a number without a control gives null instead of a
    // neighbour.
    for (int index : {5, 11, -1})
        EXPECT_EQ(editor->StaticText1(index), nullptr) << index;
    EXPECT_NE(editor->Line1(6), nullptr);
    EXPECT_EQ(editor->Line1(5), nullptr);
    EXPECT_NE(editor->Separator1(1), nullptr);
    EXPECT_NE(editor->Separator1(2), nullptr);
    EXPECT_EQ(editor->Separator1(0), nullptr);
    EXPECT_EQ(editor->whichFocus(), 1);
    EXPECT_EQ(editor->datebox1->pos(), QPoint(1, 1));
    EXPECT_EQ(editor->datebox2->pos(), QPoint(1, 70));
    EXPECT_EQ(editor->PopupMenu6()->ListCount(), 4); // no categories: "No Category", rule, rule, "New Category"
    EXPECT_EQ(editor->PopupMenu6()->ListIndex(), 0);
    EXPECT_EQ(editor->Rectangle2()->FillColor(), QColor(95, 95, 95));
    EXPECT_EQ(Window2::Instance(), editor);
}

TEST_F(SpanEditorWindow, ResizingMovesTheButtonsAndStretchesTheTextOnly)
{
    editor->setSize(700, 600);
    // The width asked for is ignored and stays 625; only the height follows.
    EXPECT_EQ(editor->Width(), 625);
    EXPECT_EQ(editor->Height(), 600);
    for (QPushButton *b :
         {editor->srecord(), editor->sdone(), editor->scancel(), editor->ssaveedit(), editor->sdelete()})
        EXPECT_EQ(b->y(), 565) << b->text().toStdString();
    EXPECT_EQ(editor->EditField3()->height(), 293);
}

TEST_F(SpanEditorWindow, TheHeightOfADropChoosesTheDateBox)
{
    // The rows depend on their order. 97 chooses the first box, 98 and 187 the second, while 188
    // and 400 end with the focus that the row before them left.
    const struct {
        int y;
        int focus;
    } drops[] = {{98, 2}, {97, 1}, {187, 2}, {188, 2}, {97, 1}, {400, 1}};
    QMimeData text;
    // The text holds no date, yet the drop still moves the focus: the height alone decides.
    text.setText("no date here");
    for (const auto &d : drops) {
        editor->Event_DropObject(&text, 10, d.y);
        EXPECT_EQ(editor->whichFocus(), d.focus) << d.y;
    }
    QMimeData none;
    // A height of 150 would choose the second box if the item had text, so staying at 1 shows that
    // it was ignored.
    editor->Event_DropObject(&none, 10, 150);
    EXPECT_EQ(editor->whichFocus(), 1); // an item without text is ignored
}

TEST_F(SpanEditorWindow, APlacementRowAppliesOncePerLoadedDocument)
{
    // The routine is shared by the editors; it gets this editor's placement row and the flag that
    // marks a newly loaded document.
    expectAPlacementRowAppliesOncePerLoadedDocument(WindowPrefs::SpanEditor, App::window2isnewfile);
}

TEST_F(SpanEditorWindow, EditingASpanLoadsItAtTheNextActivationWithACopyOfItsZone)
{
    // The category arrays are filled by hand and count from 1, so slot 0 is left alone.
    ScategoryCount = 2;
    SCategorys[1] = "one";
    SCategorys[2] = "two";
    ScategoryColor[2] = Color(20, 40, 60);
    D_update.SetValue("2", 2);
    D_updateString = "0,2";
    addSpan("1000,01,01,00,00,00", "1001,01,01,00,00,00");
    const int n = addSpan("-753,07,04,23,59,59", "2001,01,01,00,00,00", "Rome", nullptr, 2);
    // The zone is put straight into the array: MakeTheSpanRecord would drop it, since the span
    // starts in 753 BC. The shift of 7 is there to show that loading does not carry it over.
    auto stored = zone(-5, "-5 = R");
    stored->shift = 7;
    S_tz[std::size_t(n)] = stored;

    Editthespanrecord(n);
    EXPECT_EQ(shown(editor->datebox1), "753 BC 7/4 23:59:59");
    EXPECT_EQ(shown(editor->datebox2), "2001 AD 1/1 0:0:0");
    EXPECT_EQ(editor->Title(), "span record:  Rome");
    EXPECT_EQ(editor->EditField2()->Text(), "Rome");
    // The menu begins with "No Category" and a rule at 0 and 1, so category 2 stands at 2 + 1 = 3.
    EXPECT_EQ(editor->PopupMenu6()->ListIndex(), 3);
    EXPECT_EQ(editor->Rectangle2()->FillColor(), QColor(20, 40, 60));
    EXPECT_TRUE(editor->CBupdate()->Value());
    EXPECT_TRUE(visible(editor->ssaveedit()) && visible(editor->sdelete()));
    EXPECT_FALSE(visible(editor->srecord()) || visible(editor->sdone()));
    EXPECT_FALSE(editor->messagefrom);
    ASSERT_TRUE(editor->holdTZ);
    // The editor works on a copy, so changing the held zone does not touch the stored record.
    EXPECT_NE(editor->holdTZ, stored);
    EXPECT_EQ(editor->holdTZ->code, "-5 = R");
    EXPECT_EQ(editor->holdTZ->shift, 0.0f);
    EXPECT_EQ(editor->STtz()->Text(), "-5 = R");

    // Another window and back: an edited span keeps its zone.
    reactivate();
    ASSERT_TRUE(editor->holdTZ);
    EXPECT_EQ(editor->STtz()->Text(), "-5 = R");

    // A new span starts without one.
    App::_newinterval_Action();
    reactivate();
    // A zone left over from Rome would otherwise be stored with the next new span.
    EXPECT_FALSE(editor->holdTZ);
    EXPECT_EQ(editor->STtz()->Text(), "?");
    EXPECT_TRUE(visible(editor->srecord()));
    EXPECT_EQ(editor->EditField2()->Text(), "");
    EXPECT_EQ(shown(editor->datebox1), "753 BC 7/4 23:59:59"); // the dates stay
}

TEST_F(SpanEditorWindow, TheDateBoxesBecomeRecordDateStrings)
{
    // The year text becomes a plain number: leading zeros go, an empty year counts as 0, and BC
    // puts a minus in front, so 0044 BC gives -44.
    const struct {
        const char *year;
        bool bc;
        const char *date; // month, day and time the box is set to
        const char *string;
        const char *field;
    } cases[] = {
        {"0044", true, "03,15,00,00,00", "-44,03,15,00,00,00", "44"},
        {"007", false, "01,01,00,00,00", "7,01,01,00,00,00", "7"},
        {"", false, "01,01,00,00,00", "0,01,01,00,00,00", "0"},
        {"0", true, "06,30,23,59,59", "0,06,30,23,59,59", "0"}, // year 0 is never BC
    };
    for (const auto &c : cases) {
        // Year 1 is only a filler that sets the month, day and time; the typed year and the era
        // replace it below.
        setDates(QStringLiteral("1,") + c.date, "2,01,01,00,00,00");
        editor->datebox1->EFyear()->setText(c.year);
        editor->datebox1->RBad()->setValue(!c.bc);
        editor->datebox1->RBbc()->setValue(c.bc);
        editor->BuildTimeString();
        EXPECT_EQ(editor->HoldSstring1, c.string) << c.year;
        // The field itself is rewritten too, without zeros or sign, since the radio buttons carry
        // the era.
        EXPECT_EQ(editor->datebox1->EFyear()->Text(), c.field) << c.year;
        EXPECT_EQ(editor->HoldSstring2, "2,01,01,00,00,00");
    }
}

TEST_F(SpanEditorWindow, FilledBoxesGiveTheStoredFormsBack)
{
    // The dates cover a BC year, the last day of a year, February 29 in year 0, which must count
    // as a leap year, and a year too large for 32 bits.
    for (const char *date : {"-753,07,04,23,59,59", "2001,12,31,00,00,01", "0,02,29,12,00,00", "99999999999,03,01,01,02,03"}) {
        setDates(date, "2010,05,06,07,08,09");
        editor->BuildTimeString();
        EXPECT_EQ(editor->HoldSstring1, date);
        EXPECT_EQ(editor->HoldSstring2, "2010,05,06,07,08,09");
    }
    // Month and day 00 show as January 1.
    setDates("2000,00,00,00,00,00", "");
    EXPECT_EQ(shown(editor->datebox1), "2000 AD 1/1 0:0:0");
    // An empty string leaves the year blank but still gives January 1, midnight, AD.
    EXPECT_EQ(shown(editor->datebox2), " AD 1/1 0:0:0");
}

TEST_F(SpanEditorWindow, TheDocumentRecordsTheEditorsPlace)
{
    // Saves the document and hands back its bytes. A file that cannot be opened gives an empty
    // array, so the check on the contents fails.
    const auto saved = [](const char *name) {
        const QString path = TestSupport::scratchFolder() + "/" + name;
        EXPECT_TRUE(App::Savethefile(FolderItem(path)));
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    editor->Show();
    // Top and left differ, so the check also fixes their order in the line: top first, then left.
    editor->setTop(133);
    editor->setLeft(71);
    EXPECT_TRUE(saved("shown.zorv").contains("RS,133,71"));
}
