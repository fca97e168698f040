// The notes window: the listing, making, editing and deleting notes, the
// notes menu that follows them, and the colour of stamped notes.

#include "TimelineFixture.h"

#include "model/RecordsModule_menus.h"
#include "platform/Application.h"
#include "platform/ShapeControl.h"
#include "platform/TextArea.h"
#include "platform/TextField.h"
#include "timeline/Wnotes.h"

#include <QPushButton>
#include <QTest>

using namespace RecordsModule;

namespace {

class Notes : public TimelineFixture {
protected:
    void SetUp() override
    {
        TimelineFixture::SetUp();
        EraseNoteList();
        // The note of a new document.
        notenames.assign(1, QStringLiteral("where they go"));
        filenotes.assign(1, QStringLiteral("the notes go in pop up boxes"));
        UpdateNoteList();
    }
    void TearDown() override
    {
        Window::setModalHook(nullptr);
        Application::setUnhandledExceptionHandler(nullptr);
        TimelineFixture::TearDown();
    }
    // The window as an opener leaves it: mode set, then shown (activated).
    Wnotes &open(bool edit, int note = 0)
    {
        Wnotes &w = *Wnotes::Instance();
        w.isanedit = edit;
        w.theedit = note;
        w.holdthecontent = false;
        w.Event_Activate();
        return w;
    }
    static void type(Wnotes &w, const QString &name, const QString &text)
    {
        w.EditField1()->setText(name);
        w.EditField2()->setText(text);
    }
    static QStringList menuTexts()
    {
        QStringList texts;
        for (long long k = 0; k <= ubound(notenames); ++k)
            texts << ::thenotes(int(k))->Text();
        return texts;
    }
    static void addNote(const QString &name, const QString &text)
    {
        Wnotes &w = *Wnotes::Instance();
        w.isanedit = false;
        w.holdthecontent = false;
        w.Event_Activate();
        type(w, name, text);
        w.PushButton1_Action();
    }
};

} // namespace

TEST_F(Notes, ANewDocumentListsItsOneNote)
{
    Wnotes &w = open(false);
    const QChar CR(13);
    EXPECT_EQ(Wnotes::notesListing(), QStringLiteral("*** Notes ***") + CR + "0) where they go:" + CR +
                                          "the notes go in pop up boxes" + CR + CR);
    EXPECT_EQ(w.EFallnotes()->Text(), QStringLiteral("*** Notes ***\n0) where they go:\nthe notes go in pop up boxes\n\n"));
    EXPECT_EQ(w.Title(), QStringLiteral("Notes"));
    EXPECT_FALSE(w.PushButton3()->isEnabled());
    EXPECT_EQ(w.EditField1()->LimitText(), 20);
}

TEST_F(Notes, OkAddsANoteInNameOrderAndKeepsTheWindow)
{
    App::theFileIsChanged = false;
    Wnotes &w = open(false);
    type(w, QStringLiteral("apples"), QStringLiteral("red ones"));
    w.PushButton1_Action();
    EXPECT_EQ(notenames, (std::vector<QString>{"apples", "where they go"}));
    EXPECT_EQ(filenotes, (std::vector<QString>{"red ones", "the notes go in pop up boxes"}));
    EXPECT_EQ(menuTexts(), (QStringList{"apples", "where they go"}));
    EXPECT_TRUE(App::theFileIsChanged);
    EXPECT_TRUE(w.EFallnotes()->Text().startsWith(QStringLiteral("*** Notes ***\n0) apples:\nred ones\n")));
    EXPECT_EQ(w.EditField1()->text(), QStringLiteral("apples"));
    // An activation while the window holds its content keeps what was typed.
    w.EditField2()->setText(QStringLiteral("typed"));
    w.Event_Activate();
    EXPECT_EQ(w.EditField2()->Text(), QStringLiteral("typed"));
}

TEST_F(Notes, AnEmptyFieldStoresNothing)
{
    struct Case {
        const char *name;
        const char *text;
    } cases[] = {{"", "text"}, {"name", ""}};
    for (const Case &c : cases) {
        App::theFileIsChanged = false;
        ScriptedDialogs::clear();
        Wnotes &w = open(true, 0);
        type(w, QString::fromLatin1(c.name), QString::fromLatin1(c.text));
        w.PushButton1_Action();
        EXPECT_EQ(ScriptedDialogs::lastMessage(), QStringLiteral("One of the fields is empty."));
        EXPECT_EQ(notenames, std::vector<QString>{"where they go"});
        EXPECT_EQ(filenotes, std::vector<QString>{"the notes go in pop up boxes"});
        EXPECT_FALSE(App::theFileIsChanged);
    }
}

TEST_F(Notes, DeleteKeepsTheLastNoteAndRemovesOneOfSeveral)
{
    Wnotes &w = open(true, 0);
    EXPECT_EQ(w.Title(), QStringLiteral("Edit Notes"));
    EXPECT_EQ(w.EditField1()->text(), QStringLiteral("where they go"));
    w.PushButton3_Action();
    EXPECT_EQ(ScriptedDialogs::lastMessage(), QStringLiteral("Must keep at least one note."));
    EXPECT_EQ(notenames.size(), 1u);

    addNote(QStringLiteral("b"), QStringLiteral("bee"));
    addNote(QStringLiteral("a"), QStringLiteral("ay"));
    App::theFileIsChanged = false;
    Wnotes &e = open(true, 1); // "b"
    e.Show();
    e.PushButton3_Action();
    EXPECT_EQ(notenames, (std::vector<QString>{"a", "where they go"}));
    EXPECT_EQ(filenotes, (std::vector<QString>{"ay", "the notes go in pop up boxes"}));
    EXPECT_EQ(menuTexts(), (QStringList{"a", "where they go"}));
    EXPECT_TRUE(App::theFileIsChanged);
    EXPECT_FALSE(e.isVisible());
}

