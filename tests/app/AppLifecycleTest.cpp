// The document commands with every answer the user can give: a command that
// would drop unsaved work goes ahead only after a save or "don't save".

#include "AppStartFixture.h"

#include "TestSupport.h"
#include "app/SaveQuestion.h"
#include "lists/Window3.h"
#include "media/WmediaList.h"
#include "model/RecordsModule.h"
#include "platform/FolderItem.h"
#include "platform/ScriptedDialogs.h"
#include "platform/TextArea.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>

namespace {

// Runs the document commands against scripted dialogs and checks what is left of the document
// afterwards. SetUp starts the application, copies two documents into a temporary folder and marks
// kept.zorv as the changed one. A test first queues its answers in ScriptedDialogs, then calls the
// command, which takes them in order as its dialogs come up, and last reads App's fields and the
// list of dialogs shown. An answer must be queued before the command that asks for it.
enum class Answer { Save, DontSave, Cancel, SaveDialogCancelled, SaveFails };

const char *nameOf(Answer a)
{
    switch (a) {
    case Answer::Save: return "save";
    case Answer::DontSave: return "don't save";
    case Answer::Cancel: return "cancel";
    case Answer::SaveDialogCancelled: return "save, dialog cancelled";
    case Answer::SaveFails: return "save, write fails";
    }
    // Reached only by a value outside the five enumerators, since each of them returns above.
    return "";
}

// Gives each test a started application, its own folder with two documents, and an unsaved change.
// The folder is removed with the fixture, so files written by one test never reach the next.
class AppLifecycle : public AppStartFixture {
protected:
    void SetUp() override
    {
        AppStartFixture::SetUp();
        App::Event_Open();
        ASSERT_TRUE(dir.isValid());
        fixture = dir.filePath("fixture.zorv");
        // This copy has events in it, which lets tests tell by Ecount > 0 that it was really read.
        ASSERT_TRUE(QFile::copy(TestSupport::dataPath("writer_full.zorv"), fixture));
        kept = dir.filePath("kept.zorv");
        ASSERT_TRUE(QFile::copy(TestSupport::dataPath("writer_empty.zorv"), kept));
        changedDocument();
        // Leaves no old answers or dialogs behind, so shown()[0] in a test is the first dialog of
        // that test.
        ScriptedDialogs::clear();
    }

    // An unsaved change to a document that came from kept.zorv.
    void changedDocument()
    {
        // Only App's fields are set here and no file is read, so the events and spans in
        // RecordsModule stay as they were.
        App::f = FolderItem::GetFolderItem(kept);
        App::fname = QStringLiteral("kept.zorv");
        App::fabsolutepath = kept;
        App::theFileIsChanged = true;
        App::thefileissaved = true;
        // With either error flag left on, New would take the recovery path instead of the ordinary
        // save question.
        App::theErrorIsIt = false;
        App::theErrorTriedSavefile = false;
    }

    QString savedPath() const { return dir.filePath("saved.zorv"); }

    // Queues the answer to the save question (and to the save dialog).
    void answer(Answer a)
    {
        // Answers are used up in the order they are queued, so the button for the save question
        // goes in before the path or the cancel for the save dialog.
        switch (a) {
        case Answer::Save:
            ScriptedDialogs::answerButton(MessageDialogButton::Action);
            ScriptedDialogs::answerPath(savedPath());
            break;
        case Answer::DontSave: ScriptedDialogs::answerButton(MessageDialogButton::Alternate); break;
        case Answer::Cancel: ScriptedDialogs::answerButton(MessageDialogButton::Cancel); break;
        case Answer::SaveDialogCancelled:
            ScriptedDialogs::answerButton(MessageDialogButton::Action);
            ScriptedDialogs::answerCancel();
            break;
        case Answer::SaveFails:
            ScriptedDialogs::answerButton(MessageDialogButton::Action);
            // The dialog itself is answered normally; it is the write that fails, because the
            // parent folder does not exist.
            ScriptedDialogs::answerPath(dir.filePath("no such folder/saved.zorv"));
            break;
        }
    }

    // Save counts as going ahead because answer() pairs it with a path that can be written; the
    // failing save has its own enumerator.
    static bool goesAhead(Answer a) { return a == Answer::Save || a == Answer::DontSave; }

