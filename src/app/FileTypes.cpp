/*
 * Keeps one table of file type declarations and runs both set-up and release from it. Set-up turns
 * each row into a FileType, stores a shared read-only copy in the row's module property and hands
 * the other copy to the registry; release walks the same rows and undoes both. Two sniffers
 * recognise files by their first bytes, and a separate helper moves a trailing tag in a document's
 * name in front of its extension.
 */
#include "app/FileTypes.h"

#include <QRegularExpression>

namespace FileTypes {

namespace {

// One row of the table. The property is the address of a module-level pointer, so a loop over rows
// can fill or clear it; an empty sniff means the row brings no content test.
struct Declaration {
    Held *property;
    const char *name;
    const char *extensions;
    const char *mimeType; // what the system's MIME database calls such files
    const char *macType;
    const char *macCreator;
    std::function<bool(const QByteArray &)> sniff;
};

// The declared values stand as they were given, duplicates and blanks
// included: matching reads extensions without dots, blanks or letter case.
const std::vector<Declaration> &declarations()
{
    // Built at the first call and then shared, so set-up and release see the same rows in the same
    // order.
    static const std::vector<Declaration> table = {
        {&pZORVdocument, "ZORVdocument", "zorv", "application/x-zorv-document", "ZORV", "ZOVA", &SniffDocument},
        {&pIcalendar, "icalendar", ".ics", "text/calendar", "", "", {}},
        {&pTextPlain, "text/plain",
         ".asc;.ascii;.bas;.c;.class;.cp;.cpp;.h;.hp;.hpp;.i3;.java;.m2;.m3;.mak;.text;.txt", "text/plain", "TEXT",
         "????", {}},
        {&pImageJpeg, "image/jpeg", ".jfif;.jpe;.jpeg;.jpg;.JPG", "image/jpeg", "JPEG", "????", {}},
        {&pImageGif, "image/gif", ".gif", "image/gif", "GIFf", "prvw", {}},
        {&pImageTiff, "image/tiff", ".jfx;.tif;.tiff", "image/tiff", "TIFF", "????", {}},
        {&pVideoQuicktime, "video/quicktime", ".moov;.mov;.qt", "video/quicktime", "MooV", "TVOD", {}},
        {&pVideoAvi, "video/avi", ".avi;.vfw", "video/x-msvideo", "VfW ", "TVOD", {}},
        {&pAudioBasic, "audio/basic", ".ul;.au;.snd;.ulw", "audio/basic", "ULAW", "TVOD", {}},
        {&pAudioMp3, "audio/mp3", ".mp3;.swa", "audio/mpeg", "Mp3 ", "TVOD", {}},
        {&pAudioM4p, "audio/m4p", ".m4p", "audio/mp4", "M4P ", "hook", {}},
        {&pWebsite, "website", "webloc", "", "ilht", "MACS", {}},
        {&pAudioAiff, "audio/aiff", ".aiff;.aif;.aifc;.cdda", "audio/x-aiff", "AIFF", "TVOD", {}},
        {&pImagePhotoshop, "image/photoshop", ".psd", "image/vnd.adobe.photoshop", "8BPS", "????", {}},
        {&pAudioMpg3, "audio/mpg3", ".mp3", "", "MPG3", "????", {}},
        {&pTextHtml, "text/html", ".htm;.html;.html", "text/html", "TEXT", "????", {}},
        {&pExplorer, "Explorer", "", "", "WAFF", "MSIE", {}},
        {&pImageXJpeg2000Image, "image/x-jpeg2000-image", ".jp2 ;.jp2", "image/jp2", "jp2 ", "????", {}},
        {&pZORVDatabase, "ZORV/database", "", "", "ZORD", "ZOVA", &FileTypeSet::SniffSQLite},
        {&pEngineDatabase, "application/vnd.sqlite3", ".sqlite;.sqlite3;.db", "application/vnd.sqlite3", "", "",
         {}},
        {&pApplicationText, "application/text", ".1st;.nfo;.readme;readme", "", "TEXT", "text", {}},
        {&pImagePict, "image/pict", ".pict;.pic;.pct", "image/x-pict", "PICT", "ttxt", {}},
        {&pImageXPict, "image/x-pict", ".mac;.pict;.pic;.pct", "", "PICT", "????", {}},
        {&pImageSvg, "image/svg+xml", ".svg", "image/svg+xml", "", "", {}},
        {&pZORVprefs, "ZORVprefs", "", "", "Pref", "ZOVA", &SniffPreferences},
        {&pFOLDER, "FOLDER", "", "inode/directory", "fold", "????", {}},
    };
    return table;
}

} // namespace

QString documentFileName(const QString &name)
{
    // Takes the whole run of bracketed groups at the end, so "a.zorv(x)(y)" gives "(x)(y)". Nested
    // brackets do not match, and such a name comes back unchanged.
    static const QRegularExpression tags(QStringLiteral("(\\([^()]*\\))+$"));
    const QRegularExpressionMatch tagged = tags.match(name);
    if (!tagged.hasMatch() || tagged.capturedStart() == 0)
        return name;
    const QString core = name.left(tagged.capturedStart());
    const QString extension = QStringLiteral(".zorv");
    // The extension is cut from the core and put back with its own letter case: "Plan.ZORV(x)"
    // becomes "Plan" + "(x)" + ".ZORV".
    if (core.endsWith(extension, Qt::CaseInsensitive))
        return core.chopped(extension.size()) + tagged.captured() + core.right(extension.size());
    return core.contains(QLatin1Char('.')) ? name + extension : name;
}

bool SniffDocument(const QByteArray &head)
{
    // The header line "ZORVversion,..." after its length byte.
    return head.size() > 1 && head.mid(1).startsWith("ZORVversion,");
}

bool SniffPreferences(const QByteArray &head)
{
    // The first byte, 9, is the length of "VERSION,1", so a longer line such as "VERSION,10", with
    // length byte 10, does not match.
    static const QByteArray firstLine("\x09VERSION,1");
    return head.startsWith(firstLine);
}

void _Initialize()
{
    FileTypeSet &registered = FileTypeSet::Registered();
    for (const Declaration &d : declarations()) {
        FileType type;
        type.Name = QString::fromUtf8(d.name);
        type.Extensions = QString::fromUtf8(d.extensions);
        type.MimeType = QString::fromUtf8(d.mimeType);
        type.MacType = QString::fromUtf8(d.macType);
        type.MacCreator = QString::fromUtf8(d.macCreator);
        type.Sniff = d.sniff;
        *d.property = std::make_shared<const FileType>(type);
        // Must follow the copy into the property, since the move may leave this object empty.
        registered.Add(std::move(type));
    }
}

void ReleaseAll()
{
    FileTypeSet &registered = FileTypeSet::Registered();
    for (const Declaration &d : declarations()) {
        // Empty before set-up or after an earlier release. The name is read through the property,
        // so the removal has to precede the reset.
        if (*d.property)
            registered.Remove((*d.property)->Name);
        d.property->reset();
    }
}

} // namespace FileTypes
