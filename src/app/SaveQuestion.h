#pragma once
// The save question and the save step that the commands replacing or closing
// the open document share. A command goes ahead only when the document was
// saved or the user chose not to save: a cancelled question, a cancelled
// save dialog or a failed write all keep the document as it is.

#include <QString>

namespace SaveQuestion {

enum class Outcome {
    Saved,     // the user chose "save" and the document was written
    NotSaved,  // "don't save", or nothing to save
    Cancelled, // "cancel" in the question
    DialogCancelled, // "save", but the save dialog was cancelled
    SaveFailed       // "save", but the write failed
};

// The save step: the save dialog suggests suggestedName (in the folder of
// the document's file when it has one), then the writer. On success the
// document's file, name and path become the chosen file; otherwise they stay.
bool saveStep(const QString &suggestedName);

// Asks "File has Changed." when the document has unsaved changes and runs
// the save step on "save". NotSaved without a question when nothing changed.
Outcome ask(const QString &suggestedName);

// True when the command may go ahead after that outcome.
inline bool goesAhead(Outcome o)
{
    return o == Outcome::Saved || o == Outcome::NotSaved;
}

} // namespace SaveQuestion