    // The document is still the changed kept.zorv, with its file.
    void expectKept(const char *what) const
    {
        EXPECT_EQ(App::fname, "kept.zorv") << what;
        EXPECT_TRUE(App::theFileIsChanged) << what;
        // Stops this helper before the next line would use a null App::f. It ends only the helper,
        // and the calling test goes on.
        ASSERT_TRUE(App::f) << what;
        EXPECT_EQ(App::f->AbsolutePath(), kept) << what;
    }

public:
    // Public because the functions in Command reach them through a plain AppLifecycle reference,
    // which gives a test body, a method of a derived class, no access to protected members.
    QTemporaryDir dir;
    QString fixture, kept;
};

// One command of the table: run carries it out after the save question has been answered by the
// caller, and wentAhead checks the result only for answers that let it go on.
struct Command {
    const char *name;
    // Runs the command; queues what it asks after the save question when it goes on.
    std::function<void(AppLifecycle &, bool goesOn, Answer)> run;
    // The state the command leaves when it went ahead.
    std::function<void(const AppLifecycle &, const char *)> wentAhead;
};

} // namespace

TEST_F(AppLifecycle, EveryCommandGoesAheadOnlyAfterSaveOrDontSave)
{
    // Shared by reference between the two Quit functions: run stores the result and wentAhead
    // reads it.
    bool quitResult = false;
    const Command commands[] = {
        {"New", [](AppLifecycle &, bool, Answer) { App::_FileNew_Action(); },
         [](const AppLifecycle &, const char *what) {
             EXPECT_TRUE(App::fname.isEmpty()) << what;
             EXPECT_FALSE(App::theFileIsChanged) << what;
             EXPECT_FALSE(App::f) << what;
             EXPECT_FALSE(App::isNotNewFile) << what;
         }},
        {"Open",
         [](AppLifecycle &t, bool goesOn, Answer) {
             // Queued only when the open dialog will really come up. After a cancel the path would
             // stay unused and fail the check for pending answers.
             if (goesOn)
                 ScriptedDialogs::answerPath(t.fixture);
             App::_FileOpen_Action();
         },
         [](const AppLifecycle &t, const char *what) {
             EXPECT_EQ(App::fname, "fixture.zorv") << what;
             ASSERT_TRUE(App::f) << what;
             EXPECT_EQ(App::f->AbsolutePath(), t.fixture) << what;
             EXPECT_GT(RecordsModule::Ecount, 0) << what;
         }},
        {"handed-over document",
         [](AppLifecycle &t, bool goesOn, Answer a) {
             // The open routine asks again while the document is still changed.
             if (goesOn && a == Answer::DontSave)
                 ScriptedDialogs::answerButton(MessageDialogButton::Alternate);
             App::Event_OpenDocument(t.fixture);
         },
         [](const AppLifecycle &, const char *what) {
             EXPECT_EQ(App::fname, "fixture.zorv") << what;
             // The file has been read, so it no longer counts as waiting; compare the start-up
             // case in the last test.
             EXPECT_FALSE(App::isAclickedfile) << what;
         }},
        {"Quit", [&quitResult](AppLifecycle &, bool, Answer) { quitResult = App::_FileQuit_Action(); },
         [&quitResult](const AppLifecycle &, const char *what) { EXPECT_FALSE(quitResult) << what; }},
    };
    const Answer answers[] = {Answer::Save, Answer::DontSave, Answer::Cancel, Answer::SaveDialogCancelled,
                              Answer::SaveFails};
    // Four commands with five answers each make 20 runs, every one starting again from the changed
    // kept.zorv.
    for (const Command &c : commands) {
        for (Answer a : answers) {
            const std::string what = std::string(c.name) + " / " + nameOf(a);
            changedDocument();
            // Without this, the file written under Save would still be there under "don't save"
            // and the check that it exists would give the wrong answer.
            QFile::remove(savedPath());
            ScriptedDialogs::clear();
            quitResult = false;
            answer(a);
            c.run(*this, goesAhead(a), a);
            // value(0) gives an empty entry when no dialog was shown, so the check fails with its
            // label instead of reading past the end.
            EXPECT_EQ(ScriptedDialogs::shown().value(0).message, "File has Changed.") << what;
            EXPECT_EQ(QFile::exists(savedPath()), a == Answer::Save) << what;
            if (goesAhead(a)) {
                c.wentAhead(*this, what.c_str());
            } else {
                if (std::string(c.name) == "Quit") {
                    // True means the quit was called off, the reverse of the false expected after
                    // Save or "don't save".
                    EXPECT_TRUE(quitResult) << what;
                }
                if (a != Answer::Save)
                    expectKept(what.c_str());
            }
            EXPECT_EQ(ScriptedDialogs::messages().contains("could not save file."), a == Answer::SaveFails) << what;
            // Shows that the command asked exactly as often as expected: a question that never
            // came would leave its answer here.
            EXPECT_TRUE(ScriptedDialogs::pendingAnswers().isEmpty()) << what;
            ScriptedDialogs::clear();
        }
    }
}

