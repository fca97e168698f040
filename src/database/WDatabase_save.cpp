// The edit panel's checks and its button: the start and end fields are
// checked and normalised into record date strings, then "Save" inserts a new
// record or "Update" rewrites the loaded one, registering a new file name
// and the category. The record, the id counter, the file name and the
// category are committed together; on any error none of them is kept and
// the typed description stays for another try.

#include "database/WDatabase.h"

#include "app/App.h"
#include "database/wDbEdit.h"
#include "model/ParametersModule.h"
#include "model/RecordsModule.h"
#include "model/RecordsModule_dates.h"
#include "model/ZORVtimezone.h"
#include "platform/Database.h"
#include "platform/Dialogs.h"
#include "platform/ExtInteger.h"
#include "platform/Label.h"
#include "platform/ListBox.h"
#include "platform/RecordSet.h"
#include "platform/ShapeControl.h"
#include "platform/TextField.h"
#include "platform/TextHelpers.h"

#include <QPushButton>

namespace {

const QChar kCR(13);

// The record date string's date ("y/mm/dd") and time ("hh:mm:ss") texts.
QString dateText(const QString &dateString)
{
    // The sign of a BC year is part of field 1, so it stays in front: "-44,03,15,07,05,00" gives
    // "-44/03/15".
    const QString comma = QStringLiteral(",");
    return NthField(dateString, comma, 1) + u'/' + NthField(dateString, comma, 2) + u'/' + NthField(dateString, comma, 3);
}

// Takes fields 4 to 6 of the string normalised() builds; "-44,03,15,07,05,00" gives "07:05:00".
// The padding to two digits was done there, not here.
QString timeText(const QString &dateString)
{
    const QString comma = QStringLiteral(",");
    return NthField(dateString, comma, 4) + u':' + NthField(dateString, comma, 5) + u':' + NthField(dateString, comma, 6);
}

// The six fields of one date row of the panel, with the era label.
struct DateRow {
    // These point at the panel's live controls, so ruleBroken and normalised change what the user
    // sees even though they take the row by const reference.
    TextField *year, *month, *day, *hour, *minute, *second;
    Label *era;
    const char *which; // "start" or "end"
};

// Only a truly empty field is filled; whatever the user typed stays for the range checks to judge.
void fillBlank(TextField *field, const char *text)
{
    if (field->Text().isEmpty())
        field->setText(QString::fromLatin1(text));
}

int fieldNumber(const TextField *field)
{
    return int(Val(field->Text()));
}

// The longest day number allowed for the month. February alone depends on the year, and an empty
// year counts as 0.
int savedMonthLength(int month, const QString &year)
{
    if (month == 2)
        return RecordsModule::IsItLeapYear(ExtInteger(year.isEmpty() ? QStringLiteral("0") : year)) ? 29 : 28;
    // The month number is the index itself, so the range test keeps the lookup within entries 0 to
    // 12. Any other month has length 0, which makes every positive day too high.
    return month >= 0 && month <= 12 ? RecordsModule::DaysInMonth[std::size_t(month)] : 0;
}

// The first rule of the row that fails, as its message; empty when all pass.
// Blank fields are filled on the way, as far as the check gets.
QString ruleBroken(const DateRow &r)
{
    // The order matters: the day's limit needs the year and the month, so both are settled before
    // the day is looked at.
    const QString which = QString::fromLatin1(r.which);
    // The year is the one field with no default; a row without it is refused before anything in it
    // is filled.
    if (r.year->Text().isEmpty())
        return which == QLatin1String("start") ? QStringLiteral("Need a start year value.")
                                               : QStringLiteral("Need an end year value");
    // A blank month becomes 01 and skips the range checks, which 01 would pass anyway.
    if (r.month->Text().isEmpty())
        r.month->setText(QStringLiteral("01"));
    else if (fieldNumber(r.month) > 12)
        return QStringLiteral("Value for %1 month is too high.").arg(which);
    else if (fieldNumber(r.month) == 0)
        return QStringLiteral("Value for %1 month is too low.").arg(which);
    // By now the month holds a value, typed or filled. With month 2 and day 30 the limit is 28 or
    // 29, so the day is reported as too high.
    if (r.day->Text().isEmpty())
        r.day->setText(QStringLiteral("01"));
    else if (fieldNumber(r.day) > savedMonthLength(fieldNumber(r.month), r.year->Text()))
        return QStringLiteral("Value for %1 day is too high.").arg(which);
    else if (fieldNumber(r.day) == 0)
        return QStringLiteral("Value for %1 day is too low.").arg(which);
    // Hour, minute and second may be zero, so a blank turns into 00 first and only the upper limit
    // is checked.
    fillBlank(r.hour, "00");
    if (fieldNumber(r.hour) > 23)
        return QStringLiteral("Hours go from 0 = 12 PM thru 23 = 11 PM");
    fillBlank(r.minute, "00");
    if (fieldNumber(r.minute) > 59)
        return QStringLiteral("Minutes go from 0 to 59");
    fillBlank(r.second, "00");
    if (fieldNumber(r.second) > 59)
        return QStringLiteral("Seconds go from 0 to 59");
    // Callers tell success from failure by isEmpty() alone, so every failing rule above needs a
    // message with text in it.
    return {};
}

// Two digits for the five small fields, no leading zeros for the year; the
// record date string of the row.
QString normalised(const DateRow &r)
{
    // Expects a row that ruleBroken has passed, so no field is blank here. "7" becomes "07";
    // longer text is left as typed.
    for (TextField *f : {r.month, r.day, r.hour, r.minute, r.second}) {
        if (f->Text().size() == 1)
            f->setText(u'0' + f->Text());
    }
    QString year = r.year->Text();
    // "0044" becomes "44". A year of zeros only, such as "000", is stripped to nothing and put
    // back as "0" below.
    while (year.startsWith(u'0'))
        year.remove(0, 1);
    r.year->setText(year.isEmpty() ? QStringLiteral("0") : year);
    // The minus sign goes into the returned string only; the year field stays unsigned and the
    // label carries the era. Year 0044, month 3, day 15 with blank times and "BC" gives
    // "-44,03,15,00,00,00".
    const QString prefix = r.era->Text().compare(QLatin1String("BC"), Qt::CaseInsensitive) == 0 ? QStringLiteral("-")
                                                                                                 : QString();
    return prefix + QStringList{r.year->Text(), r.month->Text(), r.day->Text(), r.hour->Text(), r.minute->Text(),
                                r.second->Text()}
                        .join(u',');
}

// The same "r,g,b" form that listbox1_CellBackgroundPaint splits at the commas to paint the
// swatch.
QString qColourText(const QColor &c)
{
    return QStringLiteral("%1,%2,%3").arg(c.red()).arg(c.green()).arg(c.blue());
}

} // namespace

