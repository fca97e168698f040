// What follows the records: the span auto-update list, the fonts, the
// colour inversion, the notes, the media and the window data.

#include "document/DocumentReader.h"
#include "document/DocumentItemBytes.h"

#include "app/App.h"
#include "media/MediaRefs.h"
#include "model/GraphicsModule.h"
#include "model/RecordsModule.h"
#include "model/RecordsModule_menus.h"
#include "platform/Arrays.h"
#include "platform/BinaryStream.h"
#include "platform/TextHelpers.h"

#include <QSet>

namespace {

using namespace RecordsModule;

// A flagged span's index as the update list holds it: a whole number of an
// existing span.
bool isSpanIndex(const QString &field)
{
    const double v = Val(field);
    return v == static_cast<double>(Int32(v)) && v >= 1 && v <= Scount;
}

// ---- media strings ----

// Names of files from a document are plain file names: the media list joins
// them to the document's folder, so a name that could lead anywhere else is
// refused. A web address ("w") is named after a piece of the address, which
// may hold "/" and names no file, so it is kept as it is.
bool isAcceptableEntry(const MediaRefs::Entry &e)
{
    return e.kind == QLatin1String("w") || e.name.isEmpty() || MediaRefs::isPlainName(e.name);
}

// Whether a media key ("E12", "S3") names a record of the document.
bool isRecordKey(const QString &key)
{
    bool span = false;
    int index = 0;
    return MediaRefs::parseDocumentKey(key, &span, &index) && index <= (span ? Scount : Ecount);
}

} // namespace

// ---- update list ----

void DocumentReader::readUpdateList()
{
    const QString list = textBlock();
    const QStringList fields = list.split(QLatin1Char(','));
    QStringList kept{fields.value(0)};
    for (int k = 1; k < fields.size(); ++k) {
        if (!isSpanIndex(fields[k])) {
            damage(QStringLiteral("a flagged span that does not exist"));
            continue;
        }
        D_update.SetValue(fields[k], Val(fields[k]));
        kept << fields[k];
    }
    D_updateString = kept.size() == fields.size() ? list : kept.join(QLatin1Char(','));
}

// ---- fonts, colour inversion, notes, media ----

void DocumentReader::readFontBlock()
{
    GraphicsModule::fontaxis = line();
    GraphicsModule::fontnames = line();
    GraphicsModule::fontboxes = line();
    readColourInversion();
    if (!atEnd())
        readNotes();
    else if (isCurrentVersion())
        damage(QStringLiteral("the file ends before the notes"));
    checkFonts();
    if (hasMedia())
        readMedia();
}

void DocumentReader::readColourInversion()
{
    using namespace GraphicsModule;
    const QString l = line();
    CinvertRED = numberField(l, 1);
    CinvertGreen = numberField(l, 2);
    CinvertBlue = numberField(l, 3);
    cinvertpercentR = numberField(l, 4);
    // The first four-number form had one band width for all three components.
    cinvertpercentG = hasFourFieldInversion() ? cinvertpercentR : numberField(l, 5);
    cinvertpercentb = hasFourFieldInversion() ? cinvertpercentR : numberField(l, 6);
    setInvertBands();
}

void DocumentReader::readNotes()
{
    int highest = countLine();
    if (highest < 0) {
        damage(QStringLiteral("a negative note count"));
        highest = 0;
    }
    // Each note beyond the first is at least a name line and a text block.
    highest = boundedCount(highest, DocumentItemBytes::note, "notes");
    redim(notenames, 0);
    redim(filenotes, 0);
    notenames[0] = line();
    filenotes[0] = textBlock();
    for (int k = 1; k <= highest; ++k) {
        if (atEnd()) {
            damage(QStringLiteral("the file ends inside the notes"));
            break;
        }
        notenames.push_back(line());
        filenotes.push_back(textBlock());
    }
    if (App::MenuBar()) // without the application's menus there is no submenu to fill
        UpdateNoteList();
}

void DocumentReader::checkFonts()
{
    using namespace GraphicsModule;
    for (QString *font : {&fontaxis, &fontnames, &fontboxes}) {
        if (!App::fontavailable(*font))
            *font = fontZORVsys;
    }
}

void DocumentReader::readMedia()
{
    const int groups = boundedCount(numberField(line(), 1), DocumentItemBytes::mediaGroup, "media records");
    MediaCount = 0;
    for (int i = 0; i < groups; ++i) {
        if (atEnd()) {
            damage(QStringLiteral("the file ends inside the media"));
            break;
        }
        readMediaGroup();
    }
}