TEST_F(AppLifecycle, AnUnchangedDocumentIsReplacedWithoutAQuestion)
{
    App::theFileIsChanged = false;
    ScriptedDialogs::answerPath(fixture);
    App::_FileOpen_Action();
    ASSERT_FALSE(ScriptedDialogs::shown().isEmpty());
    // The very first dialog is already the open dialog, so no save question came before it.
    EXPECT_EQ(ScriptedDialogs::shown()[0].kind, ShownDialog::Kind::OpenFile) << ScriptedDialogs::messages().join(" | ").toStdString();
    EXPECT_NE(ScriptedDialogs::shown()[0].message, "File has Changed.");
    EXPECT_EQ(ScriptedDialogs::shown()[0].title, "Open ZORV file");
    EXPECT_EQ(App::fname, "fixture.zorv");
    EXPECT_FALSE(App::theFileIsChanged);
}

TEST_F(AppLifecycle, CancelledOpenDialogKeepsTheDocumentAndItsFile)
{
    App::theFileIsChanged = false;
    ScriptedDialogs::answerCancel();
    App::_FileOpen_Action();
    ASSERT_TRUE(App::f);
    EXPECT_EQ(App::f->AbsolutePath(), kept);
    EXPECT_EQ(App::fname, "kept.zorv");
}

TEST_F(AppLifecycle, OpeningAMissingOrUnreadableFileResetsNothing)
{
    App::theFileIsChanged = false;
    // Both failures in this test must be found before the reset, which is why the old name has to
    // survive each of them.
    App::prefileopen(1, dir.filePath("gone.zorv"));
    EXPECT_EQ(ScriptedDialogs::lastMessage(), "File not found.");
    EXPECT_EQ(App::fname, "kept.zorv");

    const QString junk = dir.filePath("junk.zorv");
    QFile out(junk);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("not a timeline");
    // Closing writes the buffered text out, so prefileopen finds the full content on disk.
    out.close();
    // Drops "File not found." so that the last message below can come only from the second call.
    ScriptedDialogs::clear();
    App::prefileopen(1, junk);
    EXPECT_EQ(ScriptedDialogs::lastMessage(), "could not open file.");
    EXPECT_EQ(App::fname, "kept.zorv");
    EXPECT_EQ(App::f->AbsolutePath(), kept);
}

TEST_F(AppLifecycle, SaveShowsTheDialogWithTheDocumentsNameAndFolder)
{
    // Both commands bring up the dialog, even though the document already has a file.
    for (auto save : {&App::_FileSave_Action, &App::_FileSaveAs_Action}) {
        changedDocument();
        ScriptedDialogs::clear();
        ScriptedDialogs::answerPath(savedPath());
        EXPECT_FALSE(save());
        ASSERT_EQ(ScriptedDialogs::shown().size(), 1);
        EXPECT_EQ(ScriptedDialogs::shown()[0].suggestedName, "kept.zorv");
        // Compared as directories and not as text, so another spelling of the same folder still
        // matches.
        EXPECT_EQ(QDir(ScriptedDialogs::shown()[0].folder), QDir(dir.path()));
        EXPECT_EQ(App::fname, "saved.zorv");
        EXPECT_FALSE(App::theFileIsChanged);
        QFile::remove(savedPath());
    }
    // A cancelled dialog keeps the document's file.
    changedDocument();
    ScriptedDialogs::answerCancel();
    App::_FileSave_Action();
    expectKept("cancelled save");
}