// On true, start is filled and isEvent is set; end is filled for a span only. On false a message
// has been shown, and blanks filled so far stay in the panel.
bool WDatabase::Check_dbRecordValues(QString &start, QString &end, bool &isEvent)
{
    const DateRow first{EFY1(), EFM1(), EFD1(), EFH1(), EFmin1(), EFS1(), StaticText4(), "start"};
    if (const QString broken = ruleBroken(first); !broken.isEmpty()) {
        Dialogs::MsgBox(broken, this);
        return false;
    }
    start = normalised(first);
    const ExtFloat startSeconds = ParametersModule::GetSeconds(start);
    // The sort key comes from the start alone. It is kept in a member that writeEditedRecord
    // stores later, so this check has to run before each write.
    ZORVtimeHold = ZORVtimeADDzeroes(startSeconds);
    const DateRow last{EFY2(), EFM2(), EFD2(), EFH2(), EFmin2(), EFS2(), StaticText5(), "end"};
    // This test must come before ruleBroken, which would refuse a wholly blank row for its missing
    // year. One filled field is enough to make the row a span's end.
    if ((last.year->Text() + last.month->Text() + last.day->Text() + last.hour->Text() + last.minute->Text()
         + last.second->Text())
            .isEmpty()) {
        isEvent = true;
        return true;
    }
    if (const QString broken = ruleBroken(last); !broken.isEmpty()) {
        Dialogs::MsgBox(broken + kCR + QStringLiteral("(or blank all lower fields)."), this);
        return false;
    }
    end = normalised(last);
    const ExtFloat endSeconds = ParametersModule::GetSeconds(end);
    // The comparison is between seconds, not texts, so it holds across eras and differing year
    // lengths.
    if (endSeconds < startSeconds) {
        Dialogs::MsgBox(QStringLiteral("lower_values < upper_values"), this);
        return false;
    }
    // A span needs some length; a single moment is stored as an event, with the end row left
    // blank.
    if (endSeconds == startSeconds) {
        Dialogs::MsgBox(QStringLiteral("lower_values = upper_values") + kCR
                            + QStringLiteral("(clear lower values to create an event)"),
                        this);
        return false;
    }
    isEvent = false;
    return true;
}

