/*
 * Tests the dialogs at two levels. The ScriptedDialogs tests call the Dialogs functions as the
 * program does; queued answers stand in for the user, and a record keeps what each dialog showed.
 * The QtDialogsBackend tests build the real Qt dialogs and inspect them, or run them with a timer
 * that presses the buttons. The scripted backend is the one in place for the tests, so a test that
 * swaps it must put it back. Answers are queued before the dialog that uses them and are taken in
 * order.
 */
#include "PrintedMessages.h"
#include "platform/Dialogs.h"
#include "platform/PrinterSetup.h"
#include "platform/QtDialogsBackend.h"
#include "platform/ScriptedDialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <algorithm>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The question asked before a changed document is replaced.
MessageDialog saveChangesQuestion()
{
    MessageDialog d;
    d.icon = MessageDialog::Caution;
    d.Message = "File has Changed.";
    d.Explanation = "Do you want to save changes?";
    // The flag beside each caption makes the button visible. Action, cancel and alternate are the
    // roles in which the answer comes back, whatever the captions say.
    d.ActionButton = {"save", true};
    d.CancelButton = {"cancel", true};
    d.AlternateActionButton = {"don't save", true};
    return d;
}

// A question without a cancel button: only its two buttons can answer it.
MessageDialog originalOrCopiesQuestion()
{
    // CancelButton is left at its default, which keeps it hidden. The tests below use this to see
    // what happens when a dialog cannot be cancelled by a button.
    MessageDialog d;
    d.Message = "Point Current ZORV File to Original Media or Copies?";
    d.ActionButton = {"Original", true};
    d.AlternateActionButton = {"Copies", true};
    return d;
}

// Catches what the scripted dialogs report for the length of one test,
// instead of failing it.
class ScriptedDialogsReports : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The handler refers to this fixture, so TearDown has to put the former one back before
        // the object goes. Otherwise a later report would write into a list that no longer exists.
        previous = ScriptedDialogs::setFailureHandler([this](const QString &r) { reports << r; });
    }
    void TearDown() override { ScriptedDialogs::setFailureHandler(previous); }

    QStringList reports;
    ScriptedDialogs::FailureHandler previous;
};

// Compares the caption exactly and gives null when no button carries it.
QAbstractButton *buttonCaptioned(QMessageBox &box, const QString &caption)
{
    for (QAbstractButton *b : box.buttons())
        if (b->text() == caption)
            return b;
    return nullptr;
}

} // namespace

TEST(ScriptedDialogs, EachButtonAnswerReachesTheCaller)
{
    // The answers are functions so that each one is queued just before its own dialog. The last
    // two cases differ in the call but must give the same result: a general cancel answer counts
    // as pressing the cancel button.
    const struct {
        const char *name;
        std::function<void()> answer;
        MessageDialogButton expected;
    } cases[] = {
        {"save", [] { ScriptedDialogs::answerButton(MessageDialogButton::Action); }, MessageDialogButton::Action},
        {"don't save", [] { ScriptedDialogs::answerButton(MessageDialogButton::Alternate); },
         MessageDialogButton::Alternate},
        {"cancel button", [] { ScriptedDialogs::answerButton(MessageDialogButton::Cancel); },
         MessageDialogButton::Cancel},
        {"cancel answer", [] { ScriptedDialogs::answerCancel(); }, MessageDialogButton::Cancel},
    };
    for (const auto &c : cases) {
        c.answer();
        EXPECT_EQ(Dialogs::ShowMessageDialog(saveChangesQuestion()), c.expected) << c.name;
    }
}

TEST(ScriptedDialogs, QuestionsPathsAndColoursReachTheCaller)
{
    // Answers are used in the order they were queued: the first two go to the YesNo questions and
    // the third to OkCancel, which takes the same kind of answer. The three paths serve opening,
    // saving and choosing a folder alike.
    ScriptedDialogs::answerYes(true);
    ScriptedDialogs::answerYes(false);
    ScriptedDialogs::answerYes(true);
    ScriptedDialogs::answerPath("/tmp/in.zorv");
    ScriptedDialogs::answerPath("/tmp/out.zorv");
    ScriptedDialogs::answerPath("/tmp/media");
    ScriptedDialogs::answerColor(RGB(10, 20, 30));

    EXPECT_TRUE(Dialogs::YesNo("Do you want to shift the date?"));
    EXPECT_FALSE(Dialogs::YesNo("Do you want to shift the date?"));
    EXPECT_TRUE(Dialogs::OkCancel("Total file size = 3  MB"));
    EXPECT_EQ(Dialogs::GetOpenFile({.Title = "Open ZORV file"}), "/tmp/in.zorv");
    EXPECT_EQ(Dialogs::GetSaveFile({.Title = "Save File"}), "/tmp/out.zorv");
    EXPECT_EQ(Dialogs::SelectFolder(""), "/tmp/media");
    // SelectColor receives the starting colour and writes the choice into the same variable, so
    // the grey must be replaced.
    Color c = RGB(95, 95, 95);
    EXPECT_TRUE(Dialogs::SelectColor(c, "select a color"));
    EXPECT_EQ(c, RGB(10, 20, 30));
}