// A document may be saved under the longest name the file system takes,
// in one-byte or in three-byte characters: Save and Save As make the file
// and then replace it, with no box, and leave nothing beside it.
TEST_F(AppLifecycle, SaveAndSaveAsTakeTheLongestNames)
{
    // Both names come to 255 bytes: 250 letters and the 5 of ".zorv", or 85 characters of three
    // bytes each in UTF-8. A temporary name made by adding to them would be too long for a limit
    // of 255.
    const QString names[] = {QString(250, QLatin1Char('a')) + QStringLiteral(".zorv"), QString(85, QChar(0x6642))};
    for (const QString &name : names) {
        SCOPED_TRACE(QFile::encodeName(name).size());
        const QString path = dir.filePath(name);
        // The first save makes the file and the next two replace it, as it is removed only after
        // this loop.
        for (auto save : {&App::_FileSave_Action, &App::_FileSaveAs_Action, &App::_FileSave_Action}) {
            changedDocument();
            ScriptedDialogs::clear();
            ScriptedDialogs::answerPath(path);
            save();
            EXPECT_EQ(ScriptedDialogs::shown().size(), 1) << ScriptedDialogs::messages().join(" | ").toStdString();
            EXPECT_EQ(App::fname, name);
            EXPECT_FALSE(App::theFileIsChanged);
            // Hidden and system entries are listed as well, so a leftover temporary or backup file
            // would show up here.
            QStringList left = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                                          | QDir::NoDotAndDotDot);
            left.sort();
            QStringList expected{QStringLiteral("fixture.zorv"), QStringLiteral("kept.zorv"), name};
            expected.sort();
            EXPECT_EQ(left, expected);
        }
        QFile::remove(path);
    }
}

// Later saves go to the new file, so every title that named the document
// names the new one, as after an open; the main window's rule that compares
// its title with "main: " and the name holds again. The statistics on show
// name it too.
TEST_F(AppLifecycle, SaveAsUnderANewNameRetitlesTheWindowsThatNameTheDocument)
{
    // Keeps prefileopen from asking to save, since no answer is queued for it.
    App::theFileIsChanged = false;
    App::prefileopen(1, fixture);
    // Taken after the open, because a reset can replace the main window and leave an earlier
    // reference dangling.
    NewTimelineW &main = *RecordsModule::w_timeline[0];
    ASSERT_EQ(main.Title(), "main: fixture.zorv");
    main.Show();
    ASSERT_TRUE(MenuDispatcher::choose(TimeLinestats()));
    // Reads the first line of the field at each call, so the same function serves before and after
    // the save.
    const auto statsHeading = [&main] { return main.EditField1->Text().section(QLatin1Char('\n'), 0, 0); };
    ASSERT_EQ(statsHeading(), "File: fixture.zorv  (main: fixture.zorv)");
    ASSERT_TRUE(MenuDispatcher::choose(WindowsEventList())); // the front timeline window's own list
    Window3 *list = Window3::Find();
    ASSERT_TRUE(list);
    ASSERT_EQ(list->Title(), "main: fixture.zorv Events");
    App::_ZORVwindowsMediaList_Action();
    ASSERT_EQ(WmediaList::Instance()->Title(), "Media List for fixture.zorv");

    ScriptedDialogs::answerPath(savedPath());
    MenuDispatcher::choose(FileSaveAs());
    ASSERT_EQ(App::fname, "saved.zorv");
    EXPECT_EQ(main.Title(), "main: saved.zorv");
    EXPECT_EQ(main.W_Name, "main: saved.zorv");
    EXPECT_EQ(list->Title(), "main: saved.zorv Events");
    EXPECT_EQ(WmediaList::Instance()->Title(), "Media List for saved.zorv");
    // isHidden asks about the field itself and not its parents, so it tells whether the save
    // closed the statistics.
    EXPECT_FALSE(main.EditField1->isHidden());
    EXPECT_EQ(statsHeading(), "File: saved.zorv  (main: saved.zorv)");
    if (const QString shots = qEnvironmentVariable("ZORV_SHOTS"); !shots.isEmpty()) // a picture to look at
        main.grab().save(shots + QStringLiteral("/statistics-after-save-as.png"));
    list->Show(); // its activation keeps the new title
    EXPECT_EQ(list->Title(), "main: saved.zorv Events");
}

