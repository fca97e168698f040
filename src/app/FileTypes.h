#pragma once
// The file types the program declares: the names its dialogs filter by, its
// writers create files as, and its windows accept as drops. Each type is
// held by one module property and registered in FileTypeSet::Registered()
// for every file query.
//
// Files on this system carry no type codes, so each type is recognised by
// what the file itself shows: the timeline database by its SQLite header, the
// preferences file by its first line, folders as folders. A timeline
// document is also known by its header line, and has its MIME type, which
// the project's desktop files declare.

#include "platform/FileType.h"

#include <memory>

namespace FileTypes {

using Held = std::shared_ptr<const FileType>;

// In declaration order (also the order of release).
inline Held pZORVdocument;         // the timeline document, "*.zorv"
inline Held pIcalendar;            // iCalendar files to import
inline Held pTextPlain;            // tab-separated text to import into the database
inline Held pImageJpeg;            // media
inline Held pImageGif;             // media
inline Held pImageTiff;            // media
inline Held pVideoQuicktime;       // media
inline Held pVideoAvi;             // media
inline Held pAudioBasic;           // media
inline Held pAudioMp3;             // media
inline Held pAudioM4p;             // media
inline Held pWebsite;              // media: saved web locations
inline Held pAudioAiff;            // media
inline Held pImagePhotoshop;       // media
inline Held pAudioMpg3;            // media, the second type claiming ".mp3"
inline Held pTextHtml;             // media: local web pages
inline Held pExplorer;             // media: web locations of another browser
inline Held pImageXJpeg2000Image;  // media
inline Held pZORVDatabase;         // the timeline database file
inline Held pEngineDatabase;       // the SQL engine's own database files
inline Held pApplicationText;      // text exported from the database
inline Held pImagePict;            // media (kept as references; not shown)
inline Held pImageXPict;           // the picture file type of old, kept declared
inline Held pImageSvg;             // pictures saved from the picture window
inline Held pZORVprefs;            // the preferences file
inline Held pFOLDER;               // folders dropped on the search window

// The MIME type of timeline documents.
inline const QString documentMimeType = QStringLiteral("application/x-zorv-document");

// Makes and registers the types in order, replacing any earlier ones.
void _Initialize();
// Drops the types in declaration order and withdraws their registration.
void ReleaseAll();

// The name a save gives the document's file. The program marks a document
// it made anew from others by a tag after its name ("a.zorv(merged)",
// "Cal.2026(imported)"); the file keeps the tag before its extension
// ("a(merged).zorv", "Cal.2026(imported).zorv"), since File > Open and the
// desktop go by the extension. A name ending in the extension, one without
// a tag, and a bare one (which the save dialog gives the extension) stay.
QString documentFileName(const QString &name);

// A timeline document's header line, whatever the file is called.
bool SniffDocument(const QByteArray &head);
// The preferences file's first line, "VERSION,1" with its length byte.
bool SniffPreferences(const QByteArray &head);

} // namespace FileTypes
