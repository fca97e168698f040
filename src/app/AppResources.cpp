/*
 * Maps the global accessors at the end of the file to lazily filled holders kept in function-local
 * statics. A text accessor turns its TextId into an index into one shared vector, while a cursor
 * or picture accessor asks its own holder. The holder's value() reads the resource on demand and
 * keeps the result. Shutdown walks the same text vector and cursor holders, so releaseAll and the
 * accessors act on the same objects.
 */
#include "app/AppResources.h"

#include <QFile>
#include <QPixmap>

#include <array>

namespace AppResources {

HeldText::HeldText(QString folder, QString fileName) : m_path(folder + QLatin1Char('/') + fileName) {}

QString HeldText::value()
{
    if (!m_loaded) {
        m_loaded = true; // before reading: whatever happens, the file is not tried again
        QFile file(m_path);
        if (file.open(QIODevice::ReadOnly))
            m_permaText = QString::fromUtf8(file.readAll());
    }
    // An empty result may mean an empty file, a failed read or a released text; the caller cannot
    // tell which. The QString is returned by value, so a copy already handed out outlives
    // release().
    return m_permaText;
}

HeldPicture::HeldPicture(QString folder, QString fileName) : m_path(folder + QLatin1Char('/') + fileName) {}

std::shared_ptr<QImage> HeldPicture::value()
{
    // m_pic is set only after a successful load, so null doubles as the "try again" mark. Callers
    // share one mutable QImage: a change made through one pointer shows in all of them.
    if (!m_pic) {
        // The format comes from the content, not the name: the earth button
        // is a PNG kept under a ".pct" name.
        auto pic = std::make_shared<QImage>();
        if (pic->load(m_path))
            m_pic = std::move(pic);
    }
    return m_pic;
}

HeldCursor::HeldCursor(QString folder, QString fileName, int hotX, int hotY)
    : m_path(folder + QLatin1Char('/') + fileName), m_hotX(hotX), m_hotY(hotY)
{
}

std::shared_ptr<QCursor> HeldCursor::value()
{
    // QPixmap needs a running QGuiApplication, so the first call must come after the application
    // object exists.
    if (!m_permacursor) {
        QPixmap image;
        if (image.load(m_path))
            m_permacursor = std::make_shared<QCursor>(image, m_hotX, m_hotY);
    }
    return m_permacursor;
}

namespace {

// The texts in the program's fixed order; releaseAll follows it.
enum class TextId {
    thehelptext, HEditEvents, HEditSpans, Htimeline, Hglobalsettings, Hshowmedia, HeventList, Hgetmedia,
    Hmedialist, Hical, Hdbgeneral, Hdbexport, Hbimport, Hdbedit, Hdbrecords, Hdbfiles,
    Hdbdisplay, Hdbcontrol, Hprinting, Hnewgraph, H_AxisDisplay, Htimezones, ZORVversionreadme, Count
};

// Entries pair with TextId by position alone: Hdbgeneral is value 10, so it reads entry 10 and
// gives ":/help/Hdbgeneral". Insert or move a name in both places together. One name too many
// fails to compile, but one too few compiles and leaves a null pointer at the end.
const std::array<const char *, std::size_t(TextId::Count)> textFileNames = {
    "thehelptext", "H_EditEvents", "H_EditSpans", "H_timeline", "H_globalsettings", "H_showmedia",
    "H_eventList", "H_getmedia", "H_medialist", "H_ical", "Hdbgeneral", "Hdbexport", "Hbimport",
    "Hdbedit", "Hdbrecords", "Hdbfiles", "Hdbdisplay", "Hdbcontrol", "H_printing", "H_newgraph",
    " H_AxisDisplay.txt", "Htimezones", "ZORV version readme.txt"};

// Returned by reference because the loaded flags live in the elements; a copy would forget what
// was already read.
std::vector<HeldText> &heldTexts()
{
    static std::vector<HeldText> held = [] {
        std::vector<HeldText> texts;
        for (const char *name : textFileNames)
            texts.emplace_back(helpFolder, QString::fromUtf8(name));
        return texts;
    }();
    return held;
}

// The index is not range-checked, so Count must not be passed.
QString text(TextId which) { return heldTexts()[std::size_t(which)].value(); }

HeldCursor &tapemeasureCursor()
{
    static HeldCursor held(cursorFolder, QStringLiteral("tapemeasure.png"), 1, 16);
    return held;
}

HeldCursor &subsortCursor()
{
    static HeldCursor held(cursorFolder, QStringLiteral("subsortcursor.png"), 1, 1);
    return held;
}

} // namespace

void releaseAll()
{
    // If no text was ever asked for, this builds the holders but reads no file.
    for (HeldText &t : heldTexts())
        t.release();
    // This drops only the holder's reference, so a cursor a caller still holds stays alive. Unlike
    // a text, a cursor asked for afterwards is loaded again as a new object.
    tapemeasureCursor().release();
    subsortCursor().release();
}

} // namespace AppResources

using namespace AppResources;

QString thehelptext() { return text(TextId::thehelptext); }
QString HEditEvents() { return text(TextId::HEditEvents); }
QString HEditSpans() { return text(TextId::HEditSpans); }
QString Htimeline() { return text(TextId::Htimeline); }
QString Hglobalsettings() { return text(TextId::Hglobalsettings); }
QString Hshowmedia() { return text(TextId::Hshowmedia); }
QString HeventList() { return text(TextId::HeventList); }
QString Hgetmedia() { return text(TextId::Hgetmedia); }
QString Hmedialist() { return text(TextId::Hmedialist); }
QString Hical() { return text(TextId::Hical); }
QString Hdbgeneral() { return text(TextId::Hdbgeneral); }
QString Hdbexport() { return text(TextId::Hdbexport); }
QString Hbimport() { return text(TextId::Hbimport); }
QString Hdbedit() { return text(TextId::Hdbedit); }
QString Hdbrecords() { return text(TextId::Hdbrecords); }
QString Hdbfiles() { return text(TextId::Hdbfiles); }
QString Hdbdisplay() { return text(TextId::Hdbdisplay); }
QString Hdbcontrol() { return text(TextId::Hdbcontrol); }
QString Hprinting() { return text(TextId::Hprinting); }
QString Hnewgraph() { return text(TextId::Hnewgraph); }
QString H_AxisDisplay() { return text(TextId::H_AxisDisplay); }
QString Htimezones() { return text(TextId::Htimezones); }
QString ZORVversionreadme() { return text(TextId::ZORVversionreadme); }

std::shared_ptr<QImage> ZORVblueearth()
{
    static HeldPicture held(pictureFolder, QStringLiteral("ZORVblueearth.pct"));
    return held.value();
}

std::shared_ptr<QImage> ZORVmapTZ()
{
    static HeldPicture held(pictureFolder, QStringLiteral("ZORVmapTZ.jpg"));
    return held.value();
}

std::shared_ptr<QImage> sandkeeperpiccopy()
{
    static HeldPicture held(pictureFolder, QStringLiteral("sand keeper pic copy.jpg"));
    return held.value();
}

std::shared_ptr<QCursor> tapemeasure() { return tapemeasureCursor().value(); }
std::shared_ptr<QCursor> subsortcursor() { return subsortCursor().value(); }