TEST(ScriptedDialogs, CancelledFileDialogsGiveNoPath)
{
    // One cancel answer for each of the three dialogs below; each takes its own from the queue.
    for (int i = 0; i < 3; ++i)
        ScriptedDialogs::answerCancel();
    EXPECT_EQ(Dialogs::GetOpenFile({}), "");
    EXPECT_EQ(Dialogs::GetSaveFile({.SuggestedFileName = "untitled"}), "");
    EXPECT_EQ(Dialogs::SelectFolder(""), "");
}

TEST(ScriptedDialogs, CancelledColourPickerKeepsTheStartingColour)
{
    ScriptedDialogs::answerCancel();
    // The start value must survive a cancelled picker, so a caller can go on using the variable
    // without looking at the result.
    Color c = RGB(200, 10, 10);
    EXPECT_FALSE(Dialogs::SelectColor(c, "Stamp Color"));
    EXPECT_EQ(c, RGB(200, 10, 10));
    // Holds only if the record was emptied since the test before. The recorded colour is the one
    // the picker started with, not a chosen one.
    ASSERT_EQ(ScriptedDialogs::shown().size(), 1);
    EXPECT_EQ(ScriptedDialogs::shown()[0].color, RGB(200, 10, 10));
    EXPECT_EQ(ScriptedDialogs::lastMessage(), "Stamp Color");
}

TEST(ScriptedDialogs, MessageBoxesNeedNoAnswerAndLeaveTheQueueAlone)
{
    // Queued before the two plain messages, which must pass without using it up; it is still there
    // for the question that follows.
    ScriptedDialogs::answerButton(MessageDialogButton::Alternate);
    Dialogs::MsgBox("No Data");
    Dialogs::MsgBox("All timeline windows open:\rEither close one");
    EXPECT_EQ(Dialogs::ShowMessageDialog(saveChangesQuestion()), MessageDialogButton::Alternate);
    // Messages are recorded as the caller gave them, so the carriage return is still in the text.
    // Turning it into a line break is left to the Qt backend.
    EXPECT_EQ(ScriptedDialogs::messages(),
              QStringList({"No Data", "All timeline windows open:\rEither close one", "File has Changed."}));
    EXPECT_TRUE(ScriptedDialogs::pendingAnswers().isEmpty());
}

TEST(ScriptedDialogs, RecordHoldsWhatEachDialogShowed)
{
    ScriptedDialogs::answerButton(MessageDialogButton::Action);
    ScriptedDialogs::answerPath("/tmp/a.zorv");
    ScriptedDialogs::answerPath("/tmp/b.ics");
    // The window is passed only to the first dialog. Having a parent is what makes it a sheet, so
    // the save dialog without one is recorded with sheet false.
    QWidget window;
    Dialogs::ShowMessageDialog(saveChangesQuestion(), &window);
    Dialogs::GetSaveFile({.Title = "Save File",
                          .PromptText = "Name",
                          .SuggestedFileName = "untitled",
                          .InitialDirectory = "/tmp/docs",
                          .Filters = {"Timeline document (*.zorv)"}});
    Dialogs::GetOpenFile({.Title = "Import iCal file", .PromptText = "Import", .ActionButtonCaption = "Import"});

    const QList<ShownDialog> &shown = ScriptedDialogs::shown();
    ASSERT_EQ(shown.size(), 3);
    EXPECT_EQ(shown[0].kind, ShownDialog::Kind::MessageDialog);
    EXPECT_EQ(shown[0].icon, MessageDialog::Caution);
    EXPECT_EQ(shown[0].explanation, "Do you want to save changes?");
    // Recorded by role, in the order action, alternate, cancel, not in the order in which the
    // question was filled in.
    EXPECT_EQ(shown[0].buttons, QStringList({"save", "don't save", "cancel"}));
    EXPECT_TRUE(shown[0].sheet);

    EXPECT_EQ(shown[1].kind, ShownDialog::Kind::SaveFile);
    EXPECT_EQ(shown[1].title, "Save File");
    EXPECT_EQ(shown[1].message, "Name");
    EXPECT_EQ(shown[1].suggestedName, "untitled");
    EXPECT_EQ(shown[1].folder, "/tmp/docs");
    EXPECT_EQ(shown[1].filters, QStringList({"Timeline document (*.zorv)"}));
    EXPECT_FALSE(shown[1].sheet);

    EXPECT_EQ(shown[2].kind, ShownDialog::Kind::OpenFile);
    EXPECT_EQ(shown[2].buttons, QStringList({"Import"}));

    // Empties the record; lastMessage then gives empty text instead of failing.
    ScriptedDialogs::clear();
    EXPECT_TRUE(ScriptedDialogs::shown().isEmpty());
    EXPECT_EQ(ScriptedDialogs::lastMessage(), "");
}