TEST_F(AppLifecycle, RevertReadsTheSavedFileAgain)
{
    App::f.reset();
    EXPECT_FALSE(App::_Revert_Action()); // no file: nothing asked
    EXPECT_TRUE(ScriptedDialogs::shown().isEmpty());

    // App::f now points at the fixture while the name stays kept.zorv, so the name shows whether a
    // revert has read the file: unchanged after the cancel, "fixture.zorv" after the go-ahead.
    App::f = FolderItem::GetFolderItem(fixture);
    ScriptedDialogs::answerButton(MessageDialogButton::Cancel);
    EXPECT_FALSE(App::_Revert_Action());
    EXPECT_EQ(App::fname, "kept.zorv");

    ScriptedDialogs::answerButton(MessageDialogButton::Action);
    EXPECT_FALSE(App::_Revert_Action());
    EXPECT_EQ(App::fname, "fixture.zorv");
    EXPECT_FALSE(App::theFileIsChanged);
    EXPECT_TRUE(App::thefileissaved);
    EXPECT_GT(RecordsModule::Ecount, 0);

    // App::f still holds the path of the deleted file. The revert has to notice that before it
    // resets, or the events just read would be lost.
    QFile::remove(fixture);
    ScriptedDialogs::clear();
    ScriptedDialogs::answerButton(MessageDialogButton::Action);
    EXPECT_FALSE(App::_Revert_Action());
    EXPECT_EQ(ScriptedDialogs::lastMessage(), "couldn't find the saved file!");
    EXPECT_GT(RecordsModule::Ecount, 0); // nothing reset
}

TEST_F(AppLifecycle, ErrorRecoveryResetsOnCancelAndLaterWithoutAsking)
{
    App::theErrorIsIt = true;
    // In ordinary use Cancel keeps the document; with theErrorIsIt set the same answer still
    // resets it.
    ScriptedDialogs::answerButton(MessageDialogButton::Cancel);
    App::_FileNew_Action();
    EXPECT_FALSE(App::theFileIsChanged);
    EXPECT_TRUE(App::fname.isEmpty());
    EXPECT_FALSE(App::theErrorIsIt);

    // A save answered during recovery is remembered; when it failed and a
    // new error came, the next New resets at once.
    changedDocument();
    App::theErrorIsIt = true;
    answer(Answer::SaveFails);
    App::_FileNew_Action();
    EXPECT_TRUE(App::theErrorTriedSavefile);
    EXPECT_TRUE(App::theFileIsChanged); // the failed save cancelled it
    ScriptedDialogs::clear();
    // No answer is queued: with theErrorTriedSavefile set by the failed save, this New resets
    // without a dialog.
    App::_FileNew_Action();
    EXPECT_TRUE(ScriptedDialogs::shown().isEmpty());
    EXPECT_FALSE(App::theFileIsChanged);
    EXPECT_FALSE(App::theErrorIsIt);
}

TEST_F(AppLifecycle, HandedOverFilesThatAreNoDocumentsAreIgnoredAndStartUpKeepsOneWaiting)
{
    const QString db = dir.filePath("ZORVdatabase");
    QFile out(db);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    // The length is given because the text holds a zero byte: 15 characters, the zero and 5 more
    // make 21. Without it the array would end at the zero.
    out.write(QByteArray("SQLite format 3\0 rest", 21));
    out.close();
    App::Event_OpenDocument(db);
    EXPECT_TRUE(ScriptedDialogs::shown().isEmpty());
    expectKept("database file");

    App::theFileIsChanged = false;
    // Before start-up is finished a handed-over document is only noted: App::f and isAclickedfile
    // are set, but the name does not change yet.
    App::programisopened = false;
    App::Event_OpenDocument(fixture);
    EXPECT_TRUE(App::isAclickedfile);
    EXPECT_EQ(App::f->AbsolutePath(), fixture);
    EXPECT_EQ(App::fname, "kept.zorv"); // not read yet
    App::programisopened = true;
    App::isAclickedfile = false;
}
