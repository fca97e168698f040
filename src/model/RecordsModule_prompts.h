#pragma once
// Questions and editor openers that windows of several kinds share: the
// save-changes prompt and the openers of the event and span editors on a
// stored record.

namespace RecordsModule {

// The kinds of fixed question wfilehaschanged asks.
enum PromptKind {
    PromptSaveChanges = 1,      // "File has Changed.": save 1, cancel 0, don't save -1
    PromptRevert = 2,           // "Revert to last save of File?": revert 1, cancel 0
    PromptOriginalOrCopies = 3  // media after copying: Original 1, Copies -1
};

// Asks the question of the given kind in a modal message dialog and returns
// the answer's number; any other kind asks nothing and gives 0. The result
// is 0 unless one of the question's own buttons was pressed.
int wfilehaschanged(int kind);

// Opens the event editor on event n (1 to Ecount) for editing.
void Edittheeventrecord(int n);
// Opens the span editor on span n (1 to Scount) for editing.
void Editthespanrecord(int n);

} // namespace RecordsModule