TEST(ScriptedDialogs, HiddenButtonsAreNotRecorded)
{
    ScriptedDialogs::answerButton(MessageDialogButton::Alternate);
    EXPECT_EQ(Dialogs::ShowMessageDialog(originalOrCopiesQuestion()), MessageDialogButton::Alternate);
    // The question has no visible cancel button, so just the two captions appear.
    EXPECT_EQ(ScriptedDialogs::shown().last().buttons, QStringList({"Original", "Copies"}));
}

TEST_F(ScriptedDialogsReports, DialogWithoutAnAnswerIsReportedAndCancelled)
{
    Color c = RGB(1, 2, 3);
    // Nothing is queued, so each dialog falls back to the answer that does least: cancel, false or
    // an empty path. A question without a cancel button cannot be cancelled and gives Action
    // instead.
    EXPECT_EQ(Dialogs::ShowMessageDialog(saveChangesQuestion()), MessageDialogButton::Cancel);
    EXPECT_EQ(Dialogs::ShowMessageDialog(originalOrCopiesQuestion()), MessageDialogButton::Action);
    EXPECT_FALSE(Dialogs::YesNo("Erase this stamp?"));
    EXPECT_EQ(Dialogs::GetOpenFile({.Title = "Open ZORV file"}), "");
    EXPECT_FALSE(Dialogs::SelectColor(c, "select a color"));
    EXPECT_EQ(c, RGB(1, 2, 3));

    // One report for each of the five dialogs, in the order they were shown. A report names the
    // message or title and the buttons, so that a failing test tells which dialog came
    // unexpectedly.
    ASSERT_EQ(reports.size(), 5);
    EXPECT_TRUE(reports[0].contains("File has Changed.")) << reports[0].toStdString();
    EXPECT_TRUE(reports[0].contains("\"don't save\"")) << reports[0].toStdString();
    EXPECT_TRUE(reports[2].contains("Erase this stamp?")) << reports[2].toStdString();
    EXPECT_TRUE(reports[3].contains("Open ZORV file")) << reports[3].toStdString();
}

TEST_F(ScriptedDialogsReports, AnswerOfAnotherKindIsReportedAndStaysQueued)
{
    // A path cannot answer a message dialog. The dialog is reported and cancelled, but the path is
    // not used up, and the file dialog at the end still gets it.
    ScriptedDialogs::answerPath("/tmp/x.zorv");
    EXPECT_EQ(Dialogs::ShowMessageDialog(saveChangesQuestion()), MessageDialogButton::Cancel);
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports[0].contains("/tmp/x.zorv")) << reports[0].toStdString();
    EXPECT_EQ(ScriptedDialogs::pendingAnswers(), QStringList({"path \"/tmp/x.zorv\""}));
    EXPECT_EQ(Dialogs::GetOpenFile({}), "/tmp/x.zorv");
}

