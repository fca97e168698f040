// The commands that replace, open, save, revert and close the one open
// document. Every command that would drop unsaved work asks first, and goes
// ahead only when the work was saved or the user chose to drop it; the
// document's file changes only once the command goes ahead.

#include "app/App.h"

#include "app/FileTypes.h"
#include "app/Preferences.h"
#include "app/SaveQuestion.h"
#include "app/WindowClass.h"
#include "document/DocumentReader.h"
#include "lists/RecordList.h"
#include "media/WmediaList.h"
#include "model/ParametersModule.h"
#include "model/ParametersModule_extent.h"
#include "model/RecordsModule.h"
#include "model/RecordsModule_prompts.h"
#include "platform/AtomicFile.h"
#include "platform/BinaryStream.h"
#include "platform/Dialogs.h"
#include "platform/FolderItem.h"
#include "platform/Window.h"
#include "timeline/NewTimelineW.h"

#include <QPointer>
#include <vector>

using SaveQuestion::Outcome;

namespace {

// The titles that name the document follow a new name, as after an open:
// the main timeline window's (its window rule compares it with the name),
// the lists', which name their timeline window, and the media list's; so do
// the statistics on show in any timeline window.
void retitleForDocumentName()
{
    if (NewTimelineW *main = RecordsModule::w_timeline.empty() ? nullptr : RecordsModule::w_timeline[0]) {
        main->W_Name = QStringLiteral("main: ") + App::fname;
        main->setTitle(main->W_Name);
    }
    for (NewTimelineW *timeline : RecordsModule::w_timeline) {
        if (timeline)
            timeline->renameStatistics();
    }
    for (int i = 0; i < Window::WindowCount(); ++i) {
        if (auto *list = dynamic_cast<RecordList *>(Window::WindowAt(i)))
            list->retitle();
    }
    if (WmediaList *media = WmediaList::Find())
        media->setTitle(QStringLiteral("Media List for ") + App::fname);
}

// The save dialog, then the writer; the document takes the chosen file only
// once it was written. The name proposed is a document file's, whatever tag
// the document's name carries.
Outcome runSaveStep(const QString &suggestedName)
{
    FileDialog d = App::dlg;
    d.SuggestedFileName = FileTypes::documentFileName(suggestedName);
    if (App::f) {
        if (const FolderItemPtr folder = App::f->Parent())
            d.InitialDirectory = folder->AbsolutePath();
    }
    const FolderItemPtr chosen = FolderItem::GetFolderItem(Dialogs::GetSaveFile(d));
    if (!chosen)
        return Outcome::DialogCancelled;
    if (!App::Savethefile(*chosen))
        return Outcome::SaveFailed;
    const QString before = App::fname;
    App::f = chosen;
    App::fabsolutepath = chosen->AbsolutePath();
    App::fname = chosen->Name();
    if (App::fname != before)
        retitleForDocumentName();
    return Outcome::Saved;
}

// The answer of "File has Changed.": 1 save, 0 cancel, -1 don't save.
int saveChangesAnswer()
{
    return RecordsModule::wfilehaschanged(RecordsModule::PromptSaveChanges);
}

Outcome saveOnAnswer(int answer, const QString &suggestedName)
{
    if (answer == 1)
        return runSaveStep(suggestedName);
    return answer == -1 ? Outcome::NotSaved : Outcome::Cancelled;
}

// After a read: the span end order, the document's extent, then the main
// timeline window over the whole extent.
void wakeMainTimeline()
{
    RecordsModule::S_findLeastUpperBounds();
    ParametersModule::FindGlobalEndpoints();
    App::showMainTimeline();
}

// The start of an SQLite database file: the program's timeline databases.
bool isDatabaseFile(const FolderItem &file)
{
    QByteArray head;
    return readRegularFile(file.AbsolutePath(), head, 16) && head == QByteArray("SQLite format 3\0", 16);
}

bool isPreferencesFile(const FolderItem &file)
{
    const FolderItemPtr prefs = Preferences::file();
    return prefs && prefs->AbsolutePath() == file.AbsolutePath();
}

// Closes the open windows that pass, last in the window list first.
template <class Pred> void closeWindowsWhere(Pred pass)
{
    std::vector<QPointer<Window>> found;
    for (int i = Window::WindowCount() - 1; i >= 0; --i) {
        if (Window *w = Window::WindowAt(i); w && pass(w))
            found.emplace_back(w);
    }
    for (const QPointer<Window> &w : found) {
        if (w && !w->isClosed())
            w->Close();
    }
}

} // namespace

// The main timeline window over the whole extent, titled after the document.
// A document without an extent (no records) leaves the window as it is, for
// a range without length cannot be drawn.
void App::showMainTimeline()
{
    if (ParametersModule::TLStart.isEmpty() || ParametersModule::TLEnd.isEmpty())
        return;
    NewTimelineW *main = RecordsModule::w_timeline.empty() ? nullptr : RecordsModule::w_timeline[0];
    if (!main)
        return;
    main->z1ParametersHaveChanged = true;
    main->isnewfile = true;
    main->DoNotDoDialog = true;
    main->Wakemeup(ParametersModule::TLStart, ParametersModule::TLEnd, false, QStringLiteral("main: ") + App::fname);
}

// ---- The save question ---------------------------------------------------------

bool SaveQuestion::saveStep(const QString &suggestedName)
{
    return runSaveStep(suggestedName) == Outcome::Saved;
}

