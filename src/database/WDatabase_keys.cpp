// The id counter of the prefs row and the sortable time key.

#include "database/WDatabase.h"

#include "model/ParametersModule.h"
#include "model/RecordsModule.h"
#include "platform/Database.h"
#include "platform/Dialogs.h"
#include "platform/ExtInteger.h"
#include "platform/RecordSet.h"
#include "platform/TextHelpers.h"

int WDatabase::DBgetrecordcount()
{
    if (!RecordsModule::db)
        return -1;
    auto rs = RecordsModule::db->SQLSelect(QStringLiteral("select * from prefs"));
    if (!rs)
        return -1;
    rs->MoveFirst();
    if (rs->EOF_())
        return -1;
    return rs->Field(QStringLiteral("count")).IntegerValue();
}

void WDatabase::DBstorerecordcount(int count)
{
    auto rs = RecordsModule::db ? RecordsModule::db->SQLSelect(QStringLiteral("SELECT * from prefs")) : nullptr;
    if (rs && (rs->MoveFirst(), !rs->EOF_())) {
        rs->Edit();
        rs->Field(QStringLiteral("count")).setIntegerValue(count);
        rs->Update();
        RecordsModule::db->Commit();
        rs->Close();
    } else {
        Dialogs::MsgBox(QStringLiteral("no connect to store record count"), this);
    }
    setCreatorAndType();
}

// Ten times (s + the sort offset), in 20 digits, so keys compare as text in
// the order of their instants. The sum is rounded to whole seconds and held
// between 10^18 and 10^19 - 1, so an instant beyond the range gets the first
// or last key instead of a key of another length.
QString WDatabase::ZORVtimeADDzeroes(const ExtFloat &seconds) const
{
    static const ExtInteger lowest(QStringLiteral("1000000000000000000"));
    static const ExtInteger highest(QStringLiteral("9999999999999999999"));
    ExtInteger sum = (seconds + sortADDtoEXT).Round().ToExtInteger();
    if (!(seconds + sortADDtoEXT).isFinite())
        sum = seconds.sign() < 0 ? lowest : highest;
    sum = std::clamp(sum, lowest, highest);
    return (sum * ExtInteger(10)).ToString();
}

// The record date string of date1 ("y/mm/dd") and time1 ("hh:mm:ss"), as
// the program's writers build it, turned into its key. No zone shift.
QString WDatabase::timeKeyOf(const QString &date1, const QString &time1) const
{
    const QString slash = QStringLiteral("/"), colon = QStringLiteral(":");
    const QString date = QStringList{NthField(date1, slash, 1), NthField(date1, slash, 2), NthField(date1, slash, 3),
                                     NthField(time1, colon, 1), NthField(time1, colon, 2), NthField(time1, colon, 3)}
                             .join(QLatin1Char(','));
    return ZORVtimeADDzeroes(ParametersModule::GetSeconds(date));
}