TEST_F(ScriptedDialogsReports, AnswerNamingAHiddenButtonIsReported)
{
    // Both answers are of the right kind but name a button the dialog does not show: cancel for
    // the question with two buttons, alternate for the plain message. Unlike an answer of another
    // kind, these are used up, as the empty queue shows.
    ScriptedDialogs::answerCancel();
    ScriptedDialogs::answerButton(MessageDialogButton::Alternate);
    // Only the message is set, so the action button is the one way to answer.
    MessageDialog ok;
    ok.Message = "No timezones for year < 10 AD";
    EXPECT_EQ(Dialogs::ShowMessageDialog(originalOrCopiesQuestion()), MessageDialogButton::Action);
    EXPECT_EQ(Dialogs::ShowMessageDialog(ok), MessageDialogButton::Action);
    EXPECT_EQ(reports.size(), 2);
    EXPECT_TRUE(ScriptedDialogs::pendingAnswers().isEmpty());
}

TEST(Dialogs, QtBackendIsTheDefault)
{
    // Passing null puts the default backend in place and hands back the one that was there. The
    // scripted one has to go back before the test ends, or the dialogs of later tests would be
    // shown for real and wait for a user.
    std::unique_ptr<DialogsBackend> scripted = Dialogs::setBackend(nullptr);
    EXPECT_NE(dynamic_cast<ScriptedDialogs *>(scripted.get()), nullptr);
    EXPECT_NE(dynamic_cast<QtDialogsBackend *>(&Dialogs::backend()), nullptr);
    Dialogs::setBackend(std::move(scripted));
    EXPECT_NE(dynamic_cast<ScriptedDialogs *>(&Dialogs::backend()), nullptr);
}

TEST(QtDialogsBackend, MessageBoxCarriesCaptionsDefaultAndEscape)
{
    auto box = QtDialogsBackend::buildMessageBox(saveChangesQuestion(), nullptr);
    EXPECT_EQ(box->text(), "File has Changed.");
    EXPECT_EQ(box->informativeText(), "Do you want to save changes?");
    EXPECT_EQ(box->icon(), QMessageBox::Warning);
    ASSERT_EQ(box->buttons().size(), 3);
    QAbstractButton *save = buttonCaptioned(*box, "save");
    QAbstractButton *cancel = buttonCaptioned(*box, "cancel");
    ASSERT_TRUE(save && cancel && buttonCaptioned(*box, "don't save"));
    // The default button answers the Enter key and the escape button the Escape key. With save as
    // the one and cancel as the other, neither key can throw changes away.
    EXPECT_EQ(box->defaultButton(), save);
    EXPECT_EQ(box->escapeButton(), cancel);

    auto noCancel = QtDialogsBackend::buildMessageBox(originalOrCopiesQuestion(), nullptr);
    EXPECT_EQ(noCancel->buttons().size(), 2);
    // Without a cancel button there is nothing that Escape could stand for, so the box has no
    // escape button.
    EXPECT_EQ(noCancel->escapeButton(), nullptr);
}

TEST(QtDialogsBackend, MessagesAreShownAsPlainTextNeverAsMarkup)
{
    MessageDialog d;
    d.Message = QStringLiteral("<b>Rome</b> is not a date.");
    d.Explanation = QStringLiteral("<i>again</i>");
    auto box = QtDialogsBackend::buildMessageBox(d, nullptr);
    auto plain = QtDialogsBackend::buildPlainBox(QStringLiteral("<b>Rome</b>"), QMessageBox::Information,
                                                 QMessageBox::Ok, nullptr);
    // The two boxes come from different builders, and both have to set the text format.
    for (QMessageBox *b : {box.get(), plain.get()}) {
        const QList<QLabel *> labels = b->findChildren<QLabel *>();
        for (QLabel *label : labels) {
            // Checks only labels whose text holds a tag, since other labels in the box may have
            // another format. Qt labels guess the format by default and would show the first word
            // in bold.
            if (label->text().contains(QLatin1Char('<'))) {
                EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->text().toStdString();
            }
        }
        // Makes sure that a label with the message was found at all; without it the loop could
        // pass without having checked anything.
        EXPECT_TRUE(std::any_of(labels.begin(), labels.end(),
                                [](QLabel *l) { return l->text().startsWith(QStringLiteral("<b>Rome</b>")); }));
    }
}

TEST(QtDialogsBackend, PressedButtonIsFoundByItsRole)
{
    const struct {
        const char *caption;
        MessageDialogButton expected;
    } cases[] = {
        {"save", MessageDialogButton::Action},
        {"don't save", MessageDialogButton::Alternate},
        {"cancel", MessageDialogButton::Cancel},
    };
    for (const auto &c : cases) {
        // A fresh box for each case, because a box remembers the button that was clicked. The
        // click works without showing the box, so no event loop is needed.
        auto box = QtDialogsBackend::buildMessageBox(saveChangesQuestion(), nullptr);
        buttonCaptioned(*box, c.caption)->click();
        EXPECT_EQ(QtDialogsBackend::pressedButton(*box), c.expected) << c.caption;
    }
}