void DocumentReader::readMediaGroup()
{
    const QString key = line();
    const QString media = textBlock();
    const bool keyKept = isRecordKey(key);
    if (!keyKept)
        damage(QStringLiteral("media of a record that does not exist"));

    std::vector<MediaRefs::Entry> entries = MediaRefs::entries(media);
    const auto refused = std::remove_if(entries.begin(), entries.end(), [](const MediaRefs::Entry &e) { return !isAcceptableEntry(e); });
    const bool anyRefused = refused != entries.end();
    entries.erase(refused, entries.end());
    if (anyRefused)
        damage(QStringLiteral("a media name that is not a plain file name"));
    QSet<QString> entryKeys;
    for (const MediaRefs::Entry &e : entries)
        entryKeys.insert(MediaRefs::fileInfoKey(key, e.kind, e.name));

    // Entries run to the line "allforthat", whose block is read and dropped.
    for (;;) {
        if (atEnd()) {
            damage(QStringLiteral("the file ends inside the media"));
            break;
        }
        const QString entryKey = line();
        const QString path = textBlock();
        if (textIs(entryKey, "allforthat"))
            break;
        if (keyKept && entryKeys.contains(entryKey)) {
            countMediaEntry();
            getfileinfodic.SetValue(entryKey, path);
        } else if (keyKept) {
            damage(QStringLiteral("a media entry its record does not list"));
        }
    }
    if (keyKept)
        MediaDic.SetValue(key, anyRefused ? MediaRefs::mediaString(entries) : media);
}

// ---- window data ----

void DocumentReader::readWindowData()
{
    m_placementRow.emplace();
    DatabaseRecord &row = *m_placementRow;
    auto columns = [&](const QString &l, std::initializer_list<const char *> names) {
        int k = 2;
        for (const char *name : names)
            row.IntegerColumn(QLatin1String(name), numberField(l, k++));
    };

    line(); // "WindowData"
    line(); // "Sys": the screen the document was saved on
    columns(line(), {"window1T", "window1L"});
    App::window1isnewfile = true;
    columns(line(), {"window2T", "window2L"});
    App::window2isnewfile = true;
    columns(line(), {"window3T", "window3L", "window3H", "window3W"});
    App::window3isnewfile = true;
    columns(line(), {"spanlistT", "spanlistL", "spanlistH", "spanlistW"});
    App::spanlistisnewfile = true;
    readMainWindowLine(line());
    line(); // "T2": the same values again
    columns(line(), {"wcategoriesT", "wcategoriesL", "wcategoriesH", "wcategoriesW"});
    App::wcategoriesisnewfile = true;
    const QString gs = line();
    columns(gs, {"wglobalsettingsT", "wglobalsettingsL"});
    App::wglobalsettingsisnewfile = true;
    readDrawingValues(gs);
    columns(line(), {"wgetmediaT", "wgetmediaL"});
    App::wgetMediaisnewfile = true;
    columns(line(), {"wshowmediaT", "wshowmediaL", "wshowmediaH", "wshowmediaW"});
    App::wshowmediaisnewfile = true;
    columns(line(), {"wmedialistT", "wmedialistL", "wmedialistH", "wmedialistW"});
    App::wmediaListisnewfile = true;

    QString next = line();
    if (textIs(next, "MorePara")) {
        readParameterBlock();
        next = line();
    }
    row.Column(QStringLiteral("NGtext"), next);
    row.Column(QStringLiteral("NGraph"), line());
    checkNotCut("window data");
}

void DocumentReader::readMainWindowLine(const QString &l)
{
    GraphicsModule::wtimelineisnewfile = true;
    MainWindowData &w = m_mainWindow;
    w.hasFrame = true;
    w.top = numberField(l, 2);
    w.left = numberField(l, 3);
    w.height = numberField(l, 4);
    w.width = numberField(l, 5);
    if (CountFields(l, QStringLiteral(",")) <= 6)
        return;
    w.hasPanel = true;
    const bool placed = numberField(l, 6) > 0 && numberField(l, 7) > 0;
    w.panelTop = placed ? numberField(l, 6) : 50;
    w.panelLeft = placed ? numberField(l, 7) : 32;
    const bool sized = numberField(l, 8) > 40 && numberField(l, 9) > 10;
    w.panelWidth = sized ? numberField(l, 8) : 200;
    w.panelHeight = sized ? numberField(l, 9) : 80;
}

void DocumentReader::readDrawingValues(const QString &gs)
{
    if (CountFields(gs, QStringLiteral(",")) <= 4)
        return;
    NameTextLength = numberField(gs, 4);
    MainWindowData &w = m_mainWindow;
    w.hasDrawing = true;
    w.eventHeight = numberField(gs, 5);
    // The same margin is written twice; the second one stands.
    w.cmargin = numberField(gs, 7);
}

// Lines up to "EndMpara", "name;value" each; only the circle setting is known.
void DocumentReader::readParameterBlock()
{
    for (;;) {
        if (atEnd()) {
            damage(QStringLiteral("the file ends inside the display parameters"));
            return;
        }
        const QString l = line();
        if (textIs(l, "EndMpara"))
            return;
        if (textIs(NthField(l, QStringLiteral(";"), 1), "dothecircle"))
            GraphicsModule::DoTheCircle = textIs(NthField(l, QStringLiteral(";"), 2), "true");
    }
}

// Documents without window data may still carry the parameter block.
void DocumentReader::readOldParameterBlock()
{
    if (atEnd())
        return;
    if (textIs(line(), "MorePara"))
        readParameterBlock();
}
