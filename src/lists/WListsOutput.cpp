/*
 * Shows a list's five output options as check boxes and copies them back on OK. A box's index ties
 * everything together: the caption table, the cases in CheckBox1_Action and the pointers from
 * optionsOf must keep the same order. Edits live only in the boxes until OK, so closing with
 * cancel leaves the list's options unchanged.
 */
#include "lists/WListsOutput.h"

#include "dialogs/SheetControls.h"
#include "lists/RecordList.h"
#include "platform/CheckBox.h"

#include <QPushButton>

WListsOutput::WListsOutput()
{
    setFrame(FrameSheet);
    setResizable(false);
    setSize(206, 230);
    CreateControls();
}

void WListsOutput::CreateControls()
{
    SheetControls c(this);
    struct Box {
        const char *caption;
        int top, width, height;
    };
    static const Box boxes[] = {
        {"use List Font", 30, 113, 20},
        {"use List Size", 57, 106, 20},
        {"add text for export", 84, 151, 20},
        {"embed text in names", 111, 166, 20},
        {"use colors for export \r(clipboard and printing)", 137, 179, 44},
    };
    // The count 5 is repeated in the loops that load and store, so a new option must be added
    // there and in optionsOf as well.
    for (int i = 0; i < 5; ++i) {
        const Box &b = boxes[i];
        QString caption = QString::fromLatin1(b.caption);
        caption.replace(u'\r', u'\n'); // the program's line end starts a line
        CheckBox *box = c.checkBox("CheckBox1", caption, 20, b.top, b.width, b.height, i);
        // The index is captured by value, since the action runs long after the loop variable is
        // gone.
        box->Action = [this, i] { CheckBox1_Action(i); };
        CheckBox1.push_back(box);
    }
    PushButton1 = {
        c.okButton("PushButton1", QStringLiteral("OK"), 123, 190, 60, 20, [this] { PushButton1_Action(0); }, 0),
        c.cancelButton("PushButton1", QStringLiteral("cancel"), 20, 190, 60, 20, [this] { PushButton1_Action(1); }, 1)};
}

void WListsOutput::CheckBox1_Action(int index)
{
    CheckBox *box = CheckBox1[std::size_t(index)];
    switch (index) {
    case 0:
        // The caption names the choice in force, so it changes with the check mark.
        box->setCaption(box->Value() ? QStringLiteral("use Graph Font") : QStringLiteral("use List Font"));
        break;
    case 1:
        box->setCaption(box->Value() ? QStringLiteral("use Graph Size") : QStringLiteral("use List Size"));
        break;
    case 2:
        // Embedding depends on adding text: clearing box 2 also clears box 3, so OK then stores
        // false for both.
        CheckBox1[3]->setEnabled(box->Value());
        if (!box->Value())
            CheckBox1[3]->setValue(false);
        CheckBox1[3]->update();
        break;
    default:
        break;
    }
    box->update();
}

// Returns pointers into the list itself, so one table serves both loading and storing. They are
// valid only while the list exists, so each caller fetches them anew.
std::vector<bool *> WListsOutput::optionsOf(RecordList &list)
{
    return {&list.UseGraphFont, &list.UseGraphSize, &list.AddTextToExport, &list.EmbedTextInNames,
            &list.ExportUseColors};
}

// The rules run for every box, also one whose state does not change, so
// captions and enabling always match what is loaded.
void WListsOutput::Event_Activate()
{
    auto *list = dynamic_cast<RecordList *>(owner());
    if (!list)
        return;
    const std::vector<bool *> options = optionsOf(*list);
    for (int i = 0; i < 5; ++i) {
        // The value must be set first, because the rule reads it from the box.
        CheckBox1[std::size_t(i)]->setValue(*options[std::size_t(i)]);
        CheckBox1_Action(i);
    }
}

void WListsOutput::PushButton1_Action(int index)
{
    if (index == 0) {
        if (auto *list = dynamic_cast<RecordList *>(owner())) {
            const std::vector<bool *> options = optionsOf(*list);
            for (int i = 0; i < 5; ++i)
                *options[std::size_t(i)] = CheckBox1[std::size_t(i)]->Value();
        }
    }
    Close();
}