// Two notes of one name keep their own texts, and an edited note that the
// sort moves is still the one a second OK writes.
TEST_F(Notes, EqualNamesKeepTheirTextsAndTheEditFollowsItsNote)
{
    addNote(QStringLiteral("x"), QStringLiteral("first"));
    addNote(QStringLiteral("x"), QStringLiteral("second"));
    EXPECT_EQ(notenames, (std::vector<QString>{"where they go", "x", "x"}));
    EXPECT_EQ(filenotes, (std::vector<QString>{"the notes go in pop up boxes", "first", "second"}));

    Wnotes &w = open(true, 2); // "x" / "second"
    type(w, QStringLiteral("a"), QStringLiteral("second, edited"));
    w.PushButton1_Action();
    EXPECT_EQ(notenames, (std::vector<QString>{"a", "where they go", "x"}));
    EXPECT_EQ(w.theedit, 0);
    w.EditField2()->setText(QStringLiteral("again"));
    w.PushButton1_Action();
    EXPECT_EQ(filenotes, (std::vector<QString>{"again", "the notes go in pop up boxes", "first"}));
}

TEST_F(Notes, TheSwatchStartsFromTheNoteColourAndCancelKeepsIt)
{
    thenotecolor = RGB(10, 200, 30);
    App::theFileIsChanged = false;
    Wnotes &w = open(false);
    EXPECT_EQ(w.Rectangle1()->FillColor(), RGB(10, 200, 30));
    ScriptedDialogs::answerCancel();
    EXPECT_FALSE(w.Rectangle1_MouseDown(5, 5));
    EXPECT_EQ(thenotecolor, RGB(10, 200, 30));
    EXPECT_EQ(ScriptedDialogs::lastMessage(), QStringLiteral("select a color"));
    ScriptedDialogs::answerColor(RGB(0, 0, 255));
    w.Rectangle1_MouseDown(5, 5);
    EXPECT_EQ(thenotecolor, RGB(0, 0, 255));
    EXPECT_EQ(w.Rectangle1()->FillColor(), RGB(0, 0, 255));
    EXPECT_FALSE(App::theFileIsChanged);
    thenotecolor = RGB(0, 0, 0);
}

// Return on a note in the record panel edits that note, whatever the notes
// window did to the list since it was picked (the sort moves notes, a
// delete shifts them), and edits nothing once the note is gone.
class NotesInThePanel : public Notes {
protected:
    void SetUp() override
    {
        Notes::SetUp();
        addNote(QStringLiteral("b"), QStringLiteral("bee"));
        Wnotes::Instance()->Hide();
        buildMain();
        main()._thenotes_Action(1); // "where they go"
        Application::setUnhandledExceptionHandler([this](const RuntimeException &e) {
            failures << e.Message();
            return true;
        });
    }
    // Return in the timeline window; the notes window that opens modal gets
    // a click on the button the test names ("Delete" or "cancel"). The name
    // the window shows for editing, empty when it did not open.
    QString returnOpens(bool pressDelete)
    {
        QString editing;
        Window::setModalHook([&](Window *shown) {
            auto &notes = dynamic_cast<Wnotes &>(*shown);
            editing = notes.EditField1()->text();
            QTest::mouseClick(pressDelete ? notes.PushButton3() : notes.PushButton2(), Qt::LeftButton);
        });
        QTest::keyClick(&main(), Qt::Key_Return);
        Window::setModalHook(nullptr);
        return editing;
    }
    static void deleteNote(int note)
    {
        Wnotes &w = *Wnotes::Instance();
        w.isanedit = true;
        w.theedit = note;
        w.holdthecontent = false;
        w.Show();
        QTest::mouseClick(w.PushButton3(), Qt::LeftButton);
    }
    QStringList failures;
};

TEST_F(NotesInThePanel, ReturnEditsThePanelsNoteWhereverTheListMovedIt)
{
    ASSERT_EQ(returnOpens(false), QStringLiteral("where they go"));
    addNote(QStringLiteral("a"), QStringLiteral("ay")); // sorts in before it
    Wnotes::Instance()->Hide();
    EXPECT_EQ(returnOpens(false), QStringLiteral("where they go"));
    deleteNote(0); // "a": the notes after it shift down
    EXPECT_EQ(notenames, (std::vector<QString>{"b", "where they go"}));
    EXPECT_EQ(returnOpens(false), QStringLiteral("where they go"));
    EXPECT_EQ(failures, QStringList());
}

TEST_F(NotesInThePanel, ReturnAfterThePanelsNoteWasDeletedEditsNothing)
{
    ASSERT_EQ(returnOpens(true), QStringLiteral("where they go"));
    EXPECT_EQ(notenames, std::vector<QString>{"b"});
    EXPECT_EQ(returnOpens(true), QString()) << "the panel still shows the deleted note; there is none to edit";
    EXPECT_EQ(notenames, std::vector<QString>{"b"}) << "no other note deleted";
    EXPECT_FALSE(Wnotes::Instance()->isVisible());
    EXPECT_EQ(failures, QStringList());
}

// The panel shows a record by its place among the drawn ones; a redraw that
// drew fewer leaves that place empty, and Return then opens nothing.
TEST_F(NotesInThePanel, ReturnOnARecordNoLongerDrawnOpensNothing)
{
    for (const char *type : {"E", "S"}) {
        SCOPED_TRACE(type);
        main().mytype = QString::fromLatin1(type);
        main().tabrecord = 3;
        main().etoprint = {0};
        main().printedspans = {0};
        main().printedCspans = {0};
        EXPECT_EQ(returnOpens(false), QString());
        EXPECT_EQ(failures, QStringList());
    }
}
