// The closing blocks of a document with views (axis defaults and font
// globals) and the end of the load: menus, recent files, the placement row.

#include "document/DocumentReader.h"

#include "app/App.h"
#include "app/Menu.h"
#include "model/GraphicsModule.h"
#include "model/ParametersModule.h"
#include "model/RecordsModule.h"
#include "model/RecordsModule_menus.h"
#include "platform/BinaryStream.h"
#include "platform/Database.h"
#include "platform/Date.h"
#include "platform/Dialogs.h"
#include "platform/TextHelpers.h"
#include "timeline/NewTimelineW.h"

namespace {

QString fontOrSystem(const QString &name)
{
    return App::fontavailable(name) ? name : ParametersModule::system_font;
}

// The present as a record date string.
QString nowAsDateString()
{
    const Date now = Date::Now();
    return QStringLiteral("%1,%2,%3,%4,%5,%6")
        .arg(now.Year())
        .arg(now.Month(), 2, 10, QLatin1Char('0'))
        .arg(now.Day(), 2, 10, QLatin1Char('0'))
        .arg(now.Hour(), 2, 10, QLatin1Char('0'))
        .arg(now.Minute(), 2, 10, QLatin1Char('0'))
        .arg(now.Second(), 2, 10, QLatin1Char('0'));
}

} // namespace

void DocumentReader::readAxisDefaults()
{
    // Only an older document may hold other lines before the axis defaults.
    bool skipped = false;
    while (!textIs(m_current, "AxisDefaults") && !atEnd()) {
        skipped = skipped || m_viewsFound;
        m_current = line();
    }
    const bool found = textIs(m_current, "AxisDefaults");
    if (isCurrentVersion() && m_viewsFound && (skipped || !found))
        damage(QStringLiteral("the axis defaults are missing"));
    if (found) {
        GraphicsModule::AxisColor = GraphicsModule::UnpackColor(line());
        GraphicsModule::BCColor = GraphicsModule::UnpackColor(line());
        GraphicsModule::ADColor = GraphicsModule::UnpackColor(line());
        checkNotCut("axis defaults");
    }
    m_current = atEnd() ? QString() : line();
}

void DocumentReader::readFontGlobals()
{
    using namespace GraphicsModule;
    if (!textIs(m_current, "FontGlobals")) {
        if (isCurrentVersion() && m_viewsFound)
            damage(QStringLiteral("the font globals are missing"));
        return;
    }
    fontnames = fontOrSystem(line());
    fontaxis = fontOrSystem(line());
    fontboxes = fontOrSystem(line());
    for (int *value : {&fontEventsize, &FontSpanSize, &fontboxsize, &CinvertRED, &CinvertGreen, &CinvertBlue,
                       &cinvertpercentR, &cinvertlowR, &cinverthighR, &cinvertpercentG, &cinvertlowG, &cinverthighG,
                       &cinvertpercentb, &cinvertlowB, &cinverthighB})
        *value = readLong();
    checkNotCut("font globals");
    checkFontSizes();

    // The last items came with later versions; the current one writes them all.
    auto optional = [this]() {
        if (!atEnd())
            return true;
        if (isCurrentVersion())
            damage(QStringLiteral("the file ends inside the font globals"));
        return false;
    };
    if (optional())
        DoTheCircle = readBoolean();
    if (optional()) {
        AxisTextOptionsDefault = Int32(Val(line()));
        AxisHashWidthDefault = Int32(Val(line()));
        AxisTimeZerodefault = line();
        // A document saved without a zero time keeps none; a malformed one gets the present.
        if (!AxisTimeZerodefault.isEmpty() && CountFields(AxisTimeZerodefault, QStringLiteral(",")) < 5)
            AxisTimeZerodefault = nowAsDateString();
        // It outlives the document (a new one starts from it): one that
        // cannot be counted goes here.
        usableDate(AxisTimeZerodefault, "the axis zero time");
        AxisIsCentereddefault = textIs(line(), "True");
    }
    if (optional()) {
        const QString units = line();
        ParametersModule::AxisResYearFile = numberField(units, 1);
        ParametersModule::AxisResMonthFile = numberField(units, 2);
        ParametersModule::AxisResDayFile = numberField(units, 3);
        ParametersModule::AxisResHourFile = numberField(units, 4);
        ParametersModule::AxisResMinFile = numberField(units, 5);
    }
    checkNotCut("font globals");
}

// Text sizes no menu offers and no drawing can take (beyond 1 to 100
// points) are damage; the start-of-run sizes take their place.
void DocumentReader::checkFontSizes()
{
    using namespace GraphicsModule;
    const struct {
        int &size;
        int start;
        const char *what;
    } sizes[] = {{fontEventsize, 9, "an event"}, {FontSpanSize, 10, "a span"}, {fontboxsize, 10, "a record panel"}};
    for (const auto &s : sizes) {
        if (s.size >= 1 && s.size <= 100)
            continue;
        damage(QStringLiteral("%1 font size of %2").arg(QLatin1String(s.what)).arg(s.size));
        s.size = s.start;
    }
}

void DocumentReader::finishLoad()
{
    m_stream->Close();
    if (App::MenuBar())
        RecordsModule::wviewLOAD();
    if (App::f)
        App::RecentFilesUpdate(*App::f);
    RecordsModule::searchNotFirstRecent = true;
    if (App::MenuBar()) {
        if (MenuItem *item = FileDrawCircles())
            item->setText(GraphicsModule::DoTheCircle ? QStringLiteral("Draw Circles: Yes") : QStringLiteral("Draw Circles: No"));
    }
    replacePlacementRow();
    applyMainWindow();
    deriveRecords();

    App::databasefilecode = 1;
    for (NewTimelineW *w : RecordsModule::w_timeline) {
        if (w)
            w->z1ParametersHaveChanged = true;
    }
    // A damaged file stays unsaved, so that the user saves it under a new name.
    App::thefileissaved = !Damaged();
}

// The old row goes and the document's row comes in one transaction, so the
// table is never left without a row.
void DocumentReader::replacePlacementRow()
{
    if (!RecordsModule::tempisopened || !RecordsModule::T_db || !hasWindowData() || !m_placementRow)
        return;
    Database &db = *RecordsModule::T_db;
    db.SQLExecute(QStringLiteral("DELETE FROM windowprefs"));
    if (!db.Error())
        db.InsertRecord(QStringLiteral("windowprefs"), *m_placementRow);
    if (db.Error()) {
        const QString message = db.ErrorMessage();
        db.Rollback();
        Dialogs::MsgBox(message + QChar(13) + QStringLiteral("loading window prefs"));
        return;
    }
    db.Commit();
}
