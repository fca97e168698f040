#pragma once
// What the media windows ask of the file system about a media file: its
// state for the media list, the file of a recorded name inside a chosen
// folder, whether it may be launched, and a copy into a folder that never
// overwrites another file.
//
// Launch goes through FolderItem::Launch only after launchRefusal (an existing
// regular file, not executable, no launcher or script, its content sniffed to
// fit the kind: kindRefusal). When the system has no program for the file the
// user is told ("This file is not opened: the system has no program that opens
// it."), and Qt's own notice of no launcher is kept off the terminal. "Put All
// Files in Folder" copies only files that pass kindRefusal (copyInto checks
// again), and its question lists each file with its size and each file left
// out with why. Tests replace the desktop with FolderItem::setLauncher.

#include "platform/FolderItem.h"

#include <QString>

namespace MediaFiles {

// A media list row's path, status and size columns.
struct State {
    QString path;   // the file's absolute path when found, else the stored path ("" for kind "w")
    QString status; // "OK", "Nil" or "N/A"
    QString size;   // the size text, "?" when missing, "N/A" for kind "w"
    bool missing() const { return status == QLatin1String("Nil"); }
};

// The state of an entry of that kind whose stored location is storedPath.
// A web address ("w") is no file; anything else is looked up as an absolute
// path, and an empty or relative one is missing.
State stateOf(const QString &kind, const QString &storedPath);
// The state of a file that was found.
State foundState(const FolderItem &file);

// The existing item named name directly inside folder; nothing when the
// name is not a plain name, the item is missing, or it would lie elsewhere.
FolderItemPtr childNamed(const FolderItem &folder, const QString &name);

// Why a file is no media file of that kind ("it is not found", ...); empty
// when it is an existing regular file whose content fits the kind (image,
// audio, video, or a web page for "wF"), judged by its bytes, not its name.
QString kindRefusal(const QString &kind, const QString &path);

// Why a file may not be launched for an entry of that kind; empty when it
// may: it must pass kindRefusal, and be no program, desktop launcher or
// script.
QString launchRefusal(const QString &kind, const QString &path);

// Opens the file of an entry of that kind with the desktop's application
// for it when launchRefusal allows; empty when it was handed over, else
// what to tell the user: the refusal, or that the system has no program
// that opens it.
QString launch(const QString &kind, const QString &path);

// The outcome of copying a file into a folder.
struct CopyResult {
    bool ok = false;
    QString path;  // the copy's absolute path when ok
    QString error; // why not
};
// Copies file, the media of an entry of that kind, into folder under its own
// name; a file that is no media of that kind (kindRefusal) is not copied,
// so a document cannot have any file of the user's copied by naming it.
// An existing file of that name is kept: the copy counts as done only when
// that file has the same content; a different one is never overwritten.
CopyResult copyInto(const FolderItem &file, const FolderItem &folder, const QString &kind);

} // namespace MediaFiles