TEST(QtDialogsBackend, SheetIsModalToItsWindowOnly)
{
    QWidget window;
    // With a parent the other windows stay usable while the question waits; without one it blocks
    // the whole application.
    EXPECT_EQ(QtDialogsBackend::buildMessageBox(MessageDialog(), &window)->windowModality(), Qt::WindowModal);
    EXPECT_EQ(QtDialogsBackend::buildMessageBox(MessageDialog(), nullptr)->windowModality(), Qt::ApplicationModal);
}

TEST(QtDialogsBackend, CarriageReturnsBreakLines)
{
    // A carriage return followed by a line feed is one break, not two, and a line feed alone stays
    // as it is.
    EXPECT_EQ(QtDialogsBackend::displayText("a\rb\r\nc\nd"), "a\nb\nc\nd");
}

TEST(QtDialogsBackend, DefaultSuffixComesFromTheFirstFilter)
{
    // The suffix is everything after "*." in the first pattern of the first filter, so "*.tar.gz"
    // gives "tar.gz" and the further patterns of the PICT filter do not count. A first filter that
    // takes all files gives none, even when a later one names a type.
    const struct {
        QStringList filters;
        QString suffix;
    } cases[] = {
        {{"Timeline document (*.zorv)", "All files (*)"}, "zorv"},
        {{"PICT picture (*.pict *.pic *.pct)"}, "pict"},
        {{"Archive (*.tar.gz)"}, "tar.gz"},
        {{"*.ics"}, "ics"},
        {{"All files (*)", "Timeline document (*.zorv)"}, ""},
        {{"Any (*.*)"}, ""},
        {{}, ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(QtDialogsBackend::defaultSuffix(c.filters), c.suffix) << c.filters.join(";;").toStdString();
}

TEST(QtDialogsBackend, SaveDialogSuggestsNameFolderAndType)
{
    const QString folder = QDir::tempPath();
    auto dialog = QtDialogsBackend::buildFileDialog({.Title = "Save File",
                                                     .PromptText = "Name",
                                                     .SuggestedFileName = "untitled",
                                                     .InitialDirectory = folder,
                                                     .Filters = {"Timeline document (*.zorv)"}},
                                                    QFileDialog::AcceptSave, nullptr);
    EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(dialog->windowTitle(), "Save File");
    EXPECT_EQ(dialog->labelText(QFileDialog::FileName), "Name");
    EXPECT_EQ(dialog->defaultSuffix(), "zorv");
    EXPECT_EQ(dialog->directory().absolutePath(), QDir(folder).absolutePath());
    // The suggested name has no suffix of its own, so the default suffix must already be added:
    // "untitled" becomes "untitled.zorv" in the given folder.
    EXPECT_EQ(dialog->selectedFiles(), QStringList({QDir(folder).absoluteFilePath("untitled.zorv")}));
}

// A long prompt stands on its own line: the name, the folder and the type
// keep their room; a folder that is not there opens its nearest parent.
TEST(QtDialogsBackend, ALongPromptLeavesTheNameFolderAndTypeWhole)
{
    const QString prompt = "No Default Database Found: Change Nothing, Press Save To Create it";
    const QString folder = QDir::tempPath();
    auto dialog = QtDialogsBackend::buildFileDialog({.Title = "Create ZORV Database",
                                                     .PromptText = prompt,
                                                     .SuggestedFileName = "ZORVdatabase",
                                                     .InitialDirectory = folder + "/no such folder",
                                                     .Filters = {"ZORV database (*.zorvdb)"}},
                                                    QFileDialog::AcceptSave, nullptr);
    // A short prompt such as "Name" replaces the label beside the file name. This one would push
    // the name field aside there, so it has to appear in a label of its own, found by its object
    // name.
    EXPECT_NE(dialog->labelText(QFileDialog::FileName), prompt);
    const auto *line = dialog->findChild<QLabel *>("zorvPrompt");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->text(), prompt);
    EXPECT_EQ(dialog->directory().absolutePath(), QDir(folder).absolutePath());
    // Widths and heights are settled only once the dialog is shown and its events have run; before
    // that the checks below would measure unfinished sizes.
    dialog->show();
    QCoreApplication::processEvents();
    // Saves a picture for looking at when the environment variable names a folder, and otherwise
    // does nothing. The checks do not depend on it.
    if (const QString shots = qEnvironmentVariable("ZORV_SHOTS"); !shots.isEmpty())
        dialog->grab().save(shots + "/save-dialog-long-prompt.png");
    // These are the object names that Qt gives the parts of its own file dialog. They exist only
    // while the dialog is drawn by Qt and not by the system.
    const auto *name = dialog->findChild<QLineEdit *>("fileNameEdit");
    const auto *type = dialog->findChild<QComboBox *>("fileTypeCombo");
    ASSERT_NE(name, nullptr);
    ASSERT_NE(type, nullptr);
    // Room for the whole suggested name in the field's own font, and 40 pixels to spare.
    EXPECT_GE(name->width(), QFontMetrics(name->font()).horizontalAdvance("ZORVdatabase") + 40);
    EXPECT_GE(type->width(), type->minimumSizeHint().width());
    // The prompt may wrap, so its height is compared with what it needs at the width it was given.
    EXPECT_GE(line->height(), line->heightForWidth(line->width())) << "the prompt is cut";
    dialog->hide();
}

// The detail view of the open and save dialogs shows every file's size,
// type and date whole at the size the dialog opens with: nothing to widen
// and nothing to scroll.
TEST(QtDialogsBackend, FileDialogsShowSizesTypesAndDatesWhole)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const struct {
        const char *name;
        qint64 size;
    } files[] = {{"notes.txt", 683}, {"project.zorv", 1536}, {"movie.mov", 123456789}};
    for (const auto &f : files) {
        QFile file(folder.filePath(f.name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Sets the size without writing any content, which keeps the large file quick to make. Its
        // nine digits give the size column a wide entry.
        ASSERT_TRUE(file.resize(f.size));
    }
    for (const QFileDialog::AcceptMode mode : {QFileDialog::AcceptOpen, QFileDialog::AcceptSave}) {
        SCOPED_TRACE(mode == QFileDialog::AcceptOpen ? "open" : "save");
        auto dialog = QtDialogsBackend::buildFileDialog({.Title = "Files", .InitialDirectory = folder.path()}, mode, nullptr);
        dialog->show();
        auto *view = dialog->findChild<QTreeView *>("treeView");
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(view->isVisible()) << "the dialog opens in its detail view";
        // The folder is read in the background: wait for the dates of its files.
        const auto listed = [&] {
            const QModelIndex root = view->rootIndex();
            if (view->model()->rowCount(root) < 3)
                return false;
            for (int row = 0; row < 3; ++row)
                if (view->model()->index(row, 3, root).data().toString().isEmpty())
                    return false;
            return true;
        };
        QEventLoop loading;
        const auto check = [&] {
            if (listed())
                loading.quit();
        };
        QAbstractItemModel *model = view->model();
        // All three signals are needed: rows arrive, their details change later, and sorting may
        // lay them out anew. The connections are made before the check that decides whether to
        // wait, so no change can slip in between.
        QObject::connect(model, &QAbstractItemModel::rowsInserted, &loading, check);
        QObject::connect(model, &QAbstractItemModel::dataChanged, &loading, check);
        QObject::connect(model, &QAbstractItemModel::layoutChanged, &loading, check);
        // Waits only when something is still to come. If the files were already listed, no further
        // signal might arrive and the loop would not end.
        if (!listed())
            loading.exec();
        ASSERT_TRUE(listed());
        // Lets the view finish the layout that the last change caused, before its columns are
        // measured.
        QCoreApplication::processEvents();
        if (const QString shots = qEnvironmentVariable("ZORV_SHOTS"); !shots.isEmpty())
            dialog->grab().save(shots + (mode == QFileDialog::AcceptOpen ? "/open-dialog.png" : "/save-dialog.png"));
        const QModelIndex root = view->rootIndex();
        for (int row = 0; row < view->model()->rowCount(root); ++row) {
            // Columns 1 to 3 are size, type and date. Column 0, the file name, is left out because
            // a long name may be cut.
            for (int c = 1; c <= 3; ++c) {
                const QModelIndex cell = view->model()->index(row, c, root);
                EXPECT_GE(view->columnWidth(c), view->sizeHintForIndex(cell).width())
                    << "cut: " << cell.data().toString().toStdString();
            }
        }
        // A scroll range of 0 means that all columns fit side by side.
        EXPECT_EQ(view->horizontalScrollBar()->maximum(), 0) << "the columns are wider than the dialog";
        dialog->hide();
    }
}

// Saving over a file of the longest name the file system takes, in one-byte
// and in three-byte characters: the question names the file cut in the
// middle, its start and type still there, and stays narrower than a small
// screen (Qt's own question held the whole name, 1,000 pixels wide). No
// keeps the dialog open; Yes chooses the file.
TEST(QtDialogsBackend, TheReplaceQuestionCutsALongNameInTheMiddle)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The suffix takes 5 bytes. The first name has 250 + 5 = 255 bytes; the second has 83
    // characters of three bytes each, 249 + 5 = 254. They are about equally long on disk but very
    // different in characters, so cutting by one measure alone would show in the other name.
    const QString names[] = {QString(250, QLatin1Char('a')) + QStringLiteral(".zorv"),
                             QString(83, QChar(0x6642)) + QStringLiteral(".zorv")};
    for (const QString &name : names) {
        SCOPED_TRACE(QFile::encodeName(name).size());
        const QString path = QDir(folder.path()).filePath(name);
        {
            // The file has to exist already, or saving would not ask whether to replace it.
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << "the file system takes no name of 255 bytes";
        }
        for (const QMessageBox::StandardButton answer : {QMessageBox::No, QMessageBox::Yes}) {
            auto dialog = QtDialogsBackend::buildFileDialog(
                {.Title = "Save File", .SuggestedFileName = name, .InitialDirectory = folder.path(),
                 .Filters = {"Timeline document (*.zorv)"}},
                QFileDialog::AcceptSave, nullptr);
            dialog->show();
            QString asked;
            int width = 0;
            QTimer answering; // answers the question once it shows
            answering.setInterval(10);
            QObject::connect(&answering, &QTimer::timeout, [&] {
                auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
                // Ticks before the question is visible do nothing, and a non-empty asked marks it
                // as answered, so the button is clicked just once.
                if (!box || !box->isVisible() || !asked.isEmpty())
                    return;
                asked = box->text();
                width = box->frameGeometry().width();
                if (const QString shots = qEnvironmentVariable("ZORV_SHOTS"); !shots.isEmpty())
                    box->grab().save(shots + QStringLiteral("/replace-question-%1.png").arg(name.size()));
                // The text and the width are taken before this click, because the click closes the
                // box.
                box->button(answer)->click();
            });
            answering.start();
            QPushButton *save = nullptr;
            // Goes by Qt's own caption, translated the same way as in the dialog, so the button is
            // found in any language.
            for (auto *b : dialog->findChildren<QPushButton *>())
                save = b->text() == QFileDialog::tr("&Save") ? b : save;
            ASSERT_TRUE(save && save->isEnabled());
            QTest::mouseClick(save, Qt::LeftButton);
            // The question comes from the event loop; the timer keeps it turning.
            while (asked.isEmpty() || (answer == QMessageBox::Yes && dialog->isVisible()))
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            answering.stop();
            // The first line reads as the shortened name followed by " already exists."; taking
            // off that many characters leaves the name as it was shown.
            const QString shown = asked.section(QLatin1Char('\n'), 0, 0).chopped(int(strlen(" already exists.")));
            EXPECT_TRUE(asked.endsWith(QStringLiteral(" already exists.\nDo you want to replace it?")))
                << asked.toStdString();
            // Eight characters at either end must be left. The last eight are the suffix with its
            // dot and three characters before it, so the type stays readable.
            EXPECT_TRUE(shown.startsWith(name.left(8))) << shown.toStdString();
            EXPECT_TRUE(shown.endsWith(name.right(8))) << shown.toStdString();
            // Exactly one ellipsis shows that the name was cut, and cut in one place.
            EXPECT_EQ(shown.count(QChar(0x2026)), 1) << shown.toStdString();
            EXPECT_LT(width, 640) << "the question is wider than a small screen";
            if (answer == QMessageBox::No) {
                EXPECT_TRUE(dialog->isVisible()) << "No keeps the dialog open";
            } else {
                // After Yes the loop above also waited for the dialog to close, so its result is
                // final. The chosen path must be the full one, not the shortened name from the
                // question.
                EXPECT_EQ(dialog->result(), QDialog::Accepted);
                EXPECT_EQ(dialog->selectedFiles(), QStringList{path});
            }
            dialog->hide();
        }
    }
}

// The window a save was asked over goes while the replace question waits:
// the dialog and its question go with it, and the save chooses nothing.
TEST(QtDialogsBackend, AWindowGoneWhileTheReplaceQuestionWaitsChoosesNothing)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    {
        QFile file(QDir(folder.path()).filePath(QStringLiteral("doc.zorv")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // Made with new because the timer deletes it in the middle of the test; a window on the stack
    // would be destroyed a second time at the end.
    auto *window = new QWidget;
    window->show();
    // Becomes null by itself when the window is deleted, so a later tick cannot delete it again
    // and the test can see that it is gone.
    QPointer<QWidget> gone(window);
    bool asked = false;
    QTimer user; // presses Save in the dialog; the window goes once the question shows
    user.setInterval(10);
    QObject::connect(&user, &QTimer::timeout, [&] {
        // Each tick looks at the dialog that is in front. While it is the file dialog, Save is
        // pressed; once the question covers it, the window goes.
        QWidget *modal = QApplication::activeModalWidget();
        if (qobject_cast<QMessageBox *>(modal) && gone) {
            asked = true;
            // saveFile is still running at this point, further up the call chain, and has to cope
            // with a dialog that went together with its parent.
            delete gone.data();
        } else if (auto *dialog = qobject_cast<QFileDialog *>(modal); dialog && dialog->isVisible()) {
            for (auto *b : dialog->findChildren<QPushButton *>())
                if (b->text() == QFileDialog::tr("&Save") && b->isEnabled())
                    QTest::mouseClick(b, Qt::LeftButton);
        }
    });
    user.start();
    QtDialogsBackend qt;
    // Does not return until the dialog has ended, so the timer has to be running before this call.
    const QString chosen = qt.saveFile({.Title = "Save File", .SuggestedFileName = "doc.zorv",
                                        .InitialDirectory = folder.path(), .Filters = {"Timeline document (*.zorv)"}},
                                       window);
    user.stop();
    // Guards against an empty result for another reason: without the question the window would not
    // have been deleted, and the test would prove nothing.
    EXPECT_TRUE(asked) << "the replace question never showed";
    EXPECT_TRUE(gone.isNull());
    EXPECT_TRUE(chosen.isEmpty()) << chosen.toStdString();
}

TEST(QtDialogsBackend, OpenDialogTakesItsCaptions)
{
    auto dialog = QtDialogsBackend::buildFileDialog(
        {.Title = "Import iCal file", .PromptText = "Import", .ActionButtonCaption = "Import", .Filters = {"iCalendar (*.ics)"}},
        QFileDialog::AcceptOpen, nullptr);
    // Only a file that is there can be chosen, unlike in the save dialog, which takes new names.
    EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFile);
    EXPECT_EQ(dialog->labelText(QFileDialog::Accept), "Import");
    EXPECT_EQ(dialog->nameFilters(), QStringList({"iCalendar (*.ics)"}));
}

// File > Print on a machine without printers: the page setup and the print
// dialog of a PDF printer, each shown and cancelled, print nothing on the
// terminal.
TEST(QtDialogsBackend, PrintDialogsOfAPdfPrinterPrintNothing)
{
    PrinterSetup setup;
    // Chooses PDF output, so the test needs no printer on the machine. The check that follows
    // makes sure the setting took hold before any dialog opens.
    setup.setSetupString(QStringLiteral("format=pdf"));
    ASSERT_EQ(setup.printer().outputFormat(), QPrinter::PdfFormat);
    QTimer canceller; // closes each dialog once it shows
    QObject::connect(&canceller, &QTimer::timeout, [] {
        if (QWidget *dialog = QApplication::activeModalWidget())
            dialog->close();
    });
    // With an interval of 0 the timer fires whenever the event loop has nothing else to do, so it
    // also runs inside the loop of each dialog and closes it soon after it shows.
    canceller.start(0);
    QtDialogsBackend qt;
    // Starts collecting only after the printer and the backend are set up, so what it holds comes
    // from the two dialogs.
    const PrintedMessages printed;
    // A closed dialog counts as cancelled, so both calls return false.
    EXPECT_FALSE(qt.pageSetup(setup, nullptr));
    EXPECT_FALSE(qt.printDialog(setup, nullptr));
    EXPECT_EQ(printed.text().toStdString(), "");
}
