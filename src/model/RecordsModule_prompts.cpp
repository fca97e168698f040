/*
 * Builds one of three fixed questions as a MessageDialog, shows it, and turns the pressed button
 * into 1, -1 or 0. The number follows the button's role and not its caption, so a question decides
 * its possible answers by which buttons it fills in. The editor openers take another path: they
 * write the record number and a mode mark into a shared editor window and then show it, because
 * the editor loads the record on activation.
 */
#include "model/RecordsModule_prompts.h"

#include "model/RecordsModule.h"
#include "editors/Window1.h"
#include "editors/Window2.h"
#include "platform/Dialogs.h"

namespace RecordsModule {

namespace {

MessageDialog saveChangesQuestion()
{
    MessageDialog d;
    d.icon = MessageDialog::Caution;
    d.Message = QStringLiteral("File has Changed.");
    d.Explanation = QStringLiteral("Do you want to save changes?");
    d.ActionButton = {QStringLiteral("save"), true};
    d.CancelButton = {QStringLiteral("cancel"), true};
    d.AlternateActionButton = {QStringLiteral("don't save"), true};
    return d;
}

MessageDialog revertQuestion()
{
    MessageDialog d;
    d.icon = MessageDialog::Caution;
    d.Message = QStringLiteral("Revert to last save of File?");
    d.Explanation = QStringLiteral("You will lose any unsaved changes.");
    d.ActionButton = {QStringLiteral("revert"), true};
    d.CancelButton.Visible = true; // with the platform's own caption
    return d;
}

MessageDialog originalOrCopiesQuestion()
{
    MessageDialog d;
    d.icon = MessageDialog::Note;
    d.Message = QStringLiteral("Point Current ZORV File to Original Media or Copies?");
    d.ActionButton = {QStringLiteral("Original"), true};
    d.AlternateActionButton = {QStringLiteral("Copies"), true};
    // With the cancel button hidden, the user is offered only the answers 1 and -1.
    d.CancelButton.Visible = false;
    return d;
}

} // namespace

int wfilehaschanged(int kind)
{
    MessageDialog question;
    switch (kind) {
    case PromptSaveChanges: question = saveChangesQuestion(); break;
    case PromptRevert: question = revertQuestion(); break;
    case PromptOriginalOrCopies: question = originalOrCopiesQuestion(); break;
    // An unknown kind leaves before the dialog is shown, so this 0 means that nothing was asked.
    default: return 0;
    }
    switch (Dialogs::ShowMessageDialog(question)) {
    case MessageDialogButton::Action: return 1;
    case MessageDialogButton::Alternate: return -1;
    case MessageDialogButton::Cancel: return 0;
    }
    return 0;
}

// The editor's next activation loads event n and resets messagefrom.
void Edittheeventrecord(int n)
{
    // Set before Show, like the two marks below, because the activation that follows uses them.
    TheRecordToEdit = n;
    Window1 *editor = Window1::Instance();
    editor->isanedit = true;
    editor->messagefrom = QStringLiteral("EditList");
    editor->Show();
}

// The editor's next activation loads span n.
void Editthespanrecord(int n)
{
    Window2 *editor = Window2::Instance();
    editor->therecordtoedit = n;
    editor->messagefrom = true;
    editor->Show();
}

} // namespace RecordsModule