Outcome SaveQuestion::ask(const QString &suggestedName)
{
    if (!App::theFileIsChanged)
        return Outcome::NotSaved;
    return saveOnAnswer(saveChangesAnswer(), suggestedName);
}

// ---- New -----------------------------------------------------------------------

namespace {

// The new-document event's work; true when the document was reset.
bool startNewDocument()
{
    App::theerrorapp = QStringLiteral("A66");
    // A save already tried during this recovery may be what failed: reset
    // without asking again.
    const bool skipQuestion = App::theErrorIsIt && App::theErrorTriedSavefile;
    if (!skipQuestion) {
        if (App::theFileIsChanged) {
            const int answer = saveChangesAnswer();
            if (answer == 1 && App::theErrorIsIt)
                App::theErrorTriedSavefile = true;
            const Outcome outcome = saveOnAnswer(answer, App::fname);
            // During error recovery "cancel" still resets; a save that did
            // not happen never does.
            if (!SaveQuestion::goesAhead(outcome) && !(outcome == Outcome::Cancelled && App::theErrorIsIt))
                return false;
        }
        RecordsModule::searchNotFirstRecent = false;
    }
    App::initializeAll();
    App::theFileIsChanged = false;
    App::theErrorIsIt = false;
    return true;
}

} // namespace

bool App::_FileNew_Action()
{
    theerrorapp = QStringLiteral("A4");
    // The new document has no file until it is saved; a kept document keeps
    // its own.
    if (startNewDocument()) {
        f.reset();
        isNotNewFile = false;
    }
    return false;
}

bool App::Event_NewDocument()
{
    return startNewDocument();
}

// ---- Open ----------------------------------------------------------------------

bool App::_FileOpen_Action()
{
    prefileopen(0, QString());
    return false;
}

void App::prefileopen(int mode, const QString &path)
{
    theerrorapp = QStringLiteral("A5");
    // The caller's text may be an entry of the recent-files list, which the
    // save question's save changes: the file wanted is the one asked for.
    const QString wanted = path;
    if (!SaveQuestion::goesAhead(SaveQuestion::ask(fname)))
        return;
    FolderItemPtr file;
    if (mode != 0) {
        file = FolderItem::GetFolderItem(wanted);
        if (!file || !file->Exists()) {
            Dialogs::MsgBox(QStringLiteral("File not found."));
            return;
        }
    } else {
        dlgO.Title = QStringLiteral("Open ZORV file");
        dlgO.Filters = dlg.Filters; // the timeline documents
        dlgO.ActionButtonCaption = QStringLiteral("Open");
        dlgO.PromptText = QStringLiteral("Open");
        file = FolderItem::GetFolderItem(Dialogs::GetOpenFile(dlgO));
        if (!file)
            return;
    }
    if (openAndRead(file))
        wakeMainTimeline();
}

void App::Event_OpenDocument(const QString &path)
{
    theerrorapp = QStringLiteral("A3");
    const FolderItemPtr file = FolderItem::GetFolderItem(path);
    if (!file)
        return;
    // Timeline databases are opened from the database window, and the
    // preferences file is the program's own: neither is a document.
    if (isDatabaseFile(*file) || isPreferencesFile(*file))
        return;
    if (!SaveQuestion::goesAhead(SaveQuestion::ask(fname)))
        return;
    if (!programisopened) {
        // Start-up opens it once it has finished.
        f = file;
        isAclickedfile = true;
        return;
    }
    prefileopen(1, file->AbsolutePath());
    isAclickedfile = false;
}

// ---- Save ----------------------------------------------------------------------

bool App::_FileSave_Action()
{
    theerrorapp = QStringLiteral("A8");
    SaveQuestion::saveStep(fname);
    return false;
}

bool App::_FileSaveAs_Action()
{
    SaveQuestion::saveStep(fname);
    return false;
}

// ---- Revert --------------------------------------------------------------------

bool App::_Revert_Action()
{
    if (!f)
        return false;
    if (RecordsModule::wfilehaschanged(RecordsModule::PromptRevert) != 1)
        return false;
    const FolderItemPtr again = FolderItem::GetFolderItem(f->AbsolutePath());
    if (!again || !again->Exists()) {
        Dialogs::MsgBox(QStringLiteral("couldn't find the saved file!"));
        return false;
    }
    if (!openAndRead(again))
        return true;
    theFileIsChanged = false;
    thefileissaved = true;
    wakeMainTimeline();
    return false;
}

bool App::openAndRead(const FolderItemPtr &file)
{
    std::shared_ptr<BinaryStream> stream = DocumentReader::Open(file);
    if (!stream)
        return false;
    f = file;
    initializeAll();
    return LoadTheFile(f, stream);
}

// ---- Quit ----------------------------------------------------------------------

bool App::_FileQuit_Action()
{
    theerrorapp = QStringLiteral("A7");
    // Outside the catch-all: a save that fails stops the quit.
    if (!SaveQuestion::goesAhead(SaveQuestion::ask(fname)))
        return true;
    try {
        closeWindowsWhere([](Window *w) {
            const QString name = windowClassName(w);
            return name == QLatin1String("Wcalendar") || name == QLatin1String("WSearch");
        });
        closeWindowsWhere([](Window *w) { return w->Frame() == Window::FrameSheet; });
        savepreferences();
    } catch (...) {
        // The document is safe by now; nothing here may keep the user in.
        Dialogs::MsgBox(QStringLiteral("?"));
    }
    return false;
}
