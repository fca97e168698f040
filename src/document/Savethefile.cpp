// Saving the open document: the file is written to a temporary file in the
// target's folder and put in place of the target only when every byte
// reached it.

#include "app/App.h"
#include "document/DocumentWriter.h"
#include "model/RecordsModule.h"
#include "platform/BinaryStream.h"
#include "platform/Dialogs.h"
#include "platform/FolderItem.h"
#include "platform/WaitCursor.h"

namespace {

// Writes the document through a new stream that replaces the file only at
// its close. When it failed: the details in *error, why in the user's words
// in *reason.
bool writeDocument(const FolderItem &f, DocumentWriter &writer, QString *error, QString *reason)
{
    const auto stream = f.CreateBinaryFile(error, reason);
    if (!stream)
        return false;
    if (!writer.write([&stream](const QByteArray &piece) { stream->Write(piece); })) {
        // Dropped without its close, the stream leaves the old file whole.
        *error = *reason = writer.failure();
        return false;
    }
    if (stream->Close())
        return true;
    *error = stream->ErrorText();
    *reason = stream->Reason();
    return false;
}

} // namespace

bool App::Savethefile(const FolderItem &f)
{
    theerrorapp = QStringLiteral("A16");
    WaitCursor wait;
    DocumentWriter writer;
    QString error, reason;
    if (!writeDocument(f, writer, &error, &reason)) {
        // The old file is whole and the document still counts as changed.
        // The box says why; the details stand in where the system said
        // nothing the user's words explain, so none go to the terminal.
        Dialogs::MsgBox(QStringLiteral("could not save file."), reason.isEmpty() ? error : reason);
        return false;
    }
    if (!isNotNewFile)
        RecentFilesUpdate(f);
    RecordsModule::searchNotFirstRecent = true;
    if (iSiTaMediaCopy) {
        iSiTaMediaCopy = false;
    } else {
        theFileIsChanged = false;
        thefileissaved = true;
        databasefilecode = 1;
    }
    if (!writer.shortened().isEmpty())
        Dialogs::MsgBox(QStringLiteral("Some names were too long for the document and were saved shortened: ")
                        + writer.shortened().join(QStringLiteral(", ")) + QLatin1Char('.'));
    return true;
}
