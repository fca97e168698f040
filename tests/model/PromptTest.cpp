/*
 * Runs the save, revert and media questions of wfilehaschanged against scripted answers, and
 * checks the dialog shown and the number returned. An answer is queued before the call, the call
 * takes it as the user's click, and the dialog can then be read from ScriptedDialogs::shown(). The
 * last test covers the event opener, which passes its record on through the global
 * TheRecordToEdit.
 */
#include "model/RecordsModule.h"
#include "model/RecordsModule_prompts.h"
#include "platform/ScriptedDialogs.h"

#include <gtest/gtest.h>

using namespace RecordsModule;

namespace {

// The expected dialog for one value of the argument of wfilehaschanged.
struct QuestionLook {
    int kind;
    MessageDialog::Icon icon;
    QString message;
    QString explanation;
    QStringList buttons; // visible captions: action, alternate, cancel
};

const QuestionLook looks[] = {
    {1, MessageDialog::Caution, "File has Changed.", "Do you want to save changes?", {"save", "don't save", "cancel"}},
    {2, MessageDialog::Caution, "Revert to last save of File?", "You will lose any unsaved changes.",
     {"revert", "Cancel"}},
    {3, MessageDialog::Note, "Point Current ZORV File to Original Media or Copies?", "", {"Original", "Copies"}},
};

struct Answer {
    int kind;
    MessageDialogButton button;
    int expected;
};

} // namespace

TEST(SaveChangesPrompt, EachKindAsksItsOwnQuestion)
{
    for (const QuestionLook &q : looks) {
        SCOPED_TRACE(q.kind);
        // Drops the dialogs of the previous round; otherwise the count of one below would fail
        // from the second kind on.
        ScriptedDialogs::clear();
        ScriptedDialogs::answerButton(MessageDialogButton::Action);
        wfilehaschanged(q.kind);
        ASSERT_EQ(ScriptedDialogs::shown().size(), 1);
        const ShownDialog &shown = ScriptedDialogs::shown()[0];
        EXPECT_EQ(shown.kind, ShownDialog::Kind::MessageDialog);
        EXPECT_EQ(shown.icon, q.icon);
        EXPECT_EQ(shown.message, q.message);
        EXPECT_EQ(shown.explanation, q.explanation);
        EXPECT_EQ(shown.buttons, q.buttons);
    }
}

TEST(SaveChangesPrompt, EveryButtonGivesItsNumber)
{
    // The number depends on the button and not on the kind: action gives 1, alternate -1 and
    // cancel 0.
    const Answer answers[] = {
        {1, MessageDialogButton::Action, 1},    // save
        {1, MessageDialogButton::Cancel, 0},    // cancel
        {1, MessageDialogButton::Alternate, -1}, // don't save
        {2, MessageDialogButton::Action, 1},    // revert
        {2, MessageDialogButton::Cancel, 0},    // cancel
        {3, MessageDialogButton::Action, 1},    // Original
        {3, MessageDialogButton::Alternate, -1}, // Copies
    };
    for (const Answer &a : answers) {
        ScriptedDialogs::answerButton(a.button);
        EXPECT_EQ(wfilehaschanged(a.kind), a.expected) << "kind " << a.kind << " button " << int(a.button);
    }
}

TEST(SaveChangesPrompt, OtherKindsAskNothing)
{
    // A kind outside 1 to 3 returns 0, the same number as cancel, and opens no dialog, so no
    // answer is queued here.
    for (int kind : {0, 4, -1, 100}) {
        EXPECT_EQ(wfilehaschanged(kind), 0) << kind;
    }
    EXPECT_TRUE(ScriptedDialogs::shown().isEmpty());
}

TEST(EditorOpeners, EventOpenerHandsOverTheRecord)
{
    Edittheeventrecord(5);
    EXPECT_EQ(TheRecordToEdit, 5);
    Edittheeventrecord(1);
    EXPECT_EQ(TheRecordToEdit, 1);
}