void WDatabase::PBsavedbedit_Action()
{
    QString start, end;
    bool isEvent = false;
    if (!Check_dbRecordValues(start, end, isEvent))
        return;
    if (efdbfile()->text().isEmpty()) {
        Dialogs::MsgBox(QStringLiteral("Need a db file name"), this);
        return;
    }
    // writeEditedRecord dereferences RecordsModule::db without a test of its own and relies on
    // this one.
    if (!fdata || !RecordsModule::db) {
        Dialogs::MsgBox(QStringLiteral("db file not found"), this);
        return;
    }
    // The button's caption is the mode: "Save" in any letter case inserts, any other caption
    // updates the loaded record.
    const bool isNew = PBsavedbedit()->text().compare(QLatin1String("Save"), Qt::CaseInsensitive) == 0;
    const SaveOutcome outcome = writeEditedRecord(isNew, start, isEvent ? QString() : end, isEvent);
    // The record to update no longer exists, so the editable rows are refilled, while the panel
    // keeps its contents.
    if (outcome == SaveOutcome::Vanished)
        refillEditables();
    if (outcome != SaveOutcome::Saved)
        return;
    // From here on the record is committed, so the typed text and names can be cleared.
    setCreatorAndType();
    theedittext.clear();
    EFname()->setText(QString());
    refillEditables();
    efdbfile()->setText(QString());
    isnewfilename = false;
    newRecordState();
}

