// "save" and "cancel": the chosen zone is staged in the host for a record,
// or made the document's zone (after the question) with every record
// re-timed; then the drawer closes.

#include "editors/timezoneCC.h"

#include "app/App.h"
#include "editors/TimeZoneHost.h"
#include "editors/Wtimezone.h"
#include "model/ZORVtimezone.h"
#include "platform/CheckBox.h"
#include "platform/Dialogs.h"
#include "platform/TextField.h"

namespace {

// Codes and places travel inside TAB-separated fields and one-line texts,
// so no control character (TAB, CR, LF, ...) may stay in them.
QString withoutControls(const QString &text)
{
    QString clean;
    clean.reserve(text.size());
    for (const QChar c : text) {
        if (c.category() != QChar::Other_Control)
            clean.append(c);
    }
    return clean;
}

bool sameZone(const ZORVtimezone *a, const ZORVtimezone *b)
{
    if (!a || !b)
        return !a && !b;
    return a->code == b->code && a->dst == b->dst && a->mapX == b->mapX && a->mapY == b->mapY &&
           a->place == b->place && a->zone == b->zone;
}

// The hours or the daylight flag differ: the records must be re-timed.
bool zoneHoursChange(const ZORVtimezone *stored, const ZORVtimezone *held)
{
    if (!stored || !held)
        return stored != held;
    return stored->zone != held->zone || stored->dst != held->dst;
}

} // namespace

std::shared_ptr<ZORVtimezone> timezoneCC::zoneToStore(bool forRecord) const
{
    auto zone = std::make_shared<ZORVtimezone>();
    zone->code = withoutControls(m_EFcode->Text());
    // A record's code says "+" for daylight saving, once.
    if (forRecord && m_CheckBox1->Value() && !zone->code.endsWith(QLatin1Char('+')))
        zone->code += QLatin1Char('+');
    zone->dst = m_CheckBox1->Value();
    zone->mapX = holdTZ->mapX;
    zone->mapY = holdTZ->mapY;
    zone->place = withoutControls(m_EFplace->Text());
    zone->zone = holdTZ->zone;
    return zone;
}

void timezoneCC::PushButton1_Action()
{
    const Wtimezone *w = drawer();
    const int target = w ? w->whichwindow : -1;
    if (target == 0) {
        if (!storeDocumentZone())
            return;
    } else if (target >= 1 && target <= 3) {
        storeRecordZone();
    }
    closeThroughHost();
}

bool timezoneCC::storeDocumentZone()
{
    const std::shared_ptr<ZORVtimezone> stored = App::File_tz;
    if (zoneHoursChange(stored.get(), holdTZ.get())) {
        MessageDialog question;
        question.icon = MessageDialog::Note;
        question.Message = QStringLiteral("File time zone has changed");
        question.Explanation = QStringLiteral("Calculations must be done to update file. ");
        question.ActionButton = {QStringLiteral("do"), true};
        question.CancelButton.Visible = true;
        if (Dialogs::ShowMessageDialog(question, this) != MessageDialogButton::Action)
            return false;
        UpdateFileTZ();
    }
    std::shared_ptr<ZORVtimezone> chosen = holdTZ ? zoneToStore(false) : nullptr;
    // A new zone is the user's data like any record: quitting must ask.
    if (!sameZone(stored.get(), chosen.get()))
        App::theFileIsChanged = true;
    App::File_tz = std::move(chosen);
    UpdateFileTZ();
    return true;
}

void timezoneCC::storeRecordZone()
{
    TimeZoneHost *host = drawer() ? drawer()->host() : nullptr;
    if (!host)
        return;
    if (holdTZ) {
        host->holdTZ = zoneToStore(true);
        host->showZoneCode(host->holdTZ->code);
    } else {
        host->holdTZ.reset();
        host->showZoneCode(QStringLiteral("?"));
    }
}

void timezoneCC::PushButton2_Action()
{
    closeThroughHost();
}

// Only a drawer held by a host closes; the host's TZW is cleared by the
// drawer's own close.
void timezoneCC::closeThroughHost()
{
    if (whichwindow < 1 || whichwindow > 3)
        return;
    if (Wtimezone *w = drawer())
        w->Close();
}