// The record with the file name and category, in one transaction.
WDatabase::SaveOutcome WDatabase::writeEditedRecord(bool isNew, const QString &start, const QString &end, bool isEvent)
{
    Database &db = *RecordsModule::db;
    Database::CommandScope scope(db);
    // The error text is read first, before ending the scope can replace it. The box opens last, so
    // the scope is not held open while it waits for the user.
    const auto failed = [&](const QString &before) {
        const QString message = before + db.ErrorMessage();
        scope.Fail();
        scope.End();
        Dialogs::MsgBox(message, this);
        return SaveOutcome::Failed;
    };
    // Blank names and categories are stored under a placeholder; the panel's own fields are not
    // changed.
    const QString name = EFname()->Text().isEmpty() ? QStringLiteral("No Name") : EFname()->Text();
    const QString category = STcat()->Text().isEmpty() ? QStringLiteral("No Category") : STcat()->Text();
    const QString zone = holdTZ ? App::pack_tz(*holdTZ) : QString();
    const QString kind = isEvent ? QStringLiteral("event") : QStringLiteral("span");
    const QString colour = qColourText(Rcolor()->FillColor());
    // For an event end is an empty string, from which dateText and timeText would build bare
    // separators, so they are not called.
    const QVariant date2 = isEvent ? QVariant() : QVariant(dateText(end));
    const QVariant time2 = isEvent ? QVariant() : QVariant(timeText(end));
    if (isNew) {
        // The counter is read under the write lock, so no other process takes the same id.
        if (!scope.LockForWriting())
            return failed(QStringLiteral("Not saved!") + kCR);
        const int counter = DBgetrecordcount();
        // -1 is the count's failure value. Without this test it would give the new record id 0.
        if (counter == -1) {
            scope.Fail();
            scope.End();
            Dialogs::MsgBox(QStringLiteral("bad connection from db count"), this);
            return SaveOutcome::Failed;
        }
        // The counter holds the last id given out: with 41 stored, the record gets 42 and 42 is
        // written back. Widening before the addition keeps the largest int from overflowing.
        const qint64 id = qint64(counter) + 1;
        if (!db.SQLExecute(QStringLiteral("update prefs set count = ?"), {id}))
            return failed(QString());
        // Values are bound by position, so the column list, the fourteen marks and the value list
        // must change together.
        if (!db.SQLExecute(
                QStringLiteral("insert into zorv_records (name, category, recordtype, date1, time1, date2, time2, "
                               "description, id, color, filename, filepath, ZORVtime, timezone) "
                               "values (?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
                {name, category, kind, dateText(start), timeText(start), date2, time2,
                 theedittext.isEmpty() ? QStringLiteral("No text") : theedittext, id, colour, efdbfile()->text(),
                 QString(), ZORVtimeHold, zone}))
            return failed(QStringLiteral("Not saved!") + kCR);
    } else {
        const QVariant id = theRECORDid.toLongLong();
        // An update that matches no row is no error in SQL, so a record deleted meanwhile would
        // pass for saved without this look-up.
        auto rs = db.SQLSelect(QStringLiteral("select id from zorv_records where id = ?"), {id});
        if (!rs)
            return failed(QString());
        rs->MoveFirst();
        if (rs->EOF_()) {
            // Nothing has been written yet, so the scope ends without being marked as failed.
            scope.End();
            Dialogs::MsgBox(QStringLiteral("Record not found in the database."), this);
            return SaveOutcome::Vanished;
        }
        rs->Close();
        // A span made an event loses its end.
        if (!db.SQLExecute(QStringLiteral("update zorv_records set name = ?, category = ?, recordtype = ?, date1 = ?, "
                                          "time1 = ?, date2 = ?, time2 = ?, description = ?, color = ?, filename = ?, "
                                          "ZORVtime = ?, timezone = ? where id = ?"),
                           {name, category, kind, dateText(start), timeText(start), isEvent ? QVariant(QString()) : date2,
                            isEvent ? QVariant(QString()) : time2,
                            theedittext.isEmpty() ? QStringLiteral("No Text") : theedittext, colour,
                            efdbfile()->text(), ZORVtimeHold, zone, id}))
            return failed(QString());
    }
    // The name is registered only when it is flagged as new. A failure here is shown but does not
    // return: the save goes on, and the result of scope.End() decides.
    if (isnewfilename && !registerFileName(efdbfile()->text())) {
        Dialogs::MsgBox(QStringLiteral("File name not saved") + kCR + db.ErrorMessage(), this);
        scope.Tolerate();
    }
    // Gets the name after the default was applied, so "No Category" is checked like a typed one,
    // and it runs before the scope ends to share its commit.
    cagetoryCheck(category);
    // Saved is returned only once the scope has ended well, since the caller clears the panel on
    // that answer.
    if (!scope.End()) {
        Dialogs::MsgBox(db.ErrorMessage(), this);
        return SaveOutcome::Failed;
    }
    return SaveOutcome::Saved;
}

// A name for records without a document, listed once.
bool WDatabase::registerFileName(const QString &name)
{
    Database &db = *RecordsModule::db;
    // Only a row with an empty path counts as already listed. The same name with a document's path
    // does not, and gets a second row without one.
    auto rs = db.SQLSelect(QStringLiteral("select 1 from zorv_files where filename = ? and filepath = '' limit 1"), {name});
    // On false the caller reads the reason from db.ErrorMessage().
    if (!rs)
        return false;
    rs->MoveFirst();
    if (!rs->EOF_())
        return true;
    return db.SQLExecute(QStringLiteral("insert into zorv_files (filename, filepath) values (?, '')"), {name});
}
